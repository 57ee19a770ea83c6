// A panel or dialog for a screen slot that only counts its openings and answers the options it is
// given; the test closes it with a result.
#pragma once

#include "game/OptionsChoice.h"
#include "rules/Catalogue.h"
#include "ui/OEngine.h"
#include "ui/ScreenSlots.h"

class StubPanel : public OEngine, public OptionsChoice {
public:
    StubPanel() : OEngine(nullptr, 257, 0, 288, 584) {}
    void Open(OEngine** slot) override
    {
        ++opened;
        OEngine::Open(slot);
    }
    int ChosenLevel() const override { return chosen_level; }
    bool ChosenSound() const override { return chosen_sound; }
    bool ChosenAutosave() const override { return chosen_autosave; }
    int ChosenSpeed() const override { return chosen_speed; }
    bool ChosenLandingShadow() const override { return chosen_landing_shadow; }

    int opened = 0;
    int chosen_level = 0;
    bool chosen_sound = true;
    bool chosen_autosave = true;
    int chosen_speed = kDefaultGameSpeed;
    bool chosen_landing_shadow = true;
};

// A stub in each slot the game screen opens: the panels and the two questions.
struct StubPanels {
    StubPanel help, game_over, options, top_ten, exit_confirm, restart_confirm;

    // Puts them into the screen slots; a process-values guard puts the old ones back.
    void FillSlots()
    {
        help_panel = &help;
        game_over_panel = &game_over;
        options_panel = &options;
        top_ten_panel = &top_ten;
        exit_dialog = &exit_confirm;
        restart_dialog = &restart_confirm;
    }
};
