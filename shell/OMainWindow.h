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
    // F3 minimises the window; the key still goes on to the screen.
    void OnKeyDown(int key, int modifiers) override;
    void OnChar(int character, int modifiers) override;

    // Measuring aid: when set, each tick appends a line: its time in microseconds of a steady clock and
    // a letter for the screen that ticks.
    void LogTicksTo(std::FILE* file) { tick_log_ = file; }

private:
    std::FILE* tick_log_ = nullptr;
};

// The one main window of the process; set by the entry point for the life of the process.
extern OMainWindow* main_window;
