// The settings value without a screen: its round trip through the settings tree and file, the
// defaults of missing keys, and a file of the format written before the value existed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "data/OConfig.h"
#include "game/GameSettings.h"
#include "game/SettingsFile.h"
#include "platform/KeyCodes.h"

namespace fs = std::filesystem;

namespace {

// The settings in tests/game/fixtures/older-settings.dat.
const GameSettings kOlderFile = {
    true, false, false, 2, 4, 0, 7, "Ann \"Q\"", "14-12-102\tAnn\t701\t1234\n15-01-103\tBo\t701\t980\n", true, {}};

std::string FileBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A tree read back from the text a tree with these settings writes.
OConfig ThroughText(const GameSettings& settings)
{
    OConfig written;
    WriteGameSettings(settings, written);
    OConfig read;
    read.Parse(written.ToText());
    EXPECT_EQ(read.failed, 0);
    return read;
}

class SettingsFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() / ("qv_settings_value_" + std::to_string(getpid()) + "_" + info->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

} // namespace

TEST(SettingsValue, EveryFieldSurvivesTheTreeAndItsText)
{
    const GameSettings cases[] = {
        GameSettings{},
        kOlderFile,
        // Out-of-range values are kept as written: the screen, not the file, brings them into range.
        {false, true, true, -1, 9, 123456, 40, "tab\there\\ and \"quotes\"\nnewline", "", false,
         KeyBindings{{'A', 'D', 'S', 'W', 'E', key_code::kEnter, 'Q'}}},
    };
    for (const GameSettings& settings : cases) {
        OConfig tree = ThroughText(settings);
        EXPECT_EQ(ReadGameSettings(tree), settings) << settings.player_name;
        EXPECT_EQ(tree.failed, 0);
    }
}

TEST(SettingsValue, MissingKeysTakeTheirDefaults)
{
    // A first run keeps the game in progress; a file without the key (none was ever written so)
    // reads as off, like every other option.
    ASSERT_TRUE(GameSettings{}.autosave);
    GameSettings per_key_defaults;
    per_key_defaults.autosave = false;
    per_key_defaults.sound_on = false; // a key that is missing reads as off
    per_key_defaults.score_table = "x";
    struct Case {
        const char* text;
        GameSettings expected;
        int failed;
    } const cases[] = {
        // Options absent, table present: each option takes its own key's default.
        {"Game = {\n\tScores = {\n\t\tTable=\"x\"\n\t}\n}\n", per_key_defaults, 0},
        // Without a score table the whole file counts as a first run, however much else it holds.
        {"Game = {\n\tOptions = {\n\t\tLevel=2\n\t\tSound=0\n\t\tPlayerName=\"Bo\"\n\t}\n}\n", GameSettings{}, 1},
        {"", GameSettings{}, 1},
    };
    for (const Case& c : cases) {
        OConfig tree;
        tree.Parse(c.text);
        ASSERT_EQ(tree.failed, 0) << c.text;
        EXPECT_EQ(ReadGameSettings(tree), c.expected) << c.text;
        EXPECT_EQ(tree.failed, c.failed) << c.text;
    }
}

TEST(SettingsValue, TheLandingShadowIsOnWithoutItsKeyAndItsKeyIsWrittenOnceTurnedOff)
{
    GameSettings settings = kOlderFile;
    ASSERT_TRUE(settings.landing_shadow) << "a file from before the option had no key";
    OConfig tree;
    WriteGameSettings(settings, tree);
    EXPECT_EQ(tree.values.count("Game.Options.LandingShadow"), 0u);
    settings.landing_shadow = false;
    tree = ThroughText(settings);
    EXPECT_EQ(tree.GetInt("Game.Options.LandingShadow", -1), 0);
    EXPECT_EQ(ReadGameSettings(tree), settings);
    // Turned on again: the key stays and says so.
    settings.landing_shadow = true;
    WriteGameSettings(settings, tree);
    EXPECT_EQ(tree.GetInt("Game.Options.LandingShadow", -1), 1);
    EXPECT_EQ(ReadGameSettings(tree), settings);
}

TEST(SettingsValue, WritingKeepsTheSavedGame)
{
    OConfig tree;
    tree.SetInt("GameSaved", 1);
    tree.SetInt("game.glass_state", 2);
    WriteGameSettings(kOlderFile, tree);
    EXPECT_EQ(tree.GetInt("GameSaved", 0), 1);
    EXPECT_EQ(tree.GetInt("game.glass_state", 0), 2);
    EXPECT_EQ(ReadGameSettings(tree), kOlderFile);
}

TEST_F(SettingsFolder, AnOlderFileLoadsUnchangedAndIsWrittenBackByteForByte)
{
    const fs::path fixture = fs::path(QV_SOURCE_DIR) / "tests/game/fixtures/older-settings.dat";
    const std::string before = FileBytes(fixture);
    ASSERT_FALSE(before.empty());
    const fs::path file = folder / "quorvane.dat";
    fs::copy_file(fixture, file);

    OConfig tree;
    ASSERT_EQ(ReadSettingsFile(file.string(), tree), SettingsRead::Read);
    const GameSettings read = ReadGameSettings(tree);
    EXPECT_EQ(read, kOlderFile);
    EXPECT_EQ(tree.GetInt("GameSaved", -1), 0);

    WriteGameSettings(read, tree);
    bool reported = false;
    ASSERT_TRUE(WriteSettingsFile(file.string(), tree, reported));
    EXPECT_FALSE(reported);
    EXPECT_EQ(FileBytes(file), before);
}

TEST_F(SettingsFolder, ReadTellsMissingFromDamagedAndKeepsTheDamagedFile)
{
    const fs::path file = folder / "quorvane.dat";
    OConfig tree;
    tree.SetInt("left.over", 1);
    EXPECT_EQ(ReadSettingsFile(file.string(), tree), SettingsRead::Missing);
    EXPECT_TRUE(tree.ToText().empty());

    std::ofstream(file, std::ios::binary) << "not a sealed file";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ReadSettingsFile(file.string(), tree), SettingsRead::Damaged);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("kept as"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(FileBytes(file.string() + ".damaged"), "not a sealed file");
}

TEST(SettingsValue, ChosenKeysAreKeptAndBadOnesFallBackToTheDefaults)
{
    GameSettings chosen = kOlderFile;
    ASSERT_TRUE(chosen.keys.Bind(PlayerAction::Drop, key_code::kEnter));
    ASSERT_TRUE(chosen.keys.Bind(PlayerAction::Left, 'A'));
    OConfig tree = ThroughText(chosen);
    EXPECT_EQ(tree.GetInt("Game.Keys.Drop", 0), key_code::kEnter);
    EXPECT_EQ(ReadGameSettings(tree), chosen);

    // Back to the defaults: the keys the file has are written over, not left as they were.
    GameSettings defaults = kOlderFile;
    WriteGameSettings(defaults, tree);
    EXPECT_EQ(tree.GetInt("Game.Keys.Drop", 0), key_code::kSpace);
    EXPECT_EQ(ReadGameSettings(tree), defaults);

    // A player who never chose a key writes none.
    OConfig fresh;
    WriteGameSettings(defaults, fresh);
    EXPECT_EQ(fresh.ToText().find("Keys"), std::string::npos);

    // Unknown, fixed and doubled keys: those actions take their defaults, the others stay.
    OConfig bad;
    bad.Parse("Game = {\n\tKeys = {\n\t\tLeft=65\n\t\tRight=4000\n\t\tDown=27\n\t\tTurnLeft=90\n"
              "\t\tTurnRight=90\n\t\tDrop=13\n\t\tPause=\"x\"\n\t}\n\tScores = {\n\t\tTable=\"\"\n\t}\n}\n");
    ASSERT_EQ(bad.failed, 0);
    const KeyBindings read = ReadGameSettings(bad).keys;
    EXPECT_EQ(read.KeyOf(PlayerAction::Left), 'A');
    EXPECT_EQ(read.KeyOf(PlayerAction::Right), key_code::kRight);
    EXPECT_EQ(read.KeyOf(PlayerAction::Down), key_code::kDown);
    EXPECT_EQ(read.KeyOf(PlayerAction::TurnLeft), key_code::kUp);
    EXPECT_EQ(read.KeyOf(PlayerAction::TurnRight), 'X');
    EXPECT_EQ(read.KeyOf(PlayerAction::Drop), key_code::kEnter);
    EXPECT_EQ(read.KeyOf(PlayerAction::Pause), 'P');
}
