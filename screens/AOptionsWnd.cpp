// The options panel's boxes, captions and speed bar, and the restart question before a change of
// difficulty.
#include "screens/AOptionsWnd.h"

#include <string>

#include "game/AMyGame.h"
#include "rules/Catalogue.h"
#include "screens/PanelParts.h"
#include "sound/OSound.h"
#include "sound/SoundIds.h"
#include "ui/AClipText.h"
#include "ui/ClipLibraries.h"
#include "ui/OClipButton.h"
#include "ui/OClipCheckBox.h"
#include "ui/ScreenSlots.h"

namespace {

// The title is moved to this y after the frame is built; the upper rule sits 10 below the title's
// bottom.
constexpr int kTitleY = 40;
constexpr double kTitleDepth = -3;
// The row of OK and Cancel. The lower rule ends on this row, and the Controls button sits below
// it.
constexpr int kButtonsY = 470;
constexpr int kButtonInset = 30;
constexpr double kButtonDepth = -4;
constexpr double kRuleDepth = -5;
constexpr double kContentDepth = -1;
// The three difficulty signs are stacked from here down, each kSignGap below the bottom of the one
// above it.
constexpr int kFirstSignY = 130;
constexpr int kSignGap = 8;
constexpr int kBoxGap = 5;
constexpr int kSpeedCaptionY = 238;
constexpr int kSpeedBarY = 272;
// One segment for each speed from kMinGameSpeed to kMaxGameSpeed inclusive, so that a speed bar
// running from 0 to 9, say, would have 10 segments.
constexpr int kSpeedSegments = kMaxGameSpeed - kMinGameSpeed + 1;
constexpr int kSoundCaptionY = 360;
// Added to the Sound caption's height, not to its y: a caption 20 high puts Autosave at y = 390,
// 30 below Sound at 360.
constexpr int kAutosaveCaptionGap = 370;
// The landing shadow's row stands above Sound, one row apart, so the three boxes form one column and
// the panel keeps room below Autosave.
constexpr int kLandingShadowRowStep = 34;
constexpr int kCaptionBoxGap = 20; // from a box's left edge to its caption's
constexpr int kSpeedValueGap = 10; // from the speed bar to its value
constexpr int kSpeedValueWidth = 70;
constexpr int kControlsButtonGap = 14; // from OK and Cancel down to the Controls button

::TextStyle SpeedValueStyle()
{
    ::TextStyle style;
    style.face = "Times New Roman";
    style.size = 13;
    style.colour = 0x8000B4;
    // One step off the panel's grey, keyed out, so smoothed glyph edges blend into the panel.
    style.back_colour = kPanelBackgroundColour + 1;
    style.style = TextStyle::Bold | TextStyle::Italic;
    return style;
}

} // namespace

// Every part but the background colour is made in Build.
AOptionsWnd::AOptionsWnd(OWindowHost* owner, int x, int y, int width, int height)
    : AFramedWnd(owner, x, y, width, height)
{
    background_colour = kPanelBackgroundColour;
}

AOptionsWnd::~AOptionsWnd()
{
    // The speed bar, which was given this panel, is released before the clips and controls are
    // deleted.
    speed_bar.reset();
    DeleteUntaken(*this, {upper_rule, lower_rule, speed_caption, sound_caption, autosave_caption, level_signs[0],
                          level_signs[1], level_signs[2], level_boxes[0], level_boxes[1], level_boxes[2], sound_box,
                          autosave_box, speed_value, landing_shadow_caption, landing_shadow_box, controls_button});
}

// The box is centred on its caption's height: a 30-high caption and a 20-high box put the box 5
// below the caption's top.
OClipCheckBox* AOptionsWnd::NewBox(double px, double caption_y, int caption_height)
{
    auto* box = new OClipCheckBox(ButtonClip(ButtonClipId::CheckBox));
    box->x = px;
    box->y = caption_y + (caption_height - box->height) / 2;
    box->z = kContentDepth;
    AddControl(box);
    return box;
}

