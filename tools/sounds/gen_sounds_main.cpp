// Writes every game and interface sound into the folder given on the command line.
#include "tools/sounds/Synth.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_sounds <output folder>\n");
        return 2;
    }
    std::string error;
    if (!WriteAllSynthSounds(argv[1], error)) {
        std::fprintf(stderr, "gen_sounds: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
