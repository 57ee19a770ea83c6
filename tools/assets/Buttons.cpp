// The button clips: every button has its normal, pressed and highlighted looks (animations 0, 1,
// 2); the check box, which also makes the speed bar's segments, has six.
#include <functional>

#include "tools/assets/Assets.h"
#include "tools/assets/Palette.h"
#include "ui/ClipLibraries.h"

namespace {

// AddButton and AddTextField go through the looks in this order, so a look's position here is also
// its animation index within the clip.
enum class Look { Normal, Pressed, Highlighted };

// Draws what sits on the button face (a label or a symbol), shifted by (dx, dy) when pressed.
using Face = std::function<void(Canvas&, float dx, float dy, Look)>;

// Builds the button background. A rounded outer shape in one colour becomes the border, and an
// inner shape inset by 1.2 pixels, with a radius one smaller, is bevelled over it. The normal and
// highlighted faces use positive strength, so they are lit from the top left. The pressed face
// swaps the gradient (darkened bottom colour on top) and uses negative strength, so its edges
// shade the other way and the face looks sunk.
Canvas Plate(int width, int height, Look look, float radius)
{
    Canvas canvas(width, height);
    const Polygon outer = RoundRectPolygon(0, 0, static_cast<float>(width), static_cast<float>(height), radius);
    // Only the highlighted look changes the border colour to the accent. The other two share the
    // plain border.
    canvas.FillPolygon(outer, look == Look::Highlighted ? palette::kAccent : palette::kButtonBorder);
    const Polygon inner = RoundRectPolygon(1.2f, 1.2f, width - 1.2f, height - 1.2f, radius - 1);
    switch (look) {
    case Look::Normal:
        canvas.BevelPolygon(
            inner, VerticalGradient(0, static_cast<float>(height), palette::kButtonTop, palette::kButtonBottom), 3.0f,
            0.8f);
        break;
    case Look::Highlighted:
        canvas.BevelPolygon(
            inner, VerticalGradient(0, static_cast<float>(height), palette::kButtonHotTop, palette::kButtonHotBottom),
            3.0f, 0.8f);
        break;
    case Look::Pressed:
        canvas.BevelPolygon(inner,
                            VerticalGradient(0, static_cast<float>(height), Darker(palette::kButtonBottom, 0.08f),
                                             Darker(palette::kButtonTop, 0.05f)),
                            3.0f, -0.7f);
        break;
    }
    return canvas;
}

// Each look becomes its own animation of a single stopping frame. The face is drawn after the
// plate so it sits on top. When pressed, the face moves one pixel right and down: a label centred
// at (75, 14) on a 150x28 button is drawn centred at (76, 15).
void AddButton(ClipWriter& writer, int width, int height, float radius, const Face& face)
{
    for (Look look : {Look::Normal, Look::Pressed, Look::Highlighted}) {
        Canvas canvas = Plate(width, height, look, radius);
        const float shift = look == Look::Pressed ? 1.0f : 0.0f;
        face(canvas, shift, shift, look);
        writer.AddAnimation({Frame(AddPlaneImage(writer, canvas), CommandStop)});
    }
}

// Captures text and size by value, because the returned Face is called after this function has
// returned.
Face Label(const std::string& text, int size)
{
    return [text, size](Canvas& canvas, float dx, float dy, Look look) {
        const Rgb colour = look == Look::Highlighted ? palette::kAccent : palette::kButtonText;
        canvas.TextCentred(text, canvas.Width() / 2.0f + dx, canvas.Height() / 2.0f + dy, LabelLook(size), colour);
    };
}

// Hands the wrapped drawing the face centre, already shifted for the pressed look, and the colour
// for the look. The symbol lambdas in WriteButtons therefore only draw relative to (x, y).
Face Symbol(std::function<void(Canvas&, float cx, float cy, Rgb)> draw)
{
    return [draw](Canvas& canvas, float dx, float dy, Look look) {
        const Rgb colour = look == Look::Highlighted ? palette::kAccent : palette::kButtonText;
        draw(canvas, canvas.Width() / 2.0f + dx, canvas.Height() / 2.0f + dy, colour);
    };
}

// Writes the same three animations as a button but has no plate. The border is panel shade for the
// normal look and the accent for the other two, and the inside is a shallow sunken white bevel.
void AddTextField(ClipWriter& writer, int width, int height)
{
    for (Look look : {Look::Normal, Look::Pressed, Look::Highlighted}) {
        Canvas canvas(width, height);
        const Polygon outer = RoundRectPolygon(0, 0, static_cast<float>(width), static_cast<float>(height), 4);
        canvas.FillPolygon(outer, look == Look::Normal ? palette::kPanelShade : palette::kAccent);
        const Polygon inner = RoundRectPolygon(2, 2, width - 2.0f, height - 2.0f, 3);
        // The text area itself stays pure white: the field renders its text on white.
        canvas.BevelPolygon(inner, Solid(Rgb{255, 255, 255}), 3.0f, -0.35f);
        // Flat white covers the middle, from (10, 6) to 8 and 4 pixels short of the right and
        // bottom edges. Bevel shading can therefore remain only in the margins around it.
        canvas.FillPolygon(RectPolygon(10, 6, width - 8.0f, height - 4.0f), Rgb{255, 255, 255});
        writer.AddAnimation({Frame(AddPlaneImage(writer, canvas), CommandStop)});
    }
}

// Check box and speed segment: 0 unchecked, 1 checked, 2 and 3 pressed, 4 and 5 highlighted.
void AddCheckBox(ClipWriter& writer)
{
    constexpr int kSize = 18;
    // The state number encodes two things: state % 2 gives checked, and state / 2 gives 0 normal,
    // 1 pressed, 2 highlighted. For example, state 5 is checked and highlighted.
    for (int state = 0; state < 6; ++state) {
        const bool checked = state % 2 == 1;
        const bool pressed = state / 2 == 1;
        const bool hot = state / 2 == 2;
        Canvas canvas(kSize, kSize);
        const Polygon outer = RoundRectPolygon(0, 0, kSize, kSize, 2.5f);
        canvas.FillPolygon(outer, hot ? palette::kAccent : palette::kPanelDark);
        const Polygon inner = RoundRectPolygon(1.5f, 1.5f, kSize - 1.5f, kSize - 1.5f, 1.5f);
        Rgb top = checked ? Hex(0xB04FE0) : palette::kPanelLight;
        Rgb bottom = checked ? Hex(0x6A0096) : Hex(0xDCDADF);
        if (pressed) {
            top = Darker(top, 0.15f);
            bottom = Darker(bottom, 0.15f);
        }
        if (hot) {
            top = Lighter(top, 0.2f);
            bottom = Lighter(bottom, 0.1f);
        }
        // A checked box is raised (strength 0.8) and an unchecked one sunk (-0.6). Pressed and
        // highlighted only darken or lighten the gradient colours first.
        canvas.BevelPolygon(inner, VerticalGradient(0, kSize, top, bottom), 2.5f, checked ? 0.8f : -0.6f);
        if (checked) {
            // The tick is two white strokes meeting at (7.5, 12.5).
            canvas.Line({4.5f, 9.5f}, {7.5f, 12.5f}, 2.2f, Rgb{255, 255, 255});
            canvas.Line({7.5f, 12.5f}, {13.5f, 5.0f}, 2.2f, Rgb{255, 255, 255});
        }
        writer.AddAnimation({Frame(AddPlaneImage(writer, canvas), CommandStop)});
    }
}

// d flips the triangle vertically. When up, the base runs at cy + 2.5 from cx - 5 to cx + 5 and
// the tip is at cy - 3.5. When down, it is mirrored.
void Arrow(Canvas& canvas, float cx, float cy, Rgb colour, bool up)
{
    const float d = up ? -1.0f : 1.0f;
    canvas.FillPolygon({{cx - 5, cy - 2.5f * d}, {cx + 5, cy - 2.5f * d}, {cx, cy + 3.5f * d}}, colour);
}

} // namespace

