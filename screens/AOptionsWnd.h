// The options panel: difficulty, the speed of drops and effects, landing shadow, sound and autosave, and
// the way to the controls panel (which keeps or forgets its keys itself). On OK the game screen reads the
// chosen values; a change of difficulty is confirmed first, since it needs a new game.
#pragma once

#include <array>
#include <memory>

#include "game/OptionsChoice.h"
#include "ui/AFramedWnd.h"
#include "ui/AProgressBar.h"

class AClipText;
class OClipButton;
class OClipCheckBox;

class AOptionsWnd : public AFramedWnd, public OptionsChoice {
public:
    AOptionsWnd(OWindowHost* owner, int x, int y, int width, int height);
    ~AOptionsWnd() override;

    // Every element of the panel, then the frame; the speed bar starts at 3.
    bool Build() override;
    // Loads the controls from the game screen's options.
    void Open(OEngine** slot) override;
    // After the frame's handling: a speed segment sets the speed, a difficulty box the difficulty; a
    // release on the Landing shadow, Sound or Autosave caption flips its box.
    OClipControl* MouseUp(int x, int y) override;
    // OK, Cancel, the difficulty signs, which select their difficulty, and Controls.
    void ButtonClicked(OClipControl* button) override;
    // Closes with result 0, or first asks the restart question when the difficulty changed.
    void OnOk() override;
    // Closes with result 1: nothing changes.
    void OnCancel() override;
    // The restart question: confirmed closes with result 0; declined brings the old difficulty back.
    void ChildClosed(OEngine* child, int result) override;

    // OptionsChoice.
    int ChosenLevel() const override { return chosen_level; }
    bool ChosenSound() const override;
    bool ChosenAutosave() const override;
    bool ChosenLandingShadow() const override;
    int ChosenSpeed() const override { return speed_bar != nullptr ? speed_bar->value : 0; }

    // Checks box `level` and unchecks the others; a level outside 0..2 leaves them as they are.
    void ShowLevel(int level);
    // Writes the speed bar's value beside it, "N of 6".
    void ShowSpeedValue();

    int chosen_level = 0;  // difficulty picked in the panel
    int opening_level = 0; // the game screen's difficulty when the panel opened

    std::array<OClipButton*, 3> level_signs{}; // buttons: a click selects the difficulty
    std::array<OClipCheckBox*, 3> level_boxes{};
    OClipCheckBox* sound_box = nullptr;
    OClipCheckBox* autosave_box = nullptr;
    OClipCheckBox* landing_shadow_box = nullptr;
    OClipButton* controls_button = nullptr; // opens the controls panel over this one
    std::unique_ptr<AProgressBar> speed_bar;
    OClip* upper_rule = nullptr;
    OClip* lower_rule = nullptr;
    OClip* speed_caption = nullptr;
    OClip* sound_caption = nullptr;
    OClip* autosave_caption = nullptr;
    OClip* landing_shadow_caption = nullptr;
    AClipText* speed_value = nullptr;

private:
    // A box whose centre is level with the centre of the caption at caption_y, caption_height tall.
    OClipCheckBox* NewBox(double x, double caption_y, int caption_height);
    // The caption's box when (x, y) in panel coordinates is on a box's caption; else null.
    OClipCheckBox* BoxOfCaptionAt(int x, int y) const;
    // Makes the box's click on the panel: a difficulty box selects its level, the others flip.
    void ClickBox(OClipCheckBox* box);
};
