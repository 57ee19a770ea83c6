// Process entry: reads the command line, finds the program's data, creates the main window and runs
// the frame loop.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "game/SettingsFile.h"
#include "platform/ScaledPlatform.h"
#include "platform/SdlPlatform.h"
#include "shell/CommandLine.h"
#include "shell/DataFolder.h"
#include "shell/OMainWindow.h"
#include "ui/DataPath.h"
#include "ui/Desktop.h"

namespace {

constexpr int kShowNormal = 1;
constexpr int kUsageErrorCode = 2;
constexpr int kStartFailedCode = 1;
constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;

// Where an installed copy keeps its data, set when the build is configured (cmake/InstallLayout.cmake):
// the path from the program's folder to the data folder, and the data folder itself.
#ifndef QV_DATA_FROM_PROGRAM
#define QV_DATA_FROM_PROGRAM "../share/quorvane"
#endif
#ifndef QV_DATA_FOLDER
#define QV_DATA_FOLDER ""
#endif

// The data folder to play from, or empty after telling the player what is missing and where.
std::string ChooseDataFolder(const std::string& requested, bool has_display)
{
    std::vector<std::string> looked_in;
    std::string folder;
    if (!requested.empty()) {
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(requested, error);
        folder = error ? requested : absolute.lexically_normal().string();
        looked_in = {folder};
    } else {
        looked_in = DataFolderCandidates(ExecutableFolder(), QV_DATA_FROM_PROGRAM, QV_DATA_FOLDER);
        folder = FirstDataFolder(looked_in);
    }
    const std::vector<std::string> missing = folder.empty() ? RequiredDataParts() : MissingDataFiles(folder);
    if (missing.empty())
        return folder;
    const std::string message = MissingDataMessage(looked_in, folder, missing);
    if (has_display) {
        // The message box also writes the text to standard error.
        SdlPlatform platform;
        SetDesktopPlatform(&platform);
        ReportError("%s", message.c_str());
        SetDesktopPlatform(nullptr);
    } else {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    const CommandLine command = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (command.action) {
    case CommandLine::Action::ShowHelp: std::fputs(HelpText(DefaultSettingsFile()).c_str(), stdout); return 0;
    case CommandLine::Action::ShowVersion: std::fputs(VersionText().c_str(), stdout); return 0;
    case CommandLine::Action::UsageError:
        std::fprintf(stderr, "quorvane: %s\nTry 'quorvane --help' for more information.\n", command.error.c_str());
        return kUsageErrorCode;
    case CommandLine::Action::Play: break;
    }
    std::string reason;
    const bool has_display = SdlPlatform::HasDisplay(reason);
    // Missing data are reported before a missing display: that is the fault to fix first.
    const std::string data_folder = ChooseDataFolder(command.data_folder, has_display);
    if (data_folder.empty())
        return kStartFailedCode;
    if (!has_display) {
        std::fprintf(stderr, "Quorvane needs a graphical display (X11 or Wayland): %s.\n", reason.c_str());
        return kStartFailedCode;
    }
    SetDataFolder(data_folder);
    SdlPlatform real_platform;
    // The zoom is fixed for the run: the command line's, else the settings file's choice, measured
    // against the desktop the window opens on.
    int screen_width = 0;
    int screen_height = 0;
    real_platform.GetScreenSize(screen_width, screen_height);
    const int asked = command.scale >= 0 ? command.scale : ReadWindowScaleSetting(DefaultSettingsFile());
    ScaledPlatform platform(real_platform, ChooseScale(asked, screen_width, screen_height, real_platform.DisplayDpi(),
                                                       kWindowWidth, kWindowHeight));
    SetDesktopPlatform(&platform);
    OMainWindow window(platform);
    main_window = &window;
    window.background_colour = 0;
    window.no_caption = true;
    window.fixed_size = true;
    // Measuring aid for scripts/measure.sh and the start-up bench: QUORVANE_TICK_LOG=<file> records the
    // first frame and every tick's time. Opened before Create, which shows the intro.
    std::FILE* tick_log = nullptr;
    if (const char* path = std::getenv("QUORVANE_TICK_LOG"); path && *path) {
        tick_log = std::fopen(path, "w");
        window.LogTicksTo(tick_log);
    }
    // A failed start has told the player why; its code is the program's.
    if (!window.Create("Quorvane", "OMainWindow", kWindowWidth, kWindowHeight, kShowNormal)) {
        if (tick_log)
            std::fclose(tick_log);
        main_window = nullptr;
        SetDesktopPlatform(nullptr);
        return window.exit_code;
    }
    window.SetTickInterval(10);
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
