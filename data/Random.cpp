// The generator's state and step (the C standard's sample rand), its seed, and the process clock.
#include "data/Random.h"

#include <ctime>

namespace {
uint32_t random_state = 1;
}

int Rand()
{
    random_state = random_state * 1103515245u + 12345u;
    return static_cast<int>((random_state / 65536u) % 32768u);
}

void SeedRandom(uint32_t seed)
{
    random_state = seed;
}

uint32_t ProcessClock()
{
    return static_cast<uint32_t>(std::clock());
}
