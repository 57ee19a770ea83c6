// A headless demo run of one game with scripted time: what the soak program prints and what the
// demo tests pin (pieces played, lines or cells removed, games lost, pictures cleared).
#pragma once

#include <cstdint>

#include "rules/Catalogue.h"

struct DemoSoakResult {
    long ticks = 0;          // 10 ms ticks played
    int pieces = 0;          // pieces that entered the board
    long removed = 0;        // elements removed over every game: lines, or cells on colour boards
    int lost = 0;            // games that ended with the board full
    int pictures = 0;        // pictris: pictures cleared
    int completed = 0;       // pictris: games that cleared their last picture
    long first_loss_ms = -1; // game time of the first loss; -1 when none
};

// Plays the demo of the kind on the grid at the difficulty from `seed` with the parameter tables and
// main_config as they stand (picture levels included), until `game_ms` of game time or `max_pieces`
// pieces (0: no limit), whichever comes first. The selection, the generator and the timing are left
// changed: callers keep them with a ProcessValuesGuard.
DemoSoakResult SoakDemo(GameKind kind, GridKind grid, Difficulty difficulty, uint32_t seed, long game_ms,
                        int max_pieces = 0);
