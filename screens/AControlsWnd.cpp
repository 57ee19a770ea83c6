// The controls panel's rows, the wait for a key, and the defaults.
#include "screens/AControlsWnd.h"

#include "platform/KeyCodes.h"
#include "screens/PanelParts.h"
#include "ui/AClipText.h"
#include "ui/ClipLibraries.h"
#include "ui/HeldKeys.h"
#include "ui/OClipButton.h"

namespace {

constexpr int kTitleY = 40;
constexpr double kTitleDepth = -3;
constexpr int kButtonsY = 470;
constexpr int kButtonInset = 30;
constexpr double kButtonDepth = -4;
constexpr double kRuleDepth = -5;
constexpr double kContentDepth = -1;
// Depths order the clips: rules lie deepest, buttons above them, then the title, and the row
// contents and key names on top.
constexpr double kTextDepth = -2; // key names lie on their keys
constexpr int kFirstRowY = 118;
constexpr int kRowStep = 38;
constexpr int kSideMargin = 16;
constexpr int kClipRightMargin = 10; // AClipText stops its lines this far short of its width
constexpr int kNameGap = 4;          // between an action's name and its key
constexpr int kDefaultsGap = 8;      // from the last row to the defaults button
constexpr int kHintGap = 4;          // from the defaults button to the hint

// The flat face of the key picture (tools/assets), where the key names are drawn.
constexpr int kKeyFaceColour = 0xE6E4E8;

// A key's name, or the prompt of the key being chosen (italic, lighter), on the key's face.
::TextStyle KeyStyle(bool waiting)
{
    ::TextStyle style;
    style.face = "Arial";
    style.size = 11;
    style.colour = waiting ? 0x8000B4 : 0x3A1858;
    style.back_colour = kKeyFaceColour + 1;
    style.style = waiting ? TextStyle::Italic : TextStyle::Bold;
    return style;
}

::TextStyle HintStyle()
{
    ::TextStyle style = PanelTextStyle();
    style.size = 11;
    style.style = 0;
    return style;
}

// Lays out one line anew in the text clip.
void SetText(AClipText* clip, const ::TextStyle& style, const std::string& text, AClipText::Mode mode)
{
    // A missing clip is skipped, so ShowKeys can run over every row without checking each text
    // clip.
    if (clip == nullptr)
        return;
    // The old line is cleared first so the new text does not lay out after it; the style is set
    // before Layout because Layout draws with it.
    clip->ClearText();
    clip->text_style = style;
    clip->Layout(text, static_cast<int>(mode), 0);
    clip->halted = true;
}

} // namespace

AControlsWnd::AControlsWnd(OWindowHost* owner, int x, int y, int width, int height)
    : AFramedWnd(owner, x, y, width, height)
{
    background_colour = kPanelBackgroundColour;
}

AControlsWnd::~AControlsWnd()
{
    DeleteUntaken(*this, {upper_rule, lower_rule, hint, defaults_button});
    // Each row owns three clips of its own: the action's name, its key button and the key's name.
    for (int row = 0; row < kPlayerActionCount; ++row)
        DeleteUntaken(*this, {action_names[row], key_buttons[row], key_names[row]});
}

