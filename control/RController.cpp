// The key table and the base controller, which ignores everything.
#include "control/RController.h"

#include "control/KeyBindings.h"
#include "platform/KeyCodes.h"

RController::~RController() = default;

void RController::KeyDown(unsigned) {}
void RController::KeyUp(unsigned) {}
void RController::MouseMove(int, int) {}
void RController::MouseDown(int, int) {}
void RController::Tick(int) {}
void RController::ApplyActions() {}

// Bindings are checked first, so Enter bound to a move returns that move's bit (Drop gives 16, not
// 32). Escape is a fixed key and can never be bound, so it always reaches the fallback below.
uint32_t RController::KeyAction(unsigned key)
{
    PlayerAction action{};
    if (key_bindings.ActionOf(static_cast<int>(key), action)) {
        switch (action) {
        case PlayerAction::Left: return Left;
        case PlayerAction::Right: return Right;
        case PlayerAction::Down: return Down;
        // Both the counter-clockwise action and the Turn bit are what placement games read as
        // moving up.
        case PlayerAction::TurnLeft: return Turn;
        case PlayerAction::TurnRight: return TurnRight;
        case PlayerAction::Drop: return Drop;
        case PlayerAction::Pause: return 0; // the game screen's
        }
    }
    switch (key) {
    case key_code::kEnter: return Enter;
    case key_code::kEscape: return Escape;
    default: return 0;
    }
}
