// The sprite: a positioned, depth-sorted picture that is one sequence of frames or a set of
// alternative sequences (animations), each frame carrying a command for when its time is up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ui/OBitmap.h"
#include "ui/PointSpeed.h"

class alignas(64) OClip {
public:
    OClip();
    // Constructs an empty clip and then CopyFrom(source).
    explicit OClip(const OClip* source);
    OClip(const OClip&) = delete;
    OClip& operator=(const OClip&) = delete;

    // Virtual operations, in protocol order.
    virtual ~OClip();
    // Empties the clip and reads a clip file into it; false on any fault (the clip is then empty).
    virtual bool LoadFromFile(const std::string& path);
    // Empties and resets this clip, then takes the source's frames and animations, sharing their
    // pixels. Nothing for null or for the clip itself.
    virtual void CopyFrom(const OClip* source);
    virtual void OnWaypoint(const PointSpeed& reached);
    virtual void OnPathEnd(const PointSpeed& reached);
    virtual void OnExpire();
    // Called once per screen tick: counts life down and runs frame commands (elapsed in ms).
    virtual void Animate(int elapsed);
    // True when a tick would neither move, animate nor expire the clip.
    bool IsStill() const;
    virtual void OnFrameChanged();

    // The loader behind LoadFromFile, over a clip file image already in memory.
    bool LoadFromBytes(std::span<const uint8_t> bytes);

    // Takes ownership of the bitmap (null is ignored). Empties a clip that has animations first.
    void AddFrame(OBitmap* bitmap);
    // Appends a new empty animation owned by this clip. Empties a clip that has frames first.
    OClip* AddAnimation();
    // Selects a frame (and for a clip with animations, the animation unless -1); out of range: 0.
    void SetFrame(int frame, int animation = -1);
    // Frame duration in ms of this clip, of one animation, or of every animation when out of range.
    void SetFrameDuration(int milliseconds, int animation = -1);
    // OBitmap::SetColourKey on every frame, animations included (-1: each frame's top-left pixel).
    void SetColourKeyAll(int colour);
    // translucency on every frame, animations included; marks the clip for redraw on the next tick.
    void SetTranslucencyAll(int level);

    bool IsEmpty() const { return frames.empty() && animations.empty(); }
    // The frame shown now: layers entry 0 (null when empty).
    OBitmap* CurrentFrame() const { return layers.empty() ? nullptr : layers[0]; }

    // The fields the screen reads of every clip on every tick come first and fill the first three
    // cache lines: most clips stand still, and a walk over them costs what it loads, not what it does.
    double x = 0;
    double y = 0;
    double z = 0;          // larger is further back, drawn first
    double velocity_x = 0; // pixels per tick interval, used while path is empty
    double velocity_y = 0;
    double velocity_z = 0;
    int life = -1;            // ms; -1 forever; the screen deletes the clip when it reaches 0
    int frame_duration = 100; // ms; 0 stops animation and life countdown
    // Waypoints still ahead. A list: most clips never follow a path, and an empty list holds no
    // memory where an empty deque holds a block of its own.
    std::list<PointSpeed> path;
    int width = 0; // largest frame width ever added, over all animations
    int height = 0;
    int frame = 0; // with animations: the frame of the animation shown
    int animation = 0;
    bool visible = true;
    bool halted = false; // commands next and jump do nothing while set

    // Redraw bookkeeping, owned by the screen.
    bool last_visible = false;
    int cur_x = 0;
    int cur_y = 0;
    int last_x = 0;
    int last_y = 0;
    int last_frame_id = 0;

    int frame_time = 0;
    int frame_count = 0;
    int animation_count = 0;
    int tag = 0; // the owner's word
    std::vector<std::unique_ptr<OBitmap>> frames;
    std::vector<std::unique_ptr<OClip>> animations;
    OClip* parent = nullptr;               // for an animation: the clip it belongs to
    std::vector<OBitmap*> layers{nullptr}; // what the screen draws; entry 0 is the current frame

protected:
    // Deletes animations and frames and empties layers, then restores the fields to their initial
    // values. The path, the parent link and the screen's bookkeeping are left alone.
    void EmptyAndReset();

private:
    void RunFrameCommand(const OBitmap& current);
};
