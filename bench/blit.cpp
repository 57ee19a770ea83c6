// link: qv_ui
// Blit throughput of each per-pixel path, 800 x 600 onto 800 x 600, next to a plain memcpy.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "ui/OBitmap.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// A sprite-like source: a quarter of its pixels carry the key colour, the rest vary.
OBitmap Source()
{
    OBitmap b;
    b.Create(kWidth, kHeight, 0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            b.SetPixel(x, y, (x + y) % 4 == 0 ? 0xFF00FF : (x * 7 + y * 13) & 0xFFFFFF);
    b.colour_key = 0xFF00FF;
    return b;
}

void Run(benchmark::State& state, OBitmap& source)
{
    OBitmap target(kWidth, kHeight);
    for (auto _ : state) {
        target.Blit(&source, 0, 0);
        // DoNotOptimize and ClobberMemory make the compiler treat the target as read, so the blit
        // is not dropped as dead work.
        benchmark::DoNotOptimize(target.Pixels());
        benchmark::ClobberMemory();
    }
    // Bytes count the target's whole stride per row, the same figure BM_Memcpy uses, so the rates
    // compare directly.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(target.Stride()) * kHeight);
}

void BM_Memcpy(benchmark::State& state)
{
    OBitmap probe(kWidth, kHeight);
    // Sized from an OBitmap's stride so that the byte count matches the one Run reports.
    const size_t bytes = static_cast<size_t>(probe.Stride()) * kHeight;
    std::vector<uint8_t> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}

void BM_PlainCopy(benchmark::State& state)
{
    OBitmap source = Source();
    // Same source as BM_KeyOnly, except that colour_key is -1.
    source.colour_key = -1;
    Run(state, source);
}

void BM_Plane(benchmark::State& state)
{
    OBitmap source = Source();
    source.CreatePlane();
    uint8_t* plane = source.Plane();
    for (int i = 0; i < kWidth * kHeight; ++i)
        plane[i] = i % 3 == 0 ? 0 : i % 3 == 1 ? 128 : 255;
    Run(state, source);
}

void BM_KeyOnly(benchmark::State& state)
{
    OBitmap source = Source();
    Run(state, source);
}

void BM_KeyBlend(benchmark::State& state)
{
    OBitmap source = Source();
    source.translucency = 128;
    Run(state, source);
}

void BM_KeySilhouette(benchmark::State& state)
{
    OBitmap source = Source();
    source.translucency = 256;
    Run(state, source);
}

} // namespace

BENCHMARK(BM_Memcpy);
BENCHMARK(BM_PlainCopy);
BENCHMARK(BM_Plane);
BENCHMARK(BM_KeyOnly);
BENCHMARK(BM_KeyBlend);
BENCHMARK(BM_KeySilhouette);
