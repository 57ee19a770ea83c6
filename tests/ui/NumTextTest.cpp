// Digit rows and marked-up text clips: number display, wrapping, alignments, markup and pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/Random.h"
#include "kit/FakeWindowHost.h"
#include "kit/TempFolder.h"
#include "ui/AClipNum.h"
#include "ui/AClipText.h"
#include "ui/ClipWriter.h"
#include "ui/OEngine.h"
#include "ui/TextStyle.h"

namespace {

// These tests cover AClipNum, which shows a number as a row of digit clips placed on an OEngine,
// and AClipText, which lays out text, including ~ tokens, into a bitmap frame. Digit clips are
// read from a clip file written into a temporary folder. Each frame's pixel encodes its digit and
// frame, so Shown can tell which animation and frame every position holds. Text checks compare
// rendered frames: InkIn finds the ink columns against the white background, SameRows compares row
// bands of two clips, and Measure sizes text through the shared current_text_style. Text() builds
// a clip with nothing laid out, then lays out the given text in a mode and page.
constexpr int kDigitWidth = 8;
constexpr int kDigitFrames = 3;

// A digit clip file in the folder: animation d has three 8 x 12 frames, frame f of digit d filled with
// d * 16 + f.
std::string DigitClipFile(const TempFolder& folder)
{
    const std::string path = folder.File("numtext_digits.clp");
    ClipWriter writer;
    for (int d = 0; d < 10; ++d) {
        std::vector<ClipFrameRecord> frames;
        for (int f = 0; f < kDigitFrames; ++f) {
            const auto colour = static_cast<uint8_t>(d * 16 + f);
            ClipFrameRecord record;
            // Three bytes per pixel, all set to the frame's code: 8 * 12 * 3 bytes.
            record.image = writer.AddImage(kDigitWidth, 12, 0, std::vector<uint8_t>(kDigitWidth * 12 * 3, colour));
            record.colour_key = 0x1000000; // none: outside the colour range and not -1
            frames.push_back(record);
        }
        writer.AddAnimation(frames);
    }
    EXPECT_TRUE(writer.WriteFile(path));
    return path;
}

class ClipNumTest : public ::testing::Test {
protected:
    // Digit and frame each position shows, as d * 16 + f of its pixel.
    std::vector<int> Shown(const AClipNum& num) const
    {
        std::vector<int> shown;
        // The low byte is d * 16 + f; for example, digit 3 on frame 0 reads 48.
        for (const OClip* digit : num.digits)
            shown.push_back(digit->CurrentFrame()->PixelAt(0, 0) & 0xFF);
        return shown;
    }
    TempFolder folder;
    FakeWindowHost host;
    OEngine screen{&host, 0, 0, 200, 100};
    // Members are initialised in declaration order, so folder exists before DigitClipFile writes
    // into it.
    std::string path = DigitClipFile(folder);
};

TEST_F(ClipNumTest, ShowsTheLastDigitsOnFrameZero)
{
    // 12345 shown in four positions keeps only the last four digits, 2345, spaced 8 + 2 pixels
    // apart from x = 10, at depth -3.
    AClipNum num(&screen, path, 12345, 4, 10, 20, 2, -3);
    ASSERT_FALSE(num.failed);
    ASSERT_EQ(num.digits.size(), 4u);
    EXPECT_EQ(screen.clips.size(), 4u);
    // (8 + 2) * 4 = 40.
    EXPECT_EQ(num.width, (kDigitWidth + 2) * 4);
    EXPECT_EQ(num.height, 12);
    EXPECT_EQ(Shown(num), (std::vector<int>{2 * 16, 3 * 16, 4 * 16, 5 * 16}));
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(num.digits[i]->x, 10 + 10.0 * i);
        EXPECT_EQ(num.digits[i]->z, -3);
        EXPECT_FALSE(num.digits[i]->halted);
    }
    struct Case {
        int value;
        std::vector<int> digits;
    };
    // 7 is padded with leading zeros. Negative values, and values too long for four positions such
    // as 10000, show all zeros.
    for (const Case& c : {Case{7, {0, 0, 0, 7}}, Case{0, {0, 0, 0, 0}}, Case{-5, {0, 0, 0, 0}},
                          Case{10000, {0, 0, 0, 0}}, Case{-123, {0, 0, 0, 0}}}) {
        num.SetNumber(c.value, false);
        std::vector<int> expected;
        for (int d : c.digits)
            expected.push_back(d * 16);
        EXPECT_EQ(Shown(num), expected) << c.value;
    }
}

