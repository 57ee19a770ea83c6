// The program's one top-level window: creation, the fixed-interval frame loop and the turning of platform
// events into calls on the virtual handlers below, which OMainWindow overrides.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Platform.h"
#include "ui/OWindowHost.h"

class OWindow : public OWindowHost {
public:
    // The window runs on `platform`, which must outlive it.
    explicit OWindow(Platform& platform);
    OWindow(const OWindow&) = delete;
    OWindow& operator=(const OWindow&) = delete;

    // Virtual operations, in slot order; all do nothing by default.
    ~OWindow() override;
    // The window exists; build what the program shows. False makes Create fail.
    virtual bool OnCreate();
    // The frame loop has ended, or OnCreate failed.
    virtual void OnDestroy();
    // One tick of the frame loop; elapsed in milliseconds since the previous tick.
    virtual void OnTick(int elapsed);
    // The window must be redrawn.
    virtual void OnPaint();
    // Pointer events in client coordinates.
    virtual void OnMouseMove(int x, int y);
    virtual void OnLButtonDown(int x, int y);
    virtual void OnRButtonDown(int x, int y);
    virtual void OnLButtonUp(int x, int y);
    virtual void OnRButtonUp(int x, int y);
    // Windows virtual-key numbers; modifiers 1 Shift, 2 Ctrl, 4 Alt, read when the event is handled.
    virtual void OnKeyDown(int key, int modifiers);
    virtual void OnKeyUp(int key, int modifiers);
    // The typed character as a signed 8-bit value.
    virtual void OnChar(int character, int modifiers);
    // The client size changed.
    virtual void OnSize();
    // A menu command; nothing registers one, so it never fires.
    virtual void OnCommand(int command);
    // A gamepad in use was unplugged.
    virtual void OnGamepadLost();
    // True while a panel or the intro has the input rather than play: a gamepad's face buttons then
    // answer (A as Enter, B as Escape) instead of turning and dropping. False by default.
    virtual bool InMenu() const;
    // False while no tick can change anything until an event comes (the window is hidden, or what it
    // shows stands still): the frame loop then sleeps until an event instead of ticking. True by default.
    virtual bool NeedsTicks() const;

    // Makes the window (hidden) and calls OnCreate. A zero width or height gives the default size.
    // False after a message box when the window cannot be made, or after OnDestroy when OnCreate failed.
    bool Create(const std::string& window_title, const std::string& class_name, int window_width, int window_height,
                int window_show_command);
    void SetTickInterval(int milliseconds) { tick_interval = milliseconds; }
    int GetTickInterval() const override { return tick_interval; }
    // Shows the window by show_command and paints it at once.
    void Show();
    // The frame loop: runs until the window is closed, then calls OnDestroy. Returns the quit code, 0.
    int Run();

    // OWindowHost.
    void Close() override;
    void MoveTo(int new_x, int new_y, int new_width, int new_height) override;
    void GetWindowPos(int& window_x, int& window_y) const override
    {
        window_x = x;
        window_y = y;
    }
    void GetCursorPos(int& cursor_x, int& cursor_y) const override;
    void MinimizeOrRestore(bool restore) override;
    std::string GetClipboardText(int maximum) const override;
    void BlitToWindow(const OBitmap* bitmap, int dest_x, int dest_y, const Rect* source = nullptr) override;

    // The platform the window runs on, for the shell's free functions.
    Platform& GetPlatform() const { return platform_; }

    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    std::string title; // at most 1023 characters
    int background_colour = 0xFFFFFF;
    bool no_caption = false;
    bool fixed_size = false;
    int tick_interval = 100;
    uint32_t last_tick_time = 0;
    int show_command = 0;
    bool in_paint = false;

private:
    // Hands one event to its handler.
    void Dispatch(const PlatformEvent& event);
    // The key a gamepad face button stands for now (0: none); its release is the key its press was.
    int PadFaceKey(int code, bool down);

protected:
    Platform& platform() const { return platform_; }

private:
    Platform& platform_;
    bool created_ = false; // the window handle exists
    bool closed_ = false;  // Close was called or the platform asked to quit
    int pad_keys_[4] = {}; // the key each face button (A, B, X, Y) went down as
};
