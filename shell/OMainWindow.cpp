// Routing of the main window's events to the active screen.
#include "shell/OMainWindow.h"

#include <chrono>
#include <string>

#include "game/AMyGame.h"
#include "platform/KeyCodes.h"
#include "screens/AAboutWnd.h"
#include "screens/AClearTop10Wnd.h"
#include "screens/AControlsWnd.h"
#include "screens/AExitWnd.h"
#include "screens/AGameOverWnd.h"
#include "screens/AHelpWnd.h"
#include "screens/AIntroWnd.h"
#include "screens/AOptionsWnd.h"
#include "screens/ARestartWnd.h"
#include "screens/ATop10Wnd.h"
#include "sound/OSound.h"
#include "sound/SoundIds.h"
#include "ui/ClipLibraries.h"
#include "ui/DataPath.h"
#include "ui/Desktop.h"
#include "ui/HeldKeys.h"
#include "ui/OEngine.h"
#include "ui/ScreenSlots.h"

OMainWindow* main_window = nullptr;

namespace {

constexpr int kMissingClipExitCode = 255;
constexpr int kBadGameDataExitCode = 1;

constexpr int kIntroSize = 400;
constexpr int kIntroColour = 0xC8C8C8;
constexpr int kPanelColour = 0xCECCCE;
// The tall panels cover the middle of the game screen; the dialogs sit near its centre.
constexpr int kPanelX = 257, kPanelY = 0, kPanelWidth = 288, kPanelHeight = 584;
constexpr int kDialogX = 259, kDialogY = 127, kDialogWidth = 285, kDialogHeight = 173;

// Builds a panel or dialog, colours it and hands it to its slot.
template <typename Panel>
void MakePanel(OEngine*& slot, OWindowHost* owner, int x, int y, int width, int height)
{
    auto* panel = new Panel(owner, x, y, width, height);
    panel->Build();
    panel->background_colour = kPanelColour;
    slot = panel;
}

template <typename Screen>
void DeleteScreen(Screen*& slot)
{
    delete slot;
    slot = nullptr;
}

} // namespace

bool OMainWindow::StartFailed(int code)
{
    exit_code = code;
    return false;
}

bool OMainWindow::OnCreate()
{
    exit_code = 0;
    started_ = false;
    game_screen = new AMyGame(this);
    auto* intro = new AIntroWnd(this, 0, 0, kIntroSize, kIntroSize);
    intro_screen = intro;
    if (intro->failed)
        return StartFailed(kMissingClipExitCode);
    intro_screen->background_colour = kIntroColour;
    int desktop_width = 0;
    int desktop_height = 0;
    GetScreenSize(desktop_width, desktop_height);
    MoveTo((desktop_width - kIntroSize) / 2, (desktop_height - kIntroSize) / 2, kIntroSize, kIntroSize);
    active_screen = nullptr;
    intro_screen->redraw_mode = 1;
    intro_screen->Open(&active_screen);
    // The player sees the intro while the rest loads, not an empty wait.
    Show();
    // Sound comes after the first frame: opening the device starts SDL's audio. Missing sounds, or no
    // audio device at all, are silent, not fatal.
    interface_sound.SetDeviceOpen(true);
    for (int id = 0; id < kInterfaceSoundCount; ++id)
        interface_sound.Load(id, DataPath("wav/i" + std::to_string(id) + ".wav").c_str());

    std::string missing;
    if (!LoadBackgroundClips(missing) || !LoadButtonClips(missing)) {
        ReportError("Error: file %s not found!", missing.c_str());
        return StartFailed(kMissingClipExitCode);
    }

    game_screen->background_colour = 0;
    game_screen->redraw_mode = 3;
    MakePanel<AHelpWnd>(help_panel, this, kPanelX, kPanelY, kPanelWidth, kPanelHeight);
    game_screen->LoadResources();
    if (game_screen->start_failure == StartFailure::None)
        game_screen->Build();
    switch (game_screen->start_failure) {
    case StartFailure::None: break;
    case StartFailure::MissingFile: return StartFailed(kMissingClipExitCode);
    case StartFailure::BadGameData: return StartFailed(kBadGameDataExitCode);
    }
    MakePanel<AGameOverWnd>(game_over_panel, this, kPanelX, kPanelY, kPanelWidth, kPanelHeight);
    MakePanel<AOptionsWnd>(options_panel, this, kPanelX, kPanelY, kPanelWidth, kPanelHeight);
    MakePanel<ATop10Wnd>(top_ten_panel, this, kPanelX, kPanelY, kPanelWidth, kPanelHeight);
    MakePanel<AExitWnd>(exit_dialog, this, kDialogX, kDialogY, kDialogWidth, kDialogHeight);
    MakePanel<ARestartWnd>(restart_dialog, this, kDialogX, kDialogY, kDialogWidth, kDialogHeight);
    MakePanel<AClearTop10Wnd>(clear_scores_dialog, this, kDialogX, kDialogY, kDialogWidth, kDialogHeight);
    MakePanel<AAboutWnd>(about_panel, this, kPanelX, kPanelY, kPanelWidth, kPanelHeight);
    MakePanel<AControlsWnd>(controls_panel, this, kPanelX, kPanelY, kPanelWidth, kPanelHeight);
    started_ = true;
    return true;
}

