// The message in the program's own window, for when the system's message box cannot be shown: the
// text on a framed panel in the panels' look, with an OK button that Enter and Escape also press.
#pragma once

#include <string>
#include <vector>

#include "ui/OBitmap.h"
#include "ui/Rect.h"

class Platform;

// Where the parts of the message lie in a window of window_width x window_height pixels.
struct MessageLayout {
    int window_width = 0;
    int window_height = 0;
    Rect panel;
    Rect button;
    int first_line_y = 0; // window y of the top of the first text line
    int line_height = 0;
    std::vector<std::string> lines; // the text broken to fit the panel
};

enum class MessageButtonLook { Normal, Pressed, Highlighted };

// Breaks the text into lines at most `width` pixels wide in the message font: at spaces and line
// breaks, inside a longer word after a '/', else at any character. At most max_lines lines; a text
// cut short ends in "...". Without a font every line is taken as fitting.
std::vector<std::string> WrapMessage(const std::string& text, int width, int max_lines);

// The layout for the text centred in a window of the given size; a window of 0 x 0 (or one too small)
// gets the panel's own size, which then is the window size to make.
MessageLayout LayOutMessage(const std::string& text, int window_width, int window_height);

// Draws the whole window: a dark backdrop and the panel with its heading, the text and the OK button.
// The bitmap is made the layout's window size.
void DrawMessage(OBitmap& picture, const MessageLayout& layout, MessageButtonLook look);

// The window title while the message is shown: other programs (and the end-to-end tests) read it.
std::string MessageWindowTitle(const std::string& text);

// Shows the text in the program's window (made for it when there is none) and waits for OK, Enter,
// Escape or a request to quit, which is passed on. Afterwards the window has its title back and is
// sent a Paint to redraw what the message covered. Returns at once when no window can be made.
void ShowMessageInWindow(Platform& platform, const std::string& text);
