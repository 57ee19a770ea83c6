// Saving and restoring the process-wide values, one line per value.
#include "kit/ProcessValuesGuard.h"

#include <utility>

#include "game/AGameWnd.h"
#include "game/AMyGame.h"
#include "shell/OMainWindow.h"
#include "ui/DataPath.h"
#include "ui/ScreenSlots.h"

// Members are initialised in declaration order, which this list follows; std::exchange moves the
// clip libraries and interface sounds out and leaves them empty, and interface_device_was_open
// records whether the device is open when the guard is made.
ProcessValuesGuard::ProcessValuesGuard()
    : kind(current_kind), grid(current_grid), difficulty(current_difficulty), fft_start_saved(fft_start),
      fft_delta_saved(fft_delta), elems_by_level_saved(elems_by_level), points_by_elem_saved(points_by_elem),
      pictris_color_saved(pictris_color), figure_fall_time_saved(figure_fall_time), step_time_saved(step_time),
      demo_step_time_saved(demo_step_time), vanish_time_saved(vanish_time), collapse_time_saved(collapse_time),
      glide_step_x_saved(glide_step_x), glide_step_y_saved(glide_step_y), main_config_saved(main_config),
      background_clips_saved(std::exchange(background_clips, {})), button_clips_saved(std::exchange(button_clips, {})),
      active_screen_saved(active_screen), intro_screen_saved(intro_screen), help_panel_saved(help_panel),
      game_over_panel_saved(game_over_panel), options_panel_saved(options_panel), top_ten_panel_saved(top_ten_panel),
      exit_dialog_saved(exit_dialog), restart_dialog_saved(restart_dialog),
      clear_scores_dialog_saved(clear_scores_dialog), about_panel_saved(about_panel),
      controls_panel_saved(controls_panel), text_style_saved(current_text_style), data_folder_saved(DataFolder()),
      interface_sounds_saved(std::exchange(interface_sound.sounds, {})),
      interface_enabled_saved(interface_sound.enabled), interface_device_was_open(interface_sound.device_open != 0),
      key_bindings_saved(key_bindings), game_screen_saved(game_screen), main_window_saved(main_window)
{}

ProcessValuesGuard::~ProcessValuesGuard()
{
    // Plain values and screen slot pointers are copied back; the guard deletes none of the panels
    // or screens they point to.
    current_kind = kind;
    key_bindings = key_bindings_saved;
    current_grid = grid;
    current_difficulty = difficulty;
    fft_start = fft_start_saved;
    fft_delta = fft_delta_saved;
    elems_by_level = elems_by_level_saved;
    points_by_elem = points_by_elem_saved;
    pictris_color = pictris_color_saved;
    figure_fall_time = figure_fall_time_saved;
    step_time = step_time_saved;
    demo_step_time = demo_step_time_saved;
    vanish_time = vanish_time_saved;
    collapse_time = collapse_time_saved;
    glide_step_x = glide_step_x_saved;
    glide_step_y = glide_step_y_saved;
    // Moved rather than copied, since the guard is ending.
    main_config = std::move(main_config_saved);

    // Runs before the saved libraries are moved back, so it frees what the test loaded and not the
    // libraries that were there before.
    FreeClipLibraries();
    background_clips = std::move(background_clips_saved);
    button_clips = std::move(button_clips_saved);
    active_screen = active_screen_saved;
    intro_screen = intro_screen_saved;
    help_panel = help_panel_saved;
    game_over_panel = game_over_panel_saved;
    options_panel = options_panel_saved;
    top_ten_panel = top_ten_panel_saved;
    exit_dialog = exit_dialog_saved;
    restart_dialog = restart_dialog_saved;
    clear_scores_dialog = clear_scores_dialog_saved;
    about_panel = about_panel_saved;
    controls_panel = controls_panel_saved;
    current_text_style = text_style_saved;
    SetDataFolder(data_folder_saved);

    // The test's buffers belong to the device it opened: they go before the device does.
    interface_sound.sounds.clear();
    // A device the test opened is closed; one that was already open when the guard was made stays
    // open.
    if (!interface_device_was_open)
        interface_sound.SetDeviceOpen(false);
    // The saved sounds return only after the test's buffers and any device it opened are gone.
    interface_sound.sounds = std::move(interface_sounds_saved);
    interface_sound.enabled = interface_enabled_saved;

    // Restored last, so the game screen and main window slots point where they did before the
    // test.
    game_screen = game_screen_saved;
    main_window = main_window_saved;
}
