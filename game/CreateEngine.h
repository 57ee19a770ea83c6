// Makes the engine for the current kind and grid, with its controller, demo thinker and grid rules:
// the placement engine for mosaic and color_mosaic, the falling engine otherwise.
#pragma once

#include <memory>

#include "game/RTetrisEngine.h"

std::unique_ptr<RTetrisEngine> CreateEngine(GameScreenLink* screen);
