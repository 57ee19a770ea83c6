// Process entry: creates the main window and runs the frame loop.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/SdlPlatform.h"
#include "shell/OMainWindow.h"
#include "shell/ScreenSlots.h"
#include "ui/Desktop.h"
#include "ui/OBitmap.h"
#include "ui/TextStyle.h"

namespace {

constexpr int kShowNormal = 1;
constexpr int kEscapeKey = 27;

// FIXME: stands in for the screens until start-up builds them: a still test pattern, Escape closes.
class PatternWindow final : public OMainWindow {
public:
    using OMainWindow::OMainWindow;

    bool OnCreate() override
    {
        if (!OMainWindow::OnCreate() || !pattern_.Create(width, height, 0))
            return false;
        constexpr int kColours[6] = {0xD03030, 0xE09020, 0xE0D030, 0x40B040, 0x3080E0, 0x9050C0};
        for (int i = 0; i < 6; ++i) {
            pattern_.fill_colour = kColours[i];
            const int left = 100 + i * 100;
            pattern_.Fill(Rect{left, 200, left + 96, 296});
            pattern_.fill_colour = kColours[i] | 0x404040;
            pattern_.Fill(Rect{left, 200, left + 96, 206});
        }
        for (int i = 0; i < 32; ++i) {
            pattern_.fill_colour = (i * 8) * 0x010101;
            pattern_.Fill(Rect{i * 25, 560, i * 25 + 25, 600});
        }
        current_text_style.colour = 0xFFFFFF;
        current_text_style.back_colour = 0;
        current_text_style.size = 28;
        current_text_style.style = TextStyle::Bold;
        pattern_.DrawText("Quorvane", 100, 80);
        current_text_style.size = 12;
        current_text_style.style = 0;
        pattern_.DrawText("Test pattern. Escape closes the window.", 100, 340);
        current_text_style = TextStyle{};
        return true;
    }

    void OnPaint() override
    {
        OMainWindow::OnPaint();
        if (!active_screen)
            BlitToWindow(&pattern_, 0, 0);
    }

    void OnKeyDown(int key, int modifiers) override
    {
        OMainWindow::OnKeyDown(key, modifiers);
        if (key == kEscapeKey && !active_screen)
            Close();
    }

private:
    OBitmap pattern_;
};

} // namespace

int main()
{
    std::string reason;
    if (!SdlPlatform::HasDisplay(reason)) {
        std::fprintf(stderr, "Quorvane needs a graphical display (X11 or Wayland): %s.\n", reason.c_str());
        return 1;
    }
    SdlPlatform platform;
    PatternWindow window(platform);
    main_window = &window;
    SetDesktopPlatform(&platform);
    window.background_colour = 0;
    window.no_caption = true;
    window.fixed_size = true;
    if (!window.Create("Quorvane", "OMainWindow", 800, 600, kShowNormal))
        return 0;
    window.SetTickInterval(10);
    // Measuring aid for scripts/measure-idle.sh: QUORVANE_TICK_LOG=<file> records every tick's time.
    std::FILE* tick_log = nullptr;
    if (const char* path = std::getenv("QUORVANE_TICK_LOG"); path && *path) {
        tick_log = std::fopen(path, "w");
        window.LogTicksTo(tick_log);
    }
    window.Show();
    const int code = window.Run();
    if (tick_log)
        std::fclose(tick_log);
    SetDesktopPlatform(nullptr);
    main_window = nullptr;
    return code;
}
