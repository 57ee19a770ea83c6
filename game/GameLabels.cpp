// The game screen's labels and window dragging: pause and demo with their blinking labels, the
// options a demo puts aside, and moving the borderless window by its top strip.
#include "game/AGameWnd.h"

#include "rules/Catalogue.h"
#include "ui/OWindowHost.h"

namespace {

constexpr int kBlinkTime = 600;      // ms between label blinks
constexpr int kPauseBlinkFor = 3000; // ms the pause labels blink; then they stay shown and the screen rests

// Labels sit centred over the middle of the screen.
constexpr int kLabelLeft = 250;
constexpr int kLabelWidth = 288;
constexpr double kLabelDepth = -10;

// The mute sign sits in the top strip, left of the help button.
constexpr double kMuteSignGap = 16;
constexpr double kMuteSignY = 5;
constexpr double kMuteSignDepth = -5;

} // namespace

void AGameWnd::ShowLabels(std::array<OClip*, 2>& labels, BackgroundClipId upper_index, int upper_y,
                          BackgroundClipId lower_index, int lower_y)
{
    HideLabels(labels);
    const BackgroundClipId indexes[2] = {upper_index, lower_index};
    const int ys[2] = {upper_y, lower_y};
    for (size_t i = 0; i < labels.size(); ++i) {
        labels[i] = AddBackground(indexes[i], 0, ys[i], kLabelDepth);
        if (labels[i])
            labels[i]->x = kLabelLeft + (kLabelWidth - labels[i]->width) / 2;
    }
    SortClipsByDepth();
}

void AGameWnd::HideLabels(std::array<OClip*, 2>& labels)
{
    for (OClip*& label : labels) {
        if (label)
            DeleteClip(label);
        label = nullptr;
    }
}

void AGameWnd::BlinkLabels(int step)
{
    if (demo || !paused)
        paused_for = 0;
    if (!demo && !paused)
        return;
    if (!demo) {
        if (PauseLabelsHeld())
            return;
        paused_for += step;
        if (PauseLabelsHeld()) {
            for (OClip* label : pause_labels)
                if (label)
                    label->visible = true;
            return;
        }
    }
    blink_timer += step;
    if (blink_timer > kBlinkTime) {
        blink_timer = 0;
        // Only the upper label blinks: "Press any key" stays, so a covered board never shows blank.
        std::array<OClip*, 2>& labels = demo ? demo_labels : pause_labels;
        if (labels[0])
            labels[0]->visible = !labels[0]->visible;
    }
}

bool AGameWnd::PauseLabelsHeld() const
{
    return paused_for >= kPauseBlinkFor;
}

void AGameWnd::ShowMuteSign()
{
    if (!sound_on == (mute_sign != nullptr))
        return;
    if (mute_sign) {
        DeleteClip(mute_sign);
        mute_sign = nullptr;
        return;
    }
    mute_sign = AddBackground(BackgroundClipId::MuteSign, 0, kMuteSignY, kMuteSignDepth);
    if (!mute_sign)
        return;
    const double right = help_button ? help_button->x : width;
    mute_sign->x = right - kMuteSignGap - mute_sign->width;
    SortClipsByDepth();
}

void AGameWnd::ShowCountCaption()
{
    if (!count_caption)
        return;
    const int frame = IsColorKind(KindOfGame(game_kind)) ? 1 : 0;
    if (count_caption->frame != frame && frame < count_caption->frame_count)
        count_caption->SetFrame(frame);
}

void AGameWnd::TakeSnapshot()
{
    snapshot = Options();
    snapshot_valid = true;
}

void AGameWnd::RestoreSnapshot()
{
    SetOptions(snapshot);
    if (score_display)
        score_display->SetNumber(score, false);
    shown_score = score;
    RedrawAll();
}

void AGameWnd::StartDemo()
{
    demo = true;
    ShowLabels(demo_labels, BackgroundClipId::DemoLabel, 45, BackgroundClipId::PressAnyKeyLabel, 80);
    TakeSnapshot();
}

void AGameWnd::StopDemo()
{
    demo = false;
    if (snapshot_valid)
        RestoreSnapshot();
    HideLabels(demo_labels);
    RedrawAll();
}

void AGameWnd::Pause()
{
    paused = true;
    paused_for = 0; // a new pause blinks from the start
    ShowLabels(pause_labels, BackgroundClipId::PauseLabel, 250, BackgroundClipId::PressAnyKeyLabel, 300);
}

void AGameWnd::Resume()
{
    paused = false;
    HideLabels(pause_labels);
}

bool AGameWnd::FollowDrag()
{
    if (!dragging)
        return false;
    if (owner) {
        int cursor_x = 0;
        int cursor_y = 0;
        int window_x = 0;
        int window_y = 0;
        owner->GetCursorPos(cursor_x, cursor_y);
        owner->GetWindowPos(window_x, window_y);
        if (cursor_x != drag_x || cursor_y != drag_y)
            owner->MoveTo(window_x + cursor_x - drag_x, window_y + cursor_y - drag_y, 0, 0);
    }
    return true;
}
