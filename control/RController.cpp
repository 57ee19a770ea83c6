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
    case key_code::kUp: return Turn;
    case key_code::kDown: return Down;
    case key_code::kLeft: return Left;
    case key_code::kRight: return Right;
    case 'X': return TurnRight;
    case key_code::kSpace: return Drop;
    case key_code::kEnter: return Enter;
    case key_code::kEscape: return Escape;
    default: return 0;
    }
}
