// The top-ten panel: the name and score columns, the difficulty sign and game line, and clearing after a
// question.
#include "screens/ATop10Wnd.h"

#include <cstdio>
#include <utility>

#include "data/TScoresTable.h"
#include "game/AMyGame.h"
#include "screens/GameLine.h"
#include "screens/PanelParts.h"
#include "screens/ScoreCategory.h"
#include "ui/AClipText.h"
#include "ui/ClipLibraries.h"
#include "ui/OBitmap.h"
#include "ui/OClipButton.h"
#include "ui/ScreenSlots.h"

namespace {

// The OK button stands this far in from the left side, and a clear button the same distance in
// from the right.
constexpr int kButtonInset = 25;
// A button's bottom edge stands this far above the panel's bottom, so its top is at height -
// button height - 30.
constexpr int kButtonLift = 30;
// The rule's top is at height - OK height - 60, which is 30 pixels above the top of the buttons.
constexpr int kRuleLift = 60;
constexpr double kButtonDepth = -4;
// The difficulty sign starts this far below the title's bottom. Without a sign, the game line
// takes that place.
constexpr int kSignGap = 30;
constexpr int kGameLineGap = 6; // below the sign
// The columns start 100 pixels below the title's bottom, whether or not a sign and game line were
// made.
constexpr int kColumnsGap = 100;

constexpr int kNamesX = 20;
constexpr int kNamesWidth = 170;
// Refresh widens the names column to this, so that 20 + 180 reaches exactly the scores column's x
// of 200.
constexpr int kNamesShownWidth = 180;
constexpr int kScoresX = 200;
constexpr int kScoresWidth = 100;
constexpr int kColumnHeight = 450;
// At most this many records of a category are laid out, one per row.
constexpr int kShown = 10;

::TextStyle ColumnStyle()
{
    ::TextStyle style;
    style.face = "Times New Roman";
    style.size = 13;
    style.style = TextStyle::Bold | TextStyle::Italic;
    style.colour = 0x8000B4;
    style.back_colour = 0xFFFFFF;
    return style;
}

// The height of a row of the columns: that of a line with letters that hang below it, so that every
// row has the same pitch whatever its name.
int RowPitch()
{
    // The column style is made current before the measurement and stays current after RowPitch
    // returns.
    current_text_style = ColumnStyle();
    const OBitmap measurer(1, 1);
    int width = 0;
    int height = 0;
    // If measuring fails or gives no height, the pitch falls back to 1.5 times the point size: 13
    // * 3 / 2 = 19 in integer arithmetic.
    return measurer.MeasureText("Agy0", width, height) && height > 0 ? height : ColumnStyle().size * 3 / 2;
}

} // namespace

ATop10Wnd::ATop10Wnd(OWindowHost* owner, int x, int y, int width, int height) : AFramedWnd(owner, x, y, width, height)
{
    background_colour = kPanelBackgroundColour;
}

ATop10Wnd::~ATop10Wnd()
{
    // Of these six, only the ones the screen never took are deleted here. Once Close has run, its
    // nulled pointers are skipped.
    DeleteUntaken(*this, {rule, difficulty_sign, game_line, names, score_column, clear_button});
}

std::string ATop10Wnd::Category() const
{
    // Game 4 at difficulty 1 gives "401". With no game screen, the category "0" is used.
    return game_screen != nullptr ? ScoreCategory(game_screen->game_kind, game_screen->level) : "0";
}

bool ATop10Wnd::Build()
{
    title_clip = NewBackground(BackgroundClipId::TopTenTitle);

    // Only placed here, not added to the panel. Refresh moves it to the left or to the centre each
    // time it runs.
    ok_button = new OClipButton(ButtonClip(ButtonClipId::Ok));
    ok_button->x = kButtonInset;
    ok_button->y = height - ok_button->height - kButtonLift;
    ok_button->z = kButtonDepth;

    // Depth -5, against -4 for the buttons.
    rule = NewBackground(BackgroundClipId::Rule, 0, 0, -5);
    // Centred, the rule sits 30 pixels above the buttons' top.
    rule->x = Centred(width, rule->width);
    rule->y = height - ok_button->height - kRuleLift;
    AddClip(rule);

    AFramedWnd::Build();
    // The title's top is set to its own height, so its bottom lies at twice that height. Open
    // measures the sign and the columns from that bottom.
    if (title_clip != nullptr)
        title_clip->y = title_clip->height;
    return true;
}

void ATop10Wnd::Open(OEngine** slot)
{
    // Without a game screen, the level counts as 0, so the Novice sign is still shown.
    const int level = game_screen != nullptr ? game_screen->level : 0;
    const double title_bottom = title_clip != nullptr ? title_clip->y + title_clip->height : 0;

    // The sign of the last opening is discarded, and a new one is made for the current level. A
    // level outside 0..2 gets no sign.
    RemoveClip(*this, difficulty_sign);
    difficulty_sign = nullptr;
    if (level >= 0 && level <= 2) {
        difficulty_sign = NewBackground(DifficultySign(level), 0, title_bottom + kSignGap, 0);
        difficulty_sign->x = Centred(width, difficulty_sign->width);
        AddClip(difficulty_sign);
    }
    RemoveClip(*this, game_line);
    game_line = nullptr;
    if (game_screen != nullptr) {
        // The game line goes 6 pixels under the sign, or where a sign would have started when
        // there is none.
        const double line_y = difficulty_sign != nullptr ? difficulty_sign->y + difficulty_sign->height + kGameLineGap
                                                         : title_bottom + kSignGap;
        game_line = NewGameLine(GameName(game_screen->game_kind), width, line_y);
        AddClip(game_line);
    }

    // The columns are rebuilt at every opening.
    RemoveClip(*this, names);
    RemoveClip(*this, score_column);
    const double columns_y = title_bottom + kColumnsGap;
    // The column height of 450 leaves room for ten rows at any measured pitch up to 45.
    names = new AClipText(ColumnStyle(), kNamesX, columns_y, kNamesWidth, kColumnHeight, "", 3);
    score_column = new AClipText(ColumnStyle(), kScoresX, columns_y, kScoresWidth, kColumnHeight, "", 3);
    AddClip(names);
    AddClip(score_column);
    // The clear button went with the last closing; Refresh makes it again when needed.
    DropClearButton();

    // Fillers score 0, so they never count as real results. A category that holds only fillers
    // keeps the clear button off.
    if (game_screen != nullptr)
        FillCategory(game_screen->scores, Category());
    // Refresh runs before the base Open, so the panel already has its rows and button layout when
    // it is shown.
    Refresh();
    AFramedWnd::Open(slot);
}