void OMainWindow::OnDestroy()
{
    // The saved game must be the one the demo interrupted, not the demo's. A screen that never started
    // holds no settings of the player's: saving them would overwrite the file with defaults.
    if (game_screen && started_) {
        if (game_screen->demo)
            game_screen->StopDemo();
        game_screen->SaveSettings();
    }
    active_screen = nullptr;
    DeleteScreen(intro_screen);
    DeleteScreen(game_screen);
    DeleteScreen(game_over_panel);
    DeleteScreen(help_panel);
    DeleteScreen(exit_dialog);
    DeleteScreen(restart_dialog);
    DeleteScreen(clear_scores_dialog);
    DeleteScreen(top_ten_panel);
    DeleteScreen(options_panel);
    DeleteScreen(about_panel);
    DeleteScreen(controls_panel);
    FreeClipLibraries();
    // The device goes before the platform shuts the audio system down.
    interface_sound.SetDeviceOpen(false);
}

void OMainWindow::LogLine(char letter)
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(tick_log_, "%lld %c\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()), letter);
}

void OMainWindow::OnTick(int elapsed)
{
    // The second field names the screen that ticks: i intro, g game, p a panel over it.
    if (tick_log_)
        LogLine(active_screen == intro_screen ? 'i' : active_screen == game_screen ? 'g' : 'p');
    // The intro goes on the first tick after the game screen took over, never inside its own handlers.
    if (intro_screen && intro_screen != active_screen)
        DeleteScreen(intro_screen);
    if (active_screen)
        active_screen->Tick(elapsed);
}

bool OMainWindow::NeedsTicks() const
{
    if (!platform().IsWindowShown())
        return false;
    return !(active_screen && active_screen->IsStill());
}

void OMainWindow::OnPaint()
{
    if (!active_screen)
        return;
    active_screen->RedrawUnderlying();
    active_screen->RedrawAll();
    if (tick_log_ && !first_paint_logged_) {
        // The first frame is on the screen: the whole of start-up the player waits through.
        LogLine('f');
        first_paint_logged_ = true;
    }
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
    NoteKeyDown(key);
    if (key == key_code::kF3)
        MinimizeOrRestore(false);
    if (active_screen)
        active_screen->KeyDown(key, modifiers);
}

void OMainWindow::OnGamepadLost()
{
    if (active_screen != nullptr && active_screen == game_screen && !game_screen->paused && !game_screen->demo &&
        !game_screen->IsGameOver())
        game_screen->Pause();
}

bool OMainWindow::InMenu() const
{
    return active_screen != game_screen;
}

void OMainWindow::OnKeyUp(int key, int)
{
    NoteKeyUp(key);
}

void OMainWindow::OnChar(int character, int modifiers)
{
    if (active_screen)
        active_screen->CharTyped(character, modifiers);
}
