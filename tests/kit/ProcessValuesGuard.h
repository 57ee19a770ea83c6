// Saves every process-wide value of the program when made and puts it back when it goes, so a test
// or bench that changes the selection, timing, screen slots, libraries or data folder leaves the next
// one the values it found.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "control/KeyBindings.h"
#include "data/OConfig.h"
#include "rules/Catalogue.h"
#include "sound/OSound.h"
#include "ui/ClipLibraries.h"
#include "ui/TextStyle.h"

class OEngine;
class AMyGame;
class OMainWindow;

class ProcessValuesGuard {
public:
    // Copies the values; the clip libraries and the interface sounds are taken away (the test starts
    // without them and loads its own), and come back when the guard goes.
    ProcessValuesGuard();
    // Frees what the test loaded, closes an audio device the test opened, and restores every value.
    ~ProcessValuesGuard();
    ProcessValuesGuard(const ProcessValuesGuard&) = delete;
    ProcessValuesGuard& operator=(const ProcessValuesGuard&) = delete;

private:
    // rules/Catalogue.h: the selection, the parameter tables and the timing.
    GameKind kind;
    GridKind grid;
    Difficulty difficulty;
    ParameterTable fft_start_saved;
    ParameterTable fft_delta_saved;
    ParameterTable elems_by_level_saved;
    ParameterTable points_by_elem_saved;
    int pictris_color_saved;
    int figure_fall_time_saved;
    int step_time_saved;
    int demo_step_time_saved;
    int vanish_time_saved;
    int collapse_time_saved;
    int glide_step_x_saved;
    int glide_step_y_saved;
    OConfig main_config_saved;

    // ui/: the clip libraries, the screen slots, the text style and the data folder.
    std::vector<std::unique_ptr<OClip>> background_clips_saved;
    std::vector<std::unique_ptr<OClipButton>> button_clips_saved;
    OEngine* active_screen_saved;
    OEngine* intro_screen_saved;
    OEngine* help_panel_saved;
    OEngine* game_over_panel_saved;
    OEngine* options_panel_saved;
    OEngine* top_ten_panel_saved;
    OEngine* exit_dialog_saved;
    OEngine* restart_dialog_saved;
    OEngine* clear_scores_dialog_saved;
    OEngine* about_panel_saved;
    OEngine* controls_panel_saved;
    TextStyle text_style_saved;
    std::string data_folder_saved;

    // sound/OSound.h: the interface player's sounds and switch.
    std::map<int, OSound::WavInfoStruct> interface_sounds_saved;
    bool interface_enabled_saved;
    bool interface_device_was_open;

    // control/KeyBindings.h: the player's keys.
    KeyBindings key_bindings_saved;

    // game/ and shell/: the game screen's slot and flags, the main window.
    AMyGame* game_screen_saved;
    OMainWindow* main_window_saved;
};
