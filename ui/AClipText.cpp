// The text clip's markup tokens, line fitting and alignment, pages, and drawing of styled words.
#include "ui/AClipText.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "ui/OBitmap.h"

namespace {

constexpr int kRightMargin = 10; // the text area stops this far short of the clip's width
constexpr int kFrameSlack = 5;   // extra frame width for the overhang of italic glyphs
constexpr int kShadowShift = 2;  // pixels right and down
constexpr int kShadowRoom = 12;  // spaces a "~shadow" token reserves on its line
constexpr int kTabSpaces = 4;    // gaps a tab advances

enum class Token { None, Bold, Italic, Underline, Normal, Shadow, Left, Justify, Centre, Right, NewLine, Tab };

Token TokenOf(std::string_view word)
{
    if (word == "\t")
        return Token::Tab;
    if (word.empty() || word[0] != '~')
        return Token::None;
    if (word == "~bold")
        return Token::Bold;
    if (word == "~italic")
        return Token::Italic;
    if (word == "~underline")
        return Token::Underline;
    if (word == "~normal")
        return Token::Normal;
    if (word == "~shadow")
        return Token::Shadow;
    if (word == "~left")
        return Token::Left;
    if (word == "~justify")
        return Token::Justify;
    if (word == "~center")
        return Token::Centre;
    if (word == "~right")
        return Token::Right;
    if (word == "~newline")
        return Token::NewLine;
    return Token::None;
}

// A word of a paragraph: the text between single spaces.
struct Word {
    std::string_view text;
    bool spaced = false; // a space follows it in the paragraph
};

// What the drawing of a line walks over: words with the attributes fitting found for them.
struct Item {
    enum class Kind { Word, Tab, NewLine };
    Kind kind = Kind::Word;
    std::string_view text;
    int width = 0;
    int style = 0;
    bool shadow = false;
};

} // namespace

class AClipText::LayoutPass {
public:
    LayoutPass(AClipText& clip, int requested) : clip_(clip), requested_(requested), measurer_(1, 1) {}

    void Run(std::string_view text, int mode_number)
    {
        mode_ = mode_number >= 0 && mode_number <= 5 ? static_cast<Mode>(mode_number) : Mode::Left;
        clip_.visible = true;
        area_ = clip_.width - clip_.pen_x - kRightMargin;
        x_ = clip_.pen_x;
        y_ = clip_.pen_y;
        PrepareTarget();

        current_text_style = clip_.text_style;
        int unused = 0;
        measurer_.MeasureText(text, unused, line_height_);
        measurer_.MeasureText(" ", space_, unused);

        // Every paragraph ends with a line feed; a carriage return before it is no text.
        bool dropped = false;
        size_t start = 0;
        while (!dropped && start <= text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos)
                end = text.size();
            std::string_view paragraph = text.substr(start, end - start);
            if (!paragraph.empty() && paragraph.back() == '\r')
                paragraph.remove_suffix(1);
            start = end + 1;
            if (mode_ == Mode::AsIs || mode_ == Mode::AsIsRight)
                dropped = !WholeLine(paragraph);
            else
                Wrapped(paragraph);
        }

        clip_.pen_x = x_;
        clip_.pen_y = y_;
        clip_.SetColourKeyAll(clip_.text_style.back_colour);
    }

