// Pictures of the panels and dialogs: frame edges, rules, titles, captions, difficulty signs and
// the score box, all on the panels' light grey.
#include <algorithm>
#include <vector>

#include "tools/assets/Assets.h"
#include "tools/assets/Palette.h"
#include "ui/ClipIndex.h"

namespace {

constexpr int kBorderWidth = 20;   // the clip; only the outer 5 pixels are drawn
constexpr int kBorderHeight = 564; // from y 20 to the bottom of a tall panel
constexpr int kBevel = 5;
const Rgb kKeyFace = Hex(0xE6E4E8); // the controls panel's key names are drawn on it (screens/AControlsWnd)

Canvas LeftBorder()
{
    Canvas canvas(kBorderWidth, kBorderHeight);
    for (int x = 0; x < kBevel; ++x) {
        const Rgb colour = x == 0 ? palette::kPanelDark : Mix(palette::kPanelLight, palette::kPanel, x / 5.0f);
        for (int y = 0; y < kBorderHeight; ++y)
            canvas.SetPixel(x, y, colour, 1);
    }
    return canvas;
}

Canvas RightBorder()
{
    Canvas canvas(kBorderWidth, kBorderHeight);
    for (int i = 0; i < kBevel; ++i) {
        const int x = kBorderWidth - 2 - kBevel + i; // the clip stands 2 pixels past the panel's edge
        const Rgb colour = i == kBevel - 1 ? palette::kPanelDark : Mix(palette::kPanel, palette::kPanelShade, i / 4.0f);
        for (int y = 0; y < kBorderHeight; ++y)
            canvas.SetPixel(x, y, colour, 1);
    }
    return canvas;
}

// The bottom edge; its black (transparent) ends let the side borders show at the corners.
Canvas BottomBorder()
{
    Canvas canvas(288, 8);
    for (int y = 0; y < 8; ++y) {
        const Rgb colour = y == 7 ? palette::kPanelDark : Mix(palette::kPanel, palette::kPanelShade, y / 7.0f);
        for (int x = 1; x < 287; ++x)
            canvas.SetPixel(x, y, colour, 1);
    }
    return canvas;
}

Canvas Rule()
{
    Canvas canvas(236, 4);
    for (int x = 0; x < 236; ++x) {
        const float fade = std::min(1.0f, std::min(x, 235 - x) / 30.0f);
        canvas.SetPixel(x, 1, palette::kPanelShade, fade);
        canvas.SetPixel(x, 2, palette::kPanelLight, fade);
    }
    return canvas;
}

Canvas Title(const std::string& text, int size)
{
    int w = 0, h = 0;
    Canvas::MeasureText(text, TitleLook(size), w, h);
    Canvas canvas(w + 16, h + 8);
    canvas.TextCentred(text, canvas.Width() / 2.0f, canvas.Height() / 2.0f, TitleLook(size), palette::kTitleText, true);
    return canvas;
}

Canvas Caption(const std::string& text, int width, bool centred)
{
    Canvas canvas(width, 24);
    if (centred) {
        canvas.TextCentred(text, width / 2.0f, 12, TitleLook(15), palette::kTitleText);
    } else {
        int w = 0, h = 0;
        Canvas::MeasureText(text, TitleLook(15), w, h);
        canvas.Text(text, 4, (24 - h) / 2.0f, TitleLook(15), palette::kTitleText);
    }
    return canvas;
}

// A difficulty sign; the options panel uses it as a button, so it has the buttons' three looks:
// 0 normal, 1 pressed (sunk, the text a pixel lower right), 2 highlighted (the accent border).
Canvas Sign(const std::string& text, int look = 0)
{
    const bool pressed = look == 1;
    const bool hot = look == 2;
    Canvas canvas(130, 28);
    const Polygon plate = RoundRectPolygon(0, 0, 130, 28, 6);
    canvas.FillPolygon(plate, hot ? palette::kAccent : palette::kPanelDark);
    const Rgb top = pressed ? Darker(Hex(0xDAD6DE), 0.05f) : palette::kPanelLight;
    const Rgb bottom = pressed ? Darker(palette::kPanelLight, 0.08f) : Hex(0xDAD6DE);
    canvas.BevelPolygon(RoundRectPolygon(hot ? 1.5f : 1, hot ? 1.5f : 1, hot ? 128.5f : 129, hot ? 26.5f : 27, 5),
                        VerticalGradient(0, 28, top, bottom), 3, pressed ? -0.7f : 0.7f);
    const float shift = pressed ? 1.0f : 0.0f;
    canvas.TextCentred(text, 65 + shift, 14 + shift, TitleLook(15), palette::kTitleText);
    return canvas;
}

// A key of the controls panel, blank: the panel writes the key's name on its flat face (kKeyFace,
// which the name's text keys out). Looks as the difficulty signs': normal, pressed, highlighted.
Canvas KeyCap(int look)
{
    constexpr int kWidth = 90, kHeight = 28;
    const bool pressed = look == 1;
    const bool hot = look == 2;
    Canvas canvas(kWidth, kHeight);
    canvas.FillPolygon(RoundRectPolygon(0, 0, kWidth, kHeight, 5), hot ? palette::kAccent : palette::kPanelDark);
    const float inset = hot ? 1.5f : 1.0f;
    canvas.BevelPolygon(RoundRectPolygon(inset, inset, kWidth - inset, kHeight - inset, 4),
                        VerticalGradient(0, kHeight, palette::kPanelLight, Hex(0xDAD6DE)), 3, pressed ? -0.7f : 0.7f);
    canvas.FillPolygon(RoundRectPolygon(4, 4, kWidth - 4.0f, kHeight - 4.0f, 3),
                       pressed ? Darker(kKeyFace, 0.05f) : kKeyFace);
    return canvas;
}

// The game-over score box: five digits at (+10, +5).
Canvas ScoreBox()
{
    Canvas canvas(128, 38);
    canvas.FillPolygon(RoundRectPolygon(0, 0, 128, 38, 6), palette::kPanelDark);
    canvas.BevelPolygon(RoundRectPolygon(1, 1, 127, 37, 5), Solid(palette::kDigitBack), 3, -0.8f);
    return canvas;
}

// A dialog's title: it stands at the dialog's top, so it also draws the top and side edges.
Canvas DialogTitle(const std::string& question)
{
    constexpr int kWidth = 285, kHeight = 96;
    Canvas canvas(kWidth, kHeight);
    canvas.Fill(palette::kPanel, 1);
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < kBevel; ++y)
            canvas.SetPixel(x, y, y == 0 ? palette::kPanelDark : Mix(palette::kPanelLight, palette::kPanel, y / 5.0f),
                            1);
    for (int y = 0; y < kHeight; ++y) {
        for (int i = 0; i < kBevel; ++i) {
            if (y >= i)
                canvas.SetPixel(i, y,
                                i == 0 ? palette::kPanelDark : Mix(palette::kPanelLight, palette::kPanel, i / 5.0f), 1);
            const int x = kWidth - kBevel + i;
            if (y >= kBevel - i)
                canvas.SetPixel(
                    x, y, i == kBevel - 1 ? palette::kPanelDark : Mix(palette::kPanel, palette::kPanelShade, i / 4.0f),
                    1);
        }
    }
    canvas.Draw(Rule(), (kWidth - 236) / 2, 26);
    canvas.TextCentred(question, kWidth / 2.0f, 60, TitleLook(19), palette::kTitleText, true);
    return canvas;
}

