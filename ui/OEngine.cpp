// The screen's tick (paths, velocities, animation, expiry), input to its controls, the modal stack and redraws.
#include "ui/OEngine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/KeyCodes.h"
#include "platform/Platform.h"
#include "ui/OClipControl.h"
#include "ui/OWindowHost.h"

namespace {

// Positions are doubles that may run far off screen; keep the cast to int defined.
int Truncate(double value)
{
    // The negated test also catches NaN, which fails every comparison; NaN maps to 0 and anything
    // at or below -1e9 to -1000000000, so the cast never sees a value outside int range.
    if (!(value > -1e9))
        return value != value ? 0 : -1000000000;
    if (value > 1e9)
        return 1000000000;
    return static_cast<int>(value);
}

double Sign(double value)
{
    return value > 0 ? 1.0 : value < 0 ? -1.0 : 0.0;
}

bool Overlap(const Rect& a, const Rect& b)
{
    return a.top < b.bottom && b.left < a.right && b.top < a.bottom && a.left < b.right;
}

Rect Intersection(const Rect& a, const Rect& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

Rect Union(const Rect& a, const Rect& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// What CollectDirtyRects compares to see a frame change. A clip with animations keeps the frame of
// the one it shows in its own `frame`; a clip without any stays at animation 0.
int FrameId(const OClip& clip)
{
    // Packs animation and frame into one int for comparison, e.g. animation 2, frame 7 gives 2007.
    return clip.animation * 1000 + clip.frame;
}

// Cap on the characters one paste feeds to the focused controls.
constexpr int kMaxPaste = 100;
// Cap on the motion factor, so a long stall between ticks moves clips by at most five intervals'
// worth of speed.
constexpr int kMaxMotionFactor = 5;

} // namespace

OEngine::OEngine(OWindowHost* owner, int x, int y, int width, int height)
    : owner(owner), x(x), y(y), width(width), height(height)
{}

OEngine::~OEngine()
{
    // The back buffer goes before the clips.
    back_buffer.reset();
    // Clearing controls before clips leaves no control pointer aimed at a destroyed clip.
    DeleteAllClips();
}

void OEngine::AddClip(OClip* clip)
{
    // A rejected clip is not wrapped in a unique_ptr, so the caller still owns it.
    if (clip == nullptr || clip->IsEmpty())
        return;
    clips.emplace_back(clip);
}

void OEngine::AddControl(OClipControl* control)
{
    if (control == nullptr || control->IsEmpty())
        return;
    clips.emplace_back(control);
    // The control list holds plain pointers; ownership stays with clips.
    controls.push_back(control);
}

size_t OEngine::IndexOf(const OClip* clip) const
{
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].get() == clip)
            return i;
    // clips.size() is the "not found" value.
    return clips.size();
}

