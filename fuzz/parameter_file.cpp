// link: qv_testkit
// The parameter file, as the text inside the seal, is outside input: it is sealed, read the way the
// game reads it at start, and its picture levels are loaded into boards and played the way pictris
// plays them, on every grid.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "data/FileKeys.h"
#include "data/SealedFile.h"
#include "game/PictureLevels.h"
#include "kit/EngineHarness.h"

namespace {

// Levels tried per grid: a file may claim two billion of them.
constexpr int kLevelsTried = 24;

const std::string& ScratchPath()
{
    static const std::string path = (access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm") : std::string("/tmp")) +
                                    "/qv-fuzz-main-" + std::to_string(getpid()) + ".dat";
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!MakeCellSets())
        __builtin_trap();
    const std::string sealed = SealText(std::string_view(reinterpret_cast<const char*>(data), size), kParameterFileKey);
    {
        std::ofstream file(ScratchPath(), std::ios::binary | std::ios::trunc);
        file.write(sealed.data(), static_cast<std::streamsize>(sealed.size()));
    }
    ResetGame(0, 0, kDefaultGameSpeed);
    main_config.Clear();
    const bool loaded = LoadGameParameters(ScratchPath());
    std::remove(ScratchPath().c_str());

    for (int i = 0; i < kParameterCount; ++i)
        if (fft_start[i] < 1 || elems_by_level[i] < 1 || fft_delta[i] < 0 || fft_delta[i] > 100000)
            __builtin_trap(); // a table entry no engine can run with
    if (!loaded)
        return 0;

    for (int g = 0; g < kGridKindCount; ++g) {
        const auto grid = static_cast<GridKind>(g);
        current_kind = GameKind::Pictris;
        current_grid = grid;
        FakeLink link;
        std::unique_ptr<RTetrisEngine> engine = CreateEngine(&link);
        engine->NewGame();
        const int count = std::min(LevelCount(main_config, grid), kLevelsTried);
        for (int level = 0; level < count; ++level) {
            engine->glass->Reset(link.SpriteScreen());
            if (!LoadLevel(main_config, *engine->glass, level, grid))
                continue;
            engine->ChoosePictrisColor();
            if (pictris_color < 0 || pictris_color > 6)
                __builtin_trap();
        }
        // A short game on the file's levels and tables: the first picture, then whatever follows.
        engine->StopGame();
        engine->NewGame();
        link.demo = true;
        engine->SyncOptions();
        for (int tick = 0; tick < 60; ++tick)
            engine->Tick(100);
        engine->StopGame();
    }
    return 0;
}
