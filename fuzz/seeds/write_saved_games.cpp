// Writes the saved-game seeds: every one of the 18 games played a little by the demo and then by a
// short script, saved into a settings tree as the game screen saves it at exit.
#include <cstdio>
#include <fstream>
#include <string>

#include "kit/EngineHarness.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    if (!MakeCellSets()) {
        std::fprintf(stderr, "%s: the cell sets do not load\n", argv[0]);
        return 1;
    }
    for (int game = 0; game < kGameCount; ++game) {
        const int difficulty = game % kDifficultyCount;
        const int speed = 2 + game % 4;
        ResetGame(game, difficulty, speed);
        AddPictureLevels(main_config);
        FakeLink link;
        link.level = difficulty;
        link.game_speed = speed;
        std::unique_ptr<RTetrisEngine> engine = CreateEngine(&link);
        engine->NewGame();
        // The demo fills the board the way a player would; then some keys and clicks of our own.
        link.demo = true;
        engine->SyncOptions();
        for (int tick = 0; tick < 150 + 40 * (game % 5); ++tick)
            engine->Tick(50);
        link.demo = false;
        engine->SyncOptions();
        PlayScript(*engine, link, nullptr, 0, 1234u + static_cast<uint32_t>(game), 40);

        OConfig settings;
        settings.SetInt("Game.Options.Autosave", 1);
        settings.SetInt("Game.Options.Level", difficulty);
        settings.SetInt("Game.Options.GameSpeed", speed);
        settings.SetInt("Game.Options.GameKind", game);
        settings.SetInt("GameSaved", 1);
        engine->Save(&settings);

        char name[96];
        std::snprintf(name, sizeof name, "%s/game%02d-%s-%s.txt", argv[1], game, GameKindKey(KindOfGame(game)),
                      GridKindKey(GridOfGame(game)));
        std::ofstream file(name, std::ios::binary | std::ios::trunc);
        const std::string text = settings.ToText();
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        // A NUL, then a few steps of play for the fuzz target to start from.
        const char script[] = {0, 0, 3 | 4 << 3, 1, 4 | 4 << 3, 3 | 2 << 3, 0, 2, 5, 100, 100, 6, 100, 100, 1};
        file.write(script, sizeof script);
        if (!file) {
            std::fprintf(stderr, "cannot write %s\n", name);
            return 1;
        }
    }
    return 0;
}