bool AOptionsWnd::Build()
{
    // The title is made before the frame is built here; its place is set only after
    // AFramedWnd::Build.
    title_clip = NewBackground(BackgroundClipId::OptionsTitle);

    ok_button = new OClipButton(ButtonClip(ButtonClipId::Ok));
    ok_button->x = kButtonInset;
    ok_button->y = kButtonsY;
    ok_button->z = kButtonDepth;
    cancel_button = new OClipButton(ButtonClip(ButtonClipId::Cancel));
    // Cancel keeps the same inset from the right edge that OK keeps from the left.
    cancel_button->x = width - cancel_button->width - kButtonInset;
    cancel_button->y = kButtonsY;
    cancel_button->z = kButtonDepth;

    const int title_height = title_clip->height;
    upper_rule = NewBackground(BackgroundClipId::Rule, 0, kTitleY + title_height + 10, kRuleDepth);
    upper_rule->x = Centred(width, upper_rule->width);
    AddClip(upper_rule);
    lower_rule = NewBackground(BackgroundClipId::Rule, 0, 0, kRuleDepth);
    lower_rule->x = Centred(width, lower_rule->width);
    lower_rule->y = kButtonsY - lower_rule->height;
    AddClip(lower_rule);

    double sign_y = kFirstSignY;
    double sign_x = 0;
    // The first sign's width decides the centred x, and all three signs share that x.
    for (int d = 0; d < 3; ++d) {
        auto* sign = new OClipButton(BackgroundClip(DifficultySign(d)));
        if (d == 0)
            sign_x = Centred(width, sign->width);
        sign->x = sign_x;
        sign->y = sign_y;
        sign->z = kContentDepth;
        AddControl(sign);
        level_signs[d] = sign;
        sign_y += sign->height + kSignGap;
    }
    for (int d = 0; d < 3; ++d) {
        // Each level box stands kBoxGap to the left of its sign, centred on the sign's height.
        // Without a check box clip the width counts as 0.
        const OClip* box_template = ButtonClip(ButtonClipId::CheckBox);
        const int box_width = box_template != nullptr ? box_template->width : 0;
        level_boxes[d] = NewBox(level_signs[d]->x - box_width - kBoxGap, level_signs[d]->y, level_signs[d]->height);
    }

    speed_caption = NewBackground(BackgroundClipId::SpeedCaption, 0, kSpeedCaptionY, kContentDepth);
    speed_caption->x = Centred(width, speed_caption->width);
    AddClip(speed_caption);
    const OClip* segment = ButtonClip(ButtonClipId::CheckBox);
    const int segment_width = segment != nullptr ? segment->width : 0;
    // The bar is centred under the speed caption: with the caption at x 200, 200 wide, and 10
    // segments 16 wide, the bar starts at 200 + (200 - 160) / 2 = 220.
    const int bar_x = static_cast<int>(speed_caption->x) + (speed_caption->width - kSpeedSegments * segment_width) / 2;
    speed_bar = std::make_unique<AProgressBar>(this, segment, kSpeedSegments, bar_x, kSpeedBarY, nullptr, 0);
    // This holds only until Open sets the game screen's speed.
    speed_bar->SetValue(kDefaultGameSpeed);
    const int value_x = bar_x + kSpeedSegments * segment_width + kSpeedValueGap;
    // The value text is 6 taller than a segment, or 24 high without a segment clip.
    const int value_height = segment != nullptr ? segment->height + 6 : 24;
    speed_value = new AClipText(SpeedValueStyle(), value_x, kSpeedBarY - 1, kSpeedValueWidth, value_height, "", 0);
    speed_value->z = kContentDepth;
    AddClip(speed_value);
    ShowSpeedValue();

    sound_caption = NewBackground(BackgroundClipId::SoundCaption, 0, kSoundCaptionY, kContentDepth);
    sound_caption->x = Centred(width, sound_caption->width);
    AddClip(sound_caption);
    // Autosave takes its x from the Sound caption's width, so the two captions start at the same
    // x.
    autosave_caption = NewBackground(BackgroundClipId::AutosaveCaption, Centred(width, sound_caption->width),
                                     sound_caption->height + kAutosaveCaptionGap, kContentDepth);
    AddClip(autosave_caption);
    // All three boxes share one x, kCaptionBoxGap left of where a centred Autosave caption would
    // start.
    const int boxes_x = Centred(width, autosave_caption->width) - kCaptionBoxGap;
    sound_box = NewBox(boxes_x, sound_caption->y, sound_caption->height);
    autosave_box = NewBox(boxes_x, autosave_caption->y, autosave_caption->height);
    // Its caption is wider; its text starts where the others' do.
    landing_shadow_caption = NewBackground(BackgroundClipId::LandingShadowCaption, autosave_caption->x,
                                           kSoundCaptionY - kLandingShadowRowStep, kContentDepth);
    AddClip(landing_shadow_caption);
    landing_shadow_box = NewBox(boxes_x, landing_shadow_caption->y, landing_shadow_caption->height);

    controls_button = new OClipButton(ButtonClip(ButtonClipId::Controls));
    controls_button->x = Centred(width, controls_button->width);
    // The Controls button is centred, kControlsButtonGap below the bottom of the OK and Cancel
    // row.
    controls_button->y = kButtonsY + ok_button->height + kControlsButtonGap;
    controls_button->z = kButtonDepth;
    AddControl(controls_button);

    // The frame is built after every part is in place; only then is the title moved and the clips
    // sorted by depth.
    AFramedWnd::Build();
    title_clip->y = kTitleY;
    title_clip->z = kTitleDepth;
    SortClipsByDepth();
    return true;
}

void AOptionsWnd::Open(OEngine** slot)
{
    // Without a game screen or a speed bar, the boxes and the level keep whatever they held
    // before.
    if (game_screen != nullptr && speed_bar != nullptr) {
        speed_bar->SetValue(game_screen->game_speed);
        // Both levels start equal, so OnOk asks the restart question only after the level has been
        // changed.
        chosen_level = opening_level = game_screen->level;
        if (game_screen->sound_on)
            sound_box->Check();
        else
            sound_box->Uncheck();
        if (game_screen->autosave)
            autosave_box->Check();
        else
            autosave_box->Uncheck();
        if (game_screen->landing_shadow)
            landing_shadow_box->Check();
        else
            landing_shadow_box->Uncheck();
        ShowLevel(game_screen->level);
        ShowSpeedValue();
    }
    AFramedWnd::Open(slot);
}

