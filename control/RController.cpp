// The key table and the base controller, which ignores everything.
#include "control/RController.h"
#include "platform/KeyCodes.h"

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
    case key_code::up: return Turn;
    case key_code::down: return Down;
    case key_code::left: return Left;
    case key_code::right: return Right;
    case key_code::space: return Drop;
    case key_code::enter: return Enter;
    case key_code::escape: return Escape;
    default: return 0;
    }
}
