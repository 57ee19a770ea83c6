// The platform on SDL2: a borderless window drawn through its software surface, SDL events mapped to
// Windows virtual-key numbers and 8-bit characters (gamepads too), SDL's clock, clipboard, message
// boxes and URL opener.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/X11Connection.h"

struct SDL_Window;
union SDL_Event;
struct _SDL_GameController;

class SdlPlatform final : public Platform {
public:
    SdlPlatform() = default;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;
    ~SdlPlatform() override;

    // False when no display can be reached (no DISPLAY or WAYLAND_DISPLAY, or SDL fell back to its
    // offscreen or dummy driver); `reason` then says why in a sentence for the user. When true, the
    // connection stays open for OpenWindowSystem.
    static bool HasDisplay(std::string& reason);

    bool OpenWindowSystem() override;
    bool CreateWindow(const std::string& title, int width, int height, int background_colour) override;
    void SetWindowIcon(const uint8_t* rgb, int width, int height) override;
    bool SetWindowIconFromFile(const std::string& path) override;
    void ShowWindow() override;
    void GetClientSize(int& width, int& height) const override;
    void MoveWindow(int x, int y, int width, int height) override;
    void MinimizeOrRestore(bool restore) override;
    void CloseWindow() override;
    void SetWindowTitle(const std::string& title) override;
    std::string WindowTitle() const override;

    void GetCursorPos(int& x, int& y) const override;
    void GetScreenSize(int& width, int& height) const override;
    float DisplayDpi() const override;
    bool IsForeground() const override;
    bool IsWindowShown() const override;
    int Modifiers() const override;
    uint32_t Milliseconds() const override;

    std::string GetClipboardText(int maximum) const override;
    // Puts UTF-8 text on the clipboard; false when the window system refuses.
    bool SetClipboardText(const std::string& text);
    bool ShowMessageBox(const std::string& caption, const std::string& text) override;
    void ShellOpen(const std::string& address) override;

    void BlitToWindow(const uint8_t* pixels, int stride, int width, int height, int dest_x, int dest_y, int source_x,
                      int source_y, int source_width, int source_height) override;

    bool PollEvent(PlatformEvent& event) override;
    bool WaitEvent(PlatformEvent& event, int timeout_ms) override;
    void PostEvent(const PlatformEvent& event) override { pending_.push_back(event); }

    // How many gamepads are open.
    int GamepadCount() const { return static_cast<int>(pads_.size()); }

private:
    // Turns one SDL event into zero or more platform events on `pending`.
    void Translate(const SDL_Event& sdl_event);
    void TranslateGamepad(const SDL_Event& sdl_event);
    // A gamepad's key goes down or up; a direction held down repeats as a keyboard key does.
    void PadKey(int key, bool down);
    // Queues the held direction's repeat when it is due.
    void RepeatPadKey();
    bool TakePending(PlatformEvent& event);

    bool video_started_ = false;
    SDL_Window* window_ = nullptr;
    X11Connection x11_{nullptr};
    uint32_t last_look_ = 0; // when SDL last read the window system, in Milliseconds()
    std::deque<PlatformEvent> pending_;
    bool pads_started_ = false;
    std::vector<_SDL_GameController*> pads_;
    int stick_x_ = 0; // the left stick's direction: -1, 0 or 1 on each axis
    int stick_y_ = 0;
    int repeating_key_ = 0; // the gamepad direction held down last, 0 for none
    uint32_t next_repeat_ = 0;
};

// Windows virtual-key number of an SDL keycode (SDL_Keycode), or 0 for a key the program does not know.
// Every key press and release passes through it.
int VirtualKey(int32_t key);
