// The in-window message: layout, drawing in the panels' palette, and its small modal loop.
#include "ui/MessagePanel.h"

#include <algorithm>
#include <cmath>

#include "platform/KeyCodes.h"
#include "platform/Platform.h"
#include "platform/TextRaster.h"
#include "ui/ClipLibraries.h"

namespace {

// The panels' palette (the generated panel and button pictures use the same colours).
constexpr int kBackdrop = 0x1B2230;
// Drawn as a solid block offset by kShadowOffset under the panel, before the frame covers most of
// it.
constexpr int kShadow = 0x0B0E15;
constexpr int kPanel = 0xCECCCE;
constexpr int kPanelLight = 0xF2F1F2;
constexpr int kPanelShade = 0x8C8A90;
constexpr int kPanelDark = 0x4E4C54;
constexpr int kTitleText = 0x8000B4;
constexpr int kBodyText = 0x2E2A36;
constexpr int kButtonTop = 0xF4F2F6;
constexpr int kButtonBottom = 0xC2BFC8;
constexpr int kButtonHotTop = 0xFFF6E0;
constexpr int kButtonHotBottom = 0xE8CF9A;
constexpr int kButtonText = 0x3A1858;
constexpr int kButtonBorder = 0x3C3846;
constexpr int kAccent = 0x8000B4;

const TextFont kHeadingFont{"Times New Roman", 19, 3};
const TextFont kBodyFont{"Arial", 11, 0};
const TextFont kButtonFont{"Arial", 12, 1};

// Panel geometry, in panel coordinates.
constexpr int kPanelWidth = 340;
// Width in pixels of the bevel bands that DrawFrame draws on the top, left and right sides.
constexpr int kBevel = 5;
// Rows of graded shading along the panel's bottom, deeper than the side bevels.
constexpr int kBottomEdge = 8;
constexpr int kTextMargin = 24;
constexpr int kHeadingCentreY = 27;
constexpr int kRuleY = 46;
constexpr int kRuleWidth = 236;
constexpr int kTextTop = 62;
constexpr int kTextToButton = 20;
constexpr int kButtonToBottom = 22;
constexpr int kMinHeight = 173; // as tall as the game's dialogs at least
// Passed to WrapMessage, which truncates longer text and ends its last line with "...".
constexpr int kMaxLines = 12;
// Used when the body font cannot be measured, so the layout still advances line by line.
constexpr int kFallbackLineHeight = 16;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 32;
constexpr int kButtonRadius = 7;
constexpr int kShadowOffset = 4;

// WaitEvent timeout in the modal loop; a timeout just waits again.
constexpr int kWaitMs = 100;

// Interpolates each 8-bit channel linearly, with t = 0 giving a and t = 1 giving b. For example,
// Mix(0x000000, 0xFFFFFF, 0.5) gives 127.5 per channel, which lround makes 128, so the result is
// 0x808080.
int Mix(int a, int b, float t)
{
    auto channel = [&](int shift) {
        const float x = static_cast<float>((a >> shift) & 255) * (1 - t) + static_cast<float>((b >> shift) & 255) * t;
        return std::clamp(static_cast<int>(std::lround(x)), 0, 255) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

// Pixels outside the bitmap and zero alpha are skipped. Full alpha overwrites the pixel without
// mixing.
void Blend(OBitmap& picture, int x, int y, int colour, float alpha)
{
    if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height() || alpha <= 0)
        return;
    picture.SetPixel(x, y, alpha >= 1 ? colour : Mix(picture.PixelAt(x, y), colour, alpha));
}

// Right and bottom are exclusive and clipped to the bitmap, so an off-screen rectangle draws
// nothing.
void FillRect(OBitmap& picture, int left, int top, int right, int bottom, int colour)
{
    for (int y = std::max(top, 0); y < std::min(bottom, picture.Height()); ++y)
        for (int x = std::max(left, 0); x < std::min(right, picture.Width()); ++x)
            picture.SetPixel(x, y, colour);
}

// A rounded rectangle with smooth corners, coloured row by row (the buttons' vertical gradients).
template <typename RowColour>
void FillRoundRect(OBitmap& picture, float left, float top, float right, float bottom, float radius,
                   RowColour row_colour)
{
    // Coverage comes from the distance of each pixel centre to the rounded corner's circle. Along
    // the straight sides dx or dy is 0, so the pixel is fully covered. For example, with radius 7
    // and left = top = 0, pixel (0,0) has centre (0.5,0.5), dx = dy = 6.5, distance 9.19 and
    // coverage below 0, so the corner pixel is left untouched.
    for (int y = static_cast<int>(std::floor(top)); y < static_cast<int>(std::ceil(bottom)); ++y) {
        const int colour = row_colour(y);
        for (int x = static_cast<int>(std::floor(left)); x < static_cast<int>(std::ceil(right)); ++x) {
            const float cx = static_cast<float>(x) + 0.5f;
            const float cy = static_cast<float>(y) + 0.5f;
            const float dx = std::max({left + radius - cx, cx - (right - radius), 0.0f});
            const float dy = std::max({top + radius - cy, cy - (bottom - radius), 0.0f});
            float cover = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            // Straight edges that do not fall on whole pixels are partly covered as well.
            cover *= std::clamp(std::min(cx - left, right - cx) + 0.5f, 0.0f, 1.0f);
            cover *= std::clamp(std::min(cy - top, bottom - cy) + 0.5f, 0.0f, 1.0f);
            Blend(picture, x, y, colour, cover);
        }
    }
}

// Draws text in colour over whatever is there, the glyphs' edges blended: the raster's opaque box is
// rendered black on white and used as the coverage.
void DrawTextAt(OBitmap& picture, const std::string& text, const TextFont& font, int colour, int x, int y,
                float opacity = 1)
{
    // Rendered black on white, the first byte of each 3-byte pixel measures the ink: 255 is
    // background and 0 is full ink. A value of 191 gives (255 - 191) / 255, about 25% coverage.
    TextBlock block;
    if (!RenderText(text, font, 0x000000, 0xFFFFFF, block))
        return;
    for (int r = 0; r < block.height; ++r)
        for (int c = 0; c < block.width; ++c) {
            const uint8_t white = block.pixels[(static_cast<size_t>(r) * block.width + c) * 3];
            Blend(picture, x + c, y + r, colour, opacity * static_cast<float>(255 - white) / 255.0f);
        }
}

// Centred on (centre_x, centre_y); a shadow is the soft one under the panels' titles.
void DrawTextCentred(OBitmap& picture, const std::string& text, const TextFont& font, int colour, int centre_x,
                     int centre_y, bool shadow = false)
{
    int width = 0;
    int height = 0;
    if (!MeasureTextSize(text, font, width, height))
        return;
    // Integer halving, so text 25 pixels wide centred at x = 100 starts at 88.
    const int x = centre_x - width / 2;
    const int y = centre_y - height / 2;
    // Two faint black copies, offset by 2 pixels at 35% and by 1 pixel at 25%, are laid down
    // before the text so the text sits on top of them.
    if (shadow) {
        DrawTextAt(picture, text, font, 0x000000, x + 2, y + 2, 0.35f);
        DrawTextAt(picture, text, font, 0x000000, x + 1, y + 1, 0.25f);
    }
    DrawTextAt(picture, text, font, colour, x, y);
}

// The frame of the dialogs: a dark outer line, light bevel on the top and left, shaded on the right
// and a deeper bottom edge.
void DrawFrame(OBitmap& picture, const Rect& panel)
{
    const int width = panel.right - panel.left;
    const int height = panel.bottom - panel.top;
    // The whole panel is filled first; the bevel and bottom bands are then painted over its edges.
    FillRect(picture, panel.left, panel.top, panel.right, panel.bottom, kPanel);
    for (int i = 0; i < kBevel; ++i) {
        // The outermost ring (i = 0) is the dark outline. Inner rings go from the light colour
        // towards the panel colour; ring 1 is Mix(light, panel, 0.2).
        const int light = i == 0 ? kPanelDark : Mix(kPanelLight, kPanel, static_cast<float>(i) / kBevel);
        FillRect(picture, panel.left + i, panel.top + i, panel.right - i, panel.top + i + 1, light);
        FillRect(picture, panel.left + i, panel.top + i, panel.left + i + 1, panel.bottom, light);
        // The right side runs the opposite way: inner columns are near the panel colour and the
        // outermost (i = kBevel - 1) is dark.
        const int shade = i == kBevel - 1 ? kPanelDark : Mix(kPanel, kPanelShade, static_cast<float>(i) / (kBevel - 1));
        const int x = panel.left + width - kBevel + i;
        // Starting each column at row top + kBevel - i makes the right band meet the top bevel on
        // a diagonal. The outermost column, for example, begins one row down.
        FillRect(picture, x, panel.top + kBevel - i, x + 1, panel.bottom, shade);
    }
    // Drawn after the side bands, so these rows overlay their lower ends between left + 1 and
    // right - 1.
    for (int i = 0; i < kBottomEdge; ++i) {
        const int shade = i == kBottomEdge - 1 ? kPanelDark
                                               : Mix(kPanel, kPanelShade, static_cast<float>(i) / (kBottomEdge - 1));
        const int y = panel.top + height - kBottomEdge + i;
        FillRect(picture, panel.left + 1, y, panel.right - 1, y + 1, shade);
    }
}

// The engraved rule under a heading, fading out at both ends.
void DrawRule(OBitmap& picture, int left, int y)
{
    for (int i = 0; i < kRuleWidth; ++i) {
        // Ramps up over 30 pixels at each end, so pixel 15 is at half strength and the middle is
        // full. A shaded row above a light row gives the engraved look.
        const float fade = std::min(1.0f, static_cast<float>(std::min(i, kRuleWidth - 1 - i)) / 30.0f);
        Blend(picture, left + i, y + 1, kPanelShade, fade);
        Blend(picture, left + i, y + 2, kPanelLight, fade);
    }
}

// The OK button: the game's own button picture when the button library is loaded, else one drawn alike.
void DrawButton(OBitmap& picture, const Rect& button, MessageButtonLook look)
{
    // The enum's order serves as the clip's animation index (Normal 0, Pressed 1, Highlighted 2).
    // A clip missing that animation or its frame falls back to the drawn button.
    const size_t look_index = static_cast<size_t>(look);
    if (const OClip* clip = ButtonClip(ButtonClipId::Ok);
        clip && look_index < clip->animations.size() && !clip->animations[look_index]->frames.empty()) {
        picture.Blit(clip->animations[look_index]->frames[0].get(), button.left, button.top);
        return;
    }
    const float left = static_cast<float>(button.left);
    const float top = static_cast<float>(button.top);
    const float right = static_cast<float>(button.right);
    const float bottom = static_cast<float>(button.bottom);
    const float height = bottom - top;
    const bool hot = look == MessageButtonLook::Highlighted;
    const bool pressed = look == MessageButtonLook::Pressed;
    // The full shape is filled with the border colour, then the gradient body is drawn inset 1.2
    // pixels with a radius one smaller, leaving a thin smooth border.
    FillRoundRect(picture, left, top, right, bottom, kButtonRadius, [&](int) { return hot ? kAccent : kButtonBorder; });
    const int upper = hot ? kButtonHotTop : pressed ? Mix(kButtonBottom, 0, 0.08f) : kButtonTop;
    const int lower = hot ? kButtonHotBottom : pressed ? Mix(kButtonTop, 0, 0.05f) : kButtonBottom;
    FillRoundRect(picture, left + 1.2f, top + 1.2f, right - 1.2f, bottom - 1.2f, kButtonRadius - 1, [&](int y) {
        // Each row's colour is its fraction of the button height, clamped so the inset rows stay
        // within upper..lower.
        return Mix(upper, lower, std::clamp((static_cast<float>(y) - top) / height, 0.0f, 1.0f));
    });
    // A bevel: light along the top inside edge, dark along the bottom (the other way round when pressed).
    const int top_edge = pressed ? Mix(lower, 0, 0.2f) : Mix(upper, 0xFFFFFF, 0.7f);
    const int bottom_edge = pressed ? Mix(upper, 0xFFFFFF, 0.5f) : Mix(lower, 0, 0.2f);
    // The bevel lines stop kButtonRadius short of each end so they stay off the rounded corners.
    for (int x = button.left + kButtonRadius; x < button.right - kButtonRadius; ++x) {
        Blend(picture, x, button.top + 2, top_edge, 0.8f);
        Blend(picture, x, button.bottom - 3, bottom_edge, 0.8f);
    }
    // A pressed button moves its label one pixel right and down.
    const int shift = pressed ? 1 : 0;
    DrawTextCentred(picture, "OK", kButtonFont, hot ? kAccent : kButtonText, (button.left + button.right) / 2 + shift,
                    (button.top + button.bottom) / 2 + shift);
}

// Half-open test, matching the exclusive right and bottom of Rect.
bool Inside(const Rect& rect, int x, int y)
{
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

} // namespace

std::vector<std::string> WrapMessage(const std::string& text, int width, int max_lines)
{
    // When measuring fails every candidate counts as fitting, so each paragraph becomes a single
    // line.
    auto fits = [&](const std::string& line) {
        int w = 0;
        int h = 0;
        return !MeasureTextSize(line, kBodyFont, w, h) || w <= width;
    };
    std::vector<std::string> lines;
    size_t start = 0;
    // Using <= runs one more pass after a trailing '\n', and once for empty text. That yields an
    // empty paragraph whose blank line is trimmed below.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string paragraph = text.substr(start, end - start);
        std::string line;
        size_t at = 0;
        while (at < paragraph.size()) {
            // Leading spaces and runs of spaces are skipped, so they collapse to the single space
            // used when joining.
            if (paragraph[at] == ' ') {
                ++at;
                continue;
            }
            size_t word_end = paragraph.find(' ', at);
            if (word_end == std::string::npos)
                word_end = paragraph.size();
            std::string word = paragraph.substr(at, word_end - at);
            at = word_end;
            // Loops because a long word may be cut several times. Each pass either places the
            // whole word or removes a non-empty piece of it.
            while (!word.empty()) {
                const std::string joined = line.empty() ? word : line + " " + word;
                if (fits(joined)) {
                    line = joined;
                    break;
                }
                // The word starts a new line when it fits on one by itself but not after the
                // current text.
                if (!line.empty() && fits(word)) {
                    lines.push_back(line);
                    line = word;
                    break;
                }
                // Too long for a line of its own (a path, usually): cut it where this line ends,
                // after a '/' when one is in the part that fits.
                const std::string before = line.empty() ? "" : line + " ";
                size_t cut = 0;
                // cut is the longest prefix that still fits after the current line's text.
                while (cut < word.size() && fits(before + word.substr(0, cut + 1)))
                    ++cut;
                // The cut moves back only when a '/' past the first character would still leave
                // the piece non-empty. For example, "data/clp/bg0.clp" with 11 characters fitting
                // gives cut 11; the '/' at index 8 moves the cut to 9, so "data/clp/" ends the
                // line and "bg0.clp" carries on.
                if (cut > 1) {
                    const size_t slash = word.rfind('/', cut - 1);
                    if (slash != std::string::npos && slash > 0 && slash + 1 < cut)
                        cut = slash + 1;
                }
                // If no part of the word fits after the current text, that line is closed and the
                // word is retried on an empty line.
                if (cut == 0 && !line.empty()) {
                    lines.push_back(line);
                    line.clear();
                    continue;
                }
                // At least one character is always taken, so a character too wide for any line
                // cannot stall the loop.
                cut = std::max<size_t>(cut, 1);
                lines.push_back(before + word.substr(0, cut));
                line.clear();
                word.erase(0, cut);
            }
        }
        // An empty paragraph, such as one between two '\n', is kept as a blank line.
        if (!line.empty() || paragraph.empty())
            lines.push_back(line);
        start = end + 1;
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    if (max_lines > 0 && static_cast<int>(lines.size()) > max_lines) {
        lines.resize(static_cast<size_t>(max_lines));
        std::string& last = lines.back();
        // Characters are dropped until the line plus "..." fits; with no font the ellipsis is
        // simply appended.
        while (!last.empty() && !fits(last + "..."))
            last.pop_back();
        last += "...";
    }
    return lines;
}

MessageLayout LayOutMessage(const std::string& text, int window_width, int window_height)
{
    MessageLayout layout;
    // Text width is 340 - 2 x 24 = 292 pixels.
    layout.lines = WrapMessage(text, kPanelWidth - 2 * kTextMargin, kMaxLines);
    int width = 0;
    // "Ag" measures a line with both an ascender and a descender.
    if (!MeasureTextSize("Ag", kBodyFont, width, layout.line_height) || layout.line_height <= 0)
        layout.line_height = kFallbackLineHeight;
    int button_width = kButtonWidth;
    int button_height = kButtonHeight;
    if (const OClip* clip = ButtonClip(ButtonClipId::Ok); clip && !clip->IsEmpty()) {
        button_width = clip->width;
        button_height = clip->height;
    }
    const int lines = static_cast<int>(layout.lines.size());
    // For example, 3 lines of 16 pixels and a 32-pixel button give 62 + 48 + 20 + 32 + 22 = 184,
    // taller than kMinHeight. One line gives 152, raised to 173.
    const int natural = kTextTop + lines * layout.line_height + kTextToButton + button_height + kButtonToBottom;
    const int height = std::max(natural, kMinHeight);
    // A window of 0 x 0, or one narrower or shorter than the panel, is given exactly the panel's
    // size.
    if (window_width < kPanelWidth || window_height < height) {
        window_width = kPanelWidth;
        window_height = height;
    }
    layout.window_width = window_width;
    layout.window_height = window_height;
    const int left = (window_width - kPanelWidth) / 2;
    const int top = (window_height - height) / 2;
    layout.panel = {left, top, left + kPanelWidth, top + height};
    // Half of any height added by kMinHeight goes above the text: 173 - 152 = 21 moves it down by
    // 10. The button stays pinned to the panel's bottom.
    layout.first_line_y = top + kTextTop + (height - natural) / 2;
    const int button_left = left + (kPanelWidth - button_width) / 2;
    const int button_top = layout.panel.bottom - kButtonToBottom - button_height;
    layout.button = {button_left, button_top, button_left + button_width, button_top + button_height};
    return layout;
}

void DrawMessage(OBitmap& picture, const MessageLayout& layout, MessageButtonLook look)
{
    // The bitmap is recreated only when its size differs or it has no pixels, so repeated redraws
    // reuse it.
    if (picture.Width() != layout.window_width || picture.Height() != layout.window_height || !picture.HasPixels())
        picture.Create(layout.window_width, layout.window_height);
    const Rect& panel = layout.panel;
    // Order matters: backdrop, then the offset shadow, then the frame, which covers all but the
    // shadow's lower-right strip.
    FillRect(picture, 0, 0, layout.window_width, layout.window_height, kBackdrop);
    FillRect(picture, panel.left + kShadowOffset, panel.top + kShadowOffset, panel.right + kShadowOffset,
             panel.bottom + kShadowOffset, kShadow);
    DrawFrame(picture, panel);
    const int centre_x = (panel.left + panel.right) / 2;
    DrawTextCentred(picture, "Error", kHeadingFont, kTitleText, centre_x, panel.top + kHeadingCentreY, true);
    DrawRule(picture, centre_x - kRuleWidth / 2, panel.top + kRuleY);
    int y = layout.first_line_y;
    for (const std::string& line : layout.lines) {
        int width = 0;
        int height = 0;
        // Empty lines draw nothing but still advance y, keeping blank lines in the spacing.
        if (!line.empty() && MeasureTextSize(line, kBodyFont, width, height))
            DrawTextAt(picture, line, kBodyFont, kBodyText, centre_x - width / 2, y);
        y += layout.line_height;
    }
    DrawButton(picture, layout.button, look);
}

std::string MessageWindowTitle(const std::string& text)
{
    std::string title = "Quorvane: error: " + text;
    // Line breaks become spaces so the title is a single line.
    std::replace(title.begin(), title.end(), '\n', ' ');
    return title;
}

void ShowMessageInWindow(Platform& platform, const std::string& text)
{
    int window_width = 0;
    int window_height = 0;
    platform.GetClientSize(window_width, window_height);
    const MessageLayout layout = LayOutMessage(text, window_width, window_height);
    // A client size of zero means no window exists yet, so one is made at the layout's size. If it
    // cannot be made, nothing is shown.
    if (window_width <= 0 || window_height <= 0) {
        if (!platform.OpenWindowSystem() ||
            !platform.CreateWindow("Quorvane", layout.window_width, layout.window_height, kBackdrop))
            return;
    }
    // The window is resized and centred on the desktop only when the layout needed a different
    // size.
    if (layout.window_width != window_width || layout.window_height != window_height) {
        int screen_width = 0;
        int screen_height = 0;
        platform.GetScreenSize(screen_width, screen_height);
        platform.MoveWindow((screen_width - layout.window_width) / 2, (screen_height - layout.window_height) / 2,
                            layout.window_width, layout.window_height);
    }
    platform.ShowWindow();

    OBitmap picture;
    MessageButtonLook look = MessageButtonLook::Normal;
    // Each redraw renders the whole bitmap and blits all of it to the window at the origin.
    auto draw = [&] {
        DrawMessage(picture, layout, look);
        platform.BlitToWindow(picture.Pixels(), picture.Stride(), picture.Width(), picture.Height(), 0, 0, 0, 0,
                              picture.Width(), picture.Height());
    };
    draw();
    // Named only once it is drawn: whoever reads the title then finds the message on screen.
    const std::string old_title = platform.WindowTitle();
    platform.SetWindowTitle(MessageWindowTitle(text));

    // Set when the left button goes down over OK; a release then closes the message only if it is
    // still over OK.
    bool pressed = false;
    for (bool open = true; open;) {
        PlatformEvent event;
        if (!platform.WaitEvent(event, kWaitMs))
            continue;
        // Computed for every event, but only the mouse cases use it.
        const bool over = Inside(layout.button, event.x, event.y);
        MessageButtonLook wanted = look;
        switch (event.kind) {
        case PlatformEventKind::Quit:
            platform.PostEvent(event); // the program's own loop must still see it
            open = false;
            break;
        case PlatformEventKind::KeyDown:
            // Enter or Escape closes the message; any other key leaves it open.
            open = event.code != key_code::kEnter && event.code != key_code::kEscape;
            break;
        case PlatformEventKind::Paint: draw(); break;
        case PlatformEventKind::MouseMove:
            // While dragging with the button held, leaving OK shows Normal and returning shows
            // Pressed again.
            wanted = pressed && over ? MessageButtonLook::Pressed
                     : over          ? MessageButtonLook::Highlighted
                                     : MessageButtonLook::Normal;
            break;
        case PlatformEventKind::LButtonDown:
            pressed = over;
            wanted = over ? MessageButtonLook::Pressed : look;
            break;
        case PlatformEventKind::LButtonUp:
            // Closes only when both the press and the release were over the button.
            open = !(pressed && over);
            pressed = false;
            wanted = over ? MessageButtonLook::Highlighted : MessageButtonLook::Normal;
            break;
        default: break;
        }
        // The window is redrawn only when the look changes, and not on the pass that closes it.
        if (open && wanted != look) {
            look = wanted;
            draw();
        }
    }
    platform.SetWindowTitle(old_title);
    // The posted Paint lets the program's own loop redraw whatever the message covered.
    platform.PostEvent({PlatformEventKind::Paint});
}
