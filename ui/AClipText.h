// A clip whose single frame is text rendered at run time from a small inline markup: paragraphs,
// word wrap, alignments, bold, italic, underline, a drop shadow and pages.
#pragma once

#include <string>
#include <string_view>

#include "ui/OClip.h"
#include "ui/TextStyle.h"

class AClipText : public OClip {
public:
    // How Layout places lines; the numbers are what callers pass.
    enum class Mode : int { Left = 0, Justified = 1, Centred = 2, AsIs = 3, Right = 4, AsIsRight = 5 };

    // The text area is width x height at (x, y); the text is laid out on page 0 and the pen and
    // page counters are then set back to 0. Without a style: DefaultStyle().
    AClipText(double x, double y, int width, int height, std::string_view text, int mode);
    AClipText(const ::TextStyle& style, double x, double y, int width, int height, std::string_view text, int mode);

    // Times New Roman 14, bold italic, dark green on white.
    static ::TextStyle DefaultStyle();

    // Drops the frame and sets the pen and the page counters to 0; position and size stay.
    void ClearText();

    // Renders the text below what earlier calls left (from pen_x, pen_y). Only lines on the given
    // page are drawn; the others are only measured, so one call both draws a page and counts the
    // pages in page_count. Modes 0 to 5 as in Mode; any other number lays out as 0.
    void Layout(std::string_view text, int mode, int page);

    ::TextStyle text_style; // markup changes its style bits; back_colour is keyed out of the frame
    bool shadow = false;    // a black copy of every word 2 pixels right and down
    int pen_x = 0;          // where the next text starts; also the left edge of its lines
    int pen_y = 0;
    int page_count = 0; // page breaks met so far
    int page = 0;       // the page the text being laid out is on

private:
    class LayoutPass;
};