// Writes one clip per index, from 0 to kButtonClipCount - 1, as clp/butN.clp, where the index is
// cast to ButtonClipId to choose the drawing. It returns false at the first write that fails,
// leaving later files unwritten.
bool WriteButtons(AssetOutput& output)
{
    for (int index = 0; index < kButtonClipCount; ++index) {
        // A fresh writer for each index keeps every file to only its own animations.
        ClipWriter writer;
        switch (static_cast<ButtonClipId>(index)) {
        case ButtonClipId::NewGame: AddButton(writer, 150, 28, 6, Label("New game", 11)); break;
        case ButtonClipId::Options: AddButton(writer, 150, 28, 6, Label("Options", 11)); break;
        case ButtonClipId::TopTen: AddButton(writer, 150, 28, 6, Label("Top ten", 11)); break;
        case ButtonClipId::About: AddButton(writer, 146, 28, 6, Label("About", 11)); break;
        case ButtonClipId::Yes: AddButton(writer, 96, 32, 7, Label("Yes", 12)); break;
        case ButtonClipId::No: AddButton(writer, 96, 32, 7, Label("No", 12)); break;
        case ButtonClipId::Ok:
        // Ok and SpareOk fall through to the same case, so their two files get identical clips.
        case ButtonClipId::SpareOk: AddButton(writer, 100, 32, 7, Label("OK", 12)); break;
        case ButtonClipId::Minimise:
            AddButton(writer, 22, 20, 5, Symbol([](Canvas& c, float x, float y, Rgb colour) {
                          c.Line({x - 5, y + 3}, {x + 5, y + 3}, 2.2f, colour);
                      }));
            break;
        case ButtonClipId::Help:
            AddButton(writer, 22, 20, 5, Symbol([](Canvas& c, float x, float y, Rgb colour) {
                          c.TextCentred("?", x, y, LabelLook(11), colour);
                      }));
            break;
        case ButtonClipId::Exit:
            AddButton(writer, 22, 20, 5, Symbol([](Canvas& c, float x, float y, Rgb colour) {
                          c.Line({x - 4, y - 4}, {x + 4, y + 4}, 2.2f, colour);
                          c.Line({x - 4, y + 4}, {x + 4, y - 4}, 2.2f, colour);
                      }));
            break;
        case ButtonClipId::NameField: AddTextField(writer, 200, 34); break;
        case ButtonClipId::Clear: AddButton(writer, 100, 32, 7, Label("Clear", 12)); break;
        case ButtonClipId::Demo: AddButton(writer, 150, 28, 6, Label("Demo", 11)); break;
        case ButtonClipId::Controls: AddButton(writer, 150, 28, 6, Label("Controls", 11)); break;
        case ButtonClipId::DefaultKeys: AddButton(writer, 150, 28, 6, Label("Back to defaults", 11)); break;
        case ButtonClipId::Cancel: AddButton(writer, 100, 32, 7, Label("Cancel", 12)); break;
        case ButtonClipId::PageUp:
            AddButton(writer, 16, 24, 4,
                      Symbol([](Canvas& c, float x, float y, Rgb colour) { Arrow(c, x, y, colour, true); }));
            break;
        case ButtonClipId::PageDown:
            AddButton(writer, 16, 24, 4,
                      Symbol([](Canvas& c, float x, float y, Rgb colour) { Arrow(c, x, y, colour, false); }));
            break;
        case ButtonClipId::CheckBox: AddCheckBox(writer); break;
        default: // loaded at start but never shown
            // An empty face on a 24x24 plate still yields three animations, so every index gets a
            // file.
            AddButton(writer, 24, 24, 5, [](Canvas&, float, float, Look) {});
            break;
        }
        if (!output.Write(writer, "clp/but" + std::to_string(index) + ".clp"))
            return false;
    }
    return true;
}
