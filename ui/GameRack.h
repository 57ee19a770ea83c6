// Where each game's button sits in the game screen's rack. The game screen and the asset generator
// read this table; the generator also writes it to rack.txt for the end-to-end tests.
#pragma once

#include <array>

// One place per game number (rules' game_count, which the game screen checks against it).
inline constexpr int kRackPlaceCount = 18;
// The left edge of every game button in the rack, in screen pixels.
inline constexpr int kRackX = 36;
// The top of each game's button in the rack, in screen pixels, by game number.
inline constexpr std::array<int, kRackPlaceCount> kRackY = {56,  84,  113, 143, 171, 201, 231, 258, 288,
                                                            317, 346, 375, 403, 432, 461, 490, 519, 548};
