// The help panel: the text laid out in pages, and the page buttons and keys that turn them.
#include "screens/AHelpWnd.h"

#include <algorithm>

#include "platform/KeyCodes.h"
#include "screens/HelpText.h"
#include "screens/PanelParts.h"
#include "ui/AClipText.h"
#include "ui/ClipLibraries.h"
#include "ui/OClipButton.h"

namespace {

// The title's top sits this far below half its own height: a title 40 high is placed at y = 20 +
// 20 = 40.
constexpr int kTitleDrop = 20;
constexpr int kRuleGap = 5;
constexpr int kOkDrop = 10; // the OK button reaches this far below the top of the bottom edge
constexpr double kButtonDepth = -4;
constexpr double kRuleDepth = -5;
constexpr double kTextDepth = -20;
// The frame's bevels are this wide inside the panel's edges; the text keeps the same margin from
// both, so that it ends short of the page buttons on the right.
constexpr int kBorderBevel = 5;
// With the right border at x = 600 and 10 wide, the inner right edge is 600 + 10 - 2 - 5 = 603.
constexpr int kBorderOverhang = 2; // the right border's clip reaches this far past the panel's edge
constexpr int kTextMargin = 18;
constexpr int kClipTextRightMargin = 10; // the text clip's own slack at the right of its width

} // namespace

// The OK button is made in the body, after the frame's constructor has run, so that Build can copy
// the library's OK clip into it.
AHelpWnd::AHelpWnd(OWindowHost* owner, int x, int y, int width, int height, OClip* title)
    : AFramedWnd(owner, x, y, width, height, title), prev_page_button(new OClipButton),
      next_page_button(new OClipButton), upper_rule(new OClip), lower_rule(new OClip)
{
    background_colour = kPanelBackgroundColour;
    ok_button = new OClipButton;
}

AHelpWnd::~AHelpWnd()
{
    DeleteUntaken(*this, {prev_page_button, next_page_button, upper_rule, lower_rule, help_text, line_picture});
}

bool AHelpWnd::Build()
{
    // The title is replaced by the library's; one passed at construction is not used.
    if (title_clip != nullptr && !IsOnScreen(*this, title_clip))
        delete title_clip;
    title_clip = NewBackground(BackgroundClipId::HelpTitle);
    ok_button->CopyFrom(ButtonClip(ButtonClipId::Ok));
    // Everything placed below reads title_clip's height, bottom_border or right_border, so it
    // comes after the frame is built.
    AFramedWnd::Build();
    title_clip->y = title_clip->height / 2 + kTitleDrop;

    upper_rule->CopyFrom(BackgroundClip(BackgroundClipId::Rule));
    upper_rule->x = Centred(width, upper_rule->width);
    upper_rule->y = title_clip->y + title_clip->height + kRuleGap;
    upper_rule->z = kRuleDepth;
    AddClip(upper_rule);

    ok_button->x = Centred(width, ok_button->width);
    ok_button->y = bottom_border->y - ok_button->height + kOkDrop;
    ok_button->z = kButtonDepth;

    lower_rule->CopyFrom(BackgroundClip(BackgroundClipId::Rule));
    lower_rule->x = Centred(width, upper_rule->width);
    // The lower rule ends kRuleGap above the OK button, and the page text ends kRuleGap above the
    // lower rule.
    lower_rule->y = ok_button->y - lower_rule->height - kRuleGap;
    lower_rule->z = kRuleDepth;
    AddClip(lower_rule);

    prev_page_button->CopyFrom(ButtonClip(ButtonClipId::PageUp));
    // Both page buttons stand at the right border's x, level with the tops of the two rules.
    prev_page_button->x = right_border->x;
    prev_page_button->y = upper_rule->y;
    prev_page_button->z = kButtonDepth;
    next_page_button->CopyFrom(ButtonClip(ButtonClipId::PageDown));
    next_page_button->x = right_border->x;
    next_page_button->y = lower_rule->y;
    next_page_button->z = kButtonDepth;
    AddControl(prev_page_button);
    AddControl(next_page_button);

    line_picture = new OClip;
    line_picture->CopyFrom(BackgroundClip(BackgroundClipId::LinePictures));
    // Without a picture there is no line page, and last_page equals text_last_page.
    if (line_picture->IsEmpty()) {
        delete line_picture;
        line_picture = nullptr;
    } else {
        line_picture->z = kTextDepth;
        line_picture->visible = false;
        AddClip(line_picture);
    }

    // The text's pages are counted from the first; the line page follows them.
    const int kept_page = current_page;
    current_page = 0;
    help_text = new AClipText(PanelTextStyle(), 0, 0, 1, 1, "", 0);
    ShowPage();
    text_last_page = help_text->page_count;
    last_page = text_last_page + (line_picture ? 1 : 0);
    current_page = std::min(kept_page, last_page);
    // Page 0 is already laid out from the count, so it is only laid out again for another page.
    if (current_page != 0)
        ShowPage();
    AddClip(help_text);
    SortClipsByDepth();
    return true;
}

