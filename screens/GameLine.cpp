// The game line of the results panels: text drawn at run time on the panels' grey.
#include "screens/GameLine.h"

#include "screens/PanelParts.h"
#include "ui/AClipText.h"

namespace {

constexpr int kSideMargin = 12;      // clear of the frame's bevels
constexpr int kTextRightMargin = 10; // a text clip's area stops this far short of its width

} // namespace

AClipText* NewGameLine(const std::string& text, int panel_width, double y)
{
    ::TextStyle style;
    style.face = "Times New Roman";
    style.size = 12;
    style.style = TextStyle::Bold | TextStyle::Italic;
    style.colour = 0x8000B4;
    style.back_colour = kPanelBackgroundColour;
    const int width = panel_width - 2 * kSideMargin + kTextRightMargin;
    auto* line = new AClipText(style, kSideMargin, y, width, kGameLineHeight, text,
                               static_cast<int>(AClipText::Mode::Centred));
    line->halted = true;
    line->z = -3; // in front of a question's title picture
    return line;
}
