// The process-wide pseudo-random generator: the sample generator of the C standard, so that a
// seed gives the same games on every machine. Every random choice in the game is one draw taken
// modulo the number of choices.
#pragma once

#include <cstdint>

// A value in the range [0, 32767].
int Rand();

// Restarts the sequence; the same seed gives the same sequence of Rand values.
void SeedRandom(uint32_t seed);

// The process clock in clock ticks, used to seed the generator (the C library's `clock`).
uint32_t ProcessClock();
