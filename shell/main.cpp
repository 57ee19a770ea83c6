// Process entry: finds the program's data, creates the main window and runs the frame loop.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/SdlPlatform.h"
#include "shell/OMainWindow.h"
#include "ui/DataPath.h"
#include "ui/Desktop.h"

namespace {

constexpr int kShowNormal = 1;

// The data sit next to the program; an installed copy keeps them in the prefix's share folder.
std::string FindDataFolder()
{
    namespace fs = std::filesystem;
    const std::string beside = ExecutableFolder();
    if (beside.empty())
        return {};
    std::error_code error;
    if (fs::is_directory(fs::path(beside) / "clp", error))
        return beside;
    const fs::path installed = fs::path(beside).parent_path() / "share" / "quorvane";
    if (fs::is_directory(installed / "clp", error))
        return installed.string();
    return beside;
}

} // namespace

int main()
{
    std::string reason;
    if (!SdlPlatform::HasDisplay(reason)) {
        std::fprintf(stderr, "Quorvane needs a graphical display (X11 or Wayland): %s.\n", reason.c_str());
        return 1;
    }
    SetDataFolder(FindDataFolder());
    SdlPlatform platform;
    SetDesktopPlatform(&platform);
    OMainWindow window(platform);
    main_window = &window;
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
    // A window closed from outside and SIGINT or SIGTERM (which SDL turns into a quit request) all end
    // the loop, so OnDestroy saves the settings on every way out.
    const int code = window.Run();
    if (tick_log)
        std::fclose(tick_log);
    main_window = nullptr;
    SetDesktopPlatform(nullptr);
    return code;
}
