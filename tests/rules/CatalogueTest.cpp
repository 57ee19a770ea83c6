// The game catalogue: numbering, defaults, the parameter file and the speed-derived timing.
#include <gtest/gtest.h>

#include <string>

#include "data/FileKeys.h"
#include "data/SealedFile.h"
#include "kit/ProcessValuesGuard.h"
#include "kit/TempFolder.h"
#include "rules/Catalogue.h"

namespace {

class ParameterFileTest : public ::testing::Test {
protected:
    // Resetting the tables here gives every test, and each TablesAreDefaults call, the same known
    // starting point, whatever an earlier test loaded.
    void SetUp() override { SetDefaultGameParameters(); }

    // Seals the text as the parameter file and loads it.
    bool Load(const std::string& text)
    {
        // Every call writes to the same path, so each Load replaces the file that the previous
        // Load wrote.
        const std::string path = folder.File("main.dat");
        // The file is sealed with the parameter key; the last bad-file case shows that the same
        // text sealed with the settings key is refused.
        EXPECT_TRUE(WriteSealedFile(path, text, kParameterFileKey));
        return LoadGameParameters(path);
    }

    // This compares the four tables with the defaults by copying them, resetting, and comparing.
    // It also leaves the defaults in place, so a test must read any loaded value before calling
    // it.
    static bool TablesAreDefaults()
    {
        const ParameterTable start = fft_start, delta = fft_delta, elems = elems_by_level, points = points_by_elem;
        SetDefaultGameParameters();
        return start == fft_start && delta == fft_delta && elems == elems_by_level && points == points_by_elem;
    }

    // The guard restores every process-wide value, including the tables and main_config, when each
    // test ends.
    ProcessValuesGuard values;
    TempFolder folder;
};

// Every file that should load begins with this line; a file without it is refused even if its keys
// are valid.
const std::string kSignature = "Signature = \"MAIN CONFIG\"\n";

} // namespace

TEST(CatalogueTest, GameNumbersAndParameterIndices)
{
    // These fixed numbers tie down the catalogue's order of kinds, grids and difficulties, so
    // reordering any enum changes them.
    EXPECT_EQ(KindOfGame(14), GameKind::Mosaic);
    EXPECT_EQ(GridOfGame(14), GridKind::Triangle);
    EXPECT_EQ(GameNumber(GameKind::ColorMosaic, GridKind::Triangle), 17);
    EXPECT_EQ(ParameterIndex(Difficulty::Expert, GameKind::Columns, GridKind::Hexagon), 25);
    EXPECT_EQ(ParameterIndex(Difficulty::Master, GameKind::ColorMosaic, GridKind::Triangle), 53);
    // A damaged settings value still names a real game.
    EXPECT_EQ(GridOfGame(-1), GridKind::Triangle);
    EXPECT_EQ(KindOfGame(-1), GameKind::ColorMosaic);
    EXPECT_EQ(KindOfGame(1000), KindOfGame(1000 % 18));
}

TEST(CatalogueTest, DefaultsDependOnTheKindOnly)
{
    SetDefaultGameParameters();
    // Entry i has the kind KindOfGame(i % kGameCount), so the game number cycles fastest through
    // the table.
    for (int i = 0; i < kParameterCount; ++i) {
        const GameKind kind = KindOfGame(i % kGameCount);
        EXPECT_EQ(fft_start[i], 1000);
        EXPECT_EQ(elems_by_level[i], IsColorKind(kind) ? 100 : 10) << i;
        EXPECT_EQ(points_by_elem[i], IsColorKind(kind) ? 1 : 10) << i;
        // Pictris is the only kind whose default delta is 0.
        EXPECT_EQ(fft_delta[i], kind == GameKind::Pictris ? 0 : 5) << i;
    }
}

TEST(CatalogueTest, SpeedDerivedTiming)
{
    // ApplyGameSpeed writes process-wide timing values, so the guard puts them back afterwards.
    ProcessValuesGuard values;
    struct SpeedCase {
        int speed, step, demo, vanish, collapse, glide;
    };
    // In every row, demo time is three step times and collapse time is two. Speed 3, for example,
    // gives a step of 30, a demo of 90 and a collapse of 60. Speeds outside 0..5 give the same
    // numbers as the nearest end.
    const SpeedCase cases[] = {
        {0, 60, 180, 800, 120, 3},  {3, 30, 90, 500, 60, 12},
        {5, 10, 30, 300, 20, 18},   {9, 10, 30, 300, 20, 18}, // clamped to 5
        {-4, 60, 180, 800, 120, 3},                           // clamped to 0
    };
    for (const SpeedCase& test : cases) {
        ApplyGameSpeed(test.speed);
        EXPECT_EQ(step_time, test.step) << test.speed;
        EXPECT_EQ(demo_step_time, test.demo) << test.speed;
        EXPECT_EQ(vanish_time, test.vanish) << test.speed;
        EXPECT_EQ(collapse_time, test.collapse) << test.speed;
        EXPECT_EQ(glide_step_x, test.glide) << test.speed;
        // The same glide step applies on both axes.
        EXPECT_EQ(glide_step_y, test.glide) << test.speed;
    }
}

