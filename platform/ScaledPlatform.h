// A platform seen through a whole-number zoom: the program keeps drawing and thinking in its own pixels
// while the real window is two or three times larger, its pixels blown up without smoothing.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/Platform.h"

inline constexpr int kMaxWindowScale = 3;
// The display density (dots per inch) from which the window is scaled on its own.
inline constexpr float kDenseDisplayDpi = 144.0F;

// The zoom to show a window_width x window_height window at. `setting` is the player's choice: 1..3
// asks for that zoom (lowered to the largest the desktop holds), anything else leaves it to the screen:
// x2 or x3 (as the density asks) when the desktop holds the window twice over and is dense enough,
// x1 otherwise. A desktop or density of 0 is unknown: an asked zoom is kept, an automatic one is 1.
int ChooseScale(int setting, int screen_width, int screen_height, float dpi, int window_width, int window_height);

// Every coordinate that passes through here is mapped once between the program's pixels and the real
// window's: events and the cursor are divided (rounding down, also below zero), sizes and positions
// multiplied, and each blitted rectangle is blown up before it reaches the real window.
class ScaledPlatform final : public Platform {
public:
    // `inner` must outlive this; scale is clamped to 1..kMaxWindowScale.
    ScaledPlatform(Platform& inner, int scale);

    int Scale() const { return scale_; }
    // A real-window coordinate in the program's pixels.
    int ToProgram(int real) const;

    bool OpenWindowSystem() override { return inner_.OpenWindowSystem(); }
    bool CreateWindow(const std::string& title, int width, int height, int background_colour) override;
    void SetWindowIcon(const uint8_t* rgb, int width, int height) override { inner_.SetWindowIcon(rgb, width, height); }
    bool SetWindowIconFromFile(const std::string& path) override { return inner_.SetWindowIconFromFile(path); }
    void ShowWindow() override { inner_.ShowWindow(); }
    void GetClientSize(int& width, int& height) const override;
    void MoveWindow(int x, int y, int width, int height) override;
    void MinimizeOrRestore(bool restore) override { inner_.MinimizeOrRestore(restore); }
    void CloseWindow() override { inner_.CloseWindow(); }
    void SetWindowTitle(const std::string& title) override { inner_.SetWindowTitle(title); }
    std::string WindowTitle() const override { return inner_.WindowTitle(); }

    void GetCursorPos(int& x, int& y) const override;
    void GetScreenSize(int& width, int& height) const override;
    float DisplayDpi() const override { return inner_.DisplayDpi(); }
    bool IsForeground() const override { return inner_.IsForeground(); }
    bool IsWindowShown() const override { return inner_.IsWindowShown(); }
    int Modifiers() const override { return inner_.Modifiers(); }
    uint32_t Milliseconds() const override { return inner_.Milliseconds(); }

    std::string GetClipboardText(int maximum) const override { return inner_.GetClipboardText(maximum); }
    bool ShowMessageBox(const std::string& caption, const std::string& text) override
    {
        return inner_.ShowMessageBox(caption, text);
    }
    void ShellOpen(const std::string& address) override { inner_.ShellOpen(address); }

    void BlitToWindow(const uint8_t* pixels, int stride, int width, int height, int dest_x, int dest_y, int source_x,
                      int source_y, int source_width, int source_height) override;

    bool PollEvent(PlatformEvent& event) override;
    bool WaitEvent(PlatformEvent& event, int timeout_ms) override;
    // Posted events are already in the program's pixels: they wait here, not in the real queue.
    void PostEvent(const PlatformEvent& event) override { posted_.push_back(event); }

private:
    void ToProgram(PlatformEvent& event) const;

    Platform& inner_;
    int scale_;
    std::deque<PlatformEvent> posted_;
    std::vector<uint8_t> blown_up_; // the last blitted rectangle at the real size, kept to save allocations
};
