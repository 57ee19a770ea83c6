// The game-over panel: the game line, the final score, the name field for a top-ten place, the guard
// against keys from the game and the new score table entry.
#include "screens/AGameOverWnd.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "data/TScoresTable.h"
#include "game/AMyGame.h"
#include "platform/KeyCodes.h"
#include "screens/ADiscardScoreWnd.h"
#include "screens/GameLine.h"
#include "screens/PanelParts.h"
#include "screens/ScoreCategory.h"
#include "sound/OSound.h"
#include "sound/SoundIds.h"
#include "ui/AClipText.h"
#include "ui/ClipLibraries.h"
#include "ui/DataPath.h"
#include "ui/HeldKeys.h"
#include "ui/OClipButton.h"
#include "ui/OClipEdit.h"
#include "ui/ScreenSlots.h"

namespace {

constexpr int kTitleY = 71;
constexpr int kOkY = 456;
constexpr int kRuleGap = 20;
// With a qualifying score the caption and box move up to leave room for the name caption at 304
// and the field at 345; without one they stand lower on the panel.
constexpr int kCaptionY = 184;      // with a qualifying score
constexpr int kCaptionPlainY = 204; // without
constexpr int kScoreBoxY = 245;
constexpr int kScoreBoxPlainY = 310;
constexpr int kNameCaptionY = 304;
constexpr int kNameFieldY = 345;
constexpr int kDigitInsetX = 10;
constexpr int kDigitInsetY = 5;
constexpr int kScoreDigits = 5;
constexpr int kDigitGap = 2;

constexpr int kGameLineGap = 8; // below the upper rule

// The discard question stands where the program's other questions stand.
constexpr int kQuestionX = 259, kQuestionY = 127, kQuestionWidth = 285, kQuestionHeight = 173;

// The name field takes at most 15 characters, and RecordedName cuts a typed name to the same
// length.
constexpr int kNameLength = 15;
const char* const kAnonymous = "Anonymous";

// An empty string also counts as only spaces, since no other character is found.
bool OnlySpaces(const std::string& text)
{
    return text.find_first_not_of(' ') == std::string::npos;
}

// Only the space character is trimmed from both ends; for example, "  Ann " gives "Ann", and a
// string of spaces gives "".
std::string TrimmedSpaces(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A name goes into one field of a tab-separated line; a tab or line feed from a hand-edited settings
// file would split the record.
std::string WithoutControlCharacters(std::string name)
{
    // Every byte below a space, tab and line feed among them, becomes a space; the cast to
    // unsigned char keeps bytes of 128 and above as they are.
    for (char& c : name)
        if (static_cast<unsigned char>(c) < ' ')
            c = ' ';
    return name;
}

} // namespace

AGameOverWnd::AGameOverWnd(OWindowHost* owner, int x, int y, int width, int height)
    : AFramedWnd(owner, x, y, width, height)
{
    background_colour = kPanelBackgroundColour;
}

AGameOverWnd::~AGameOverWnd()
{
    score_display.reset();
    DeleteUntaken(*this, {upper_rule, lower_rule, caption, score_box, name_caption, name_field, game_line});
}

bool AGameOverWnd::Build()
{
    title_clip = NewBackground(BackgroundClipId::GameOverTitle);

    ok_button = new OClipButton(ButtonClip(ButtonClipId::Ok));
    ok_button->x = Centred(width, ok_button->width);
    ok_button->y = kOkY;

    caption = NewBackground(BackgroundClipId::YourScoreCaption);
    caption->x = Centred(width, caption->width);
    AddClip(caption);
    score_box = NewBackground(BackgroundClipId::ScoreBox, 0, 0, 2);
    score_box->x = Centred(width, score_box->width);
    AddClip(score_box);
    // Build places the caption and score box for a score that does not qualify and shows 0; each
    // Open redoes both with the real score.
    PlaceScore(false);
    MakeScoreDisplay(0);

    AFramedWnd::Build();
    if (title_clip != nullptr)
        title_clip->y = kTitleY;

    const int title_height = title_clip != nullptr ? title_clip->height : 0;
    upper_rule = NewBackground(BackgroundClipId::Rule);
    upper_rule->x = Centred(width, upper_rule->width);
    // The upper rule lies 20 pixels below the title, with a missing title counted as 0 high.
    upper_rule->y = kTitleY + title_height + kRuleGap;
    AddClip(upper_rule);
    lower_rule = NewBackground(BackgroundClipId::Rule, 0, 0, -5);
    lower_rule->x = Centred(width, lower_rule->width);
    // The lower rule ends just where the OK button begins.
    lower_rule->y = kOkY - lower_rule->height;
    AddClip(lower_rule);
    SortClipsByDepth();

    // The discard question is made and built once with the panel and is owned by it.
    discard_question = std::make_unique<ADiscardScoreWnd>(owner, kQuestionX, kQuestionY, kQuestionWidth,
                                                          kQuestionHeight);
    discard_question->Build();
    return true;
}

void AGameOverWnd::PlaceScore(bool qualifies)
{
    // The score box must be placed before MakeScoreDisplay, which reads its position.
    caption->y = qualifies ? kCaptionY : kCaptionPlainY;
    score_box->y = qualifies ? kScoreBoxY : kScoreBoxPlainY;
}

void AGameOverWnd::MakeScoreDisplay(int value)
{
    // The old display is released before the new one is made, so the two never exist at once.
    score_display.reset();
    score_display = std::make_unique<AClipNum>(this, DataPath("clp/num.clp"), value, kScoreDigits,
                                               score_box->x + kDigitInsetX, score_box->y + kDigitInsetY, kDigitGap, 0);
}

void AGameOverWnd::Open(OEngine** slot)
{
    int score = 0;
    bool qualifies = false;
    if (game_screen != nullptr) {
        // The restart request and the save come at every opening, before the player has chosen
        // anything.
        game_screen->restart_requested = true;
        game_screen->SaveSettings();
        score = game_screen->score;
        // Whether the score qualifies is judged within the scores of its own game kind and level.
        qualifies = ScoreQualifies(game_screen->scores, ScoreCategory(game_screen->game_kind, game_screen->level),
                                   score);
    }
    interface_sound.Play(SoundNumber(InterfaceSound::GameOver), true);

    RemoveClip(*this, game_line);
    game_line = nullptr;
    // The game line needs the upper rule, since it is placed 8 pixels below it.
    if (game_screen != nullptr && upper_rule != nullptr) {
        game_line = NewGameLine(GameAndDifficulty(game_screen->game_kind, game_screen->level), width,
                                upper_rule->y + upper_rule->height + kGameLineGap);
        AddClip(game_line);
    }
    // Restarting the clock drops keys for the first kSettleTime; the snapshot lists the presses
    // already held from the game, which KeyDown keeps dropping afterwards.
    open_time = 0;
    stale_presses = HeldPresses();
    drop_next_character = false;

    // A score that does not qualify removes any name field left from an earlier opening.
    if (qualifies)
        ShowNameField();
    else
        RemoveNameField();
    PlaceScore(qualifies);
    MakeScoreDisplay(score);
    AFramedWnd::Open(slot);
}

void AGameOverWnd::ShowNameField()
{
    // The caption and field are made once and kept between qualifying openings; only
    // RemoveNameField destroys them.
    if (name_field == nullptr) {
        name_caption = NewBackground(BackgroundClipId::NameCaption, 0, kNameCaptionY, -2);
        name_caption->x = Centred(width, name_caption->width);
        AddClip(name_caption);

        name_field = new OClipEdit(ButtonClip(ButtonClipId::NameField));
        name_field->x = Centred(width, name_field->width);
        name_field->y = kNameFieldY;
        name_field->z = -2;
        name_field->text_left = 15;
        name_field->text_top = 7;
        name_field->text_right = name_field->width - 10;
        name_field->text_bottom = name_field->height - 5;
        name_field->text_style.face = "Times New Roman";
        name_field->text_style.size = 12;
        name_field->text_style.style = TextStyle::Bold | TextStyle::Italic;
        name_field->text_style.colour = 0x8000B4;
        AddControl(name_field);
    }
    // game_screen is used without a check: a score only qualifies, and this runs, when there is a
    // game screen.
    std::string& name = game_screen->player_name;
    // A blank stored name becomes "Anonymous" in the game screen itself, not only in the field.
    if (OnlySpaces(name))
        name = kAnonymous;
    // The caret and scroll go back to the start so nothing from the last name typed lingers.
    name_field->text = TrimmedSpaces(name);
    name_field->caret = 0;
    name_field->scroll_offset = 0;
    name_field->max_length = kNameLength;
    name_field->RenderText();
    name_field->SetFocus(true);
    // The offered name is selected: typing replaces it, End or a click keeps it.
    name_field->SelectAll();
}

void AGameOverWnd::RemoveNameField()
{
    RemoveControl(*this, name_field);
    name_field = nullptr;
    RemoveClip(*this, name_caption);
    name_caption = nullptr;
}

void AGameOverWnd::OnOk()
{
    // With a name field the score is recorded and saved, and the top ten opens over this panel;
    // the panel itself closes only when the top ten does, through ChildClosed.
    if (name_field != nullptr && game_screen != nullptr) {
        const std::string name = RecordedName(name_field->text);
        game_screen->player_name = name;
        const std::string category = ScoreCategory(game_screen->game_kind, game_screen->level);
        game_screen->scores.AddLine(EntryLine(TodayText(), name, category, game_screen->score));
        game_screen->SaveSettings();
        if (top_ten_panel != nullptr)
            top_ten_panel->Open(&active_screen);
    } else {
        Close(0);
        if (game_screen != nullptr)
            game_screen->restart_requested = true;
    }
    // The field goes in both branches, so after a recorded score a second OK takes the plain
    // branch.
    RemoveNameField();
}

void AGameOverWnd::OnCancel()
{
    // With a name field, Cancel first asks whether to throw the score away; without one there is
    // nothing to record and the panel closes at once.
    if (name_field != nullptr && discard_question != nullptr) {
        discard_question->game_text = game_screen != nullptr
                                          ? GameAndDifficulty(game_screen->game_kind, game_screen->level)
                                          : "";
        discard_question->Open(&active_screen);
        return;
    }
    ThrowScoreAway();
}

void AGameOverWnd::ThrowScoreAway()
{
    RemoveNameField();
    Close(1);
    if (game_screen != nullptr)
        game_screen->restart_requested = true;
}

void AGameOverWnd::ChildClosed(OEngine* child, int result)
{
    AFramedWnd::ChildClosed(child, result);
    if (child == nullptr)
        return;
    // When the top ten closes, this panel closes with its result; a discard answer of 0 throws the
    // score away, while 1 leaves the name field as it was.
    if (child == top_ten_panel)
        Close(result);
    else if (child == discard_question.get() && result == 0)
        ThrowScoreAway();
}

void AGameOverWnd::Tick(int elapsed)
{
    // Negative steps add nothing and the clock stops at kSettleTime, so it cannot grow past it or
    // overflow; for example, elapsed -5 adds 0.
    open_time = std::min(open_time + std::max(elapsed, 0), kSettleTime);
    AFramedWnd::Tick(elapsed);
}

int AGameOverWnd::KeyDown(int key, int modifiers)
{
    const int press = CurrentPress(key);
    const auto stale = stale_presses.find(key);
    // A key the record does not know (press 0) is let through once the first moments are over.
    const bool held_from_before = stale != stale_presses.end() && press != 0 && stale->second == press;
    // The flag tells CharTyped to drop the character that follows this key.
    drop_next_character = open_time < kSettleTime || held_from_before;
    if (!drop_next_character)
        return AFramedWnd::KeyDown(key, modifiers);
    // A key first pressed in the settling time joins the held presses, so if it is still held
    // afterwards that same press goes on being dropped.
    if (open_time < kSettleTime)
        stale_presses[key] = press;
    return 0;
}

void AGameOverWnd::CharTyped(int character, int modifiers)
{
    // Characters are also dropped while settling even without a KeyDown, and the flag is cleared
    // at each character so it holds for one character only.
    const bool dropped = drop_next_character || open_time < kSettleTime;
    drop_next_character = false;
    if (!dropped)
        AFramedWnd::CharTyped(character, modifiers);
}

std::string AGameOverWnd::EntryLine(const std::string& date, const std::string& name, const std::string& category,
                                    int score)
{
    char score_text[16];
    // The score is right-aligned in 7 characters; for example, 1234 gives "   1234", and longer
    // numbers simply run wider.
    std::snprintf(score_text, sizeof score_text, "%7d", score);
    // The record is four tab-separated fields: date, name, category and score.
    return date + '\t' + name + '\t' + category + '\t' + score_text;
}

std::string AGameOverWnd::RecordedName(const std::string& typed)
{
    // The name is cut to 15 bytes before it is cleaned and trimmed, so the result is never longer;
    // a name that trims to nothing is recorded as "Anonymous".
    const std::string name = TrimmedSpaces(WithoutControlCharacters(typed.substr(0, kNameLength)));
    return name.empty() ? kAnonymous : name;
}

std::string AGameOverWnd::TodayText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[48];
    // The day comes first and the month is given as 1 to 12 from tm_mon + 1, with no zero padding.
    std::snprintf(text, sizeof text, "%d-%d-%d", local.tm_mday, local.tm_mon + 1, local.tm_year);
    return text;
}
