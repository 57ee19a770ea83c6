// The game screen's own pictures: the three backdrops, the rack shelf and the game slot, the
// difficulty sign with the ornament in front of it, the logo and the pause and demo labels.
#include <cmath>

#include "tools/assets/Assets.h"
#include "tools/assets/Palette.h"
#include "ui/ClipIndex.h"

namespace {

// Rack geometry shared by the left backdrop, the shelf and the slot (the game buttons are
// game_button_width x kGameButtonHeight at x 36).
constexpr int kRackLeft = 24;
constexpr int kRackRight = 228;
constexpr int kGameButtonHeight = 24;
constexpr int kSlotWidth = 218;
constexpr int kSlotHeight = 46;
// The count caption's place on the screen (the game screen puts the clip there).
constexpr int kCountCaptionX = 653;
constexpr int kCountCaptionY = 203;
constexpr int kCountCaptionWidth = 40;
constexpr int kCountCaptionHeight = 20;

Rgb RackColour()
{
    return palette::kScreenDeep;
}

// A recessed box: a dark inside with a bevel that is shaded at the top left.
void Recess(Canvas& canvas, float left, float top, float right, float bottom, Rgb inside, float radius = 4)
{
    canvas.FillPolygon(RoundRectPolygon(left - 2, top - 2, right + 2, bottom + 2, radius + 2), palette::kScreenEdge);
    canvas.BevelPolygon(RoundRectPolygon(left - 1, top - 1, right + 1, bottom + 1, radius + 1), Solid(inside), 2.5f,
                        -0.9f);
    canvas.FillPolygon(RectPolygon(left + 1, top + 1, right - 1, bottom - 1), inside);
}

void Backdrop(Canvas& canvas)
{
    canvas.FillPaint([](float x, float y) {
        // A calm vertical gradient with a very faint diagonal weave so large areas are not flat.
        const float weave = 0.5f + 0.5f * std::sin((x + y) * 0.09f) * std::sin((x - y) * 0.05f);
        return Mix(Mix(palette::kScreen, palette::kScreenDeep, y / 600.0f), palette::kScreenRaised, 0.06f * weave);
    });
}

Canvas LeftBackdrop()
{
    Canvas canvas(240, 600);
    Backdrop(canvas);
    // The rack: one flat colour, so that the shelves blend with it exactly.
    canvas.FillPolygon(RoundRectPolygon(kRackLeft - 4, 50, kRackRight + 4, 584, 8), palette::kScreenEdge);
    canvas.BevelPolygon(RoundRectPolygon(kRackLeft - 3, 51, kRackRight + 3, 583, 7), Solid(RackColour()), 3, -0.8f);
    canvas.FillPolygon(RectPolygon(kRackLeft, 54, kRackRight, 580), RackColour());
    // Behind the slot window: a dark recess seen while a button slides.
    canvas.FillPolygon(RectPolygon(30, 12, 222, 38), palette::kWell);
    return canvas;
}

Canvas MiddleBackdrop()
{
    Canvas canvas(320, 600);
    Backdrop(canvas);
    // The well: the board's cells cover x 254..548 and y 18..586 of the screen at most.
    canvas.FillPolygon(RoundRectPolygon(6, 8, 314, 596, 8), palette::kScreenEdge);
    canvas.BevelPolygon(RoundRectPolygon(8, 10, 312, 594, 7), Solid(palette::kScreenRaised), 5, 0.9f);
    canvas.FillPolygon(RectPolygon(13, 15, 307, 589), Darker(palette::kWell, 0.3f));
    canvas.FillPolygon(RectPolygon(14, 16, 306, 588), palette::kWell);
    return canvas;
}

Canvas RightBackdrop()
{
    Canvas canvas(240, 600);
    Backdrop(canvas);
    const TextLook label = LabelLook(9);
    // Next-piece box: 70 x 90 at (661, 51) on the screen.
    Recess(canvas, 101, 51, 171, 141, palette::kWell);
    canvas.TextCentred("NEXT", 52, 96, label, palette::kScreenLabel);
    // Score: five digits at (650, 156) with gaps of 2.
    Recess(canvas, 88, 154, 200, 186, palette::kDigitBack, 3);
    canvas.TextCentred("SCORE", 52, 170, label, palette::kScreenLabel);
    // One row under the score: level (two digits at 608, 199), then the count of lines or cells
    // (four digits at 698, 199), whose caption is a clip of its own because it depends on the kind.
    Recess(canvas, 46, 197, 92, 229, palette::kDigitBack, 3);
    canvas.TextCentred("LEVEL", 22, 213, LabelLook(8), palette::kScreenLabel);
    Recess(canvas, 136, 197, 226, 229, palette::kDigitBack, 3);
    // The program's name between the buttons and the difficulty sign.
    canvas.TextCentred("Quorvane", 136, 432, TitleLook(20), Hex(0xB98AE0), true);
    // Where the difficulty sign stands: a dark niche above the ornament.
    canvas.FillPolygon(RoundRectPolygon(124, 462, 222, 500, 4), palette::kScreenDeep);
    return canvas;
}

// The shelf under a rack place: a plank on top, then rack colour; opaque over the rack only.
Canvas Shelf()
{
    Canvas canvas(232, kGameButtonHeight);
    canvas.FillPolygon(RectPolygon(kRackLeft, 0, kRackRight, kGameButtonHeight), RackColour());
    canvas.FillPolygon(RectPolygon(kRackLeft + 6, 0, kRackRight - 6, 3), palette::kScreenEdge);
    canvas.FillPolygon(RectPolygon(kRackLeft + 6, 0, kRackRight - 6, 1), Lighter(palette::kScreenEdge, 0.25f));
    canvas.FillPolygon(RectPolygon(kRackLeft + 6, 3, kRackRight - 6, 5), Darker(RackColour(), 0.4f));
    return canvas;
}

// The slot at (17, 10): a window (x 19..199, y 3..27 of the slot) that shows the whole of the
// current game's button, which rests at slot bottom - 2 x its height + 5, above an opaque lip that
// hides a button sliding below it.
Canvas Slot()
{
    Canvas canvas(kSlotWidth, kSlotHeight);
    const Polygon frame = RoundRectPolygon(0, 0, kSlotWidth, kSlotHeight, 8);
    canvas.BevelPolygon(frame, VerticalGradient(0, kSlotHeight, palette::kScreenRaised, palette::kScreen), 4, 0.9f);
    canvas.OutlinePolygon(frame, 1, palette::kScreenEdge);
    // Cut the window: make those pixels fully transparent.
    constexpr int kWindowBottom = kSlotHeight - 2 * kGameButtonHeight + 5 + kGameButtonHeight;
    for (int y = 3; y < kWindowBottom; ++y)
        for (int x = 19; x < 199; ++x)
            canvas.SetPixel(x, y, Rgb{}, 0);
    // A rim under the window so the button looks set in.
    canvas.FillPolygon(RectPolygon(17, kWindowBottom, 201, kWindowBottom + 2), palette::kScreenEdge);
    canvas.TextCentred("now playing", kSlotWidth / 2.0f, (kWindowBottom + 2 + kSlotHeight) / 2.0f, LabelLook(8, 2),
                       palette::kScreenLabel);
    return canvas;
}

// Difficulty sign: only its top 22 rows show above the ornament.
Canvas Sign(const std::string& text)
{
    Canvas canvas(90, 48);
    const Polygon plate = RoundRectPolygon(0, 0, 90, 48, 6);
    canvas.BevelPolygon(plate, VerticalGradient(0, 48, palette::kPanelLight, palette::kPanel), 3, 0.8f);
    canvas.OutlinePolygon(plate, 1, palette::kPanelDark);
    canvas.TextCentred(text, 45, 12, TitleLook(13), palette::kTitleText);
    return canvas;
}

Canvas Ornament()
{
    Canvas canvas(100, 80);
    const Polygon body = {{0, 6}, {8, 0}, {92, 0}, {100, 6}, {100, 62}, {50, 80}, {0, 62}};
    canvas.BevelPolygon(body, VerticalGradient(0, 80, palette::kScreenRaised, palette::kScreenDeep), 5, 0.9f);
    canvas.OutlinePolygon(body, 1, palette::kScreenEdge);
    canvas.FillPolygon(RegularPolygon(50, 40, 13, 4, 0), Hex(0x6A2C96));
    canvas.BevelPolygon(RegularPolygon(50, 40, 11, 4, 0), VerticalGradient(29, 51, Hex(0xD9A8FF), Hex(0x7A22B0)), 4,
                        0.9f);
    for (int side : {-1, 1}) {
        canvas.Line({50.0f + side * 18, 40}, {50.0f + side * 40, 40}, 2, palette::kScreenEdge);
        canvas.FillCircle(50.0f + side * 42, 40, 2.5f, Hex(0xB98AE0));
    }
    return canvas;
}

// The logo and panel ornament: a gem between two wings; from frame 2 on a glint runs outwards.
// Twelve pixels high, so that at y 7 it stays on the well's rim, clear of the top row of cells.
Canvas Crest(int glint_step)
{
    Canvas canvas(180, 12);
    for (int side : {-1, 1}) {
        const Polygon wing = {
            {90.0f + side * 10, 3}, {90.0f + side * 88, 5.5f}, {90.0f + side * 88, 6.5f}, {90.0f + side * 10, 9}};
        canvas.BevelPolygon(wing, VerticalGradient(3, 9, Hex(0xE7DDF0), Hex(0x8A7CA0)), 1.5f, 0.8f);
        canvas.OutlinePolygon(wing, 0.8f, palette::kPanelDark);
    }
    canvas.FillPolygon(RegularPolygon(90, 6, 6, 4, 0), palette::kPanelDark);
    canvas.BevelPolygon(RegularPolygon(90, 6, 5.2f, 4, 0),
                        VerticalGradient(0.5f, 11.5f, Hex(0xE6BDFF), palette::kAccent), 2.5f, 0.9f);
    if (glint_step > 0) {
        const float x = 90 + (glint_step % 2 == 1 ? -1.0f : 1.0f) * (12.0f + 18.0f * ((glint_step - 1) / 2));
        canvas.FillCircle(x, 6, 2.5f, Rgb{255, 255, 255}, 0.9f);
        canvas.FillCircle(x, 6, 4.5f, Rgb{255, 255, 255}, 0.35f);
        canvas.FillCircle(90, 6, 2.0f, Rgb{255, 255, 255}, 0.3f + 0.1f * glint_step);
    }
    return canvas;
}

Canvas Label(const std::string& text, int size, int width, int height)
{
    Canvas canvas(width, height);
    canvas.FillPolygon(RoundRectPolygon(0, 0, static_cast<float>(width), static_cast<float>(height), 8),
                       palette::kScreenDeep, 0.85f);
    canvas.OutlinePolygon(RoundRectPolygon(0, 0, static_cast<float>(width), static_cast<float>(height), 8), 1.2f,
                          Hex(0xB98AE0), 0.9f);
    canvas.TextCentred(text, width / 2.0f, height / 2.0f, TitleLook(size), Hex(0xF4E9FF), true);
    return canvas;
}

// The caption before the count: frame 0 for the kinds that count lines, frame 1 for those that count
// cells; drawn on the backdrop's colour so that it covers nothing but its own place.
Canvas CountCaption(const std::string& text)
{
    Canvas canvas(kCountCaptionWidth, kCountCaptionHeight);
    canvas.FillPaint([](float x, float y) {
        const float sx = x + kCountCaptionX - 560, sy = y + kCountCaptionY;
        const float weave = 0.5f + 0.5f * std::sin((sx + sy) * 0.09f) * std::sin((sx - sy) * 0.05f);
        return Mix(Mix(palette::kScreen, palette::kScreenDeep, sy / 600.0f), palette::kScreenRaised, 0.06f * weave);
    });
    canvas.TextCentred(text, kCountCaptionWidth / 2.0f, kCountCaptionHeight / 2.0f, LabelLook(8),
                       palette::kScreenLabel);
    return canvas;
}

// The sign while the sound is off: a speaker struck through, on the labels' plate, as tall as the
// buttons of the top strip beside it.
Canvas MuteSign()
{
    constexpr float kWidth = 34, kHeight = 20;
    Canvas canvas(static_cast<int>(kWidth), static_cast<int>(kHeight));
    const Polygon plate = RoundRectPolygon(0, 0, kWidth, kHeight, 5);
    canvas.FillPolygon(plate, palette::kScreenDeep, 0.9f);
    canvas.OutlinePolygon(plate, 1.2f, Hex(0xB98AE0), 0.9f);
    const Rgb ink = Hex(0xF4E9FF);
    canvas.FillPolygon({{7, 7.5f}, {10.5f, 7.5f}, {15.5f, 3.5f}, {15.5f, 16.5f}, {10.5f, 12.5f}, {7, 12.5f}}, ink);
    const Rgb cross = Hex(0xFF6B6B);
    canvas.Line({19.5f, 6.5f}, {27.5f, 13.5f}, 2.2f, cross);
    canvas.Line({19.5f, 13.5f}, {27.5f, 6.5f}, 2.2f, cross);
    return canvas;
}

bool WriteSingle(AssetOutput& output, BackgroundClipId picture, const Canvas& canvas, bool plane)
{
    ClipWriter writer;
    const int image = plane ? AddPlaneImage(writer, canvas) : AddOpaqueImage(writer, canvas, palette::kScreen);
    writer.AddAnimation({Frame(image, CommandStop)});
    return output.Write(writer, "clp/" + ClipStem(picture) + ".clp");
}

} // namespace

