// The picture the desktop shows for the window: four coloured cells, drawn in code.
#pragma once

#include <cstdint>
#include <vector>

struct WindowIcon {
    int size = 0;             // width and height in pixels
    std::vector<uint8_t> rgb; // size x size pixels, red, green, blue bytes, top row first
};

WindowIcon MakeWindowIcon();