bool AControlsWnd::Build()
{
    title_clip = NewBackground(BackgroundClipId::ControlsTitle);

    ok_button = new OClipButton(ButtonClip(ButtonClipId::Ok));
    // OK sits at the left inset and Cancel is mirrored at the right one, both on the same line at
    // y 470.
    ok_button->x = kButtonInset;
    ok_button->y = kButtonsY;
    ok_button->z = kButtonDepth;
    cancel_button = new OClipButton(ButtonClip(ButtonClipId::Cancel));
    cancel_button->x = width - cancel_button->width - kButtonInset;
    cancel_button->y = kButtonsY;
    cancel_button->z = kButtonDepth;

    // The rule is measured from kTitleY, not title_clip->y, because the title's y is only set
    // after the base Build further down.
    upper_rule = NewBackground(BackgroundClipId::Rule, 0, kTitleY + title_clip->height + 10, kRuleDepth);
    upper_rule->x = Centred(width, upper_rule->width);
    AddClip(upper_rule);
    lower_rule = NewBackground(BackgroundClipId::Rule, 0, 0, kRuleDepth);
    lower_rule->x = Centred(width, lower_rule->width);
    // The lower rule ends just where the buttons begin.
    lower_rule->y = kButtonsY - lower_rule->height;
    AddClip(lower_rule);

    // Row r lies at y = 118 + 38 r; for example, row 2 is at 194, and each row has its key at the
    // right margin and its name to the left of it.
    for (int row = 0; row < kPlayerActionCount; ++row) {
        auto* key = new OClipButton(BackgroundClip(BackgroundClipId::KeyCap));
        key->x = width - kSideMargin - key->width;
        key->y = kFirstRowY + row * kRowStep;
        key->z = kContentDepth;
        AddControl(key);
        key_buttons[row] = key;

        const int text_height = key->height > 0 ? key->height : 24;
        // The name runs from the left margin to 4 pixels before the key; kClipRightMargin is added
        // because AClipText stops its lines that far short, so the text can really reach that
        // point.
        auto* name = new AClipText(PanelTextStyle(), kSideMargin, key->y + 5,
                                   static_cast<int>(key->x) - kSideMargin - kNameGap + kClipRightMargin, text_height,
                                   "", 0);
        name->z = kContentDepth;
        AddClip(name);
        action_names[row] = name;
        SetText(name, PanelTextStyle(), ActionName(static_cast<PlayerAction>(row)), AClipText::Mode::AsIs);

        auto* key_name = new AClipText(KeyStyle(false), key->x - kSideMargin, key->y + 4,
                                       key->width + 2 * kSideMargin + kClipRightMargin, text_height - 4, "", 0);
        // Wider than the key and centred on it: the text area lays out lines shorter than its width.
        key_name->z = kTextDepth;
        AddClip(key_name);
        key_names[row] = key_name;
    }

    defaults_button = new OClipButton(ButtonClip(ButtonClipId::DefaultKeys));
    defaults_button->x = Centred(width, defaults_button->width);
    // The defaults button comes just below the last row: at 118 + n * 38 + 8 - 6 for n actions.
    defaults_button->y = kFirstRowY + kPlayerActionCount * kRowStep + kDefaultsGap - 6;
    defaults_button->z = kContentDepth;
    AddControl(defaults_button);

    // The hint fills the space from under the defaults button down to the lower rule.
    const double hint_top = defaults_button->y + defaults_button->height + kHintGap;
    hint = new AClipText(HintStyle(), kSideMargin, hint_top, width - 2 * kSideMargin + kClipRightMargin,
                         static_cast<int>(lower_rule->y - hint_top), "", 0);
    hint->z = kContentDepth;
    AddClip(hint);
    SetText(hint, HintStyle(), "Click a key, then press the new one. Escape and F1 stay as they are.",
            AClipText::Mode::Centred);

    // The title's place and depth are set after the base Build; the sort then orders every clip
    // added above by its depth.
    AFramedWnd::Build();
    title_clip->y = kTitleY;
    title_clip->z = kTitleDepth;
    SortClipsByDepth();
    return true;
}

void AControlsWnd::Open(OEngine** slot)
{
    // Changes are made to a copy: key_bindings is only written on OK, so Cancel leaves the keys in
    // use untouched.
    chosen = key_bindings;
    // No wait left over from an earlier opening carries into this one.
    waiting_row = -1;
    ShowKeys();
    AFramedWnd::Open(slot);
}

void AControlsWnd::ShowKeys()
{
    for (int row = 0; row < kPlayerActionCount; ++row) {
        // The waiting row shows the prompt in the italic waiting style; every other row shows the
        // name of its key in the copy.
        const std::string text = row == waiting_row ? std::string("press a key")
                                                    : KeyName(chosen.KeyOf(static_cast<PlayerAction>(row)));
        SetText(key_names[row], KeyStyle(row == waiting_row), text, AClipText::Mode::Centred);
    }
    RedrawAll();
}

int AControlsWnd::KeyDown(int key, int modifiers)
{
    // The current press of the key tells one press from another; when no row waits, a repeat of
    // the very press that ended the last wait is swallowed, and press 0 never counts as that
    // press.
    const int press = CurrentPress(key);
    if (waiting_row < 0) {
        if (press != 0 && key == wait_ending_key && press == wait_ending_press)
            return 0;
        return AFramedWnd::KeyDown(key, modifiers);
    }
    // The key and its press are recorded before any branch, so even the Escape that stops a wait
    // has its repeats swallowed afterwards.
    wait_ending_key = key;
    wait_ending_press = press;
    // Escape only stops waiting; the row keeps the key it had.
    if (key == key_code::kEscape) {
        waiting_row = -1;
        ShowKeys();
        return 0;
    }
    // A fixed key leaves the row waiting: the hint says which keys stay.
    if (!chosen.Bind(static_cast<PlayerAction>(waiting_row), key))
        return 0;
    // Only a successful Bind ends the wait.
    waiting_row = -1;
    ShowKeys();
    return 0;
}

void AControlsWnd::ButtonClicked(OClipControl* button)
{
    // The base class sees every click first, the OK and Cancel buttons included; only then are the
    // panel's own buttons looked for.
    AFramedWnd::ButtonClicked(button);
    if (button == nullptr)
        return;
    if (button == defaults_button) {
        // The defaults replace every key in the copy only; they take effect on OK like any other
        // change.
        chosen = KeyBindings::Defaults();
        waiting_row = -1;
        ShowKeys();
        return;
    }
    for (int row = 0; row < kPlayerActionCount; ++row) {
        if (button == key_buttons[row]) {
            // A click on another row's key while one row waits moves the wait to the new row.
            waiting_row = row;
            ShowKeys();
            return;
        }
    }
}

void AControlsWnd::OnOk()
{
    // The chosen keys become the keys in use before the panel closes.
    key_bindings = chosen;
    Close(0);
}

void AControlsWnd::OnCancel()
{
    Close(1);
}
