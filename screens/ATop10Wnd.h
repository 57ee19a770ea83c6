// The top-ten panel: the ten best results of the current game and difficulty under the sign of the
// difficulty and the game's name, with a button that clears them (after a question) while real results
// are shown.
#pragma once

#include <string>

#include "ui/AFramedWnd.h"

class AClipText;

class ATop10Wnd : public AFramedWnd {
public:
    ATop10Wnd(OWindowHost* owner, int x, int y, int width, int height);
    ~ATop10Wnd() override;

    // The title, the close button and the rule, then the frame.
    bool Build() override;
    // Makes the difficulty sign, the game line and the two columns, adds the fillers of the category and
    // shows it.
    void Open(OEngine** slot) override;
    // Closes, then drops the columns, the clear button, the sign and the game line.
    OEngine* Close(int result) override;
    void OnOk() override;
    void OnCancel() override;
    // The clear button asks the clear-scores dialog.
    void ButtonClicked(OClipControl* button) override;
    // A confirmed clear-scores dialog clears the category.
    void ChildClosed(OEngine* child, int result) override;

    // Lays the category's ten best out in the columns, a name and its score on one baseline whatever
    // their letters; the clear button shows only for real results.
    void Refresh();
    // Clears the current category, fills it again, saves the settings and shows it.
    void ClearScores();

    // The category shown: the game screen's game and difficulty.
    std::string Category() const;

    OClip* rule = nullptr;
    OClip* difficulty_sign = nullptr; // made at each opening
    AClipText* game_line = nullptr;   // made at each opening
    AClipText* names = nullptr;
    AClipText* score_column = nullptr;
    OClipButton* clear_button = nullptr; // only while real results are shown
    // Pixels from one row of the columns to the next.
    int row_pitch = 0;
    // The texts last laid out in the two columns.
    std::string shown_names;
    std::string shown_scores;

private:
    // Takes the clear button off the panel.
    void DropClearButton();
};