Canvas Neutral()
{
    Canvas canvas(8, 8);
    canvas.Fill(palette::kPanel, 1);
    return canvas;
}

// One animation a look, each a single picture.
bool WriteLooks(AssetOutput& output, BackgroundClipId picture, const std::vector<Canvas>& looks)
{
    ClipWriter writer;
    for (const Canvas& canvas : looks)
        writer.AddAnimation({Frame(AddPlaneImage(writer, canvas), CommandStop)});
    return output.Write(writer, "clp/" + ClipStem(picture) + ".clp");
}

bool WriteOne(AssetOutput& output, BackgroundClipId picture, const Canvas& canvas)
{
    return WriteLooks(output, picture, {canvas});
}

} // namespace

bool WritePanelPictures(AssetOutput& output)
{
    const struct {
        BackgroundClipId id;
        Canvas canvas;
    } pictures[] = {
        {BackgroundClipId::LeftBorder, LeftBorder()},
        {BackgroundClipId::RightBorder, RightBorder()},
        {BackgroundClipId::Rule, Rule()},
        {BackgroundClipId::BottomBorder, BottomBorder()},
        {BackgroundClipId::SpeedCaption, Caption("Drop and effects speed", 240, true)},
        {BackgroundClipId::SoundCaption, Caption("Sound", 120, false)},
        {BackgroundClipId::AutosaveCaption, Caption("Autosave", 120, false)},
        {BackgroundClipId::OptionsTitle, Title("Options", 28)},
        {BackgroundClipId::ScoreBox, ScoreBox()},
        {BackgroundClipId::GameOverTitle, Title("Game Over", 28)},
        {BackgroundClipId::YourScoreCaption, Caption("Your score", 180, true)},
        {BackgroundClipId::TopTenTitle, Title("Top Ten", 28)},
        {BackgroundClipId::HelpTitle, Title("Help", 28)},
        {BackgroundClipId::NameCaption, Caption("Enter your name", 200, true)},
        {BackgroundClipId::AboutTitle, Title("About", 28)},
        {BackgroundClipId::LandingShadowCaption, Caption("Landing shadow", 150, false)},
        {BackgroundClipId::Unused37, Neutral()},
        {BackgroundClipId::ExitTitle, DialogTitle("Exit Quorvane?")},
        {BackgroundClipId::RestartTitle, DialogTitle("Start a new game?")},
        {BackgroundClipId::ClearScoresTitle, DialogTitle("Clear these scores?")},
        {BackgroundClipId::DiscardScoreTitle, DialogTitle("Discard this score?")},
        {BackgroundClipId::ControlsTitle, Title("Controls", 28)},
    };
    for (const auto& picture : pictures)
        if (!WriteOne(output, picture.id, picture.canvas))
            return false;
    const char* const names[] = {"Novice", "Expert", "Master"};
    for (int d = 0; d < 3; ++d)
        if (!WriteLooks(output, DifficultySign(d), {Sign(names[d], 0), Sign(names[d], 1), Sign(names[d], 2)}))
            return false;
    return WriteLooks(output, BackgroundClipId::KeyCap, {KeyCap(0), KeyCap(1), KeyCap(2)});
}
