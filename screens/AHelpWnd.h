// The help panel: one justified text about the games, shown a page at a time with page buttons on the
// right edge, then a last page that shows what a line is on each grid; the page on view is kept
// between openings.
#pragma once

#include "ui/AFramedWnd.h"

class AClipText;

class AHelpWnd : public AFramedWnd {
public:
    AHelpWnd(OWindowHost* owner, int x, int y, int width, int height, OClip* title = nullptr);
    ~AHelpWnd() override;

    // The frame first, then the rules, the page buttons and the first page. True.
    bool Build() override;
    // Brings the page buttons in line with the page kept from the last opening.
    void Open(OEngine** slot) override;
    // The page buttons turn the page.
    void ButtonClicked(OClipControl* button) override;
    // Up and Page Up turn back, Down and Page Down forward; every key then goes on to the frame. 0.
    int KeyDown(int key, int modifiers) override;
    // Both close with result 0: there is nothing to cancel.
    void OnOk() override;
    void OnCancel() override;

    // Renders current_page into help_text.
    virtual void ShowPage();

    OClipButton* prev_page_button;
    OClipButton* next_page_button;
    OClip* upper_rule;
    OClip* lower_rule;
    AClipText* help_text = nullptr;
    OClip* line_picture = nullptr; // the line on each grid; null when the library has no picture
    int current_page = 0;
    int last_page = 0;      // index of the last page: the line page where there is a picture
    int text_last_page = 0; // index of the last page of the text about the games

private:
    // Each page button shows only where there is a page to turn to.
    void UpdatePageButtons();
    // The line page: its own short text above the picture.
    void ShowLinePage(double text_top);
    void TurnTo(int page);
};
