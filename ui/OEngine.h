// A screen: a rectangle of the main window with its own back buffer, the clips it draws, the
// controls that take input, and its place in the modal stack kept in the shell's active_screen slot.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "ui/OBitmap.h"
#include "ui/OClip.h"
#include "ui/PointSpeed.h"
#include "ui/Rect.h"

class OClipControl;
class OWindowHost;

class OEngine {
public:
    // The screen sits at (x, y) of the window's client area and is width x height pixels.
    OEngine(OWindowHost* owner, int x, int y, int width, int height);
    OEngine(const OEngine&) = delete;
    OEngine& operator=(const OEngine&) = delete;

    // Virtual operations, in protocol order.
    virtual ~OEngine();
    // Takes ownership and appends to the draw list; null and empty clips are ignored (and not taken).
    virtual void AddClip(OClip* clip);
    // As AddClip, and also appends to the control list.
    virtual void AddControl(OClipControl* control);
    // Moves, animates and expires every clip, then redraws by redraw_mode (elapsed in ms).
    virtual void Tick(int elapsed);
    // True when no tick can change the screen until input comes, so the frame loop may sleep. A screen
    // knows its own timers: false unless a screen says otherwise.
    virtual bool IsStill() const;
    // True when no clip would move, animate or expire on a tick.
    bool ClipsStill() const;
    // Pointer events in window client coordinates; controls get them relative to the screen.
    virtual OClipControl* MouseMove(int x, int y);
    virtual OClipControl* MouseDown(int x, int y);
    virtual OClipControl* MouseUp(int x, int y);
    // Key codes and modifier bits (1 Shift, 2 Ctrl, 4 Alt) as the shell delivers them; returns 0.
    virtual int KeyDown(int key, int modifiers);
    virtual int KeyUp(int key, int modifiers);
    // A press and release on the same pressed control (only buttons ever set pressed).
    virtual void ButtonClicked(OClipControl* button);
    virtual void CharTyped(int character, int modifiers);
    // A screen this one opened has closed with the given result.
    virtual void ChildClosed(OEngine* child, int result);
    // Called just before a clip whose life ran out is deleted.
    virtual void ClipExpired(OClip* clip);
    // A clip reached a waypoint and more remain.
    virtual void WaypointReached(OClip* clip, const PointSpeed& reached);
    // A clip reached the last waypoint of its path.
    virtual void PathFinished(OClip* clip, const PointSpeed& reached);
    // Creates the back buffer and, with a slot, becomes the active screen above the one in it.
    virtual void Open(OEngine** slot);
    // Gives the slot back to the previous screen and tells it ChildClosed(this, result).
    // Returns null when that happened, otherwise previous.
    virtual OEngine* Close(int result);

    // Marks where the clip was and is as dirty, removes and deletes it. Returns the index in clips
    // where the next clip now stands; a clip not on this screen is left alone (returns clips.size()).
    size_t DeleteClip(OClip* clip);
    void DeleteControl(OClipControl* control);
    void DeleteAllClips();
    void ShowClip(OClip* clip, bool show);
    // Larger z first (further back); not stable.
    void SortClipsByDepth();
    // Repaints the whole back buffer and copies it to the window; nothing while closed.
    void RedrawAll();
    // Repaints and copies only the dirty rectangles; nothing while closed.
    void RedrawDirtyRects();
    // Adds the clip's old and new rectangles to dirty_rects when it moved, changed or turned on/off.
    void CollectDirtyRects(OClip* clip);
    // Repaints every screen beneath this one, bottom first.
    void RedrawUnderlying();

    OWindowHost* owner;
    int x;
    int y;
    int width;
    int height;
    int background_colour = 0;
    int redraw_mode = 1;                       // 1 redraw all each tick, 3 dirty rectangles only, other: none
    std::vector<std::unique_ptr<OClip>> clips; // draw list, back to front
    std::vector<OClipControl*> controls;       // the clips that take input, in the order added
    std::vector<Rect> dirty_rects;
    std::unique_ptr<OBitmap> back_buffer; // exists only while open
    OEngine* previous = nullptr;
    OEngine** active_slot = nullptr;
    bool skip_redraw = false;
    bool button_held = false;

private:
    void AddDirtyRect(Rect r);
    size_t IndexOf(const OClip* clip) const;
};