bool WriteGameScreen(AssetOutput& output)
{
    if (!WriteSingle(output, BackgroundClipId::LeftBackdrop, LeftBackdrop(), false) ||
        !WriteSingle(output, BackgroundClipId::MiddleBackdrop, MiddleBackdrop(), false) ||
        !WriteSingle(output, BackgroundClipId::RightBackdrop, RightBackdrop(), false) ||
        !WriteSingle(output, BackgroundClipId::Shelf, Shelf(), true) ||
        !WriteSingle(output, BackgroundClipId::Ornament, Ornament(), true) ||
        !WriteSingle(output, BackgroundClipId::GameSlot, Slot(), true) ||
        !WriteSingle(output, BackgroundClipId::MuteSign, MuteSign(), true))
        return false;
    {
        ClipWriter writer;
        std::vector<ClipFrameRecord> frames;
        for (const char* name : {"Novice", "Expert", "Master"})
            frames.push_back(Frame(AddPlaneImage(writer, Sign(name)), CommandStop));
        writer.AddAnimation(frames);
        if (!output.Write(writer, "clp/" + ClipStem(BackgroundClipId::DifficultyDoor) + ".clp"))
            return false;
    }
    // The demo label at y 45 must end above the line under it at y 80; the pause label has room.
    if (!WriteSingle(output, BackgroundClipId::DemoLabel, Label("DEMO", 20, 150, 31), true) ||
        !WriteSingle(output, BackgroundClipId::PauseLabel, Label("PAUSE", 24, 150, 40), true) ||
        !WriteSingle(output, BackgroundClipId::PressAnyKeyLabel, Label("Press any key", 14, 180, 30), true))
        return false;
    {
        ClipWriter writer;
        const int lines = AddOpaqueImage(writer, CountCaption("LINES"), palette::kScreen);
        const int cells = AddOpaqueImage(writer, CountCaption("CELLS"), palette::kScreen);
        writer.AddAnimation({HoldFrame(lines, 0), HoldFrame(cells, 1)});
        if (!output.Write(writer, "clp/" + ClipStem(BackgroundClipId::CountCaption) + ".clp"))
            return false;
    }
    ClipWriter writer;
    const int rest = AddPlaneImage(writer, Crest(0));
    // Frame 0 rests; the program starts frame 2 when a panel opens and puts frame 0 back later.
    std::vector<ClipFrameRecord> frames{HoldFrame(rest, 0), HoldFrame(rest, 1)};
    for (int step = 1; step <= 6; ++step)
        frames.push_back(Frame(AddPlaneImage(writer, Crest(step))));
    frames.back() = HoldFrame(frames.back().image, static_cast<int>(frames.size()) - 1);
    writer.AddAnimation(frames);
    return output.Write(writer, "clp/" + ClipStem(BackgroundClipId::Crest) + ".clp");
}
