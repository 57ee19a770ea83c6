// The digit clip: animation d shows digit d at rest on its first and last frames and rolls it in
// between, so a roll started on any frame comes to rest on the digit.
#include <cmath>

#include "tools/assets/Assets.h"
#include "tools/assets/Palette.h"

namespace {

constexpr int digit_width = 20;
constexpr int digit_height = 28;
constexpr int roll_frames = 6;

Canvas DigitBack() {
    Canvas canvas(digit_width, digit_height);
    canvas.FillPaint(VerticalGradient(0, digit_height, Lighter(palette::digit_back, 0.06f), palette::digit_back));
    // A faint line through the middle, as on a flap display.
    canvas.Line({1, digit_height / 2.0f}, {digit_width - 1.0f, digit_height / 2.0f}, 0.8f, Rgb{0, 0, 0}, 0.6f);
    return canvas;
}

void DrawDigit(Canvas& canvas, int digit, float y_shift) {
    const TextLook look = LabelLook(17, 1);
    canvas.TextCentred(std::to_string((digit % 10 + 10) % 10), digit_width / 2.0f,
                       digit_height / 2.0f + y_shift, look, palette::digit_face);
}

Canvas RestingDigit(int digit) {
    Canvas canvas = DigitBack();
    DrawDigit(canvas, digit, 0);
    return canvas;
}

// Frame k of the roll (1..roll_frames): the three digits before d scroll down, two steps each.
Canvas RollingDigit(int digit, int k) {
    Canvas strip(digit_width, digit_height);
    const int pair = (k - 1) / 2;
    const float phase = static_cast<float>((k - 1) % 2 + 1) / 3.0f;
    const int leaving = digit - 3 + pair;
    const float offset = phase * digit_height;
    DrawDigit(strip, leaving, offset);
    DrawDigit(strip, leaving + 1, offset - digit_height);
    Canvas canvas = DigitBack();
    canvas.Draw(strip, 0, 0);
    // Darken the top and bottom edges so the roll reads as a drum.
    for (int y = 0; y < digit_height; ++y) {
        const float edge = std::abs(y + 0.5f - digit_height / 2.0f) / (digit_height / 2.0f);
        for (int x = 0; x < digit_width; ++x) canvas.Blend(x, y, Rgb{0, 0, 0}, 0.45f * edge * edge);
    }
    return canvas;
}

} // namespace

bool WriteDigits(AssetOutput& output) {
    ClipWriter writer;
    for (int digit = 0; digit < 10; ++digit) {
        const int rest = AddOpaqueImage(writer, RestingDigit(digit), palette::digit_back);
        std::vector<ClipFrameRecord> frames{Frame(rest, CommandStop)};
        for (int k = 1; k <= roll_frames; ++k)
            frames.push_back(Frame(AddOpaqueImage(writer, RollingDigit(digit, k), palette::digit_back)));
        frames.push_back(Frame(rest, CommandNext));
        writer.AddAnimation(frames);
    }
    return output.Write(writer, "clp/num.clp");
}
