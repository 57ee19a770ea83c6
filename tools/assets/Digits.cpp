// The digit clip: animation d shows digit d at rest on its first and last frames and rolls it in
// between, so a roll started on any frame comes to rest on the digit.
#include <cmath>

#include "tools/assets/Assets.h"
#include "tools/assets/Palette.h"

namespace {

constexpr int kDigitWidth = 20;
constexpr int kDigitHeight = 28;
constexpr int kRollFrames = 6;

Canvas DigitBack()
{
    Canvas canvas(kDigitWidth, kDigitHeight);
    canvas.FillPaint(VerticalGradient(0, kDigitHeight, Lighter(palette::kDigitBack, 0.06f), palette::kDigitBack));
    // A faint line through the middle, as on a flap display.
    canvas.Line({1, kDigitHeight / 2.0f}, {kDigitWidth - 1.0f, kDigitHeight / 2.0f}, 0.8f, Rgb{0, 0, 0}, 0.6f);
    return canvas;
}

void DrawDigit(Canvas& canvas, int digit, float y_shift)
{
    const TextLook look = LabelLook(17, 1);
    canvas.TextCentred(std::to_string((digit % 10 + 10) % 10), kDigitWidth / 2.0f, kDigitHeight / 2.0f + y_shift, look,
                       palette::kDigitFace);
}

Canvas RestingDigit(int digit)
{
    Canvas canvas = DigitBack();
    DrawDigit(canvas, digit, 0);
    return canvas;
}

// Frame k of the roll (1..roll_frames): the three digits before d scroll down, two steps each.
Canvas RollingDigit(int digit, int k)
{
    Canvas strip(kDigitWidth, kDigitHeight);
    const int pair = (k - 1) / 2;
    const float phase = static_cast<float>((k - 1) % 2 + 1) / 3.0f;
    const int leaving = digit - 3 + pair;
    const float offset = phase * kDigitHeight;
    DrawDigit(strip, leaving, offset);
    DrawDigit(strip, leaving + 1, offset - kDigitHeight);
    Canvas canvas = DigitBack();
    canvas.Draw(strip, 0, 0);
    // Darken the top and bottom edges so the roll reads as a drum.
    for (int y = 0; y < kDigitHeight; ++y) {
        const float edge = std::abs(y + 0.5f - kDigitHeight / 2.0f) / (kDigitHeight / 2.0f);
        for (int x = 0; x < kDigitWidth; ++x)
            canvas.Blend(x, y, Rgb{0, 0, 0}, 0.45f * edge * edge);
    }
    return canvas;
}

} // namespace

bool WriteDigits(AssetOutput& output)
{
    ClipWriter writer;
    for (int digit = 0; digit < 10; ++digit) {
        const int rest = AddOpaqueImage(writer, RestingDigit(digit), palette::kDigitBack);
        std::vector<ClipFrameRecord> frames{Frame(rest, CommandStop)};
        for (int k = 1; k <= kRollFrames; ++k)
            frames.push_back(Frame(AddOpaqueImage(writer, RollingDigit(digit, k), palette::kDigitBack)));
        frames.push_back(Frame(rest, CommandNext));
        writer.AddAnimation(frames);
    }
    return output.Write(writer, "clp/num.clp");
}
