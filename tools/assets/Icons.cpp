// The window icons: 32 x 32 and 16 x 16 pictures written as 32-bit BMP files with an alpha mask
// (BITMAPV4HEADER, BI_BITFIELDS), which SDL_LoadBMP reads without any image library; and the same
// picture as PNG files in the desktop's icon theme layout, for launchers and menus.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "data/ByteOrder.h"
#include "tools/assets/Assets.h"
#include "tools/assets/Palette.h"
#include "tools/assets/Png.h"

namespace {

using byte_order::Append16;
using byte_order::Append32;

// Drawn four times larger and reduced, so small sizes stay smooth.
Canvas IconPicture(int size)
{
    const int big = size * 4;
    const float u = big / 32.0f;
    Canvas canvas(big, big);
    canvas.BevelPolygon(RoundRectPolygon(0, 0, big, big, 6 * u),
                        VerticalGradient(0, big, palette::kScreenRaised, palette::kScreenDeep), 2 * u, 0.8f);
    DrawColourCell(canvas, Offset(SquareCell(12 * u), 4 * u, 16 * u), 1, 0.0f);
    DrawColourCell(canvas, Offset(HexagonCell(14 * u, 12.6f * u), 15 * u, 4 * u), 2, 0.0f);
    DrawColourCell(canvas, Offset(TriangleCell(11 * u, 14 * u, true), 17 * u, 15 * u), 4, 0.0f);
    return canvas.Half().Half();
}

bool WriteIcon(AssetOutput& output, int size, const std::string& name)
{
    const Canvas picture = IconPicture(size);
    const uint32_t header = 108, pixels = static_cast<uint32_t>(size * size * 4);
    std::string out = "BM";
    Append32(out, 14 + header + pixels);
    Append32(out, 0);
    Append32(out, 14 + header);
    Append32(out, header);
    Append32(out, static_cast<uint32_t>(size));
    Append32(out, static_cast<uint32_t>(-size)); // top-down rows
    Append16(out, 1);
    Append16(out, 32);
    Append32(out, 3); // BI_BITFIELDS
    Append32(out, pixels);
    Append32(out, 2835);
    Append32(out, 2835);
    Append32(out, 0);
    Append32(out, 0);
    Append32(out, 0x00FF0000); // red, green, blue and alpha masks
    Append32(out, 0x0000FF00);
    Append32(out, 0x000000FF);
    Append32(out, 0xFF000000);
    Append32(out, 0x73524742); // colour space "sRGB"
    for (int i = 0; i < 12; ++i)
        Append32(out, 0); // end points and gamma, unused for sRGB
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int rgb = ToHex(picture.ColourAt(x, y));
            const auto alpha = static_cast<uint32_t>(picture.AlphaAt(x, y) * 255.0f + 0.5f);
            Append32(out, (alpha << 24) | static_cast<uint32_t>(rgb));
        }
    const std::string path = output.Folder() + "/" + name;
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file) {
        output.error = "cannot write " + path;
        return false;
    }
    return true;
}

// icons/hicolor/<size>x<size>/apps/quorvane.png under the output folder.
bool WriteThemeIcon(AssetOutput& output, int size)
{
    const Canvas picture = IconPicture(size);
    std::vector<uint8_t> rgba;
    rgba.reserve(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int rgb = ToHex(picture.ColourAt(x, y));
            rgba.push_back(static_cast<uint8_t>(rgb >> 16));
            rgba.push_back(static_cast<uint8_t>(rgb >> 8));
            rgba.push_back(static_cast<uint8_t>(rgb));
            rgba.push_back(static_cast<uint8_t>(picture.AlphaAt(x, y) * 255.0f + 0.5f));
        }
    const std::string folder = output.Folder() + "/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) +
                               "/apps";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!WriteRgbaPng(size, size, rgba, folder + "/quorvane.png")) {
        output.error = "cannot write " + folder + "/quorvane.png";
        return false;
    }
    return true;
}

} // namespace

bool WriteIcons(AssetOutput& output)
{
    if (!WriteIcon(output, 32, "icon32.bmp") || !WriteIcon(output, 16, "icon16.bmp"))
        return false;
    for (int size : kThemeIconSizes)
        if (!WriteThemeIcon(output, size))
            return false;
    return true;
}
