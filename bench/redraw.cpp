// link: qv_testkit
// Redrawing an 800 x 600 screen of 250 clips: dirty rectangles when 10 clips move each tick,
// against a full redraw of the same screen.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "kit/FakeWindowHost.h"
#include "ui/OEngine.h"

namespace {

// A 28 x 28 cell whose corners are keyed out, as the game's cell sprites are.
std::unique_ptr<OClip> CellLibrary()
{
    auto clip = std::make_unique<OClip>();
    for (int colour : {0xC03030, 0x30C030, 0x3030C0, 0xC0C030}) {
        auto* frame = new OBitmap(28, 28);
        frame->fill_colour = colour;
        frame->Fill();
        for (int i = 0; i < 3; ++i) {
            frame->SetPixel(i, 0, 0xFF00FF);
            frame->SetPixel(27 - i, 27, 0xFF00FF);
        }
        frame->SetColourKey(-1);
        clip->AddFrame(frame);
    }
    return clip;
}

struct Scene {
    FakeWindowHost host;
    OEngine screen{&host, 0, 0, 800, 600};
    std::unique_ptr<OClip> cells = CellLibrary();
    OClip* movers[10] = {};
    int tick = 0;

    Scene()
    {
        screen.redraw_mode = 3;
        auto* background = new OClip;
        auto* picture = new OBitmap(800, 600);
        picture->fill_colour = 0x102040;
        picture->Fill();
        background->AddFrame(picture);
        background->z = 100;
        screen.AddClip(background);
        for (int i = 0; i < 249; ++i) {
            auto* cell = new OClip(cells.get());
            cell->SetFrame(i % 4);
            cell->x = 40 + (i % 20) * 30;
            cell->y = 40 + (i / 20) * 30;
            screen.AddClip(cell);
            if (i % 25 == 0)
                movers[i / 25] = cell;
        }
        screen.Open(nullptr);
        screen.RedrawAll();
    }

    // Ten clips move a few pixels, as falling pieces and glides do in one tick.
    void Move()
    {
        ++tick;
        for (int i = 0; i < 10; ++i) {
            OClip* clip = movers[i];
            clip->y += (tick / 40) % 2 == 0 ? 3 : -3;
            clip->x += i % 2 == 0 ? 1 : -1;
            if (tick % 40 == 0)
                clip->x -= i % 2 == 0 ? 40 : -40;
        }
    }
};

void BM_RedrawDirtyRects(benchmark::State& state)
{
    Scene scene;
    for (auto _ : state) {
        scene.Move();
        scene.screen.RedrawDirtyRects();
    }
}
BENCHMARK(BM_RedrawDirtyRects)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_RedrawAll(benchmark::State& state)
{
    Scene scene;
    for (auto _ : state) {
        scene.Move();
        scene.screen.RedrawAll();
    }
}
BENCHMARK(BM_RedrawAll)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
