// link: qv_testkit
// own main
// The demo soak: every one of the 18 demos played headless from a fixed seed with this build folder's
// main.dat (its parameters and picture levels), for five minutes of game time each at novice and the
// default speed, and a table of what happened: pieces, lines or cells removed, games lost, pictures
// cleared, and when the first game was lost. It times nothing. Arguments: [minutes] [difficulty 0..2].
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/PictureLevels.h"
#include "kit/DemoSoak.h"
#include "kit/ProcessValuesGuard.h"
#include "rules/Catalogue.h"
#include "ui/DataPath.h"

namespace {

constexpr uint32_t kSeedBase = 4242;

} // namespace

int main(int argc, char** argv)
{
    ProcessValuesGuard values;
    const double minutes = argc > 1 ? std::atof(argv[1]) : 5.0;
    const int level = argc > 2 ? std::atoi(argv[2]) : 0;
    if (minutes <= 0 || level < 0 || level >= kDifficultyCount) {
        std::fprintf(stderr, "usage: bench_demo_soak [minutes > 0] [difficulty 0..2]\n");
        return 2;
    }
    const auto difficulty = static_cast<Difficulty>(level);
    // The bench lives in the build folder's bench/; main.dat is one folder up.
    const std::string path = (std::filesystem::path(ExecutableFolder()).parent_path() / "main.dat").string();
    SetDefaultGameParameters();
    if (!LoadGameParameters(path)) {
        std::fprintf(stderr, "demo_soak: cannot load %s: build the asset_files target\n", path.c_str());
        return 1;
    }
    ApplyGameSpeed(kDefaultGameSpeed);
    const long game_ms = static_cast<long>(minutes * 60000.0);
    std::printf("demo soak: %.1f min of game time per game at %s, default speed, seed %u + game\n", minutes,
                DifficultyKey(difficulty), kSeedBase);
    std::printf("%-4s %-12s %-8s %7s %8s %-5s %5s %8s %10s\n", "game", "kind", "grid", "pieces", "removed", "unit",
                "lost", "pictures", "first_loss");
    int games_with_loss = 0;
    for (int game = 0; game < kGameCount; ++game) {
        const GameKind kind = KindOfGame(game);
        const GridKind grid = GridOfGame(game);
        const DemoSoakResult r = SoakDemo(kind, grid, difficulty, kSeedBase + static_cast<uint32_t>(game), game_ms);
        games_with_loss += r.lost > 0 ? 1 : 0;
        std::string pictures = "-";
        if (kind == GameKind::Pictris)
            pictures = std::to_string(r.pictures) + "/" + std::to_string(LevelCount(main_config, grid));
        std::string first_loss = "-";
        if (r.first_loss_ms >= 0)
            first_loss = std::to_string(r.first_loss_ms / 1000) + " s";
        std::printf("%-4d %-12s %-8s %7d %8ld %-5s %5d %8s %10s\n", game, GameKindKey(kind), GridKindKey(grid),
                    r.pieces, r.removed, IsColorKind(kind) ? "cells" : "lines", r.lost, pictures.c_str(),
                    first_loss.c_str());
    }
    std::printf("games with a loss: %d of %d\n", games_with_loss, kGameCount);
    return 0;
}