void OEngine::Tick(int elapsed)
{
    // The interval is at least 1, so the division below cannot be by zero; without an owner it is
    // 10 ms.
    const int interval = owner != nullptr ? std::max(owner->GetTickInterval(), 1) : 10;
    // Integer division: elapsed 25 with interval 10 gives 2, elapsed 7 gives 0 (no motion this
    // tick), and anything of 60 or more gives 5.
    const double f = std::clamp(elapsed / interval, 0, kMaxMotionFactor);

    // A hook may add or delete clips, this one included; find it again after each hook and move
    // on from where it stood when it is gone.
    size_t i = 0;
    // The clip is checked first at its expected index i; otherwise a linear search finds where it
    // moved and resets i, or reports it gone so the loop continues at the same i, which now holds
    // the next clip.
    auto still_here = [&](OClip* clip) {
        if (i < clips.size() && clips[i].get() == clip)
            return true;
        const size_t found = IndexOf(clip);
        if (found == clips.size())
            return false;
        i = found;
        return true;
    };

    while (i < clips.size()) {
        OClip* clip = clips[i].get();
        if (!clip->path.empty()) {
            const PointSpeed target = clip->path.front();
            const double dx0 = target.x - clip->x;
            const double dy0 = target.y - clip->y;
            double step_x = 0;
            double step_y = 0;
            // Nearly vertical: all the speed goes to y.
            if (std::fabs(dx0) < 0.00001)
                step_y = Sign(dy0) * target.speed;
            // Nearly horizontal: all the speed goes to x, and step_y set above is cleared.
            if (std::fabs(dy0) < 0.00001) {
                step_y = 0;
                step_x = Sign(dx0) * target.speed;
            }
            if (std::fabs(dx0) >= 0.00001 && std::fabs(dy0) >= 0.00001) {
                const double k = std::fabs(dy0 / dx0);
                // Splits the speed along the direction to the target so the step's length equals
                // speed; dx0 3, dy0 4, speed 5 gives k 4/3, step_x 3, step_y 4.
                step_x = Sign(dx0) * std::sqrt(target.speed * target.speed / (k * k + 1));
                step_y = Sign(dy0) * std::fabs(step_x) * k;
            }
            step_x *= f;
            step_y *= f;
            // Squared lengths avoid square roots; a step that would reach or pass the target snaps
            // the clip onto it instead.
            if (dx0 * dx0 + dy0 * dy0 > step_x * step_x + step_y * step_y) {
                clip->x += step_x;
                clip->y += step_y;
            } else {
                clip->x = target.x;
                clip->y = target.y;
                clip->path.pop_front();
                if (!clip->path.empty()) {
                    // The clip's own handler runs before the screen's hook, and the clip is looked
                    // up again after each, since either may delete it.
                    clip->OnWaypoint(target);
                    if (!still_here(clip))
                        continue;
                    WaypointReached(clip, target);
                    if (!still_here(clip))
                        continue;
                } else {
                    clip->OnPathEnd(target);
                    if (!still_here(clip))
                        continue;
                    PathFinished(clip, target);
                    if (!still_here(clip))
                        continue;
                    // Zeroed so later ticks, with the path empty, do not drift the clip by an old
                    // velocity.
                    clip->velocity_x = 0;
                    clip->velocity_y = 0;
                }
            }
        } else {
            clip->x += clip->velocity_x * f;
            clip->y += clip->velocity_y * f;
            clip->z += clip->velocity_z * f;
        }
        clip->Animate(elapsed);
        if (!still_here(clip))
            continue;
        // Only a life of exactly 0 expires the clip; both hooks run before deletion.
        if (clip->life == 0) {
            ClipExpired(clip);
            if (!still_here(clip))
                continue;
            clip->OnExpire();
            if (!still_here(clip))
                continue;
            // DeleteClip returns the index now holding the next clip, so i is not advanced.
            i = DeleteClip(clip);
            continue;
        }
        ++i;
    }

    // Set on a screen that was just covered by Open or just closed, so that one tick draws nothing
    // over the screen now on top.
    if (skip_redraw) {
        skip_redraw = false;
        return;
    }
    if (redraw_mode == 1)
        RedrawAll();
    else if (redraw_mode == 3)
        RedrawDirtyRects();
}

bool OEngine::IsStill() const
{
    // The base screen knows none of its own timers, so it never lets the frame loop sleep.
    return false;
}

bool OEngine::ClipsStill() const
{
    return std::all_of(clips.begin(), clips.end(), [](const std::unique_ptr<OClip>& clip) { return clip->IsStill(); });
}

OClipControl* OEngine::MouseMove(int px, int py)
{
    OClipControl* result = nullptr;
    // Every visible control hears the move, and the last one that reports true is returned;
    // coordinates become screen-relative.
    for (size_t i = 0; i < controls.size(); ++i) {
        OClipControl* control = controls[i];
        if (control->visible && control->MouseMove(px - x, py - y, button_held))
            result = control;
    }
    return result;
}

OClipControl* OEngine::MouseDown(int px, int py)
{
    button_held = true;
    // Stops at the first visible control that takes the press.
    for (size_t i = 0; i < controls.size(); ++i) {
        OClipControl* control = controls[i];
        if (control->visible && control->MouseDown(px - x, py - y))
            return control;
    }
    return nullptr;
}

OClipControl* OEngine::MouseUp(int px, int py)
{
    button_held = false;
    OClipControl* result = nullptr;
    for (size_t i = 0; i < controls.size(); ++i) {
        OClipControl* control = controls[i];
        // The first control that takes the release while pressed gets ButtonClicked and ends the
        // scan; every control passed over before that, visible or not, has pressed cleared.
        if (control->visible && control->MouseUp(px - x, py - y)) {
            result = control;
            if (control->pressed) {
                ButtonClicked(control);
                return control;
            }
        }
        control->pressed = false;
    }
    return result;
}

int OEngine::KeyDown(int key, int modifiers)
{
    // Ctrl+V, Ctrl+Insert and Ctrl+Numpad0 all paste; the header gives Ctrl as bit 2.
    const bool paste = (modifiers & kCtrlBit) != 0 &&
                       (key == 'V' || key == key_code::kInsert || key == key_code::kNumpad0);
    // Focus moves from each focused control to the next, wrapping; with 3 controls and focus on 1,
    // focus goes to 2 and i jumps there so the new focus is not moved again; with focus on 2, next
    // is 0 and the scan stops.
    if (key == key_code::kTab) {
        for (size_t i = 0; i < controls.size(); ++i) {
            if (!controls[i]->focused)
                continue;
            controls[i]->SetFocus(false);
            const size_t next = (i + 1) % controls.size();
            controls[next]->SetFocus(true);
            // The scan goes on after the newly focused control; past the end it is over.
            if (next < i)
                break;
            i = next;
        }
    } else if (paste) {
        // The length is capped again below in case the host returns more than asked.
        const std::string text = owner != nullptr ? owner->GetClipboardText(kMaxPaste) : std::string();
        const size_t length = std::min(text.size(), static_cast<size_t>(kMaxPaste));
        // Each character reaches every focused control as a separate CharTyped with no modifiers;
        // the unsigned char cast keeps bytes above 127 from turning negative.
        for (size_t c = 0; c < length; ++c)
            for (size_t i = 0; i < controls.size(); ++i)
                if (controls[i]->focused)
                    controls[i]->CharTyped(static_cast<unsigned char>(text[c]), 0);
    } else {
        for (size_t i = 0; i < controls.size(); ++i)
            if (controls[i]->focused)
                controls[i]->KeyDown(key, modifiers);
    }
    return 0;
}

