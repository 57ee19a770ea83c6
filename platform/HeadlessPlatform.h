// The platform without a display, for tests: blits land in a buffer, events and the clock are scripted,
// message boxes and opened addresses are recorded.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/Platform.h"

class HeadlessPlatform final : public Platform {
public:
    struct MessageBox {
        std::string caption;
        std::string text;
    };

    bool OpenWindowSystem() override { return open_succeeds; }
    bool CreateWindow(const std::string& title, int width, int height, int background_colour) override;
    void SetWindowIcon(const uint8_t* rgb, int width, int height) override;
    bool SetWindowIconFromFile(const std::string& path) override;
    void ShowWindow() override { shown = true; }
    void GetClientSize(int& width, int& height) const override;
    void MoveWindow(int x, int y, int width, int height) override;
    void MinimizeOrRestore(bool restore) override { minimized = !restore; }
    void CloseWindow() override { closed = true; }
    // Every title the window was given is kept in titles.
    void SetWindowTitle(const std::string& new_title) override;
    std::string WindowTitle() const override { return title; }

    void GetCursorPos(int& x, int& y) const override;
    void GetScreenSize(int& width, int& height) const override;
    float DisplayDpi() const override { return dpi; }
    bool IsForeground() const override { return foreground; }
    bool IsWindowShown() const override { return shown && !minimized && !closed; }
    int Modifiers() const override { return modifiers; }
    uint32_t Milliseconds() const override { return clock; }

    std::string GetClipboardText(int maximum) const override;
    // Records the box; answers message_box_succeeds.
    bool ShowMessageBox(const std::string& caption, const std::string& text) override;
    void ShellOpen(const std::string& address) override { opened.push_back(address); }

    void BlitToWindow(const uint8_t* pixels, int stride, int width, int height, int dest_x, int dest_y, int source_x,
                      int source_y, int source_width, int source_height) override;

    // Takes the first injected event.
    bool PollEvent(PlatformEvent& event) override;
    // Takes the first injected event; with none queued the clock moves on by the timeout instead, or by
    // kEndlessWaitStep for a wait without limit (counted in endless_waits).
    bool WaitEvent(PlatformEvent& event, int timeout_ms) override;
    void PostEvent(const PlatformEvent& event) override { events.push_back(event); }

    // Test side.
    void Inject(PlatformEventKind kind, int code = 0, int x = 0, int y = 0);
    // The window pixel at (x, y) as 0xRRGGBB.
    int PixelAt(int x, int y) const;
    size_t QueuedEvents() const { return events.size(); }

    bool open_succeeds = true;
    bool create_succeeds = true;
    std::string title;
    std::vector<std::string> titles;
    int window_x = 0;
    int window_y = 0;
    int window_width = 0;
    int window_height = 0;
    std::vector<uint8_t> window_pixels; // window_width x window_height, 3 bytes a pixel, blue first
    int blit_count = 0;
    int icon_width = 0;
    int icon_height = 0;
    std::string icon_file; // the BMP the icon came from; empty for a drawn icon
    bool shown = false;
    bool minimized = false;
    bool closed = false;
    bool foreground = true;
    int modifiers = 0;
    int cursor_x = 0;
    int cursor_y = 0;
    int screen_width = 1024;
    int screen_height = 768;
    float dpi = 96.0F;
    uint32_t clock = 0;
    int wait_calls = 0;
    int endless_waits = 0;
    static constexpr uint32_t kEndlessWaitStep = 1000;
    std::string clipboard; // may hold zeros; reading stops at the first
    bool clipboard_has_text = true;
    std::vector<MessageBox> message_boxes;
    bool message_box_succeeds = true; // false: as a desktop without a way to show SDL's box
    std::vector<std::string> opened;
    std::deque<PlatformEvent> events;
};