OEngine* ATop10Wnd::Close(int result)
{
    // The base Close runs first, and its result is passed back. The parts are discarded only
    // afterwards.
    OEngine* previous_screen = AFramedWnd::Close(result);
    RemoveClip(*this, names);
    // A null pointer makes Refresh return at once and keeps the destructor from deleting the clip
    // a second time.
    names = nullptr;
    RemoveClip(*this, score_column);
    score_column = nullptr;
    DropClearButton();
    RemoveClip(*this, difficulty_sign);
    difficulty_sign = nullptr;
    RemoveClip(*this, game_line);
    game_line = nullptr;
    return previous_screen;
}

void ATop10Wnd::OnOk()
{
    Close(0);
}

void ATop10Wnd::OnCancel()
{
    Close(1);
}

void ATop10Wnd::ButtonClicked(OClipControl* button)
{
    // The frame gets the click first, so OK and Cancel keep their own handling.
    AFramedWnd::ButtonClicked(button);
    // The dialog opens in the active-screen slot, on top of this panel.
    if (button != nullptr && button == clear_button && clear_scores_dialog != nullptr)
        clear_scores_dialog->Open(&active_screen);
}

void ATop10Wnd::ChildClosed(OEngine* child, int result)
{
    // Only result 0 from the clear-scores dialog clears. Any other child or result is ignored.
    if (child != nullptr && child == clear_scores_dialog && result == 0)
        ClearScores();
}

void ATop10Wnd::ClearScores()
{
    if (game_screen == nullptr)
        return;
    const std::string category = Category();
    // After clearing, the category is refilled with fillers, so the top ten still shows ten rows.
    game_screen->scores.ClearCategory(category);
    FillCategory(game_screen->scores, category);
    // The emptied category is saved before the panel is redrawn.
    game_screen->SaveSettings();
    Refresh();
    RedrawAll();
}

void ATop10Wnd::Refresh()
{
    // Before Open or after Close the columns do not exist, so nothing is laid out.
    if (names == nullptr || score_column == nullptr)
        return;
    names->ClearText();
    score_column->ClearText();
    names->width = kNamesShownWidth;

    names->text_style = ColumnStyle();
    score_column->text_style = ColumnStyle();
    // The style is set again and the pitch measured again on every refresh.
    row_pitch = RowPitch();
    std::string names_text;
    std::string scores_text;
    bool real_results = false;
    if (game_screen != nullptr) {
        const std::string category = Category();
        int taken = 0;
        const auto& records = game_screen->scores.records;
        // Records are read from the last one backward, skipping those of other categories, until
        // ten are taken.
        for (auto it = records.rbegin(); it != records.rend() && taken < kShown; ++it) {
            if (it->second.category != category)
                continue;
            // Each row is laid out on its own at the same height in both columns: a column laid out
            // whole takes its line height from its tallest letters, and a name with a descender
            // would push its column's rows off the scores' rows.
            const std::string name = " " + it->second.name + " ";
            char score_text[24];
            // The score is right-aligned in eight places plus a space: 1500 becomes "    1500 ".
            // 24 bytes hold any int.
            std::snprintf(score_text, sizeof score_text, "%8d ", it->first);
            names->pen_x = score_column->pen_x = 0;
            // Each row starts at the left edge, one pitch further down: with a pitch of 19, the
            // fourth row (taken 3) starts at y 57.
            names->pen_y = score_column->pen_y = taken * row_pitch;
            names->Layout(name, 3, 0);
            score_column->Layout(score_text, 3, 0);
            names_text += name + "\n";
            scores_text += std::string(score_text) + "\n";
            ++taken;
            // Only a score above 0 counts as a real result, so fillers alone never do.
            if (it->first > 0)
                real_results = true;
        }
    }
    // The texts are kept to record what was laid out. The layout itself was done row by row above.
    shown_names = std::move(names_text);
    shown_scores = std::move(scores_text);
    names->halted = true;
    score_column->halted = true;

    const int close_y = height - ok_button->height - kButtonLift;
    if (real_results) {
        ok_button->x = kButtonInset;
        ok_button->y = close_y;
        // The clear button is made only once and stays until it is dropped. It sits at the right,
        // on the OK button's line.
        if (clear_button == nullptr) {
            clear_button = new OClipButton(ButtonClip(ButtonClipId::Clear));
            clear_button->x = width - kButtonInset - clear_button->width;
            clear_button->y = height - kButtonLift - ok_button->height;
            clear_button->z = kButtonDepth;
            AddControl(clear_button);
        }
    } else {
        // Without real results, the clear button goes and the OK button is centred alone.
        DropClearButton();
        ok_button->x = Centred(width, ok_button->width);
        ok_button->y = close_y;
    }
}

void ATop10Wnd::DropClearButton()
{
    // Null is ignored, so dropping an absent button does nothing.
    RemoveControl(*this, clear_button);
    clear_button = nullptr;
}
