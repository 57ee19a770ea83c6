// The text field: editing keys and typed characters, the caret, scrolling and drawing the text.
#include "ui/OClipEdit.h"
#include "platform/KeyCodes.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr int kCaretWidth = 2;
constexpr int kCaretDrop = 3; // pixels between the top of the text area and the caret

} // namespace

OClipEdit::OClipEdit() : text_style(current_text_style)
{
    // Layers become the frame slot and the text; the caret joins only while focused.
    layers.push_back(&text_bitmap);
}

OClipEdit::OClipEdit(const OClip* source) : OClipButton(source), text_style(current_text_style)
{
    // The base constructor has already copied the source, through OClip's own CopyFrom, so the
    // text area is fitted here.
    if (source != nullptr && source != this)
        FitToClip();
    else
        layers.push_back(&text_bitmap);
}

void OClipEdit::FitToClip()
{
    text_right = width;
    text_bottom = height;
    layers.push_back(&text_bitmap);
    if (focused)
        layers.push_back(&caret_bitmap);
}

bool OClipEdit::LoadFromFile(const std::string& path)
{
    // Loading resets layers to one entry, so the text layer is added back whether or not the load
    // succeeded.
    const bool loaded = OClipButton::LoadFromFile(path);
    FitToClip();
    return loaded;
}

void OClipEdit::CopyFrom(const OClip* source)
{
    if (source == nullptr || source == this)
        return;
    OClipButton::CopyFrom(source);
    FitToClip();
}

bool OClipEdit::MouseMove(int px, int py, bool button_held)
{
    if (HitsVisible(px, py) && !button_held) {
        // Only a clip with more than two animations has the highlighted look; the pointer still
        // counts as taken without it.
        if (animation_count > 2 && animation != Highlighted)
            SetFrame(0, Highlighted);
        return true;
    }
    if (animation != Normal)
        SetFrame(0, Normal);
    return false;
}

bool OClipEdit::MouseDown(int px, int py)
{
    // Any press, inside or out, drops the selection.
    if (selected) {
        selected = false;
        RenderText();
    }
    if (!HitsVisible(px, py)) {
        SetFocus(false);
        SetFrame(0, animation);
        return false;
    }
    SetFocus(true);
    SetFrame(0, animation_count < 2 ? animation : Pressed);
    return true;
}

void OClipEdit::SetFocus(bool on)
{
    focused = on;
    auto it = std::find(layers.begin(), layers.end(), &caret_bitmap);
    if (on) {
        if (it == layers.end())
            layers.push_back(&caret_bitmap);
        UpdateCaret();
    } else if (it != layers.end()) {
        layers.erase(it);
    }
}

int OClipEdit::CaretOffset() const
{
    // Zero when the caret is at or left of the first shown character.
    if (text.empty() || caret <= scroll_offset)
        return 0;
    const size_t from = std::min<size_t>(scroll_offset, text.size());
    const size_t to = std::min<size_t>(caret, text.size());
    // MeasureText reads the shared current_text_style, so the field's style is set first; a 1x1
    // bitmap is used because measuring fails without pixels.
    current_text_style = text_style;
    const OBitmap measurer(1, 1);
    int w = 0;
    int h = 0;
    if (!measurer.MeasureText(std::string_view(text).substr(from, to - from), w, h))
        return 0;
    return w;
}

void OClipEdit::ScrollToCaret()
{
    scroll_offset = 0;
    // Bounded by the caret: from there on the offset is 0, however narrow the area.
    while (scroll_offset < caret && CaretBeyondArea())
        ++scroll_offset;
    // The loop ends at the first offset where CaretBeyondArea is false, or at the caret; the step
    // back then draws one more character, e.g. from 3 rather than 4.
    if (scroll_offset > 0)
        --scroll_offset;
}

void OClipEdit::SelectAll()
{
    selected = !text.empty();
    caret = static_cast<int>(text.size());
    ScrollToCaret();
    RenderText();
    UpdateCaret();
}

bool OClipEdit::DeleteSelection()
{
    if (!selected)
        return false;
    selected = false;
    // The selection always spans all the text, so deleting it empties the field.
    text.clear();
    caret = 0;
    scroll_offset = 0;
    return true;
}

