// Saves killed at random moments: the settings file always unseals with the whole score table, and
// the next start leaves no temporary file behind.
#include "GameScreenKit.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class KilledSave : public GameScreenTest {
protected:
    // Every category full: eleven results for each game at each difficulty.
    static void FillScores(TScoresTable& scores)
    {
        for (int level = 0; level < kDifficultyCount; ++level)
            for (int game = 0; game < kGameCount; ++game)
                for (int place = 0; place < 11; ++place) {
                    const std::string category = std::to_string(100 * (level + 1) + game);
                    char score[16];
                    std::snprintf(score, sizeof score, "%7d", 1000 * (game + 1) + 37 * place + level);
                    scores.AddLine("15-12-126\tPlayer " + std::to_string(place) + "\t" + category + "\t" + score);
                }
    }

    // The names in the settings folder other than the settings file itself.
    std::vector<std::string> Others() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(settings_folder))
            if (entry.path() != settings_path)
                names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(KilledSave, NoKillLosesTheScoresOrLeavesATemporaryFileBehind)
{
    constexpr int kRuns = 30;
    AMyGame& first = BuildScreen();
    FillScores(first.scores);
    first.player_name = "Kim";
    ASSERT_TRUE(first.SaveSettings());
    OConfig saved = ReadSettingsTree(settings_path);
    const std::string table = saved.GetString("Game.Scores.Table");
    ASSERT_EQ(std::count(table.begin(), table.end(), '\n'), 3 * kGameCount * 11);

    // Delays from a fixed seed, scaled to how long a save takes on this machine and build. Most of
    // a save is sealing; its temporary file exists only near the end, so every other kill aims
    // there. Whatever moment a kill lands on, the outcome must be a whole file.
    std::vector<double> durations;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(first.SaveSettings());
        durations.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(durations.begin(), durations.end());
    const double save_us = durations[2];
    std::mt19937 delays(20261215);
    std::uniform_real_distribution<double> anywhere(0, 2 * save_us);
    std::uniform_real_distribution<double> near_the_end(0.7 * save_us, 1.1 * save_us);

    int left_behind = 0;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(run);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The game saving over and over (exit, game over, cleared scores) until it is killed.
            for (;;)
                screen->SaveSettings();
        }
        struct stat before_kill {};
        ::stat(settings_path.c_str(), &before_kill);
        const double delay = run % 2 == 0 ? anywhere(delays) : near_the_end(delays);
        ::usleep(static_cast<useconds_t>(delay));
        ::kill(saver, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        EXPECT_TRUE(WIFSIGNALED(status));

        std::string text;
        SealRefusal refusal = SealRefusal::None;
        ASSERT_TRUE(ReadSealedFile(settings_path.string(), text, kSettingsFileKey, &refusal))
            << SealRefusalText(refusal);
        OConfig tree;
        tree.Parse(text);
        EXPECT_EQ(tree.failed, 0);
        EXPECT_EQ(tree.GetString("Game.Scores.Table"), table);
        if (!Others().empty())
            ++left_behind;
        struct stat after_kill {};
        ::stat(settings_path.c_str(), &after_kill);
        std::printf("run %d inode %lu -> %lu others %zu\n", run, (unsigned long)before_kill.st_ino,
                    (unsigned long)after_kill.st_ino, Others().size());

        // The next start reads every score and clears away what the killed save left.
        AMyGame& next = BuildScreen();
        EXPECT_FALSE(next.SettingsMissing());
        EXPECT_EQ(next.player_name, "Kim");
        std::string loaded;
        next.scores.Save(loaded);
        EXPECT_EQ(loaded, table);
        EXPECT_EQ(Others(), std::vector<std::string>{});
    }
    std::printf("%d of %d killed saves left a temporary file behind (a save took %.0f ms)\n", left_behind, kRuns,
                save_us / 1000);
}

} // namespace
