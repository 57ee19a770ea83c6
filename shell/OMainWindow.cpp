// Routing of the main window's events to the active screen.
#include "shell/OMainWindow.h"

#include <chrono>

#include "shell/ScreenSlots.h"
#include "ui/OEngine.h"

OMainWindow* main_window = nullptr;

namespace {
constexpr int kMinimizeKey = 114; // F3
}

// FIXME: start-up builds no screens yet; the program runs with whatever the entry point opens.
bool OMainWindow::OnCreate()
{
    return true;
}

void OMainWindow::OnDestroy() {}

void OMainWindow::OnTick(int elapsed)
{
    if (tick_log_) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::fprintf(tick_log_, "%lld\n",
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    }
    if (active_screen)
        active_screen->Tick(elapsed);
}

void OMainWindow::OnPaint()
{
    if (!active_screen)
        return;
    active_screen->RedrawUnderlying();
    active_screen->RedrawAll();
}

void OMainWindow::OnMouseMove(int x, int y)
{
    if (active_screen)
        active_screen->MouseMove(x, y);
}

void OMainWindow::OnLButtonDown(int x, int y)
{
    if (active_screen)
        active_screen->MouseDown(x, y);
}

void OMainWindow::OnLButtonUp(int x, int y)
{
    if (active_screen)
        active_screen->MouseUp(x, y);
}

void OMainWindow::OnKeyDown(int key, int modifiers)
{
    if (key == kMinimizeKey)
        MinimizeOrRestore(false);
    if (active_screen)
        active_screen->KeyDown(key, modifiers);
}

void OMainWindow::OnChar(int character, int modifiers)
{
    if (active_screen)
        active_screen->CharTyped(character, modifiers);
}
