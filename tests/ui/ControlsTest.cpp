// Buttons, text fields, check boxes and progress bars on a screen: looks, clicks, focus and typing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/FakeWindowHost.h"
#include "platform/KeyCodes.h"
#include "platform/Platform.h"
#include "ui/AProgressBar.h"
#include "ui/OClipButton.h"
#include "ui/OClipCheckBox.h"
#include "ui/OClipEdit.h"
#include "ui/OEngine.h"
#include "ui/TextStyle.h"

namespace {

// A screen covering 400 x 300 at the origin that records every control passed to ButtonClicked, so
// tests can see which clicks the screen reports.
class Screen : public OEngine {
public:
    explicit Screen(FakeWindowHost* host) : OEngine(host, 0, 0, 400, 300) {}
    void ButtonClicked(OClipControl* button) override { clicked.push_back(button); }
    std::vector<OClipControl*> clicked;
};

// Gives the clip `looks` animations of one w x h frame each, look n filled with colour n.
template <class Clip>
Clip* WithLooks(Clip* clip, int looks, int w = 20, int h = 10)
{
    // Filling look n with colour n lets a test read pixel (0, 0) to learn which look is showing.
    // SetFrame(0, 0) then starts on frame 0 of look 0.
    for (int n = 0; n < looks; ++n) {
        auto* frame = new OBitmap(w, h);
        frame->fill_colour = n;
        frame->Fill();
        clip->AddAnimation()->AddFrame(frame);
    }
    clip->SetFrame(0, 0);
    return clip;
}

// Sets the position and returns the clip, so it nests around WithLooks.
template <class Clip>
Clip* Placed(Clip* clip, double x, double y)
{
    clip->x = x;
    clip->y = y;
    return clip;
}

// Animation indexes of a three-look control, as the tests below observe them.
constexpr int kNormal = 0;
constexpr int kPressedLook = 1;
constexpr int kHighlighted = 2;

// Two 20 x 10 buttons at x 10 and x 100, handed to the screen and never deleted here.
class ButtonTest : public ::testing::Test {
protected:
    ButtonTest()
    {
        screen.AddControl(a);
        screen.AddControl(b);
    }
    FakeWindowHost host;
    Screen screen{&host};
    OClipButton* a = Placed(WithLooks(new OClipButton, 3), 10, 10);
    OClipButton* b = Placed(WithLooks(new OClipButton, 3), 100, 10);
};

TEST_F(ButtonTest, PressAndReleaseOnTheButtonClicksIt)
{
    // MouseMove returns the control whose look changed. Moving within the same button changes
    // nothing and returns nullptr.
    EXPECT_EQ(screen.MouseMove(15, 15), a);
    EXPECT_EQ(a->animation, kHighlighted);
    EXPECT_EQ(screen.MouseMove(16, 15), nullptr); // no change of look, no answer
    EXPECT_EQ(screen.MouseDown(15, 15), a);
    EXPECT_TRUE(a->pressed);
    EXPECT_EQ(a->animation, kPressedLook);
    EXPECT_EQ(screen.MouseMove(17, 15), nullptr); // held over it: still pressed
    EXPECT_EQ(screen.MouseUp(15, 15), a);
    EXPECT_EQ(screen.clicked, std::vector<OClipControl*>{a});
    EXPECT_EQ(a->animation, kHighlighted);
    // Both far edges are on the button.
    screen.MouseDown(30, 20);
    screen.MouseUp(30, 20);
    // The second click counts, so the button at x 10 that is 20 wide also accepts x 30.
    EXPECT_EQ(screen.clicked.size(), 2u);
}

TEST_F(ButtonTest, ReleaseAwayFromThePressedButtonClicksNothing)
{
    // Dragging a pressed button off it drops the button back to the normal look.
    screen.MouseDown(15, 15);
    EXPECT_EQ(screen.MouseMove(200, 200), nullptr);
    EXPECT_EQ(a->animation, kNormal);
    screen.MouseUp(200, 200);
    EXPECT_TRUE(screen.clicked.empty());
    EXPECT_FALSE(a->pressed);
    EXPECT_EQ(a->animation, kNormal);

    // Pressed on A, released on B: neither is clicked and A is no longer pressed.
    screen.MouseDown(15, 15);
    // MouseUp still returns the control under the pointer, even though no click is reported.
    EXPECT_EQ(screen.MouseUp(105, 15), b);
    EXPECT_TRUE(screen.clicked.empty());
    EXPECT_FALSE(a->pressed);
    EXPECT_FALSE(b->pressed);
    // A later release on A without a new press clicks nothing either.
    screen.MouseUp(15, 15);
    EXPECT_TRUE(screen.clicked.empty());
}

TEST_F(ButtonTest, HiddenButtonsTakeNoInputAndTabOnlyHighlights)
{
    // A hidden button refuses the press outright and stays unpressed.
    b->visible = false;
    EXPECT_FALSE(b->MouseDown(105, 15));
    EXPECT_FALSE(b->pressed);

    // A button never takes focus; SetFocus only switches it between the highlighted and normal
    // looks.
    a->SetFocus(true);
    EXPECT_EQ(a->animation, kHighlighted);
    EXPECT_FALSE(a->focused);
    a->SetFocus(false);
    EXPECT_EQ(a->animation, kNormal);
}

// With a single look every state shows animation 0, yet press and release still report a click.
TEST(Button, OneLookClipStillClicks)
{
    FakeWindowHost host;
    Screen screen(&host);
    auto* plain = Placed(WithLooks(new OClipButton, 1), 0, 0);
    screen.AddControl(plain);
    EXPECT_EQ(screen.MouseDown(5, 5), plain);
    EXPECT_EQ(plain->animation, 0);
    screen.MouseUp(5, 5);
    EXPECT_EQ(screen.clicked, std::vector<OClipControl*>{plain});
}

// A button copied from another keeps its three looks. Pixel (0, 0) of the current frame reads 2,
// the colour WithLooks gave the highlighted look.
TEST(Button, CopyOfALoadedButtonHasItsLooks)
{
    OClipButton original;
    WithLooks(&original, 3);
    OClipButton copy(&original);
    EXPECT_EQ(copy.animation_count, 3);
    EXPECT_TRUE(copy.MouseMove(5, 5, false));
    EXPECT_EQ(copy.CurrentFrame()->PixelAt(0, 0), kHighlighted);
}

// A text field of 200 x 30 on a screen, with Ctrl+V pasting from the host's clipboard.
class EditTest : public ::testing::Test {
protected:
    // Sets current_text_style before the edit is built. The caret test below shows the edit's
    // height 12 and colour 0x102030 come from it. looks is the 200 x 30 three-look clip the edit
    // is built from.
    EditTest()
    {
        ::TextStyle style;
        style.face = "Arial";
        style.size = 12;
        style.colour = 0x102030;
        current_text_style = style;
        WithLooks(&looks, 3, 200, 30);
        edit = Placed(new OClipEdit(&looks), 50, 50);
        screen.AddControl(edit);
    }
    // Feeds each byte as a typed character. The unsigned char cast keeps bytes above 127 as
    // 128..255 instead of negative values.
    void Type(const std::string& keys)
    {
        for (char c : keys)
            screen.CharTyped(static_cast<unsigned char>(c), 0);
    }
    // Measures s in the edit's own style. It assigns current_text_style, which the constructor
    // also set.
    int Width(const std::string& s) const
    {
        current_text_style = edit->text_style;
        OBitmap measurer(1, 1);
        int w = 0;
        int h = 0;
        measurer.MeasureText(s, w, h);
        return w;
    }
    // The caret is shown exactly when its bitmap is one of the edit's layers.
    bool CaretShown() const
    {
        return std::find(edit->layers.begin(), edit->layers.end(), &edit->caret_bitmap) != edit->layers.end();
    }
    FakeWindowHost host;
    Screen screen{&host};
    OClipButton looks;
    OClipEdit* edit = nullptr;
};

// A press focuses the field and shows the caret and the pressed look; anything typed before that
// is dropped. The screen never reports the edit as clicked. A press outside the edit returns
// nullptr and removes the focus and the caret.
TEST_F(EditTest, APressGivesAndTakesTheFocusAndNeverClicks)
{
    Type("x");
    EXPECT_EQ(edit->text, ""); // not focused yet
    EXPECT_EQ(screen.MouseMove(60, 60), edit);
    EXPECT_EQ(edit->animation, kHighlighted);
    EXPECT_EQ(screen.MouseDown(60, 60), edit);
    EXPECT_TRUE(edit->focused);
    EXPECT_TRUE(CaretShown());
    EXPECT_EQ(edit->animation, kPressedLook);
    screen.MouseUp(60, 60);
    EXPECT_TRUE(screen.clicked.empty());
    Type("x");
    EXPECT_EQ(edit->text, "x");
    EXPECT_EQ(screen.MouseDown(5, 5), nullptr);
    EXPECT_FALSE(edit->focused);
    EXPECT_FALSE(CaretShown());
    // The text stays a layer whatever happens to the focus.
    EXPECT_NE(std::find(edit->layers.begin(), edit->layers.end(), &edit->text_bitmap), edit->layers.end());
}

TEST_F(EditTest, TypingAndPastingStopAtMaxLength)
{
    // Sixteen letters are typed with max_length 15, so the sixteenth is dropped and the caret
    // stops at 15.
    edit->max_length = 15;
    screen.MouseDown(60, 60);
    Type("abcdefghijklmnop");
    EXPECT_EQ(edit->text, "abcdefghijklmno");
    EXPECT_EQ(edit->caret, 15);

    // Home followed by 15 Deletes empties the field from the front.
    screen.KeyDown(key_code::kHome, 0);
    for (int i = 0; i < 15; ++i)
        screen.KeyDown(key_code::kDel, 0);
    EXPECT_EQ(edit->text, "");
    host.clipboard = "ABCDEFGHIJKLMNOPQRST";
    // Ctrl+V pastes the 20-character clipboard cut down to the 15 characters that fit.
    screen.KeyDown('V', kCtrlBit);
    EXPECT_EQ(edit->text, "ABCDEFGHIJKLMNO");
    screen.KeyDown('V', 0); // without Ctrl it is only a key
    EXPECT_EQ(edit->text.size(), 15u);
}

TEST_F(EditTest, EditingKeysAtTheEdgesChangeNothing)
{
    screen.MouseDown(60, 60);
    Type("abc");
    // Byte 233, then tab and carriage return, are all rejected, leaving abc.
    Type(std::string(1, static_cast<char>(233)));
    Type("\t\r");
    EXPECT_EQ(edit->text, "abc");
    screen.KeyDown(key_code::kDel, 0); // at the end
    EXPECT_EQ(edit->text, "abc");
    screen.KeyDown(key_code::kRight, 0); // at the end
    EXPECT_EQ(edit->caret, 3);
    screen.KeyDown(key_code::kHome, 0);
    Type("\b"); // Backspace at 0
    EXPECT_EQ(edit->text, "abc");
    screen.KeyDown(key_code::kLeft, 0); // at 0
    EXPECT_EQ(edit->caret, 0);

    // Right moves the caret to 1 and X goes in there. The two Backspaces then remove X and a,
    // leaving the caret at 0.
    screen.KeyDown(key_code::kRight, 0);
    Type("X");
    EXPECT_EQ(edit->text, "aXbc");
    Type("\b\b");
    EXPECT_EQ(edit->text, "bc");
    EXPECT_EQ(edit->caret, 0);
    screen.KeyDown(key_code::kEnd, 0);
    EXPECT_EQ(edit->caret, 2);
    // From the end (2), Left puts the caret before c, which Delete then removes.
    screen.KeyDown(key_code::kLeft, 0);
    screen.KeyDown(key_code::kDel, 0);
    EXPECT_EQ(edit->text, "b");
}

TEST_F(EditTest, ASelectedTextIsReplacedOrKeptByTheNextKey)
{
    // What the first key after SelectAll does to "Anonymous".
    const struct {
        int key;       // a key down, or 0
        int character; // then a character typed, or 0
        // Expected text after the key and the character.
        const char* text;
        int caret;
    } cases[] = {
        {0, 'Z', "Z", 1},
        {0, ' ', " ", 1},
        {0, '\b', "", 0},
        {key_code::kDel, 0, "", 0},
        {key_code::kEnd, 'Z', "AnonymousZ", 10},
        {key_code::kRight, 'Z', "AnonymousZ", 10},
        {key_code::kHome, 'Z', "ZAnonymous", 1},
        {key_code::kLeft, 'Z', "ZAnonymous", 1},
        {0, '\t', "Anonymous", 9}, // nothing to insert: the selection stays
    };
    screen.MouseDown(60, 60);
    // Each case starts fresh, with the text reset and selected and the caret at 9. A typed
    // character or Backspace replaces the selection and Delete clears it. End or Right, and Home
    // or Left, drop the selection and put the caret at the end or the start. Tab leaves the
    // selection as it was.
    for (const auto& c : cases) {
        edit->text = "Anonymous";
        edit->SelectAll();
        EXPECT_TRUE(edit->selected);
        EXPECT_EQ(edit->caret, 9);
        if (c.key != 0)
            screen.KeyDown(c.key, 0);
        if (c.character != 0)
            Type(std::string(1, static_cast<char>(c.character)));
        EXPECT_EQ(edit->text, c.text) << "key " << c.key << ", character " << c.character;
        EXPECT_EQ(edit->caret, c.caret) << "key " << c.key << ", character " << c.character;
    }
    // The selection shows as a coloured box behind the text, and a click ends it.
    edit->text = "Anonymous";
    edit->SelectAll();
    // With everything selected, the text bitmap's top-left pixel is the selection colour. A press
    // clears the selection and that pixel.
    EXPECT_EQ(edit->text_bitmap.PixelAt(0, 0), edit->selection_colour);
    screen.MouseDown(60, 60);
    EXPECT_FALSE(edit->selected);
    EXPECT_NE(edit->text_bitmap.PixelAt(0, 0), edit->selection_colour);
    edit->text.clear();
    edit->SelectAll();
    EXPECT_FALSE(edit->selected) << "nothing to select";
}

// With text_top 7 the caret is 2 wide, 12 high (the style size) and at offset_y 10. Its x is
// text_left plus the width of the text before it, so after typing it is 15 + Width("Wide").
TEST_F(EditTest, CaretIsTwoPixelsByThePointSizeBelowTheTextTop)
{
    edit->text_left = 15;
    edit->text_top = 7;
    screen.MouseDown(60, 60);
    EXPECT_EQ(edit->caret_bitmap.Width(), 2);
    EXPECT_EQ(edit->caret_bitmap.Height(), 12);
    EXPECT_EQ(edit->caret_bitmap.PixelAt(1, 11), 0x102030);
    EXPECT_EQ(edit->caret_bitmap.offset_x, 15);
    EXPECT_EQ(edit->caret_bitmap.offset_y, 10);
    Type("Wide");
    EXPECT_GT(Width("Wide"), 0);
    EXPECT_EQ(edit->caret_bitmap.offset_x, 15 + Width("Wide"));
    // The rendered text sits at the text area, keyed on its white fill.
    EXPECT_EQ(edit->text_bitmap.offset_x, 15);
    EXPECT_EQ(edit->text_bitmap.offset_y, 7);
    // The text bitmap runs from text_left to the clip's 200-pixel width: 200 - 15 = 185.
    EXPECT_EQ(edit->text_bitmap.Width(), 200 - 15);
    EXPECT_EQ(edit->text_bitmap.colour_key, 0xFFFFFF);
}

// A 60-pixel text area forces 30 wide letters to scroll. After End, the text from s + 1 fits
// within 60 pixels but the text from s does not.
TEST_F(EditTest, LongTextScrollsToKeepTheCaretNearTheRightEdge)
{
    edit->text_right = 60;
    screen.MouseDown(60, 60);
    const std::string long_text(30, 'm');
    Type(long_text);
    EXPECT_GT(edit->scroll_offset, 0);
    screen.KeyDown(key_code::kHome, 0);
    EXPECT_EQ(edit->scroll_offset, 0);
    screen.KeyDown(key_code::kEnd, 0); // scrolled as far as fits, then one back
    const int s = edit->scroll_offset;
    ASSERT_GT(s, 0);
    EXPECT_LE(Width(long_text.substr(s + 1)), 60);
    EXPECT_GT(Width(long_text.substr(s)), 60);
    // Walking left to the first shown character scrolls back one at a time.
    for (int i = 0; i < 30 - s; ++i)
        screen.KeyDown(key_code::kLeft, 0);
    // 30 - s presses of Left walk the caret from 30 down to s with no scrolling. One more press
    // moves both the caret and scroll_offset to s - 1.
    EXPECT_EQ(edit->caret, s);
    screen.KeyDown(key_code::kLeft, 0);
    EXPECT_EQ(edit->scroll_offset, s - 1);
    EXPECT_EQ(edit->caret, s - 1);
}

// Building an edit from a clip, or calling CopyFrom, sets text_right and text_bottom to the clip's
// 120 x 25. A failed LoadFromFile returns false and resets text_right to 0. The text bitmap stays
// in layers exactly once throughout.
TEST(Edit, LoadingOrCopyingFitsTheTextAreaToTheClip)
{
    OClipButton looks;
    WithLooks(&looks, 3, 120, 25);
    OClipEdit edit(&looks);
    EXPECT_EQ(edit.text_right, 120);
    EXPECT_EQ(edit.text_bottom, 25);
    OClipEdit other;
    other.CopyFrom(&looks);
    EXPECT_EQ(other.text_right, 120);
    EXPECT_EQ(std::count(other.layers.begin(), other.layers.end(), &other.text_bitmap), 1);
    EXPECT_FALSE(other.LoadFromFile("/nonexistent/clip.clp"));
    EXPECT_EQ(other.text_right, 0);
    EXPECT_EQ(std::count(other.layers.begin(), other.layers.end(), &other.text_bitmap), 1);
}

// A check box flips on every release over it, even with no press before, and MouseUp returns it.
// With two looks, a press keeps look 1. A release elsewhere returns nullptr and flips nothing, and
// the screen never reports the box as clicked.
TEST(CheckBox, EveryReleaseOverItFlipsItAndTheScreenNeverClicksIt)
{
    FakeWindowHost host;
    Screen screen(&host);
    auto* box = Placed(WithLooks(new OClipCheckBox, 2), 10, 10);
    screen.AddControl(box);
    EXPECT_EQ(screen.MouseUp(15, 15), box); // no press before it
    EXPECT_TRUE(box->checked);
    EXPECT_EQ(box->animation, 1);
    screen.MouseDown(15, 15);
    EXPECT_EQ(box->animation, 1);
    screen.MouseUp(15, 15);
    EXPECT_FALSE(box->checked);
    EXPECT_EQ(box->animation, 0);
    EXPECT_EQ(screen.MouseUp(200, 200), nullptr);
    EXPECT_FALSE(box->checked);
    EXPECT_TRUE(screen.clicked.empty());
    EXPECT_FALSE(box->pressed);
}

// With six looks the trace runs: unchecked under the pointer shows 4, pressed shows 2 and keeps it
// while held, the release that checks it shows 3. Checked under the pointer shows 5 and checked
// away from it shows 1. Enter returns 0, and Uncheck goes back to look 0.
TEST(CheckBox, RichClipShowsPressedAndHighlightedLooks)
{
    OClipCheckBox box;
    WithLooks(&box, 6);
    EXPECT_TRUE(box.MouseMove(5, 5, false));
    EXPECT_EQ(box.animation, 4);
    EXPECT_TRUE(box.MouseDown(5, 5));
    EXPECT_EQ(box.animation, 2);
    EXPECT_TRUE(box.MouseMove(6, 5, true)); // keeps the pressed look while held
    EXPECT_EQ(box.animation, 2);
    EXPECT_TRUE(box.MouseUp(5, 5));
    EXPECT_TRUE(box.checked);
    EXPECT_EQ(box.animation, 3);
    EXPECT_TRUE(box.MouseMove(5, 5, false));
    EXPECT_EQ(box.animation, 5);
    EXPECT_FALSE(box.MouseMove(50, 5, false));
    EXPECT_EQ(box.animation, 1);
    EXPECT_EQ(box.KeyDown(key_code::kEnter, 0), 0);
    box.Uncheck();
    EXPECT_FALSE(box.checked);
    EXPECT_EQ(box.animation, 0);
}

// Six segments are built from a 12 x 8 two-look template; each is a control, and with the label
// they make seven clips. Segments step 11 pixels, one less than their width, so neighbours overlap
// by one. Segment i sits at 100 + 11i - 1, so segment 0 is at 99.
TEST(ProgressBar, SegmentsOverlapAndValueLightsOneMoreThanItself)
{
    FakeWindowHost host;
    Screen screen(&host);
    OClipCheckBox segment;
    WithLooks(&segment, 2, 12, 8);
    auto* label = WithLooks(new OClip, 1);
    {
        AProgressBar bar(&screen, &segment, 6, 100, 40, label, -5);
        ASSERT_EQ(bar.segments.size(), 6u);
        EXPECT_EQ(screen.controls.size(), 6u);
        EXPECT_EQ(screen.clips.size(), 7u);
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(bar.segments[i]->x, 100 + 11.0 * i - 1);
            EXPECT_EQ(bar.segments[i]->z, -5);
            EXPECT_FALSE(bar.segments[i]->checked);
        }
        auto lit = [&] {
            return std::count_if(bar.segments.begin(), bar.segments.end(), [](auto* s) { return s->checked; });
        };
        // SetValue(3) lights segments 0 to 3, four in all. 7 is ignored and the value stays 3. 6
        // lights all six.
        bar.SetValue(3);
        EXPECT_EQ(lit(), 4);
        EXPECT_EQ(bar.value, 3);
        bar.SetValue(7);
        EXPECT_EQ(lit(), 4);
        EXPECT_EQ(bar.value, 3);
        bar.SetValue(6);
        EXPECT_EQ(lit(), 6);

        // A release on segment 1 goes through the screen and selects it.
        OClipControl* hit = screen.MouseUp(100 + 11 + 3, 42);
        ASSERT_EQ(hit, bar.segments[1]);
        // SelectSegment sets the value to the segment's index, 1, which lights two segments. The
        // template is not one of the bar's segments, so for it SelectSegment returns false.
        EXPECT_TRUE(bar.SelectSegment(static_cast<OClipCheckBox*>(hit)));
        EXPECT_EQ(bar.value, 1);
        EXPECT_EQ(lit(), 2);
        EXPECT_FALSE(bar.SelectSegment(&segment));
    }
    // Destroying the bar removes its six controls and all seven clips, the label included.
    EXPECT_TRUE(screen.controls.empty());
    EXPECT_TRUE(screen.clips.empty());
}

} // namespace