TEST_F(ClipNumTest, AnimatedLeadingPositionsRestOnTheirLastFrame)
{
    AClipNum num(&screen, path, 0, 4, 0, 0, 0, 0);
    // Fixes the random frame chosen for the running digit, so the frame check below stays
    // repeatable.
    SeedRandom(5);
    num.SetNumber(7, true);
    // 7 in four positions is 0007; the three leading zeros rest on the last frame of animation 0.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(num.digits[i]->halted) << i;
        EXPECT_EQ(num.digits[i]->animation, 0);
        EXPECT_EQ(num.digits[i]->frame, kDigitFrames - 1);
    }
    EXPECT_FALSE(num.digits[3]->halted);
    EXPECT_EQ(num.digits[3]->animation, 7);
    EXPECT_LT(num.digits[3]->frame, kDigitFrames - 1); // a random frame below the last

    num.SetNumber(0, true); // the units of 0 rest as well
    EXPECT_TRUE(num.digits[3]->halted);
    EXPECT_EQ(num.digits[3]->frame, kDigitFrames - 1);

    num.SetNumber(105, true);
    EXPECT_TRUE(num.digits[0]->halted);
    // 105 is 0105. Position 0 is a leading zero and rests, while position 1 is a zero inside the
    // number and runs.
    EXPECT_FALSE(num.digits[1]->halted); // an inner 0 of a number runs
    num.SetAnimated(false);
    for (const OClip* digit : num.digits) {
        EXPECT_TRUE(digit->halted);
        EXPECT_EQ(digit->frame, kDigitFrames - 1);
    }
    // Turning animation off only halts the digits; the units position still shows animation 5.
    EXPECT_EQ(num.digits[3]->animation, 5);
    num.SetAnimated(true);
    for (const OClip* digit : num.digits)
        EXPECT_FALSE(digit->halted);
    EXPECT_EQ(num.digits[3]->animation, 5);
}

TEST_F(ClipNumTest, MissingFilePlacesNothingAndDigitsLeaveWithTheNumber)
{
    {
        // With no file the number is marked failed and has no digits. The calls below must then do
        // nothing.
        AClipNum missing(&screen, "/nonexistent/num.clp", 5, 4, 0, 0, 0, 0);
        EXPECT_TRUE(missing.failed);
        EXPECT_TRUE(missing.digits.empty());
        missing.SetNumber(12, true);
        missing.SetAnimated(true);
    }
    {
        AClipNum num(&screen, path, 5, 3, 0, 0, 0, 0);
        // A clip made from the first digit is placed separately. When num goes out of scope its
        // three digits leave the screen and only that clip remains.
        screen.AddClip(new OClip(num.digits[0]));
        EXPECT_EQ(screen.clips.size(), 4u);
    }
    EXPECT_EQ(screen.clips.size(), 1u);
}

// ---- Text clips ----

constexpr int kBack = 0xFFFFFF;

::TextStyle Plain()
{
    ::TextStyle style;
    style.face = "Arial";
    style.size = 9; // lines 14 pixels high
    style.colour = 0x000080;
    style.back_colour = kBack;
    style.style = 0;
    return style;
}

struct Ink {
    int left = -1; // -1: no ink in the band
    int right = -1;
};

