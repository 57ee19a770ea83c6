// The panel that ends a game: it saves the settings, names the game, shows the final score and, when
// the score earns a place in the top ten of its game and difficulty, takes the player's name and
// records the entry. Keys that were already down when it opened, and any key in its first moments,
// do not reach it: a player still pressing the drop key must not type into the name.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "ui/AClipNum.h"
#include "ui/AFramedWnd.h"

class ADiscardScoreWnd;
class AClipText;
class OClipEdit;

class AGameOverWnd : public AFramedWnd {
public:
    AGameOverWnd(OWindowHost* owner, int x, int y, int width, int height);
    ~AGameOverWnd() override;

    // The title, the OK button, the two rules, the caption, the score box and its display, then the frame.
    bool Build() override;
    // Asks the game screen for a new game once the panel is gone, saves the settings, and lays the
    // panel out for a score that qualifies (with the name field) or does not.
    void Open(OEngine** slot) override;
    // With the name field: records the entry, saves and opens the top ten above this panel.
    // Without: closes with result 0.
    void OnOk() override;
    // Without the name field: closes with result 1. With it: asks the discard question first.
    void OnCancel() override;
    // The top ten opened from here has closed: this panel closes with its result. The discard question
    // has closed: Yes throws the score away (result 1), No goes back to the name.
    void ChildClosed(OEngine* child, int result) override;
    // Counts the time since opening.
    void Tick(int elapsed) override;
    // Keys held down since before the opening, and every key in the first kSettleTime ms, are dropped
    // (with the character they type) until they come up; the others go on as in any panel.
    int KeyDown(int key, int modifiers) override;
    void CharTyped(int character, int modifiers) override;

    // How long after opening every key is dropped, in milliseconds.
    static constexpr int kSettleTime = 300;

    // The score-table line of an entry: date, name, category and the score in seven characters.
    static std::string EntryLine(const std::string& date, const std::string& name, const std::string& category,
                                 int score);
    // Today as day-month-years since 1900, such as "14-12-102".
    static std::string TodayText();
    // The name as it is recorded: without spaces at either end nor control characters, at most 15
    // characters; "Anonymous" when nothing is left.
    static std::string RecordedName(const std::string& typed);

    OClip* upper_rule = nullptr;
    OClip* lower_rule = nullptr;
    OClip* caption = nullptr;
    OClip* score_box = nullptr;
    std::unique_ptr<AClipNum> score_display;
    OClip* name_caption = nullptr; // only while a qualifying score waits for its name
    OClipEdit* name_field = nullptr;
    AClipText* game_line = nullptr; // the game and difficulty, made at each opening
    std::unique_ptr<ADiscardScoreWnd> discard_question;
    int open_time = 0; // milliseconds since the panel opened
    // The presses (key -> press number, see HeldKeys) that began before the panel could take keys.
    std::map<int, int> stale_presses;
    bool drop_next_character = false; // the last key down was dropped: so is the character it types

private:
    void ShowNameField();
    void RemoveNameField();
    // Puts the caption and the score box where a qualifying score or another one has them.
    void PlaceScore(bool qualifies);
    void MakeScoreDisplay(int value);
    // Closes with result 1 and records nothing.
    void ThrowScoreAway();
};
