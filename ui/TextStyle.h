// How text is drawn and measured: the process-wide `current_text_style` is what DrawText uses;
// controls and text clips copy their own style into it before they draw.
#pragma once

#include <string>

struct TextStyle {
    enum : int { Bold = 1, Italic = 2, Underline = 4 };

    int colour = 0x000000;      // 0xRRGGBB
    int back_colour = 0xFFFFFF; // 0xRRGGBB, the opaque box behind the glyphs
    int style = 0;              // Bold | Italic | Underline
    int size = 10;              // points, at 96 dots per inch
    std::string face = "Arial"; // family name, at most 31 characters
};

extern TextStyle current_text_style;
