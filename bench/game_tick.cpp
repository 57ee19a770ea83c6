// link: qv_testkit
// Cost of one game-screen tick while the demo plays (GameTick) and while a game stands paused
// (PausedTick), for each of the 18 games: the real game screen on the headless platform, with the
// generated assets of this build folder. After a warm-up, every tick is timed on its own. Counters: median,
// 99th percentile and worst thread CPU time of a tick, and the worst wall time (the machine is
// shared, so wall time also counts other processes' turns). The copy of the back buffer to a real
// window is not part of it: the host here drops the blits. The pieces counter shows that the demo
// played (pieces entered during the measured ticks). Paused ticks come 10 ms apart, as in the real
// loop, so each one starts with a cold cache; they should cost next to nothing.
// QV_TICK_LEVEL (0..2) sets the difficulty, novice by default; QV_TICK_SHADOW=0 turns the landing shadow
// off (it is on, as in a first run).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/FileKeys.h"
#include "data/OConfig.h"
#include "data/SealedFile.h"
#include "game/AMyGame.h"
#include "game/RTetrisEngine.h"
#include "kit/FakeWindowHost.h"
#include "kit/ProcessValuesGuard.h"
#include "kit/StubPanel.h"
#include "platform/HeadlessPlatform.h"
#include "rules/Catalogue.h"
#include "ui/ClipLibraries.h"
#include "ui/DataPath.h"
#include "ui/Desktop.h"
#include "ui/ScreenSlots.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWarmUpTicks = 500;
constexpr int kMeasuredTicks = 4000;
constexpr int kPausedTicks = 500; // 10 ms apart

double ThreadMicros()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The generated assets of the build folder (the bench lives in its bench/ folder): the cost of a tick
// depends on the real clips.
const std::string& DataFolderForBench()
{
    static const std::string folder = [] {
        const fs::path build = fs::path(ExecutableFolder()).parent_path();
        if (!fs::exists(build / "main.dat") || !fs::exists(build / "clp" / "sq_color.clp")) {
            std::fprintf(stderr, "game_tick: no generated assets in %s: build the asset_files target\n", build.c_str());
            std::exit(1);
        }
        return build.string();
    }();
    return folder;
}

// The panels are never opened by the demo; they only fill the screen slots.
struct Screens : StubPanels {
    HeadlessPlatform platform;
    FakeWindowHost host{platform}; // drops the blits
    fs::path settings = fs::temp_directory_path() / ("qv_bench_tick_settings_" + std::to_string(::getpid()) + ".dat");

    // Loads the libraries and fills the slots, as the shell does at start; a guard made before takes
    // it all away again.
    void Install()
    {
        SetDataFolder(DataFolderForBench());
        std::string failed;
        if (!LoadBackgroundClips(failed) || !LoadButtonClips(failed))
            std::fprintf(stderr, "game_tick: cannot load %s\n", failed.c_str());
        SetDesktopPlatform(&platform);
        FillSlots();
    }
};

Screens& SharedScreens()
{
    static Screens screens;
    return screens;
}

int Level()
{
    const char* text = std::getenv("QV_TICK_LEVEL");
    const int level = text ? std::atoi(text) : 0;
    return std::clamp(level, 0, kDifficultyCount - 1);
}

bool LandingShadow()
{
    const char* text = std::getenv("QV_TICK_SHADOW");
    return !text || std::atoi(text) != 0;
}

enum class Play { demo, paused };

void MeasureTicks(benchmark::State& state, Play play)
{
    const int game = static_cast<int>(state.range(0));
    Screens& screens = SharedScreens();
    state.SetLabel(std::string(GameKindKey(KindOfGame(game))) + "/" + GridKindKey(GridOfGame(game)) + "/" +
                   DifficultyKey(static_cast<Difficulty>(Level())) + (LandingShadow() ? "" : "/no-shadow"));

    // A settings file that selects the game, so the screen starts it as a player's restart would.
    OConfig options;
    options.SetInt("Game.Options.GameKind", game);
    options.SetInt("Game.Options.Level", Level());
    options.SetInt("Game.Options.Sound", 1);
    options.SetInt("Game.Options.Autosave", 0);
    options.SetInt("Game.Options.GameSpeed", kDefaultGameSpeed);
    options.SetInt("Game.Options.LandingShadow", LandingShadow() ? 1 : 0);
    WriteSealedFile(screens.settings.string(), options.ToText(), kSettingsFileKey);

    int pieces = 0;
    std::vector<double> cpu;
    std::vector<double> wall;
    cpu.reserve(kMeasuredTicks);
    wall.reserve(kMeasuredTicks);
    for (auto _ : state) {
        ProcessValuesGuard values;
        screens.Install();
        auto screen = std::make_unique<AMyGame>(&screens.host);
        game_screen = screen.get();
        screen->settings_file = screens.settings.string();
        screen->redraw_mode = 3;
        screen->LoadResources();
        screen->Build();
        screen->Open(&active_screen);
        if (play == Play::demo)
            screen->StartDemo();
        for (int i = 0; i < kWarmUpTicks; ++i)
            active_screen->Tick(10);
        if (play == Play::paused) {
            screen->Pause();
            for (int i = 0; i < kWarmUpTicks; ++i)
                active_screen->Tick(10);
        }
        const int ticks = play == Play::paused ? kPausedTicks : kMeasuredTicks;
        for (int i = 0; i < ticks; ++i) {
            if (play == Play::paused)
                usleep(10000); // as the real loop does: the clips have left the cache by the tick
            const auto wall_start = std::chrono::steady_clock::now();
            const double cpu_start = ThreadMicros();
            const GlassState before = screen->engine ? screen->engine->glass_state : GlassState::Stopped;
            active_screen->Tick(10);
            if (screen->engine && screen->engine->glass_state == GlassState::Entering && before != GlassState::Entering)
                ++pieces;
            cpu.push_back(ThreadMicros() - cpu_start);
            wall.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - wall_start).count());
        }
        if (play == Play::demo && !screen->demo)
            state.SkipWithError("the demo stopped");
        if (play == Play::paused && !screen->Paused())
            state.SkipWithError("the game is not paused");
        screen.reset();
        SetDesktopPlatform(nullptr);
    }
    std::sort(cpu.begin(), cpu.end());
    std::sort(wall.begin(), wall.end());
    state.counters["pieces"] = pieces;
    state.counters["median_us"] = cpu[cpu.size() / 2];
    state.counters["p99_us"] = cpu[cpu.size() * 99 / 100];
    state.counters["worst_us"] = cpu.back();
    state.counters["wall_median_us"] = wall[wall.size() / 2];
    state.counters["wall_worst_us"] = wall.back();
}

void GameTick(benchmark::State& state)
{
    MeasureTicks(state, Play::demo);
}
void PausedTick(benchmark::State& state)
{
    MeasureTicks(state, Play::paused);
}

} // namespace

BENCHMARK(GameTick)->DenseRange(0, kGameCount - 1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PausedTick)->DenseRange(0, kGameCount - 1)->Iterations(1)->Unit(benchmark::kMillisecond);