private:
    void PrepareTarget()
    {
        if (!clip_.frames.empty()) {
            target_ = clip_.frames.back().get();
        } else {
            auto bitmap = std::make_unique<OBitmap>();
            bitmap->Create(std::max(clip_.width + kFrameSlack, 1), std::max(clip_.height, 1),
                           clip_.text_style.back_colour);
            target_ = bitmap.get();
            // The frame is wider than the text area; the clip's width stays the area.
            const int area_width = clip_.width;
            clip_.AddFrame(bitmap.release());
            clip_.width = area_width;
        }
        if (clip_.pen_y == 0) {
            target_->fill_colour = clip_.text_style.back_colour;
            target_->Fill();
        }
    }

    bool Drawing() const { return clip_.page == requested_; }

    int Measure(std::string_view word, int style)
    {
        current_text_style = clip_.text_style;
        current_text_style.style = style;
        int w = 0;
        int h = 0;
        return measurer_.MeasureText(word, w, h) ? w : 0;
    }

    void NextPage()
    {
        ++clip_.page_count;
        ++clip_.page;
        y_ = 0;
        clip_.pen_y = 0;
    }

    // Modes 3 and 5: the paragraph is one line. False when the page is full and the rest of the
    // text is dropped.
    bool WholeLine(std::string_view line)
    {
        // A line that would stick out below the clip is not drawn half.
        if (y_ + line_height_ > clip_.height) {
            NextPage();
            return false;
        }
        const int width = Measure(line, clip_.text_style.style);
        x_ = mode_ == Mode::AsIs ? 0 : std::max(area_ - width, 0);
        if (Drawing())
            DrawWord(line, x_, y_, clip_.text_style.style, clip_.shadow);
        y_ += line_height_;
        if (y_ >= clip_.height) {
            NextPage();
            return false;
        }
        return true;
    }

    void Wrapped(std::string_view paragraph)
    {
        std::vector<Word> words;
        for (size_t at = 0;;) {
            const size_t space = paragraph.find(' ', at);
            if (space == std::string_view::npos) {
                words.push_back({paragraph.substr(at), false});
                break;
            }
            words.push_back({paragraph.substr(at, space - at), true});
            at = space + 1;
        }
        size_t next = 0;
        while (next < words.size()) {
            std::vector<Item> items;
            int gaps = 0;
            int natural = 0; // the line's width with plain spaces
            next = Fit(words, next, items, gaps, natural);
            const bool last = next >= words.size();
            if (y_ + line_height_ >= clip_.height) {
                NextPage();
                x_ = clip_.pen_x;
                area_ = clip_.width - clip_.pen_x - kRightMargin;
            }
            DrawLine(items, gaps, natural, last);
            y_ += line_height_;
        }
    }

    // Fits words from `first` into one line and returns the index of the first word left over.
    // Tokens take effect as they are met, so every item carries the attributes it is drawn with.
    size_t Fit(std::vector<Word>& words, size_t first, std::vector<Item>& items, int& gaps, int& natural)
    {
        int total = 0;
        int fitted = 0;
        bool overflow = false;
        int widths = 0;
        size_t i = first;
        while (i < words.size()) {
            const Word word = words[i];
            int& style = clip_.text_style.style;
            switch (TokenOf(word.text)) {
            case Token::Bold:
                style |= ::TextStyle::Bold;
                ++i;
                continue;
            case Token::Italic:
                style |= ::TextStyle::Italic;
                ++i;
                continue;
            case Token::Underline:
                style |= ::TextStyle::Underline;
                ++i;
                continue;
            case Token::Normal:
                style = 0;
                ++i;
                continue;
            case Token::Shadow:
                clip_.shadow = !clip_.shadow;
                total += kShadowRoom * space_;
                ++i;
                continue;
            case Token::Left:
                mode_ = Mode::Left;
                words.erase(words.begin() + i);
                continue;
            case Token::Justify:
                mode_ = Mode::Justified;
                words.erase(words.begin() + i);
                continue;
            case Token::Centre:
                mode_ = Mode::Centred;
                words.erase(words.begin() + i);
                continue;
            case Token::Right:
                mode_ = Mode::Right;
                words.erase(words.begin() + i);
                continue;
            case Token::NewLine:
                items.push_back({Item::Kind::NewLine, {}, 0, style, clip_.shadow});
                ++i;
                continue;
            case Token::Tab: {
                const int add = kTabSpaces * space_;
                if (fitted > 0 && total + add >= area_) {
                    overflow = true;
                    break;
                }
                total += add;
                ++fitted;
                // The space after a tab is no gap of its own: the tab's four are all it moves.
                gaps += kTabSpaces;
                items.push_back({Item::Kind::Tab, {}, 0, style, clip_.shadow});
                ++i;
                continue;
            }
            case Token::None: {
                const int width = Measure(word.text, style);
                const int add = std::max(space_ + 2, space_ + width + 2);
                // The first word of a line is placed even when it is wider than the whole line. The empty
                // word that closes a paragraph never wraps: alone on a line it would leave a blank one.
                if (fitted > 0 && total + add >= area_ && !word.text.empty()) {
                    overflow = true;
                    break;
                }
                total += add;
                ++fitted;
                widths += width;
                if (word.spaced)
                    ++gaps;
                items.push_back({Item::Kind::Word, word.text, width, style, clip_.shadow});
                ++i;
                continue;
            }
            }
            break; // only an overflow leaves the switch
        }
        // The space after the last fitted word is the line break, not a gap.
        if (overflow)
            --gaps;
        gaps = std::max(gaps, 0);
        natural = widths + gaps * space_;
        gaps = std::max(gaps, 1);
        return i;
    }

    void DrawLine(const std::vector<Item>& items, int gaps, int natural, bool last_of_paragraph)
    {
        int gap = space_;
        switch (mode_) {
        case Mode::Left:
        case Mode::AsIs:
        case Mode::AsIsRight: x_ = clip_.pen_x; break;
        case Mode::Justified:
            x_ = clip_.pen_x;
            if (!last_of_paragraph)
                gap = space_ + (area_ - natural) / gaps;
            break;
        case Mode::Centred: x_ = (area_ - natural) / 2; break;
        case Mode::Right: DrawLineFromRight(items); return;
        }
        for (const Item& item : items) {
            switch (item.kind) {
            case Item::Kind::NewLine:
                x_ = clip_.pen_x;
                y_ += line_height_;
                break;
            case Item::Kind::Tab: x_ += kTabSpaces * gap; break;
            case Item::Kind::Word:
                if (Drawing() && !item.text.empty())
                    DrawWord(item.text, x_, y_, item.style, item.shadow);
                x_ += item.width + gap;
                break;
            }
        }
    }

    // Right-aligned: the words are placed from the right edge of the area, last word first; a
    // "~newline" starts a row of its own, also right-aligned.
    void DrawLineFromRight(const std::vector<Item>& items)
    {
        const int rows = static_cast<int>(
            std::count_if(items.begin(), items.end(), [](const Item& it) { return it.kind == Item::Kind::NewLine; }));
        int row_y = y_ + rows * line_height_;
        x_ = area_;
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            switch (it->kind) {
            case Item::Kind::NewLine:
                row_y -= line_height_;
                x_ = area_;
                break;
            case Item::Kind::Tab: x_ -= kTabSpaces * space_; break;
            case Item::Kind::Word:
                x_ -= it->width + space_;
                if (Drawing() && !it->text.empty())
                    DrawWord(it->text, x_, row_y, it->style, it->shadow);
                break;
            }
        }
        y_ += rows * line_height_;
    }

    void DrawWord(std::string_view word, int x, int y, int style, bool shadow)
    {
        current_text_style = clip_.text_style;
        current_text_style.style = style;
        if (!shadow) {
            target_->DrawText(word, x, y);
            return;
        }
        current_text_style.colour = 0;
        target_->DrawText(word, x + kShadowShift, y + kShadowShift);
        current_text_style.colour = clip_.text_style.colour;
        int w = 0;
        int h = 0;
        if (!measurer_.MeasureText(word, w, h))
            return;
        // Drawn apart and keyed, so the glyphs cover the shadow without erasing it.
        OBitmap scratch;
        if (!scratch.Create(w + kFrameSlack, h + kFrameSlack, clip_.text_style.back_colour))
            return;
        scratch.DrawText(word, 0, 0);
        scratch.SetColourKey(clip_.text_style.back_colour);
        target_->Blit(&scratch, x, y);
    }

    AClipText& clip_;
    const int requested_;
    OBitmap measurer_; // MeasureText needs a bitmap with pixels
    OBitmap* target_ = nullptr;
    Mode mode_ = Mode::Left;
    int area_ = 0; // available width A
    int x_ = 0;
    int y_ = 0;
    int line_height_ = 0;
    int space_ = 0;
};

::TextStyle AClipText::DefaultStyle()
{
    ::TextStyle style;
    style.face = "Times New Roman";
    style.size = 14;
    style.colour = 0x004129;
    style.back_colour = 0xFFFFFF;
    style.style = ::TextStyle::Bold | ::TextStyle::Italic;
    return style;
}

AClipText::AClipText(double x, double y, int width, int height, std::string_view text, int mode)
    : AClipText(DefaultStyle(), x, y, width, height, text, mode)
{}

AClipText::AClipText(const ::TextStyle& style, double x, double y, int width, int height, std::string_view text,
                     int mode)
    : text_style(style)
{
    this->x = x;
    this->y = y;
    this->width = width;
    this->height = height;
    halted = true;
    Layout(text, mode, 0);
    pen_x = pen_y = page_count = page = 0;
}

void AClipText::ClearText()
{
    while (!animations.empty())
        animations.pop_back();
    while (!frames.empty())
        frames.pop_back();
    layers.assign(1, nullptr);
    frame_count = frame = 0;
    animation_count = animation = 0;
    pen_x = pen_y = page_count = page = 0;
}

void AClipText::Layout(std::string_view text, int mode, int requested_page)
{
    LayoutPass(*this, requested_page).Run(text, mode);
}
