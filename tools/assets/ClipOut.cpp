// Canvases turned into plane, keyed or opaque clip images and frame records, and clip files written out.
#include "tools/assets/ClipOut.h"

#include "data/ByteOrder.h"

#include <cmath>
#include <filesystem>

namespace {

// Each pixel is three bytes, appended by byte_order::Append.
void PutPixel(std::vector<uint8_t>& pixels, int rgb)
{
    byte_order::Append(pixels, static_cast<uint32_t>(rgb), 3);
}

} // namespace

int AddPlaneImage(ClipWriter& writer, const Canvas& canvas)
{
    std::vector<uint8_t> pixels, plane;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            // The plane stores transparency, not coverage. Full coverage gives 0, none gives 255,
            // and half gives lround(127.5) = 128. Uncovered pixels get colour 0.
            const float a = canvas.AlphaAt(x, y);
            PutPixel(pixels, a > 0 ? ToHex(canvas.ColourAt(x, y)) : 0);
            plane.push_back(static_cast<uint8_t>(std::lround((1.0f - a) * 255.0f)));
        }
    return writer.AddImage(canvas.Width(), canvas.Height(), 5, pixels, plane);
}

int AddKeyedImage(ClipWriter& writer, const Canvas& canvas, int key, Rgb matte)
{
    std::vector<uint8_t> pixels;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            const float a = canvas.AlphaAt(x, y);
            int rgb = key;
            // Below half coverage the pixel becomes the key. Otherwise it is mixed onto the matte
            // by coverage. A mix that lands exactly on the key has its lowest bit flipped, so it
            // is not keyed away.
            if (a >= 0.5f) {
                rgb = ToHex(Mix(matte, canvas.ColourAt(x, y), a));
                if (rgb == key)
                    rgb ^= 1;
            }
            PutPixel(pixels, rgb);
        }
    return writer.AddImage(canvas.Width(), canvas.Height(), 0, pixels);
}

int AddOpaqueImage(ClipWriter& writer, const Canvas& canvas, Rgb matte)
{
    std::vector<uint8_t> pixels;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            PutPixel(pixels, ToHex(Mix(matte, canvas.ColourAt(x, y), canvas.AlphaAt(x, y))));
    return writer.AddImage(canvas.Width(), canvas.Height(), 0, pixels);
}

ClipFrameRecord Frame(int image, int command, int key, int offset_x, int offset_y)
{
    ClipFrameRecord frame;
    frame.image = image;
    frame.command = command;
    frame.colour_key = key;
    frame.offset_x = offset_x;
    frame.offset_y = offset_y;
    return frame;
}

ClipFrameRecord HoldFrame(int image, int own_index)
{
    ClipFrameRecord frame = Frame(image, CommandJump);
    // arg1 is the jump target, the frame's own index in its animation.
    frame.arg1 = own_index;
    frame.arg2 = -1;
    return frame;
}

bool AssetOutput::Write(const ClipWriter& writer, const std::string& relative_path)
{
    const std::filesystem::path path = std::filesystem::path(folder_) / relative_path;
    std::error_code ignored;
    // Errors creating directories are ignored here. A real problem then shows up as WriteFile
    // failing.
    std::filesystem::create_directories(path.parent_path(), ignored);
    if (!writer.WriteFile(path.string())) {
        error = "cannot write " + path.string();
        return false;
    }
    // Only successful writes are recorded, as relative paths in write order.
    written_.push_back(relative_path);
    return true;
}
