// The picture the desktop shows for the window: the generated icon beside the data, or four
// coloured cells drawn in code when that file is missing.
#pragma once

#include <cstdint>
#include <vector>

class Platform;

struct WindowIcon {
    int size = 0;             // width and height in pixels
    std::vector<uint8_t> rgb; // size x size pixels, red, green, blue bytes, top row first
};

WindowIcon MakeWindowIcon();

// Sets the window's icon from "icon32.bmp" in the data folder, or from MakeWindowIcon when that
// file cannot be read.
void GiveWindowIcon(Platform& platform);
