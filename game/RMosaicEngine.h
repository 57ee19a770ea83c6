// The engine of the placement games: a new figure slides into the top rows and waits for the
// player's click (or the demo), glides there and is put down; nothing falls.
#pragma once

#include "game/RTetrisEngine.h"

class RMosaicEngine : public RTetrisEngine {
public:
    using RTetrisEngine::RTetrisEngine;

    // Slides down, without collision tests, until min_row reaches 5; then Falling.
    void EnterState() override;
    // Nothing: the figure waits for the player.
    void FallState() override;
    // Glides one step every place_glide_time ms; on arrival the figure is put down.
    void GlideState() override;
};
