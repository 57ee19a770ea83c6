// The key table and the base controller, which ignores everything.
#include "control/RController.h"

namespace {

// Virtual-key codes of the keys that carry an action.
constexpr unsigned key_enter = 13;
constexpr unsigned key_escape = 27;
constexpr unsigned key_space = 32;
constexpr unsigned key_left = 37;
constexpr unsigned key_up = 38;
constexpr unsigned key_right = 39;
constexpr unsigned key_down = 40;

} // namespace

RController::~RController() = default;

void RController::KeyDown(unsigned) {}
void RController::KeyUp(unsigned) {}
void RController::MouseMove(int, int) {}
void RController::MouseDown(int, int) {}
void RController::Tick(int) {}
void RController::ApplyActions() {}

uint32_t RController::KeyAction(unsigned key)
{
    switch (key) {
    case key_up: return Turn;
    case key_down: return Down;
    case key_left: return Left;
    case key_right: return Right;
    case key_space: return Drop;
    case key_enter: return Enter;
    case key_escape: return Escape;
    default: return 0;
    }
}