void AOptionsWnd::ShowLevel(int level)
{
    // A level outside 0 to 2 leaves every box as it was.
    if (level < 0 || level > 2)
        return;
    for (int d = 0; d < 3; ++d) {
        if (d == level)
            level_boxes[d]->Check();
        else
            level_boxes[d]->Uncheck();
    }
}

void AOptionsWnd::ShowSpeedValue()
{
    if (speed_value == nullptr || speed_bar == nullptr)
        return;
    speed_value->ClearText();
    speed_value->text_style = SpeedValueStyle();
    // The bar's value counts from 0 and the text counts from 1: a value of 4 on 10 segments reads
    // "5 of 10".
    const std::string text = std::to_string(speed_bar->value + 1) + " of " + std::to_string(kSpeedSegments);
    speed_value->Layout(text, static_cast<int>(AClipText::Mode::AsIs), 0);
    speed_value->halted = true;
    RedrawAll();
}

// px and py are relative to the panel. Each caption covers the half-open rectangle from its x and
// y to x plus width and y plus height.
OClipCheckBox* AOptionsWnd::BoxOfCaptionAt(int px, int py) const
{
    const auto on = [px, py](const OClip* clip) {
        return clip != nullptr && clip->x <= px && px < clip->x + clip->width && clip->y <= py &&
               py < clip->y + clip->height;
    };
    if (on(sound_caption))
        return sound_box;
    if (on(autosave_caption))
        return autosave_box;
    if (on(landing_shadow_caption))
        return landing_shadow_box;
    return nullptr;
}

void AOptionsWnd::ClickBox(OClipCheckBox* box)
{
    // The level boxes act as one choice: the clicked box is checked, even when it already was, and
    // the other two are unchecked. Any other box flips.
    for (int d = 0; d < 3; ++d) {
        if (box != level_boxes[d])
            continue;
        ShowLevel(d);
        chosen_level = d;
        return;
    }
    if (box->checked)
        box->Uncheck();
    else
        box->Check();
}

void AOptionsWnd::ButtonClicked(OClipControl* button)
{
    AFramedWnd::ButtonClicked(button);
    // The Controls button opens its panel and stops there, so no difficulty sign is looked at.
    if (button != nullptr && button == controls_button && controls_panel != nullptr) {
        controls_panel->Open(&active_screen);
        return;
    }
    for (int d = 0; d < 3; ++d)
        if (button != nullptr && button == level_signs[d])
            ClickBox(level_boxes[d]);
}

OClipControl* AOptionsWnd::MouseUp(int px, int py)
{
    // A control hit by the frame comes first; the captions are tested only when no control was
    // hit.
    OClipControl* control = AFramedWnd::MouseUp(px, py);
    if (control == nullptr) {
        // The Landing shadow, Sound and Autosave captions answer for their boxes.
        OClipCheckBox* box = BoxOfCaptionAt(px - x, py - y);
        if (box == nullptr)
            return nullptr;
        // A caption click plays the click sound here, then counts as a click on its box.
        interface_sound.Play(SoundNumber(InterfaceSound::Click), false);
        ClickBox(box);
        return box;
    }
    // The value text changes only when the bar reports that a segment was chosen; a control that
    // is not a check box is passed on as null.
    if (speed_bar->SelectSegment(dynamic_cast<OClipCheckBox*>(control)))
        ShowSpeedValue();
    for (int d = 0; d < 3; ++d)
        if (control == level_boxes[d])
            ClickBox(level_boxes[d]);
    return control;
}

void AOptionsWnd::OnOk()
{
    // With the level unchanged, or with no restart question to ask, OK closes at once; otherwise
    // the panel stays open until the question answers.
    if (chosen_level == opening_level || restart_dialog == nullptr)
        Close(0);
    else
        restart_dialog->Open(&active_screen);
}

void AOptionsWnd::OnCancel()
{
    // Result 1 means Cancel, while OK, or Yes to the restart question, closes with 0.
    Close(1);
}

void AOptionsWnd::ChildClosed(OEngine* child, int result)
{
    // Only the restart question's answer is handled here.
    if (child == nullptr || child != restart_dialog)
        return;
    // 0 accepts the restart: the panel closes with the new level chosen.
    if (result == 0) {
        Close(0);
        return;
    }
    // Any other answer puts the level back to the one it had at opening and leaves the panel open.
    chosen_level = opening_level;
    ShowLevel(opening_level);
}

bool AOptionsWnd::ChosenSound() const
{
    // Without a box the answer is false, as it is for Autosave and Landing shadow.
    return sound_box != nullptr && sound_box->checked;
}

bool AOptionsWnd::ChosenAutosave() const
{
    return autosave_box != nullptr && autosave_box->checked;
}

bool AOptionsWnd::ChosenLandingShadow() const
{
    return landing_shadow_box != nullptr && landing_shadow_box->checked;
}
