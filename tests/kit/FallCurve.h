// The fall time per row at each level of one game, as the running engine computes it, for the
// fall-time table bench and the curve tests.
#pragma once

#include <vector>

#include "rules/Catalogue.h"

// Milliseconds per row at levels 1..levels of the kind on the grid at the difficulty and speed
// setting: a new game of the real engine with the loaded parameter tables, then one level-up per
// level. Changes the selection, the timing and figure_fall_time: hold a ProcessValuesGuard.
std::vector<int> FallTimesByLevel(GameKind kind, GridKind grid, Difficulty difficulty, int levels,
                                  int speed = kDefaultGameSpeed);
