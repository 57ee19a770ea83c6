// A single-line text field: a button clip with the text drawn over it, a caret while it has the
// focus, and scrolling that keeps the caret inside the text area.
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
    // Windows key codes: Left, Right, Home, End and Delete. Always 0.
    int KeyDown(int key, int modifiers) override;
    // Backspace (8) and the printable characters 32..127; everything else is ignored.
    void CharTyped(int character, int modifiers) override;
    void SetFocus(bool on) override;

    // Redraws text_bitmap from text, starting at scroll_offset, keyed so the clip shows around it.
    void RenderText();
    // Rebuilds the caret bar and moves it to the caret.
    void UpdateCaret();

    std::string text;
    int caret = 0;         // 0..text length
    int scroll_offset = 0; // index of the first character shown
    int max_length = 255;  // longest text that typing or pasting can produce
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
};
