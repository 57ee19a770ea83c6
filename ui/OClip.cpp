// The sprite's frames and animations, copying, frame timing and commands, and colour key and translucency.
#include "ui/OClip.h"

#include <algorithm>

OClip::OClip() = default;

OClip::OClip(const OClip* source)
{
    CopyFrom(source);
}

OClip::~OClip() = default;

void OClip::EmptyAndReset()
{
    // Each pop destroys the owned animation or bitmap; an animation takes its own frames and
    // animations with it.
    while (!animations.empty())
        animations.pop_back();
    while (!frames.empty())
        frames.pop_back();
    x = y = z = 0;
    velocity_x = velocity_y = velocity_z = 0;
    width = height = 0;
    frame_count = frame = 0;
    animation_count = animation = 0;
    // A single null layer makes CurrentFrame null and drops any layers a subclass added, which
    // OClipEdit::FitToClip adds back.
    layers.assign(1, nullptr);
    visible = true;
    halted = false;
    tag = 0;
    life = -1;
    frame_duration = 100;
    frame_time = 0;
}

void OClip::CopyFrom(const OClip* source)
{
    if (source == nullptr || source == this)
        return;
    EmptyAndReset();
    tag = source->tag;
    for (const auto& from : source->frames) {
        // The copy shares the store and brings offsets, translucency and key but not the frame
        // command, so those fields are copied by hand.
        auto* copy = new OBitmap(*from); // shares the pixels
        copy->command = from->command;
        copy->command_arg1 = from->command_arg1;
        copy->command_arg2 = from->command_arg2;
        // AddFrame grows width and height and points layers entry 0 at the first frame.
        AddFrame(copy);
    }
    for (const auto& from : source->animations) {
        // The copy is built before its parent link is set, so its AddFrame calls grow only itself;
        // this clip's size, shown frame and frame count are set below.
        animations.push_back(std::make_unique<OClip>(from.get()));
        animations.back()->parent = this;
    }
    animation_count = static_cast<int>(animations.size());
    width = source->width;
    height = source->height;
    if (!animations.empty()) {
        const OClip& first = *animations.front();
        layers[0] = first.frames.empty() ? nullptr : first.frames.front().get();
        frame_count = first.frame_count;
    }
}

void OClip::OnWaypoint(const PointSpeed&) {}
void OClip::OnPathEnd(const PointSpeed&) {}
void OClip::OnExpire() {}
void OClip::OnFrameChanged() {}

void OClip::AddFrame(OBitmap* bitmap)
{
    // A clip holds frames or animations, never both: adding a frame to a clip with animations
    // discards them.
    if (!animations.empty())
        EmptyAndReset();
    if (bitmap == nullptr)
        return;
    width = std::max(width, bitmap->Width());
    height = std::max(height, bitmap->Height());
    frames.emplace_back(bitmap);
    frame_count = static_cast<int>(frames.size());
    // Entry 0 returns to the first frame after every add; an animation sets its parent's too, so
    // the top clip shows it.
    layers[0] = frames.front().get();
    if (parent != nullptr) {
        parent->width = std::max(parent->width, bitmap->Width());
        parent->height = std::max(parent->height, bitmap->Height());
        parent->layers[0] = frames.front().get();
    }
}

OClip* OClip::AddAnimation()
{
    if (!frames.empty())
        EmptyAndReset();
    animations.push_back(std::make_unique<OClip>());
    animations.back()->parent = this;
    animation_count = static_cast<int>(animations.size());
    return animations.back().get();
}

void OClip::SetFrame(int new_frame, int new_animation)
{
    if (!frames.empty()) {
        frame_time = 0;
        // Out of range falls back to 0: on a 3-frame clip, SetFrame(3) shows frame 0, which is how
        // the next command wraps from the last frame.
        frame = (new_frame >= 0 && new_frame < static_cast<int>(frames.size())) ? new_frame : 0;
        OnFrameChanged();
        layers[0] = frames[frame].get();
        if (parent != nullptr) {
            // The parent mirrors what it shows, so the screen need not look into the animation.
            parent->frame = frame;
            parent->layers[0] = layers[0];
            parent->OnFrameChanged();
        }
        return;
    }
    if (animations.empty())
        return;
    animation_count = static_cast<int>(animations.size());
    if (new_animation != -1)
        animation = new_animation;
    if (animation < 0 || animation >= animation_count)
        animation = 0;
    OClip& current = *animations[animation];
    frame_count = current.frame_count;
    current.SetFrame(new_frame);
    frame = current.frame;
    OnFrameChanged();
}

