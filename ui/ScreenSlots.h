// The process-wide screen slots: the active screen and every screen built at start-up.
#pragma once

class OEngine;

// The screen that owns input and time; screens make themselves active by opening into it.
extern OEngine* active_screen;

// The screens built once at start-up (the shell creates and deletes them; empty before and after).
// The game screen's own slot, game_screen, is declared with its class in game/AMyGame.h.
extern OEngine* intro_screen;
extern OEngine* help_panel;
extern OEngine* game_over_panel;
extern OEngine* options_panel;
extern OEngine* top_ten_panel;
extern OEngine* exit_dialog;
extern OEngine* restart_dialog;
extern OEngine* clear_scores_dialog;
extern OEngine* about_panel;
extern OEngine* controls_panel;
