// A single-line text field: a button clip with the text drawn over it, a caret while it has the
// focus, scrolling that keeps the caret inside the text area, and a whole-text selection that typing
// replaces.
#pragma once

#include <string>

#include "ui/OBitmap.h"
#include "ui/OClipButton.h"
#include "ui/TextStyle.h"

class OClipEdit : public OClipButton {
public:
    // The field's style starts as a copy of current_text_style.
    OClipEdit();
    explicit OClipEdit(const OClip* source);

    // Both run the clip versions and then fit the text area to the clip and put the text back on.
    bool LoadFromFile(const std::string& path) override;
    void CopyFrom(const OClip* source) override;

    bool MouseMove(int x, int y, bool button_held) override;
    // A hit takes the focus, a miss drops it; a field is never pressed, so never clicked.
    bool MouseDown(int x, int y) override;
    // Windows key codes: Left, Right, Home, End and Delete. Always 0. Over a selection, Delete removes
    // the text and the moving keys drop the selection (Left and Home at the start, the others at the end).
    int KeyDown(int key, int modifiers) override;
    // Backspace (8) and the printable characters 32..127; everything else is ignored. Over a selection,
    // Backspace removes the text and a character replaces it.
    void CharTyped(int character, int modifiers) override;
    void SetFocus(bool on) override;

    // Redraws text_bitmap from text, starting at scroll_offset, keyed so the clip shows around it.
    void RenderText();
    // Rebuilds the caret bar and moves it to the caret.
    void UpdateCaret();
    // Selects the whole text with the caret after it, so that the next character typed replaces it.
    void SelectAll();

    std::string text;
    int caret = 0;                   // 0..text length
    int scroll_offset = 0;           // index of the first character shown
    int max_length = 255;            // longest text that typing or pasting can produce
    bool selected = false;           // the whole text is selected
    int selection_colour = 0xD9C4F0; // behind selected text
    // The text area in clip coordinates; loading or copying fits right and bottom to the clip.
    int text_left = 0;
    int text_top = 0;
    int text_right = 1;
    int text_bottom = 1;
    ::TextStyle text_style;
    OBitmap text_bitmap;  // always a layer of the clip
    OBitmap caret_bitmap; // a layer only while focused

private:
    // Width in pixels of the characters from scroll_offset up to the caret.
    int CaretOffset() const;
    bool CaretBeyondArea() const { return CaretOffset() > text_right - text_left; }
    // Scrolls as far as the caret allows and then one back, so the caret shows near the right edge.
    void ScrollToCaret();
    void FitToClip();
    // Takes the selected text away; false when nothing was selected.
    bool DeleteSelection();
};