int OEngine::KeyUp(int, int)
{
    return 0;
}

void OEngine::ButtonClicked(OClipControl*) {}

void OEngine::CharTyped(int character, int modifiers)
{
    // Only the low 8 bits of the character are passed on.
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i]->focused)
            controls[i]->CharTyped(character & 255, modifiers);
}

void OEngine::ChildClosed(OEngine*, int) {}
void OEngine::ClipExpired(OClip*) {}
void OEngine::WaypointReached(OClip*, const PointSpeed&) {}
void OEngine::PathFinished(OClip*, const PointSpeed&) {}

void OEngine::Open(OEngine** slot)
{
    // The back buffer exists even without a slot, so drawing works for a screen that does not join
    // the modal stack.
    back_buffer = std::make_unique<OBitmap>(width, height);
    if (slot == nullptr)
        return;
    active_slot = slot;
    // The screen found in the slot becomes previous, forming a stack that Close unwinds.
    previous = *slot;
    *slot = this;
    if (previous != nullptr)
        previous->skip_redraw = true;
    SortClipsByDepth();
    RedrawAll();
    int cursor_x = 0;
    int cursor_y = 0;
    if (owner != nullptr)
        owner->GetCursorPos(cursor_x, cursor_y);
    // A synthetic move at the current cursor updates hover states without waiting for real input.
    MouseMove(cursor_x, cursor_y);
}

OEngine* OEngine::Close(int result)
{
    back_buffer.reset();
    // Without a slot or previous screen nothing is handed back, and previous (possibly null) is
    // returned.
    if (previous == nullptr || active_slot == nullptr)
        return previous;
    *active_slot = previous;
    // The screen beneath is repainted in full and given the cursor before ChildClosed, so the hook
    // sees a current screen.
    previous->RedrawAll();
    int cursor_x = 0;
    int cursor_y = 0;
    if (owner != nullptr)
        owner->GetCursorPos(cursor_x, cursor_y);
    previous->MouseMove(cursor_x, cursor_y);
    previous->ChildClosed(this, result);
    previous = nullptr;
    active_slot = nullptr;
    skip_redraw = true;
    return nullptr;
}

size_t OEngine::DeleteClip(OClip* clip)
{
    const size_t index = IndexOf(clip);
    if (index == clips.size())
        return index;
    for (const OBitmap* layer : clip->layers) {
        if (layer == nullptr)
            continue;
        const int now_x = Truncate(layer->offset_x + clip->x);
        const int now_y = Truncate(layer->offset_y + clip->y);
        const int was_x = Truncate(static_cast<double>(layer->offset_x) + clip->last_x);
        const int was_y = Truncate(static_cast<double>(layer->offset_y) + clip->last_y);
        // One rectangle spans each layer's old and new places, covering both even when the clip
        // moved since its last redraw.
        dirty_rects.push_back({std::min(was_x, now_x), std::min(was_y, now_y), std::max(was_x, now_x) + layer->Width(),
                               std::max(was_y, now_y) + layer->Height()});
    }
    // A control leaves the control list with its clip, so no dangling pointer stays behind.
    auto control = std::find_if(controls.begin(), controls.end(),
                                [clip](const OClipControl* c) { return static_cast<const OClip*>(c) == clip; });
    if (control != controls.end())
        controls.erase(control);
    // Erasing the unique_ptr destroys the clip; index now holds the clip that followed it.
    clips.erase(clips.begin() + static_cast<std::ptrdiff_t>(index));
    return index;
}

void OEngine::DeleteControl(OClipControl* control)
{
    DeleteClip(control);
    // Covers a control that was never in clips, which DeleteClip leaves in the control list.
    std::erase(controls, control);
}

void OEngine::DeleteAllClips()
{
    controls.clear();
    clips.clear();
}

void OEngine::ShowClip(OClip* clip, bool show)
{
    if (clip != nullptr)
        clip->visible = show;
}