void OClip::SetFrameDuration(int milliseconds, int which)
{
    if (animations.empty()) {
        // With animations, only they receive the duration; this clip's own frame_duration keeps
        // its value and still gates Animate.
        frame_duration = milliseconds;
        return;
    }
    if (which >= 0 && which < static_cast<int>(animations.size())) {
        animations[which]->SetFrameDuration(milliseconds);
        return;
    }
    for (auto& each : animations)
        each->SetFrameDuration(milliseconds, -1);
}

void OClip::SetColourKeyAll(int colour)
{
    for (auto& each : frames)
        each->SetColourKey(colour);
    for (auto& each : animations)
        each->SetColourKeyAll(colour);
}

void OClip::SetTranslucencyAll(int level)
{
    for (auto& each : frames)
        each->translucency = level;
    for (auto& each : animations)
        each->SetTranslucencyAll(level);
    // The screen reads the bookkeeping of the top clip, so mark it too, not only clips with frames.
    last_visible = false;
}

void OClip::Animate(int elapsed)
{
    // A duration of 0 freezes both frame changes and the life countdown.
    if (frame_duration == 0)
        return;
    // Life is clamped at 0 rather than going negative, since -1 means forever: 50 left and 80
    // elapsed gives 0.
    if (life > 0)
        life = std::max(life - elapsed, 0);
    if (frames.empty()) {
        if (animation >= 0 && animation < static_cast<int>(animations.size()))
            animations[animation]->Animate(elapsed);
        return;
    }
    // Time beyond the duration is dropped when frame_time resets: with 100 ms frames and 60 ms
    // ticks, the command runs at 120 and counting restarts from 0.
    frame_time += elapsed;
    if (frame_time < frame_duration)
        return;
    // The halted flag lives on the top clip: the animation takes it before its command and writes
    // it back after, so a stop survives switching animations.
    if (parent != nullptr)
        halted = parent->halted;
    if (frame < 0 || frame >= static_cast<int>(frames.size()))
        frame = 0;
    RunFrameCommand(*frames[frame]);
    if (parent != nullptr)
        parent->halted = halted;
    frame_time = 0;
}

bool OClip::IsStill() const
{
    // A clip on a path, moving, or with life 0 (about to be deleted) always needs a tick.
    if (!path.empty() || velocity_x != 0 || velocity_y != 0 || velocity_z != 0 || life == 0)
        return false;
    if (frame_duration == 0)
        return true;
    if (life > 0)
        return false;
    if (frames.empty())
        return animation < 0 || animation >= static_cast<int>(animations.size()) || animations[animation]->IsStill();
    if (frame < 0 || frame >= static_cast<int>(frames.size()))
        return false;
    // What the current frame's command would do when its time is up (see RunFrameCommand).
    const OBitmap& current = *frames[frame];
    switch (current.command) {
    case 0: return halted || frames.size() == 1; // next
    case 1: return true;                         // stop
    case 2: return false;                        // expire
    case 3:                                      // jump: to frame 0 of this clip, or to a frame of the parent's
        // Without a parent a jump to a given frame does nothing, and a restart on frame 0 stays on
        // frame 0.
        return halted || (parent == nullptr && (current.command_arg1 != -1 || frame == 0));
    case 4: return halted && current.command_arg2 == 1000 && frame == current.command_arg1; // jump and stop
    default: return true;
    }
}

void OClip::RunFrameCommand(const OBitmap& current)
{
    const int arg1 = current.command_arg1;
    const int arg2 = current.command_arg2;
    switch (current.command) {
    case 0: // next
        if (!halted && frames.size() > 1)
            SetFrame(frame + 1);
        break;
    case 1: // stop
        halted = true;
        break;
    case 2: { // expire: an animation takes its whole clip with it
        // Only one level up: the parent gets life 0 and OnExpire, and the screen then deletes it.
        OClip& target = parent != nullptr ? *parent : *this;
        target.life = 0;
        target.OnExpire();
        break;
    }
    case 3: // jump
        if (halted)
            break;
        // -1 restarts this clip; otherwise the parent selects frame arg1 of animation arg2 (-1
        // keeps its animation).
        if (arg1 == -1)
            SetFrame(0);
        else if (parent != nullptr)
            parent->SetFrame(arg1, arg2);
        break;
    case 4: // jump and stop
        // An arg2 of 1000 selects frame arg1 of this clip instead of the parent's; either way the
        // clip halts afterwards.
        if (arg2 == 1000)
            SetFrame(arg1);
        else if (parent != nullptr)
            parent->SetFrame(arg1, arg2);
        halted = true;
        break;
    default: break;
    }
}
