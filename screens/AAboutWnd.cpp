// The About panel's text: version, licence, the settings file as the game screen resolved it, the keys
// and how to report a problem; and the breaking of a long path into lines.
#include "screens/AAboutWnd.h"

#include "game/AMyGame.h"
#include "screens/PanelParts.h"
#include "ui/AClipText.h"
#include "ui/ClipLibraries.h"
#include "ui/OBitmap.h"
#include "ui/OClipButton.h"

#ifndef QV_VERSION
#define QV_VERSION "unknown"
#endif

namespace {

constexpr int kTitleDrop = 20;
constexpr int kRuleGap = 5;
constexpr int kOkDrop = 10; // the OK button reaches this far below the top of the bottom edge
constexpr double kButtonDepth = -4;
constexpr double kRuleDepth = -5;
constexpr double kTextDepth = -20;
constexpr int kSideMargin = 20;      // the same on both sides of the text
constexpr int kClipRightMargin = 10; // AClipText stops its lines this far short of its width

// The panels' lettering, a size smaller and upright: the About text is long.
::TextStyle AboutStyle()
{
    ::TextStyle style = PanelTextStyle();
    style.size = 11;
    style.style = 0;
    return style;
}

// A heading in the text's markup: bold italic, then back to plain.
std::string Heading(const std::string& text)
{
    return "~bold ~italic " + text + " ~normal";
}

} // namespace

std::vector<std::string> BreakPath(std::string_view path, int width,
                                   const std::function<int(std::string_view)>& measure)
{
    std::vector<std::string> lines;
    std::string line;
    size_t at = 0;
    while (at < path.size()) {
        // The next component: up to and including the next '/', or the rest.
        const size_t slash = path.find('/', at);
        const size_t end = slash == std::string_view::npos ? path.size() : slash + 1;
        const std::string_view component = path.substr(at, end - at);
        at = end;
        if (measure(line + std::string(component)) <= width) {
            line += component;
            continue;
        }
        if (!line.empty())
            lines.push_back(line);
        line.clear();
        // A component too wide on a line of its own is cut where it stops fitting, at least a character a line.
        for (char c : component) {
            if (!line.empty() && measure(line + c) > width) {
                lines.push_back(line);
                line.clear();
            }
            line += c;
        }
    }
    if (!line.empty() || lines.empty())
        lines.push_back(line);
    return lines;
}

AAboutWnd::AAboutWnd(OWindowHost* owner, int x, int y, int width, int height) : AFramedWnd(owner, x, y, width, height)
{
    background_colour = kPanelBackgroundColour;
}

AAboutWnd::~AAboutWnd()
{
    DeleteUntaken(*this, {upper_rule, lower_rule, about_text});
}

bool AAboutWnd::Build()
{
    title_clip = NewBackground(BackgroundClipId::AboutTitle);
    ok_button = new OClipButton(ButtonClip(ButtonClipId::Ok));
    AFramedWnd::Build();
    title_clip->y = title_clip->height / 2 + kTitleDrop;

    upper_rule = NewBackground(BackgroundClipId::Rule, 0, title_clip->y + title_clip->height + kRuleGap, kRuleDepth);
    upper_rule->x = Centred(width, upper_rule->width);
    AddClip(upper_rule);

    ok_button->x = Centred(width, ok_button->width);
    ok_button->y = bottom_border->y - ok_button->height + kOkDrop;
    ok_button->z = kButtonDepth;

    lower_rule = NewBackground(BackgroundClipId::Rule, 0, 0, kRuleDepth);
    lower_rule->x = Centred(width, lower_rule->width);
    lower_rule->y = ok_button->y - lower_rule->height - kRuleGap;
    AddClip(lower_rule);

    const double text_top = upper_rule->y + upper_rule->height + kRuleGap;
    about_text = new AClipText(AboutStyle(), kSideMargin, text_top, width - 2 * kSideMargin + kClipRightMargin,
                               static_cast<int>(lower_rule->y - kRuleGap - text_top), "", 0);
    about_text->z = kTextDepth;
    AddClip(about_text);
    SortClipsByDepth();
    return true;
}

std::string AAboutWnd::AboutText(const std::string& settings_file) const
{
    std::string path_lines;
    if (about_text != nullptr) {
        OBitmap measurer;
        measurer.Create(1, 1, 0);
        const int area = about_text->width - kClipRightMargin;
        const auto measure = [&measurer](std::string_view text) {
            current_text_style = AboutStyle();
            int w = 0;
            int h = 0;
            return measurer.MeasureText(text, w, h) ? w : 0;
        };
        for (const std::string& line : BreakPath(settings_file, area, measure))
            path_lines += line + "\n";
    } else {
        path_lines = settings_file + "\n";
    }
    // Paragraphs end without a space, and the text without a line feed: either would make an empty
    // word or paragraph that may need a line, or a page, of its own.
    return "~center " + Heading(std::string("Quorvane ") + QV_VERSION) +
           "\n"
           "Six puzzle games on three grids\n"
           "~left\n" +
           Heading("Licence:") +
           " none chosen yet; all rights are reserved by the Quorvane developers.\n"
           "\n" +
           Heading("Settings and scores are kept in:") + "\n" + path_lines + "\n" + Heading("Keys") +
           " (change them in Options, Controls):" +
           "\n"
           "Left, Right: move; Up, X: turn\n"
           "Down: one row down; Space: drop\n"
           "Escape, P or Pause: pause; F1: help\n"
           "M: sound off or on; F3: minimise\n"
           "VuzoRi, Doviz: a click or Space puts the piece down\n"
           "\n" +
           Heading("A problem?") + " Tell whoever gave you this copy what you did, what you saw and the version above.";
}

void AAboutWnd::Open(OEngine** slot)
{
    shown_settings_file = game_screen != nullptr ? game_screen->settings_file : std::string();
    if (about_text != nullptr) {
        about_text->ClearText();
        about_text->text_style = AboutStyle();
        about_text->Layout(AboutText(shown_settings_file), static_cast<int>(AClipText::Mode::Left), 0);
        about_text->halted = true;
    }
    AFramedWnd::Open(slot);
}

void AAboutWnd::OnOk()
{
    Close(0);
}

void AAboutWnd::OnCancel()
{
    Close(0);
}