void OEngine::SortClipsByDepth()
{
    // Larger z is drawn first, so it ends up behind.
    std::sort(clips.begin(), clips.end(), [](const auto& a, const auto& b) { return a->z > b->z; });
}

void OEngine::RedrawAll()
{
    if (!back_buffer)
        return;
    back_buffer->fill_colour = background_colour;
    back_buffer->Fill();
    for (const auto& clip : clips) {
        // Both the current and last positions are set, so the next dirty pass sees no move unless
        // the clip really moves.
        clip->cur_x = clip->last_x = Truncate(clip->x);
        clip->cur_y = clip->last_y = Truncate(clip->y);
        // Record what is now on the buffer, so that a later dirty redraw also clears the old place
        // of a clip that moves (otherwise its first move after a full redraw leaves a trail).
        clip->last_visible = clip->visible;
        clip->last_frame_id = FrameId(*clip);
        if (!clip->visible)
            continue;
        for (const OBitmap* layer : clip->layers)
            if (layer != nullptr)
                back_buffer->Blit(layer, Truncate(layer->offset_x + clip->x), Truncate(layer->offset_y + clip->y));
    }
    if (owner != nullptr)
        owner->BlitToWindow(back_buffer.get(), x, y);
}

void OEngine::AddDirtyRect(Rect r)
{
    for (size_t i = 0; i < dirty_rects.size();) {
        // Each overlapping rectangle is absorbed into r and removed; {0,0,10,10} and {5,5,20,20}
        // become {0,0,20,20}. Rectangles that only touch edges do not overlap, and an empty result
        // is dropped.
        if (Overlap(dirty_rects[i], r)) {
            r = Union(r, dirty_rects[i]);
            dirty_rects.erase(dirty_rects.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    if (r.left < r.right && r.top < r.bottom)
        dirty_rects.push_back(r);
}

void OEngine::CollectDirtyRects(OClip* clip)
{
    const int frame_id = FrameId(*clip);
    clip->cur_x = Truncate(clip->x);
    clip->cur_y = Truncate(clip->y);
    const bool changed = clip->last_visible != clip->visible || clip->last_x != clip->cur_x ||
                         clip->last_y != clip->cur_y || frame_id != clip->last_frame_id;
    if (changed) {
        // The old rectangle is only repainted if the clip was shown there; the new one is always
        // added, which also covers a frame change in place.
        if (clip->last_visible)
            AddDirtyRect({clip->last_x, clip->last_y, clip->last_x + clip->width, clip->last_y + clip->height});
        AddDirtyRect({clip->cur_x, clip->cur_y, clip->cur_x + clip->width, clip->cur_y + clip->height});
    }
    clip->last_x = clip->cur_x;
    clip->last_y = clip->cur_y;
    clip->last_visible = clip->visible;
    clip->last_frame_id = frame_id;
}

void OEngine::RedrawDirtyRects()
{
    if (!back_buffer)
        return;
    for (const auto& clip : clips)
        CollectDirtyRects(clip.get());
    back_buffer->fill_colour = background_colour;
    // Each dirty rectangle is cleared to the background and then rebuilt from every visible clip
    // crossing it, in draw order.
    for (const Rect& dirty : dirty_rects) {
        back_buffer->Fill(dirty);
        for (const auto& clip : clips) {
            if (!clip->visible)
                continue;
            Rect c{clip->cur_x, clip->cur_y, clip->cur_x + clip->width, clip->cur_y + clip->height};
            if (!Overlap(c, dirty))
                continue;
            c = Intersection(c, dirty);
            for (const OBitmap* layer : clip->layers) {
                if (layer == nullptr)
                    continue;
                const int lx = Truncate(layer->offset_x + clip->x);
                const int ly = Truncate(layer->offset_y + clip->y);
                // Where RedrawAll puts the layer; truncating x + width instead would lose the last
                // column of a clip at a negative fractional position.
                const Rect m{lx, ly, lx + layer->Width(), ly + layer->Height()};
                if (!Overlap(m, c))
                    continue;
                const Rect part = Intersection(m, c);
                // The source rectangle is in layer coordinates: a layer at lx 100 with part.left
                // 110 is copied from its column 10.
                back_buffer->Blit(layer, lx, ly, {part.left - lx, part.top - ly, part.right - lx, part.bottom - ly});
            }
        }
    }
    if (owner != nullptr)
        for (const Rect& dirty : dirty_rects)
            owner->BlitToWindow(back_buffer.get(), x, y, &dirty);
    // Cleared after copying, including the rectangles DeleteClip added.
    dirty_rects.clear();
}

void OEngine::RedrawUnderlying()
{
    if (previous == nullptr)
        return;
    // Recursion reaches the bottom screen first, so upper screens repaint over lower ones.
    previous->RedrawUnderlying();
    previous->RedrawAll();
}
