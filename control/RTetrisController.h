// The falling games' controller: arrows move and turn the piece, X turns it clockwise, Space drops it.
#pragma once

#include "control/RController.h"

class RTetrisController : public RController {
public:
    // actions := the key's bit alone, then ApplyActions: a held key repeats at the platform's
    // key-repeat rate, there is no timer of its own.
    void KeyDown(unsigned key) override;
    // Clears the key's bit.
    void KeyUp(unsigned key) override;
    // In the falling and dropping states: Drop starts the drop (and nothing else); otherwise
    // left, right, down (which restarts the fall period) and the turns, each when the piece can.
    void ApplyActions() override;
};
