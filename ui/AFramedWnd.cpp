// The tall panel's frame, title, ornament and buttons, Enter and Escape, and its open and close sounds.
#include "ui/AFramedWnd.h"

#include <algorithm>
#include <array>

#include "platform/KeyCodes.h"
#include "sound/OSound.h"
#include "sound/SoundIds.h"
#include "ui/ClipLibraries.h"
#include "ui/OClipButton.h"

int AFramedWnd::ornament_timer = 0;

namespace {

constexpr int kMaxTick = 10;       // ms; a panel never moves clips more than one interval a tick
constexpr int kOrnamentRest = 500; // ms away from rest before the ornament is put back
constexpr int kTopStripHeight = 18;
constexpr double kSilentDepth = 10; // controls this far back click without a sound

// Interface sounds.

// Background clips of the frame.

// The frame shown now, also for a clip made of animations, whose own frame field is not kept up.
int ShownFrame(const OClip& clip)
{
    if (clip.animations.empty())
        return clip.frame;
    const int a = clip.animation;
    if (a < 0 || a >= static_cast<int>(clip.animations.size()))
        return 0;
    return clip.animations[a]->frame;
}

// Puts the ornament on frame 2 and lets it play on from there; a run that ended with a stop command
// left the clip halted, and the ornament would otherwise stay on frame 2.
void RestartOrnament(OClip* ornament)
{
    if (ornament == nullptr)
        return;
    ornament->halted = false;
    ornament->SetFrame(2);
}

} // namespace

AFramedWnd::AFramedWnd(OWindowHost* owner, int x, int y, int width, int height, OClip* title, OClipButton* first_button,
                       OClipButton* second_button)
    : OEngine(owner, x, y, width, height), title_clip(title), ok_button(first_button), cancel_button(second_button),
      right_border(new OClip), left_border(new OClip), bottom_border(new OClip), ornament(new OClip),
      top_strip(new OClip)
{
    auto* strip = new OBitmap;
    strip->Create(width, kTopStripHeight, -1);
    top_strip->AddFrame(strip);
    AddClip(top_strip);
}

AFramedWnd::~AFramedWnd()
{
    // Clips the screen never took (empty library clips, a title or button never added) are still ours.
    const std::array<OClip*, 8> mine = {title_clip,  ok_button,     cancel_button, right_border,
                                        left_border, bottom_border, ornament,      top_strip};
    for (size_t i = 0; i < mine.size(); ++i) {
        OClip* clip = mine[i];
        if (clip == nullptr || OnScreen(clip))
            continue;
        if (std::find(mine.begin(), mine.begin() + i, clip) != mine.begin() + i)
            continue;
        delete clip;
    }
}

bool AFramedWnd::OnScreen(const OClip* clip) const
{
    return std::any_of(clips.begin(), clips.end(), [clip](const auto& each) { return each.get() == clip; });
}

void AFramedWnd::DiscardClip(OClip* clip)
{
    if (clip == nullptr)
        return;
    if (OnScreen(clip))
        DeleteClip(clip);
    else
        delete clip;
}

bool AFramedWnd::Build()
{
    right_border->CopyFrom(BackgroundClip(BackgroundClipId::RightBorder));
    right_border->x = width - right_border->width + 2;
    right_border->y = 20;
    right_border->z = 2;

    left_border->CopyFrom(BackgroundClip(BackgroundClipId::LeftBorder));
    left_border->x = 0;
    left_border->y = 20;
    left_border->z = 2;

    bottom_border->CopyFrom(BackgroundClip(BackgroundClipId::BottomBorder));
    bottom_border->x = 0;
    bottom_border->y = height - bottom_border->height;
    bottom_border->z = 1;
    bottom_border->SetColourKeyAll(0);

    if (ornament != nullptr) {
        ornament->CopyFrom(BackgroundClip(BackgroundClipId::Crest));
        ornament->x = (width - ornament->width) / 2;
        ornament->y = 7;
        ornament->z = -1;
    }

    // A second Build must not hand the screen a clip it already owns.
    for (OClip* clip : {ornament, right_border, left_border, bottom_border})
        if (clip != nullptr && !OnScreen(clip))
            AddClip(clip);
    if (ok_button != nullptr && !OnScreen(ok_button))
        AddControl(ok_button);
    if (cancel_button != nullptr && !OnScreen(cancel_button))
        AddControl(cancel_button);

    SortClipsByDepth();
    SetTitle(title_clip);
    return true;
}

void AFramedWnd::SetTitle(OClip* clip)
{
    title_clip = clip;
    if (clip == nullptr)
        return;
    clip->x = (width - clip->width) / 2;
    clip->y = 0;
    clip->z = 0;
    if (!OnScreen(clip))
        AddClip(clip);
}

void AFramedWnd::OnOk() {}

void AFramedWnd::OnCancel() {}

void AFramedWnd::Tick(int elapsed)
{
    elapsed = std::min(elapsed, kMaxTick);
    if (ornament != nullptr && ShownFrame(*ornament) != 0)
        ornament_timer += elapsed;
    if (ornament != nullptr && ornament_timer > kOrnamentRest) {
        if (ShownFrame(*ornament) != 0) {
            ornament->SetFrame(0);
            interface_sound.Play(SoundNumber(InterfaceSound::OrnamentRests), false);
        }
        ornament_timer = 0;
    }
    OEngine::Tick(elapsed);
}

OClipControl* AFramedWnd::MouseUp(int x, int y)
{
    OClipControl* control = OEngine::MouseUp(x, y);
    if (control != nullptr && control->z < kSilentDepth)
        interface_sound.Play(SoundNumber(InterfaceSound::Click), false);
    return control;
}

int AFramedWnd::KeyDown(int key, int modifiers)
{
    if (key == key_code::kEnter)
        OnOk();
    else if (key == key_code::kEscape)
        OnCancel();
    else
        OEngine::KeyDown(key, modifiers);
    return 0;
}

void AFramedWnd::ButtonClicked(OClipControl* button)
{
    if (button == nullptr)
        return;
    if (button == ok_button)
        OnOk();
    if (button == cancel_button)
        OnCancel();
}

void AFramedWnd::ChildClosed(OEngine*, int)
{
    RestartOrnament(ornament);
}

void AFramedWnd::Open(OEngine** slot)
{
    // The bottom of the modal stack is the game screen; its pixels under the panel's top edge.
    OEngine* under = slot != nullptr ? *slot : nullptr;
    while (under != nullptr && under->previous != nullptr && under->previous != under && under != this)
        under = under->previous;
    OBitmap* strip = top_strip->CurrentFrame();
    if (under != nullptr && under != this && under->back_buffer && strip != nullptr)
        strip->Blit(under->back_buffer.get(), under->x - x, under->y - y);
    RestartOrnament(ornament);
    OEngine::Open(slot);
    PlayOpenSound();
}

OEngine* AFramedWnd::Close(int result)
{
    OEngine* previous_screen = OEngine::Close(result);
    PlayCloseSound();
    return previous_screen;
}

void AFramedWnd::PlayOpenSound()
{
    interface_sound.Play(SoundNumber(InterfaceSound::PanelOpens), true);
}

void AFramedWnd::PlayCloseSound()
{
    interface_sound.Play(SoundNumber(InterfaceSound::PanelCloses), true);
}
