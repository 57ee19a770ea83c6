// The fall curves of the generated main.dat, loaded by the program's own loader and run through the
// real engine's level-up: every falling game speeds up at each level, reaches its difficulty's
// target, stays playable, and a harder difficulty is never slower.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/PictureLevels.h"
#include "kit/FallCurve.h"
#include "kit/ProcessValuesGuard.h"
#include "rules/Catalogue.h"

namespace {

const std::string kBuildDir = QV_BUILD_DIR;

constexpr GameKind kFallingKinds[] = {GameKind::Tetris, GameKind::Pentix, GameKind::Columns, GameKind::Pictris};
constexpr int kLevels = 15;
constexpr int kTargetLevel = 10;    // pictris: its last picture
constexpr int kEarlyLevel = 5;      // about as far as a beginner gets in the first minutes
constexpr double kEarlyShare = 0.6; // novice still falls at least this share of its start time there
constexpr int kPlayableFloor = 75;  // ms per row: no game falls faster up to kLevels

// The fall time at the target level, as a share of the start time, for each difficulty.
struct TargetShare {
    double low;
    double high;
};
constexpr TargetShare kTargets[kDifficultyCount] = {{0.45, 0.55}, {0.30, 0.40}, {0.20, 0.31}};

std::string Name(GameKind kind, GridKind grid, int difficulty)
{
    return std::string(GameKindKey(kind)) + " " + GridKindKey(grid) + " " +
           DifficultyKey(static_cast<Difficulty>(difficulty));
}

class DifficultyCurves : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDefaultGameParameters();
        ASSERT_TRUE(LoadGameParameters(kBuildDir + "/main.dat"));
    }

    // The level whose fall time the target speaks of.
    static int TargetLevel(GameKind kind, GridKind grid)
    {
        return kind == GameKind::Pictris ? LevelCount(main_config, grid) : kTargetLevel;
    }

    ProcessValuesGuard values;
};

} // namespace

TEST_F(DifficultyCurves, EachLevelFallsFasterReachesItsTargetAndStaysPlayable)
{
    for (GameKind kind : kFallingKinds) {
        for (int g = 0; g < kGridKindCount; ++g) {
            const auto grid = static_cast<GridKind>(g);
            const int target = TargetLevel(kind, grid);
            ASSERT_GE(target, kEarlyLevel) << GameKindKey(kind) << " " << GridKindKey(grid);
            ASSERT_LE(target, kLevels);
            for (int d = 0; d < kDifficultyCount; ++d) {
                SCOPED_TRACE(Name(kind, grid, d));
                const std::vector<int> times = FallTimesByLevel(kind, grid, static_cast<Difficulty>(d), kLevels);
                ASSERT_EQ(times.size(), static_cast<size_t>(kLevels));
                for (int level = 2; level <= kLevels; ++level)
                    EXPECT_LT(times[level - 1], times[level - 2]) << "level " << level;
                const double share = static_cast<double>(times[target - 1]) / times[0];
                EXPECT_GE(share, kTargets[d].low) << "level " << target;
                EXPECT_LE(share, kTargets[d].high) << "level " << target;
                EXPECT_GE(times[kLevels - 1], kPlayableFloor);
                if (d == static_cast<int>(Difficulty::Novice)) {
                    EXPECT_GE(times[kEarlyLevel - 1], kEarlyShare * times[0]) << "gentle in the first minutes";
                }
            }
        }
    }
}

TEST_F(DifficultyCurves, AHarderDifficultyIsNeverSlowerAndClimbsMoreSteeply)
{
    for (GameKind kind : kFallingKinds) {
        for (int g = 0; g < kGridKindCount; ++g) {
            const auto grid = static_cast<GridKind>(g);
            const int target = TargetLevel(kind, grid);
            std::vector<int> easier = FallTimesByLevel(kind, grid, Difficulty::Novice, kLevels);
            for (int d = 1; d < kDifficultyCount; ++d) {
                SCOPED_TRACE(Name(kind, grid, d));
                const std::vector<int> harder = FallTimesByLevel(kind, grid, static_cast<Difficulty>(d), kLevels);
                ASSERT_EQ(harder.size(), easier.size());
                for (int level = 1; level <= kLevels; ++level)
                    EXPECT_LE(harder[level - 1], easier[level - 1]) << "level " << level;
                EXPECT_LT(static_cast<double>(harder[target - 1]) / harder[0],
                          static_cast<double>(easier[target - 1]) / easier[0]);
                easier = harder;
            }
        }
    }
}

// The engine stops speeding the fall once it is as fast as a drop; the last level-up may take it a
// little past the drop step, never further than a tenth.
TEST_F(DifficultyCurves, TheFallSettlesAtTheDropStep)
{
    constexpr int kManyLevels = 2000;
    for (int speed : {kMinGameSpeed, kDefaultGameSpeed, kMaxGameSpeed}) {
        for (GameKind kind : kFallingKinds) {
            for (int g = 0; g < kGridKindCount; ++g) {
                for (int d = 0; d < kDifficultyCount; ++d) {
                    SCOPED_TRACE(Name(kind, static_cast<GridKind>(g), d) + " at speed " + std::to_string(speed));
                    const std::vector<int> times = FallTimesByLevel(kind, static_cast<GridKind>(g),
                                                                    static_cast<Difficulty>(d), kManyLevels, speed);
                    ASSERT_EQ(times.size(), static_cast<size_t>(kManyLevels));
                    EXPECT_LE(times.back(), step_time);
                    EXPECT_GE(times.back(), step_time - step_time / 10);
                    EXPECT_EQ(*std::min_element(times.begin(), times.end()), times.back()) << "settled";
                }
            }
        }
    }
}
