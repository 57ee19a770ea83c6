// What a screen needs of the main window it lives in. The shell's OWindow implements it; tests can
// supply their own. Screens reach the window only through this, so the toolkit never depends on the shell.
#pragma once

#include <string>

class OBitmap;
struct Rect;

class OWindowHost {
public:
    virtual ~OWindowHost() = default;

    // Minimum time between two ticks, in milliseconds (10 for the program).
    virtual int GetTickInterval() const = 0;
    // The mouse position in client coordinates; may be negative or beyond the client area.
    virtual void GetCursorPos(int& x, int& y) const = 0;
    // At most `maximum` characters of clipboard text, stopping at the first zero; empty when none.
    virtual std::string GetClipboardText(int maximum) const = 0;
    // Copies the source rectangle of the bitmap (the whole bitmap without one) to the window so that
    // the rectangle's top-left lands at (x + left, y + top). Nothing for a null bitmap.
    virtual void BlitToWindow(const OBitmap* bitmap, int x, int y, const Rect* source = nullptr) = 0;
    // Moves the window to (x, y) on the desktop; a non-zero width or height also resizes it.
    virtual void MoveTo(int x, int y, int width, int height) = 0;
    // Where the window was last moved to on the desktop (the game screen drags it from there).
    virtual void GetWindowPos(int& x, int& y) const { x = y = 0; }
    // true restores the window, false minimises it.
    virtual void MinimizeOrRestore(bool restore) = 0;
    // Asks the window to close; the frame loop then ends and the program tears down.
    virtual void Close() = 0;
};
