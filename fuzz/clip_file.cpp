// link: qv_ui
// Clip files are outside input: load arbitrary bytes, and when they load, animate, copy and draw
// the clip on a small screen so that every offset, key and plane read from the file is used.
#include <cstddef>
#include <cstdint>
#include <span>

#include "ui/OClip.h"
#include "ui/OEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OClip clip;
    if (!clip.LoadFromBytes(std::span<const uint8_t>(data, size)))
        return 0;

    OEngine screen(nullptr, 0, 0, 48, 32);
    screen.redraw_mode = 3;
    screen.Open(nullptr);
    auto* copy = new OClip(&clip);
    if (copy->IsEmpty()) { // the screen would not take it
        delete copy;
        return 0;
    }
    copy->x = -3.5;
    copy->y = 2.25;
    copy->velocity_x = 1.5;
    copy->life = 400;
    screen.AddClip(copy);
    for (int animation = 0; animation < 3; ++animation) {
        if (screen.clips.empty())
            break; // its life ran out and the screen deleted it
        copy->SetFrame(0, animation);
        for (int tick = 0; tick < 12; ++tick)
            screen.Tick(50);
    }
    screen.RedrawAll();
    return 0;
}