TEST_F(ParameterFileTest, SignatureMustMatchExactly)
{
    EXPECT_TRUE(Load(kSignature));
    // The signature is compared exactly: a trailing space or a different case is refused.
    EXPECT_FALSE(Load("Signature = \"MAIN CONFIG \"\n"));
    EXPECT_FALSE(Load("Signature = \"main config\"\n"));
    EXPECT_FALSE(Load("games.novice.square.tetris.fft_start = 1\n"));
}

TEST_F(ParameterFileTest, OneKeyChangesExactlyOneEntry)
{
    // Index 25 is expert, hexagon, columns, as the first test showed.
    ASSERT_TRUE(Load(kSignature + "games.expert.hexagon.columns.points_by_elem = 3\n"));
    for (int i = 0; i < kParameterCount; ++i)
        EXPECT_EQ(points_by_elem[i], i == 25 ? 3 : (IsColorKind(KindOfGame(i % kGameCount)) ? 1 : 10)) << i;
    // Putting that one entry back makes all the tables equal to the defaults again, which proves
    // that nothing else changed.
    points_by_elem[25] = 1;
    EXPECT_TRUE(TablesAreDefaults());
}

TEST_F(ParameterFileTest, EveryKeyReachesItsEntry)
{
    // Hexadecimal values are accepted; 0x20 is stored as 32 in entry 53, the master triangle
    // colour mosaic.
    ASSERT_TRUE(Load(kSignature + "games.novice.square.tetris.fft_start = 700\n"
                                  "games.master.triangle.color_mosaic.elems_by_level = 0x20\n"
                                  "games.expert.square.pictris.fft_delta = 7\n"));
    EXPECT_EQ(fft_start[0], 700);
    EXPECT_EQ(elems_by_level[53], 32);
    EXPECT_EQ(fft_delta[ParameterIndex(Difficulty::Expert, GameKind::Pictris, GridKind::Square)], 7);
    // The parsed file stays in main_config, and string values come back without their quotes.
    EXPECT_EQ(main_config.GetString("Signature"), "MAIN CONFIG");
}

TEST_F(ParameterFileTest, MinusOneEqualsMissing)
{
    ASSERT_TRUE(Load(kSignature + "games.novice.square.tetris.fft_start = -1\n"
                                  "games.novice.square.tetris.fft_delta = -1\n"));
    // -1 is treated as if the key were absent, so the defaults stay.
    EXPECT_TRUE(TablesAreDefaults());
}

TEST_F(ParameterFileTest, BadFilesAreRefusedAndKeepTheTables)
{
    const std::string bad_values[] = {
        "games.novice.square.tetris.fft_start = 0\n",          "games.master.hexagon.pentix.elems_by_level = 0\n",
        "games.master.hexagon.pentix.elems_by_level = -5\n",   "games.expert.triangle.tetris.fft_delta = -2\n",
        "games.novice.square.pictris.fft_start = 100001\n", // fall rate 0 with pictris' delta 0
        "games.novice.square.tetris.fft_delta = 2000000000\n",
    };
    for (const std::string& line : bad_values) {
        // Each bad line follows a valid change, and that valid change must not be applied either.
        // A refused file leaves the tables exactly as they were.
        EXPECT_FALSE(Load(kSignature + "games.novice.hexagon.tetris.fft_start = 500\n" + line)) << line;
        EXPECT_TRUE(TablesAreDefaults()) << line;
    }
    // A parse error is refused as well.
    EXPECT_FALSE(Load(kSignature + "games.x = 1\n}\n")); // syntax error
    EXPECT_FALSE(LoadGameParameters(folder.File("absent.dat")));
    // The right text sealed with the settings key still fails to load as a parameter file.
    ASSERT_TRUE(WriteSealedFile(folder.File("other.dat"), kSignature, kSettingsFileKey));
    EXPECT_FALSE(LoadGameParameters(folder.File("other.dat")));
    EXPECT_TRUE(TablesAreDefaults());
}

TEST_F(ParameterFileTest, LargeStartWithADeltaStillRuns)
{
    // A large start is accepted here because tetris keeps its default delta of 5.
    EXPECT_TRUE(Load(kSignature + "games.novice.square.tetris.fft_start = 200000\n"));
    EXPECT_EQ(fft_start[0], 200000);
}
