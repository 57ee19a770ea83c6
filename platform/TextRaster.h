// Finds, renders and measures text in the system's fonts, for the bitmaps' DrawText and MeasureText.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What to draw text with.
struct TextFont {
    std::string face; // family name; "Arial" and "Times New Roman" map to the Liberation families
    int size = 10;    // points at 96 dots per inch (10 points: a 13-pixel em)
    int style = 0;    // 1 bold, 2 italic, 4 underline
};

// A rendered line of text: width x height pixels, 3 bytes each in the order blue, green, red,
// rows of exactly width * 3 bytes, top row first.
struct TextBlock {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

// The font file fontconfig picks for a family, weight and slant.
struct FontMatch {
    std::string file;   // empty when nothing matched
    std::string family; // the family of the match (may differ: unknown names fall back)
    int index = 0;      // face index inside the file
};

// Looks the face up with fontconfig; the result is cached by the callers below.
FontMatch FindFontFile(const std::string& face, bool bold, bool italic);

// Renders Latin-1 text anti-aliased in colour (0xRRGGBB) on an opaque box of back_colour as high
// as the font and as wide as the text. False (block untouched) when no font can be opened or the
// text is empty.
bool RenderText(std::string_view text, const TextFont& font, int colour, int back_colour, TextBlock& block);

// The size in pixels RenderText would produce for the same Latin-1 text; false when no font can
// be opened. Empty text measures 0 wide and the font's height.
bool MeasureTextSize(std::string_view text, const TextFont& font, int& width, int& height);
