// Everything the program takes from the window system: one window, its events, a clock, the clipboard,
// message boxes and the web browser. SdlPlatform is the real one; HeadlessPlatform is its twin for tests.
#pragma once

#include <cstdint>
#include <string>

enum class PlatformEventKind {
    KeyDown,   // code: Windows virtual-key number; repeats while the key is held
    KeyUp,     // code: Windows virtual-key number
    CharTyped, // code: the typed character as a signed 8-bit value (-128..127)
    MouseMove, // x, y: client coordinates, may be negative while the button is held
    LButtonDown,
    LButtonUp,
    RButtonDown,
    RButtonUp,
    Paint, // the window was shown or exposed and must be redrawn
    FocusLost,
    FocusGained,
    Quit,        // the window was closed from outside or the process was asked to stop
    GamepadLost, // a gamepad in use was unplugged (or its battery ran out)
};

struct PlatformEvent {
    PlatformEventKind kind = PlatformEventKind::Paint;
    int code = 0;
    int x = 0;
    int y = 0;
};

// WaitEvent's timeout for a wait that only an event ends.
constexpr int kWaitForEvent = -1;

// Modifier bits of Modifiers().
constexpr int kShiftBit = 1;
constexpr int kCtrlBit = 2;
constexpr int kAltBit = 4;

class Platform {
public:
    virtual ~Platform() = default;

    // Connects to the window system; called once by OWindow::Create before the window is made.
    virtual bool OpenWindowSystem() = 0;
    // Makes the hidden borderless window of width x height pixels (client area), cleared with
    // background_colour (0xRRGGBB). False when it cannot be made.
    virtual bool CreateWindow(const std::string& title, int width, int height, int background_colour) = 0;
    // Gives the window a picture of width x height pixels, 3 bytes each (red, green, blue), top row first.
    virtual void SetWindowIcon(const uint8_t* rgb, int width, int height) = 0;
    // Gives the window the picture of a BMP file, transparency kept; false (the icon unchanged) when
    // the file cannot be read or is larger than 256 x 256 pixels.
    virtual bool SetWindowIconFromFile(const std::string& path) = 0;
    virtual void ShowWindow() = 0;
    // The client size in pixels; 0 x 0 before the window exists.
    virtual void GetClientSize(int& width, int& height) const = 0;
    // Moves the window's client origin to (x, y) on the desktop and sizes it to width x height.
    virtual void MoveWindow(int x, int y, int width, int height) = 0;
    virtual void MinimizeOrRestore(bool restore) = 0;
    // Hides the window for good; the caller then stops taking events.
    virtual void CloseWindow() = 0;
    // The window's title as the window system shows it to other programs; empty without a window.
    virtual void SetWindowTitle(const std::string& title) = 0;
    virtual std::string WindowTitle() const = 0;

    // The mouse position in client coordinates; negative or beyond the client area when outside.
    virtual void GetCursorPos(int& x, int& y) const = 0;
    // The desktop size in pixels.
    virtual void GetScreenSize(int& width, int& height) const = 0;
    // The density of the display the window is on, in dots per inch (the lower of the horizontal and
    // vertical); 0 when the window system does not say.
    virtual float DisplayDpi() const = 0;
    // True while the window has the keyboard focus.
    virtual bool IsForeground() const = 0;
    // True while the window is on the screen: shown, and neither minimised nor hidden.
    virtual bool IsWindowShown() const = 0;
    // Live modifier state: kShiftBit | kCtrlBit | kAltBit.
    virtual int Modifiers() const = 0;
    // Milliseconds since some start, wrapping after 2^32.
    virtual uint32_t Milliseconds() const = 0;

    // At most `maximum` characters of clipboard text in 8-bit form, stopping at the first zero;
    // empty when the clipboard holds no text or maximum is not positive.
    virtual std::string GetClipboardText(int maximum) const = 0;
    // A modal message box with an OK button; the text also goes to standard error. False when the
    // window system could not show it, so the player has not seen the text.
    virtual bool ShowMessageBox(const std::string& caption, const std::string& text) = 0;
    // Hands a web address to the desktop's default handler.
    virtual void ShellOpen(const std::string& address) = 0;

    // Copies the source rectangle (source_x, source_y, source_width, source_height) of a 24-bit buffer
    // (blue, green, red bytes, top row first, stride bytes a row, width x height pixels) to the window
    // with its top-left at (dest_x, dest_y), and shows it. Clipped to the buffer and to the window.
    virtual void BlitToWindow(const uint8_t* pixels, int stride, int width, int height, int dest_x, int dest_y,
                              int source_x, int source_y, int source_width, int source_height) = 0;

    // Takes the next event if one is waiting; false at once otherwise.
    virtual bool PollEvent(PlatformEvent& event) = 0;
    // Takes the next event, waiting at most timeout_ms milliseconds for one; false when none came.
    // kWaitForEvent waits for an event with no time of its own: it may still end without one (a signal,
    // a change of the window's state, or every few seconds), and the caller then asks again.
    virtual bool WaitEvent(PlatformEvent& event, int timeout_ms) = 0;
    // Queues an event as if the window system had sent it: a Paint after drawing over the window
    // behind the program's back, a Quit that a modal loop took and must pass on.
    virtual void PostEvent(const PlatformEvent& event) = 0;
};