// The columns with ink in rows [top, bottom) of the clip's frame.
Ink InkIn(const AClipText& clip, int top, int bottom)
{
    // Only the last frame is examined; laid-out text is drawn there.
    const OBitmap& frame = *clip.frames.back();
    Ink ink;
    // Rows are clamped to the frame, so bands that run past its bottom are safe to pass.
    for (int y = std::max(top, 0); y < std::min(bottom, frame.Height()); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            if (frame.PixelAt(x, y) != kBack) {
                if (ink.left < 0 || x < ink.left)
                    ink.left = x;
                ink.right = std::max(ink.right, x);
            }
    return ink;
}

// True when rows [top, top + rows) of a equal rows [other_top, ...) of b.
bool SameRows(const AClipText& a, int top, const AClipText& b, int other_top, int rows)
{
    const OBitmap& fa = *a.frames.back();
    const OBitmap& fb = *b.frames.back();
    // Frames of different widths never count as equal; the rows asked for are assumed to exist in
    // both.
    if (fa.Width() != fb.Width())
        return false;
    for (int r = 0; r < rows; ++r)
        for (int x = 0; x < fa.Width(); ++x)
            if (fa.PixelAt(x, top + r) != fb.PixelAt(x, other_top + r))
                return false;
    return true;
}

int Measure(const ::TextStyle& style, const std::string& text, bool height = false)
{
    // Measuring sets the global style, which stays in effect for whatever draws next.
    current_text_style = style;
    OBitmap measurer(1, 1);
    int w = 0;
    int h = 0;
    measurer.MeasureText(text, w, h);
    return height ? h : w;
}

std::unique_ptr<AClipText> Text(const std::string& text, int mode, int width = 300, int height = 200, int page = 0)
{
    // The clip is built with empty text, and ClearText then drops its frame and resets the pen so
    // that Layout starts from the top.
    auto clip = std::make_unique<AClipText>(Plain(), 0, 0, width, height, "", 0);
    clip->ClearText();
    clip->text_style = Plain();
    clip->Layout(text, mode, page);
    return clip;
}

TEST(ClipText, ConstructionRendersOneKeyedFrameAndResetsThePen)
{
    // Without a style argument the clip takes the default style checked below.
    AClipText clip(5, 6, 120, 80, "Hello there", 0);
    EXPECT_EQ(clip.text_style.face, "Times New Roman");
    EXPECT_EQ(clip.text_style.size, 14);
    EXPECT_EQ(clip.text_style.colour, 0x004129);
    EXPECT_EQ(clip.text_style.style, 3);
    EXPECT_EQ(clip.x, 5);
    EXPECT_EQ(clip.width, 120);
    EXPECT_TRUE(clip.halted);
    ASSERT_EQ(clip.frames.size(), 1u);
    // The frame is x + width wide: 5 + 120 = 125.
    EXPECT_EQ(clip.frames[0]->Width(), 125);
    EXPECT_EQ(clip.frames[0]->Height(), 80);
    EXPECT_EQ(clip.frames[0]->colour_key, 0xFFFFFF);
    EXPECT_EQ(clip.pen_x, 0);
    EXPECT_EQ(clip.pen_y, 0);
    EXPECT_GE(InkIn(clip, 0, 80).left, 0);

    // A second call appends one line lower on the same frame.
    const int h = Measure(clip.text_style, "More", true);
    clip.Layout("More", 0, 0);
    // Each call moves the pen down by one line height.
    EXPECT_EQ(clip.pen_y, h);
    clip.Layout("More", 0, 0);
    EXPECT_EQ(clip.pen_y, 2 * h);
    EXPECT_EQ(clip.frames.size(), 1u);
    clip.ClearText();
    EXPECT_TRUE(clip.frames.empty());
    EXPECT_EQ(clip.pen_y, 0);
    EXPECT_EQ(clip.width, 120);
}

TEST(ClipText, FourLeadingSpacesIndentByFourGaps)
{
    const int space = Measure(Plain(), " ");
    ASSERT_GT(space, 0);
    auto plain = Text("Word", 0);
    auto indented = Text("    Word", 0);
    // The ink starts four space widths further right.
    EXPECT_EQ(InkIn(*indented, 0, 200).left - InkIn(*plain, 0, 200).left, 4 * space);
    // So does a tab word.
    auto tabbed = Text("\t Word", 0);
    EXPECT_EQ(InkIn(*tabbed, 0, 200).left - InkIn(*plain, 0, 200).left, 4 * space);
}

TEST(ClipText, JustifiedLinesReachTheRightEdgeButTheLastIsPlain)
{
    const std::string para = "the quick brown fox jumps over the lazy dog and keeps on running far away";
    const int width = 150;
    // The tests treat the area text can reach as 10 pixels narrower than the clip.
    const int area = width - 10;
    const int h = Measure(Plain(), para, true);
    auto left = Text(para + "\n" + para, 0, width, 400);
    auto justified = Text(para + "\n" + para, 1, width, 400);
    // Line count taken from the pen's height after layout, one h per line.
    const int lines = justified->pen_y / h;
    ASSERT_GE(lines, 6);
    ASSERT_EQ(left->pen_y, justified->pen_y); // breaking does not depend on the mode
    int last_of_first = -1;
    // The first line that looks the same in both modes is taken as the first paragraph's last
    // line. Each line before it must be stretched to end within 12 pixels of the area's right edge
    // and no more than 2 past it.
    for (int line = 0; line < lines; ++line) {
        const bool same = SameRows(*left, line * h, *justified, line * h, h);
        if (same && last_of_first < 0)
            last_of_first = line;
        if (last_of_first < 0) {
            // Stretched: the line ends near the right edge of the area.
            EXPECT_GT(InkIn(*justified, line * h, (line + 1) * h).right, area - 12) << line;
            EXPECT_LE(InkIn(*justified, line * h, (line + 1) * h).right, area + 2) << line;
        }
    }
    ASSERT_GT(last_of_first, 0) << "the last line of the first paragraph is plain";
    // The next line, which starts the second paragraph, is stretched again, and the very last line
    // is plain.
    EXPECT_FALSE(SameRows(*left, (last_of_first + 1) * h, *justified, (last_of_first + 1) * h, h));
    EXPECT_TRUE(SameRows(*left, (lines - 1) * h, *justified, (lines - 1) * h, h));
}

TEST(ClipText, AParagraphsClosingSpaceNeverTakesALineOfItsOwn)
{
    // At some width the paragraph's words fill their line exactly; its closing space must then stay
    // on that line rather than leave a blank one.
    const std::string para = "  There are six types of the game: \n";
    const int h = Measure(Plain(), para, true);
    // Trying every width from 120 to 320 is meant to hit the width where the words fill a line
    // exactly.
    for (int width = 120; width <= 320; ++width) {
        auto closed = Text(para + "  Next. \n", 1, width, 400);
        auto open = Text("  There are six types of the game:\n  Next. \n", 1, width, 400);
        EXPECT_EQ(closed->pen_y, open->pen_y) << "width " << width;
        EXPECT_GE(closed->pen_y, 2 * h);
    }
}

TEST(ClipText, CentreTokenCentresOnlyWhatFollowsIt)
{
    const int h = Measure(Plain(), "x", true);
    auto mixed = Text("first line\nsecond ~center third\nfourth", 0);
    auto before = Text("first line", 0);
    // Mode 2 centres every line, so the lines after the token must match this clip row for row.
    auto centred = Text("second third\nfourth", 2);
    EXPECT_TRUE(SameRows(*mixed, 0, *before, 0, h));
    EXPECT_TRUE(SameRows(*mixed, h, *centred, 0, 2 * h));
    const Ink ink = InkIn(*mixed, 2 * h, 3 * h);
    const int area = 300 - 10;
    // The third line's centre lies within 4 pixels of the area's centre, 145.
    EXPECT_NEAR((ink.left + ink.right) / 2.0, area / 2.0, 4);
}

// Lines "Line 1" to "Line n", joined by line feeds.
std::string Lines(int from, int to)
{
    std::string text;
    for (int i = from; i <= to; ++i)
        text += (i > from ? "\n" : "") + ("Line " + std::to_string(i));
    return text;
}

TEST(ClipText, PagesDrawOnlyTheirLinesAndCountEveryBreak)
{
    const std::string text = Lines(1, 30);
    const int h = Measure(Plain(), text, true);
    // Seven lines to a page, as with lines of 14 pixels in a clip 100 high.
    const int height = h == 14 ? 100 : 7 * h + 2;
    auto page2 = Text(text, 0, 200, height, 2);
    EXPECT_EQ(page2->page_count, 4);
    auto reference = Text(Lines(15, 21), 0, 200, height, 0);
    // Text that fits on one page counts no break.
    EXPECT_EQ(reference->page_count, 0);
    EXPECT_TRUE(SameRows(*page2, 0, *reference, 0, height));
    auto page0 = Text(text, 0, 200, height, 0);
    EXPECT_TRUE(SameRows(*page0, 0, *Text(Lines(1, 7), 0, 200, height, 0), 0, height));
    auto page4 = Text(text, 0, 200, height, 4);
    EXPECT_TRUE(SameRows(*page4, 0, *Text(Lines(29, 30), 0, 200, height, 0), 0, height));
    // Page 5 does not exist, so nothing is drawn.
    EXPECT_EQ(InkIn(*Text(text, 0, 200, height, 5), 0, height).left, -1); // past the last page
}

TEST(ClipText, AsIsModeStopsAtTheLastLineThatFits)
{
    const std::string text = Lines(1, 10);
    const int h = Measure(Plain(), text, true);
    // Room for three lines plus 5 pixels, not enough for a fourth.
    const int height = 3 * h + 5;
    auto clip = Text(text, 3, 200, height);
    // Mode 3 stops at the first line that does not fit and counts it as one break.
    EXPECT_EQ(clip->page_count, 1);
    EXPECT_TRUE(SameRows(*clip, 0, *Text(Lines(1, 3), 3, 200, height), 0, height));
    EXPECT_EQ(InkIn(*clip, 3 * h, height).left, -1);
    // Markup is text in this mode.
    auto raw = Text("~bold", 3);
    // The ink reaches past the width of "~bol", so the whole token is drawn as text.
    EXPECT_GT(InkIn(*raw, 0, h).right, Measure(Plain(), "~bol"));
    // Mode 5 puts each line against the right edge of the area.
    auto right = Text("Hi", 5, 200);
    // 190 is the clip's 200 less the 10 pixels that are not part of the area.
    EXPECT_NEAR(InkIn(*right, 0, h).right, 190, 3);
}

TEST(ClipText, BoldNameIsNotShownAndTurnsWhatFollowsBold)
{
    const int h = Measure(Plain(), "x", true);
    auto marked = Text("Ann ~bold Bob\nCy", 0);
    auto plain = Text("Ann Bob\nCy", 0);
    const Ink with_token = InkIn(*marked, 0, h);
    const Ink without = InkIn(*plain, 0, h);
    EXPECT_EQ(with_token.left, without.left);
    EXPECT_GT(with_token.right, without.right);                             // Bob is bold
    EXPECT_LT(with_token.right, without.right + Measure(Plain(), "~bold")); // the token is not drawn
    // The second line matches a clip whose text begins with the token, so the bold carries over to
    // the next line.
    EXPECT_TRUE(SameRows(*marked, h, *Text("~bold Cy", 0), 0, h));
    // The bold style remains in the clip's style after layout.
    EXPECT_EQ(marked->text_style.style, ::TextStyle::Bold);
    // Words before a token keep the attributes they had.
    auto before = Text("Ann", 0);
    const OBitmap& a = *marked->frames.back();
    const OBitmap& b = *before->frames.back();
    // Every pixel up to the last ink column of the unmarked first word must be unchanged.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x <= InkIn(*before, 0, h).right; ++x)
            ASSERT_EQ(a.PixelAt(x, y), b.PixelAt(x, y));
}

TEST(ClipText, ShadowPairDrawsBlackOnlyBetweenItsTokens)
{
    // Reports whether any pixel in the last frame is exactly 0.
    auto has_black = [](const AClipText& clip) {
        const OBitmap& f = *clip.frames.back();
        for (int y = 0; y < f.Height(); ++y)
            for (int x = 0; x < f.Width(); ++x)
                if (f.PixelAt(x, y) == 0)
                    return true;
        return false;
    };
    EXPECT_FALSE(has_black(*Text("Hello", 0)));
    auto shadowed = Text("~shadow Hello ~shadow", 0);
    EXPECT_TRUE(has_black(*shadowed));
    // The second token turns the shadow off again.
    EXPECT_FALSE(shadowed->shadow);
    auto lone = Text("~shadow Hello\nWorld", 0);
    EXPECT_TRUE(lone->shadow); // a lone token lasts to the end of the text
}

TEST(ClipText, RightTokenPutsTheLineAgainstTheRightEdge)
{
    const int h = Measure(Plain(), "x", true);
    auto clip = Text("~right Zed Quux", 0, 200);
    const Ink ink = InkIn(*clip, 0, h);
    const int area = 190;
    const int space = Measure(Plain(), " ");
    // The ink ends about one space width before the area's edge, and the text keeps its natural
    // width.
    EXPECT_NEAR(ink.right, area - space, 3);
    EXPECT_NEAR(ink.right - ink.left, Measure(Plain(), "Zed Quux"), 3);
}

TEST(ClipText, HostileSizesAndTextsEndWithoutHarm)
{
    const std::string long_word(500, 'W');
    // Modes from -1 to 6 include values not covered above. Sizes include zero, negative, tiny and
    // very large.
    for (int mode = -1; mode <= 6; ++mode) {
        for (auto [w, h] : {std::pair{0, 0}, {3, 3}, {-20, 50}, {40, 1}, {100, 60}, {100000, 100000}}) {
            auto clip = std::make_unique<AClipText>(Plain(), 0, 0, w, h,
                                                    long_word + " a  b\t\t ~newline ~right x ~shadow\r\n\n~center "
                                                                "~bold ~italic ~underline ~normal ~justify ~left",
                                                    mode);
            // The pen is back at the top after construction, whatever the size, mode or text.
            EXPECT_EQ(clip->pen_y, 0);
        }
    }
}

} // namespace
