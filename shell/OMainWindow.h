// The program's main window: hands ticks, input and repaints to the screen in active_screen.
#pragma once

#include <cstdio>

#include "shell/OWindow.h"

class OMainWindow : public OWindow {
public:
    explicit OMainWindow(Platform& platform) : OWindow(platform) {}

    bool OnCreate() override;
    void OnDestroy() override;
    void OnTick(int elapsed) override;
    void OnPaint() override;
    void OnMouseMove(int x, int y) override;
    void OnLButtonDown(int x, int y) override;
    void OnLButtonUp(int x, int y) override;
    // F3 minimises the window; the key still goes on to the screen. Both note the key in HeldKeys first.
    void OnKeyDown(int key, int modifiers) override;
    void OnKeyUp(int key, int modifiers) override;
    void OnChar(int character, int modifiers) override;
    // Ticks are needed only while the window is on the screen and the active screen is not still.
    bool NeedsTicks() const override;
    // A gamepad that goes away in the middle of play pauses it.
    void OnGamepadLost() override;
    bool InMenu() const override;

    // Measuring aid: when set, each tick appends a line: its time in microseconds of a steady clock and
    // a letter for the screen that ticks; the first paint of the window appends one with the letter f.
    void LogTicksTo(std::FILE* file) { tick_log_ = file; }

    // What the program ends with when OnCreate failed: 255 for a missing picture file, 1 for game
    // data that cannot be loaded; 0 otherwise.
    int exit_code = 0;

private:
    // Ends a failed start with the program's exit code; false, for OnCreate to return.
    bool StartFailed(int code);

    // Writes a line of the tick log: the time now and the letter.
    void LogLine(char letter);

    std::FILE* tick_log_ = nullptr;
    bool first_paint_logged_ = false;
    // OnCreate built every screen: the settings are the player's and OnDestroy saves them.
    bool started_ = false;
};

// The one main window of the process; set by the entry point for the life of the process.
extern OMainWindow* main_window;