int OClipEdit::KeyDown(int key, int)
{
    if (selected) {
        switch (key) {
        case key_code::kDel:
            DeleteSelection();
            RenderText();
            UpdateCaret();
            return 0;
        case key_code::kLeft:
        case key_code::kHome:
            selected = false;
            key = key_code::kHome; // the caret goes to the selection's start
            break;
        case key_code::kRight:
        case key_code::kEnd:
            selected = false;
            key = key_code::kEnd;
            break;
        default: return 0; // keys that type come as characters, and the others leave the selection
        }
    }
    const int length = static_cast<int>(text.size());
    switch (key) {
    case key_code::kLeft:
        if (caret > 0) {
            // Moving left of the first shown character scrolls one back and redraws.
            if (caret == scroll_offset) {
                --scroll_offset;
                RenderText();
            }
            --caret;
        }
        UpdateCaret();
        break;
    case key_code::kRight:
        if (caret < length) {
            if (CaretBeyondArea()) {
                ++scroll_offset;
                RenderText();
            }
            ++caret;
        }
        UpdateCaret();
        break;
    case key_code::kDel:
        if (caret < length) {
            // Deletes the character after the caret; the caret and the text before it stay, so it
            // need not move.
            text.erase(static_cast<size_t>(caret), 1);
            RenderText();
        }
        break;
    case key_code::kHome:
        caret = 0;
        scroll_offset = 0;
        RenderText();
        UpdateCaret();
        break;
    case key_code::kEnd:
        caret = length;
        ScrollToCaret();
        RenderText();
        UpdateCaret();
        break;
    default: break;
    }
    return 0;
}

void OClipEdit::CharTyped(int character, int)
{
    const bool printable = character >= 32 && character <= 127;
    // Backspace or a printable character removes a selection; Backspace then does nothing more,
    // while a printable character is typed into the emptied field.
    if ((character == key_code::kBackspace || printable) && DeleteSelection() && !printable)
        character = 0; // Backspace took the selection away and nothing more
    if (character == key_code::kBackspace) {
        if (!text.empty() && caret > 0) {
            text.erase(static_cast<size_t>(caret) - 1, 1);
            --caret;
            ScrollToCaret();
        }
    } else if (character == key_code::kTab || character == key_code::kEnter) {
        // Nothing to insert; the field is still redrawn below.
    } else if (printable && static_cast<int>(text.size()) < max_length) {
        // Text stops growing at max_length characters; the caret advances past the new one and the
        // view scrolls one character if it has left the area.
        text.insert(static_cast<size_t>(caret), 1, static_cast<char>(character));
        ++caret;
        if (CaretBeyondArea())
            ++scroll_offset;
    }
    RenderText();
    UpdateCaret();
}

void OClipEdit::RenderText()
{
    text_bitmap.offset_x = text_left;
    text_bitmap.offset_y = text_top;
    const int fill = text_bitmap.fill_colour;
    // Each side is kept at least 1 pixel, and the new bitmap is filled with the field's fill
    // colour.
    if (!text_bitmap.Create(std::max(text_right - text_left, 1), std::max(text_bottom - text_top, 1), fill))
        return;
    current_text_style = text_style;
    // Glyph boxes are drawn in the fill colour so they vanish under the key set below.
    current_text_style.back_colour = fill;
    const size_t from = std::min<size_t>(std::max(scroll_offset, 0), text.size());
    const std::string_view shown = std::string_view(text).substr(from);
    int shown_width = 0;
    int shown_height = 0;
    // A selection is a block of the selection colour as wide as the shown text, with glyph boxes
    // in the same colour.
    if (selected && !shown.empty() && text_bitmap.MeasureText(shown, shown_width, shown_height)) {
        text_bitmap.fill_colour = selection_colour;
        text_bitmap.Fill(Rect{0, 0, shown_width, shown_height});
        // Restored because the next render reads fill_colour for its background and key.
        text_bitmap.fill_colour = fill;
        current_text_style.back_colour = selection_colour;
    }
    text_bitmap.DrawText(shown, 0, 0);
    // Keyed on the fill itself rather than the top-left pixel, which a glyph may cover.
    text_bitmap.SetColourKey(fill);
}

void OClipEdit::UpdateCaret()
{
    // Rebuilt each time: kCaretWidth wide, as tall as the text size, in the text colour, after the
    // text between scroll offset and caret.
    caret_bitmap.Create(kCaretWidth, text_style.size, text_style.colour);
    caret_bitmap.offset_x = text_left + CaretOffset();
    caret_bitmap.offset_y = text_top + kCaretDrop;
}
