// The panel that ends a game: it saves the settings, shows the final score and, when the score earns
// a place in the top ten of its game and difficulty, takes the player's name and records the entry.
#pragma once

#include <memory>
#include <string>

#include "ui/AClipNum.h"
#include "ui/AFramedWnd.h"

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
    // Closes with result 1 and records nothing.
    void OnCancel() override;
    // The top ten opened from here has closed: this panel closes with its result.
    void ChildClosed(OEngine* child, int result) override;

    // The score-table line of an entry: date, name, category and the score in seven characters.
    static std::string EntryLine(const std::string& date, const std::string& name, const std::string& category,
                                 int score);
    // Today as day-month-years since 1900, such as "14-12-102".
    static std::string TodayText();

    OClip* upper_rule = nullptr;
    OClip* lower_rule = nullptr;
    OClip* caption = nullptr;
    OClip* score_box = nullptr;
    std::unique_ptr<AClipNum> score_display;
    OClip* name_caption = nullptr; // only while a qualifying score waits for its name
    OClipEdit* name_field = nullptr;

private:
    void ShowNameField();
    void RemoveNameField();
    // Puts the caption and the score box where a qualifying score or another one has them.
    void PlaceScore(bool qualifies);
    void MakeScoreDisplay(int value);
};