void AHelpWnd::ShowPage()
{
    if (help_text == nullptr)
        return;
    help_text->ClearText();
    const double text_top = upper_rule->y + upper_rule->height + kRuleGap;
    const int text_left = kBorderBevel + kTextMargin;
    const int inner_right = static_cast<int>(right_border->x) + right_border->width - kBorderOverhang - kBorderBevel;
    help_text->x = text_left;
    help_text->y = text_top;
    help_text->z = kTextDepth;
    // With the edge at 603 and text_left = 5 + 18 = 23, the width is 603 - 18 - 23 + 10 = 572.
    help_text->width = inner_right - kTextMargin - text_left + kClipTextRightMargin;
    help_text->height = static_cast<int>((lower_rule->y - kRuleGap) - text_top);
    help_text->text_style = PanelTextStyle();
    help_text->shadow = false;
    // The picture is hidden on every text page; ShowLinePage shows it again on the line page.
    if (line_picture)
        line_picture->visible = false;
    if (line_picture && current_page > text_last_page)
        ShowLinePage(text_top);
    else
        help_text->Layout(HelpText(), static_cast<int>(AClipText::Mode::Justified), current_page);
    help_text->halted = true;
    SortClipsByDepth();
}

void AHelpWnd::ShowLinePage(double text_top)
{
    line_picture->x = help_text->x;
    // The picture rests kRuleGap above the lower rule, and the text height shrinks to the room
    // left above it.
    line_picture->y = lower_rule->y - kRuleGap - line_picture->height;
    line_picture->visible = true;
    help_text->height = static_cast<int>(line_picture->y - kRuleGap - text_top);
    // The line text is always laid out from its first page.
    help_text->Layout(LinesText(), static_cast<int>(AClipText::Mode::Justified), 0);
}

void AHelpWnd::Open(OEngine** slot)
{
    ok_button->x = Centred(width, ok_button->width);
    ok_button->y = bottom_border->y - ok_button->height + kOkDrop;
    ok_button->z = 0;
    // The page kept from the last opening decides which page buttons show.
    UpdatePageButtons();
    AFramedWnd::Open(slot);
}

void AHelpWnd::UpdatePageButtons()
{
    ShowClip(prev_page_button, current_page != 0);
    ShowClip(next_page_button, current_page != last_page);
}

void AHelpWnd::TurnTo(int page)
{
    current_page = page;
    ShowPage();
    RedrawAll();
}

void AHelpWnd::ButtonClicked(OClipControl* button)
{
    // The frame handles the click first; the page buttons are then brought in line with whatever
    // page is now on view.
    AFramedWnd::ButtonClicked(button);
    if (button != nullptr && button == prev_page_button)
        TurnTo(current_page - 1);
    if (button != nullptr && button == next_page_button)
        TurnTo(current_page + 1);
    UpdatePageButtons();
}

int AHelpWnd::KeyDown(int key, int modifiers)
{
    // A page button is visible only where there is a page to turn to, so these keys never take
    // current_page below 0 or past last_page.
    if ((key == key_code::kUp || key == key_code::kPageUp) && prev_page_button->visible)
        TurnTo(current_page - 1);
    if ((key == key_code::kDown || key == key_code::kPageDown) && next_page_button->visible)
        TurnTo(current_page + 1);
    UpdatePageButtons();
    // Every key goes on to the frame, whether or not it turned a page, and the frame's answer is
    // not passed back.
    AFramedWnd::KeyDown(key, modifiers);
    return 0;
}

void AHelpWnd::OnOk()
{
    Close(0);
}

void AHelpWnd::OnCancel()
{
    Close(0);
}
