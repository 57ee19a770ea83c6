// Four cells of the game's colours on black, each with a lighter top-left edge.
#include "shell/WindowIcon.h"

#include "platform/Platform.h"
#include "ui/DataPath.h"

// Lays a two-by-two grid of 14-pixel cells, 16 pixels apart, on a 32 by 32 black square. The
// second column starts at left = 2 + 1 * 16 = 18 and runs to x = 31, the last pixel, so the grid
// has a two-pixel black margin on the left and top and none on the right and bottom.
WindowIcon MakeWindowIcon()
{
    constexpr int kSize = 32;
    constexpr int kCell = 14;
    constexpr int kColours[4] = {0xE04040, 0x40B0E0, 0xF0C020, 0x50C050};
    WindowIcon icon;
    icon.size = kSize;
    icon.rgb.assign(kSize * kSize * 3, 0);
    for (int cell = 0; cell < 4; ++cell) {
        const int left = 2 + (cell % 2) * (kCell + 2);
        const int top = 2 + (cell / 2) * (kCell + 2);
        for (int y = top; y < top + kCell; ++y)
            for (int x = left; x < left + kCell; ++x) {
                int colour = kColours[cell];
                // The top two rows and left two columns of each cell. OR only sets the 0x40 bit of
                // each channel, so no channel carries into its neighbour: the blue cell's 0x40B0E0
                // becomes 0x40F0E0 there.
                if (x < left + 2 || y < top + 2)
                    colour |= 0x404040; // the lit edge
                // Pixel (x, y) starts at byte (y * 32 + x) * 3. The colour's high byte goes first,
                // so the bytes are red, green, blue as WindowIcon::rgb requires.
                uint8_t* p = &icon.rgb[(y * kSize + x) * 3];
                p[0] = static_cast<uint8_t>(colour >> 16);
                p[1] = static_cast<uint8_t>(colour >> 8);
                p[2] = static_cast<uint8_t>(colour);
            }
    }
    return icon;
}

void GiveWindowIcon(Platform& platform)
{
    // The icon file is preferred; the drawn cells are built only when that call answers false.
    if (platform.SetWindowIconFromFile(DataPath("icon32.bmp")))
        return;
    const WindowIcon icon = MakeWindowIcon();
    platform.SetWindowIcon(icon.rgb.data(), icon.size, icon.size);
}
