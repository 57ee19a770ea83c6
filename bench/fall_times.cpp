// link: qv_testkit
// own main
// The fall-time table: milliseconds per row at levels 1..15 for every falling kind, difficulty and
// grid, from this build folder's main.dat and the real engine's level-up, at the default speed. It
// times nothing; it prints what a player meets. "%" is level 10 against level 1 (pictris: the last
// picture against the first); "-" marks pictris levels past its last picture. Placement kinds
// (mosaic, color_mosaic) are left out: their pieces wait for the player and never fall.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/PictureLevels.h"
#include "kit/FallCurve.h"
#include "kit/ProcessValuesGuard.h"
#include "rules/Catalogue.h"
#include "ui/DataPath.h"

namespace {

constexpr int kLevels = 15;
constexpr int kTargetLevel = 10;

} // namespace

int main()
{
    ProcessValuesGuard values;
    // The bench lives in the build folder's bench/; main.dat is one folder up.
    const std::string path = (std::filesystem::path(ExecutableFolder()).parent_path() / "main.dat").string();
    SetDefaultGameParameters();
    if (!LoadGameParameters(path)) {
        std::fprintf(stderr, "fall_times: cannot load %s: build the asset_files target\n", path.c_str());
        return 1;
    }
    std::printf("ms per row by level (default speed: a drop step is %d ms, the fastest fall)\n", step_time);
    std::printf("%-8s %-7s %-8s %5s %5s", "kind", "level", "grid", "start", "delta");
    for (int level = 1; level <= kLevels; ++level)
        std::printf(" %4d", level);
    std::printf(" %4s\n", "%");
    for (GameKind kind : {GameKind::Tetris, GameKind::Pentix, GameKind::Columns, GameKind::Pictris}) {
        for (int d = 0; d < kDifficultyCount; ++d) {
            for (int g = 0; g < kGridKindCount; ++g) {
                const auto difficulty = static_cast<Difficulty>(d);
                const auto grid = static_cast<GridKind>(g);
                const int index = ParameterIndex(difficulty, kind, grid);
                const bool pictures = kind == GameKind::Pictris;
                const int last_level = pictures ? LevelCount(main_config, grid) : kLevels;
                const std::vector<int> times = FallTimesByLevel(kind, grid, difficulty, kLevels);
                if (static_cast<int>(times.size()) < kLevels) {
                    std::fprintf(stderr, "fall_times: no engine for %s\n", GameKindKey(kind));
                    return 1;
                }
                std::printf("%-8s %-7s %-8s %5d %5d", GameKindKey(kind), DifficultyKey(difficulty), GridKindKey(grid),
                            fft_start[static_cast<size_t>(index)], fft_delta[static_cast<size_t>(index)]);
                for (int level = 1; level <= kLevels; ++level) {
                    if (level > last_level)
                        std::printf(" %4s", "-");
                    else
                        std::printf(" %4d", times[static_cast<size_t>(level - 1)]);
                }
                const int target = pictures ? last_level : kTargetLevel;
                std::printf(" %3d%%\n", target >= 1 && target <= kLevels
                                            ? 100 * times[static_cast<size_t>(target - 1)] / times[0]
                                            : 0);
            }
        }
    }
    return 0;
}
