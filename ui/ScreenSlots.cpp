// Storage of the screen slots.
#include "ui/ScreenSlots.h"

// Starts null, so code reading it before any screen becomes active must handle the empty case.
OEngine* active_screen = nullptr;
// These start-up slots also begin null and point to nothing until the shell stores each screen.
OEngine* intro_screen = nullptr;
OEngine* help_panel = nullptr;
OEngine* game_over_panel = nullptr;
OEngine* options_panel = nullptr;
OEngine* top_ten_panel = nullptr;
OEngine* exit_dialog = nullptr;
OEngine* restart_dialog = nullptr;
OEngine* clear_scores_dialog = nullptr;
OEngine* about_panel = nullptr;
OEngine* controls_panel = nullptr;
