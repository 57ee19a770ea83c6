// The settings file read and written by the game screen: defaults, partial and damaged files, the
// restored game in progress, out-of-range values and a folder that cannot be written.
#include "GameScreenKit.h"

#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

class Settings : public GameScreenTest {
protected:
    // A file whose tree text is the given lines.
    void WriteTree(const std::string& text) { WriteSettingsText(settings_path, text); }
};

namespace {

const std::string kOneScore = "14-12-102\\tAnn\\t401\\t   1234\\n";

} // namespace

TEST_F(Settings, FirstRunKeepsTheGameInProgressAndStartsItAfterTheSlide)
{
    AMyGame& game = BuildScreen();
    EXPECT_TRUE(game.SettingsMissing());
    EXPECT_TRUE(game.sound_on);
    EXPECT_TRUE(game.autosave);
    EXPECT_FALSE(game.paused);
    EXPECT_EQ(game.level, 0);
    EXPECT_EQ(game.game_speed, 3);
    EXPECT_EQ(game.game_kind, 0);
    EXPECT_TRUE(game.player_name.empty());
    EXPECT_TRUE(game.scores.records.empty());
    EXPECT_EQ(game.engine, nullptr);         // nothing was kept: a new game follows the slide
    EXPECT_FALSE(fs::exists(settings_path)); // nothing is written by reading
    Settle();
    ASSERT_NE(game.engine, nullptr);
    EXPECT_FALSE(game.paused);

    // The first save creates the folder and the file, and keeps the game that has begun.
    for (int i = 0; i < 1000 && game.engine->glass_state != GlassState::Falling; ++i)
        Run(1);
    EXPECT_TRUE(game.SaveSettings());
    OConfig tree = ReadSettingsTree(settings_path);
    EXPECT_EQ(tree.GetInt("Game.Options.Sound", -1), 1);
    EXPECT_EQ(tree.GetInt("Game.Options.Autosave", -1), 1);
    EXPECT_EQ(tree.GetInt("GameSaved", -1), 1);
}

TEST_F(Settings, AutosaveRestoresTheExactGameInProgress)
{
    // Play a game with autosave on and leave in the middle of it.
    WriteTree("Game = {\n\tOptions = {\n\t\tAutosave=1\n\t\tSound=1\n\t\tLevel=1\n\t\tGameKind=0\n\t}\n"
              "\tScores = {\n\t\tTable=\"\"\n\t}\n}\n");
    AMyGame& first = BuildScreen();
    EXPECT_EQ(first.engine, nullptr); // with autosave the game starts after the slide
    Settle();
    ASSERT_NE(first.engine, nullptr);
    for (int piece = 0; piece < 5; ++piece) {
        for (int i = 0; i < 5000 && first.engine->glass_state != GlassState::Falling; ++i)
            Run(1);
        Key(key_code::kLeft);
        Key(key_code::kSpace);
        for (int i = 0; i < 5000 && first.engine->glass_state != GlassState::NextFigure; ++i)
            Run(1);
    }
    for (int i = 0; i < 5000 && first.engine->glass_state != GlassState::Falling; ++i)
        Run(1);
    first.engine->Load(&first.autosave_tree);
    first.engine->SetScore(321);
    first.engine->Save(&first.autosave_tree);
    // A fresh tree: the snapshot tree also keeps keys of earlier figures that no longer count.
    OConfig expected;
    first.engine->Save(&expected);
    const std::string snapshot = expected.ToText();
    Run(20); // the figure falls on; the save goes back to the snapshot
    first.SaveSettings();
    EXPECT_EQ(ReadSettingsTree(settings_path).GetInt("GameSaved", 0), 1);
    DestroyScreen();

    AMyGame& second = BuildScreen();
    ASSERT_NE(second.engine, nullptr);
    EXPECT_EQ(second.score, 321);
    EXPECT_EQ(second.level, 1);
    OConfig restored;
    second.engine->Save(&restored);
    EXPECT_EQ(restored.ToText(), snapshot);
    // It comes back paused behind the cover, and the end of the start-up slide keeps it.
    EXPECT_TRUE(second.paused);
    EXPECT_TRUE(second.engine->paused);
    EXPECT_NE(second.pause_labels[1], nullptr); // "Press any key"
    EXPECT_NE(second.board_cover, nullptr);
    Settle();
    Run(500); // five seconds: nothing falls while nobody is there
    EXPECT_TRUE(second.paused);
    OConfig waited;
    second.engine->Save(&waited);
    EXPECT_EQ(waited.ToText(), snapshot);

    // A key goes on with it.
    Key(key_code::kShift);
    EXPECT_FALSE(second.paused);
    EXPECT_EQ(second.board_cover, nullptr);
    Run(20);
    EXPECT_EQ(second.engine->current_score, 321);
    EXPECT_NE(second.engine->glass_state, GlassState::NextFigure);
    OConfig later;
    second.engine->Save(&later);
    EXPECT_NE(later.ToText(), snapshot);
    EXPECT_EQ(later.GetString("game.glass.area", "a"), restored.GetString("game.glass.area", "b"));
}

TEST_F(Settings, AGameThatHasEndedIsNotKeptAndKeepsItsFinalScore)
{
    AMyGame& game = BuildScreen();
    Settle();
    ASSERT_TRUE(game.autosave);
    for (int i = 0; i < 100000 && game.engine->glass_state != GlassState::Stopped; ++i) {
        if (game.engine->glass_state == GlassState::Falling)
            Key(key_code::kSpace);
        Run(1);
    }
    ASSERT_EQ(game.engine->glass_state, GlassState::Stopped);
    // Points the last piece scored after the last snapshot was taken.
    game.engine->SetScore(game.engine->current_score + 70);
    const int final_score = game.score;
    ASSERT_TRUE(game.SaveSettings());
    EXPECT_EQ(game.score, final_score);
    EXPECT_EQ(game.engine->glass_state, GlassState::Stopped);
    OConfig tree = ReadSettingsTree(settings_path);
    EXPECT_EQ(tree.GetInt("GameSaved", -1), 0);
    EXPECT_EQ(tree.GetInt("Game.Options.Score", -1), final_score);
}

TEST_F(Settings, WithAutosaveOffASavedGameIsIgnoredAndKept)
{
    WriteTree("Game = {\n\tOptions = {\n\t\tAutosave=0\n\t}\n\tScores = {\n\t\tTable=\"\"\n\t}\n}\n"
              "GameSaved=1\ngame = {\n\tcurrent_score=999\n}\n");
    AMyGame& game = BuildScreen();
    EXPECT_EQ(game.engine->current_score, 0);
    game.SaveSettings();
    OConfig tree = ReadSettingsTree(settings_path);
    EXPECT_EQ(tree.GetInt("game.current_score", 0), 999);
    EXPECT_EQ(tree.GetInt("GameSaved", -1), 0);
}

TEST_F(Settings, OutOfRangeValuesAreBroughtIntoRangeAndOwnValuesLoadUnchanged)
{
    WriteTree("Game = {\n\tOptions = {\n\t\tAutosave=0\n\t\tGameKind=40\n\t\tGameSpeed=9\n\t\tLevel=7\n\t}\n"
              "\tScores = {\n\t\tTable=\"\"\n\t}\n}\n");
    AMyGame& game = BuildScreen();
    EXPECT_EQ(game.game_kind, 4);
    EXPECT_EQ(game.game_speed, 5);
    EXPECT_EQ(game.level, 2);
    EXPECT_EQ(current_kind, GameKind::Pentix);
    EXPECT_EQ(current_grid, GridKind::Hexagon);
    Settle();
    EXPECT_EQ(game.difficulty_sign->frame, 2);
    // Reading leaves the file as it was.
    EXPECT_EQ(ReadSettingsTree(settings_path).GetInt("Game.Options.GameKind", 0), 40);

    // What the program writes comes back unchanged.
    game.level = 1;
    game.game_speed = 0;
    game.game_kind = 17;
    game.score = 4321; // a new game starts (autosave is off), so the next file says 0
    game.sound_on = false;
    game.player_name = "Zoe \"Z\" Q";
    game.scores.AddLine("1-1-125\tZoe\t1701\t     77");
    ASSERT_TRUE(game.SaveSettings());
    const std::string first_text = ReadSettingsTree(settings_path).ToText();
    DestroyScreen();
    AMyGame& again = BuildScreen();
    EXPECT_EQ(again.level, 1);
    EXPECT_EQ(again.game_speed, 0);
    EXPECT_EQ(again.game_kind, 17);
    EXPECT_EQ(again.score, 0);
    EXPECT_FALSE(again.sound_on);
    EXPECT_EQ(again.player_name, "Zoe \"Z\" Q");
    ASSERT_EQ(again.scores.records.size(), 1u);
    again.score = 4321;
    ASSERT_TRUE(again.SaveSettings());
    EXPECT_EQ(ReadSettingsTree(settings_path).ToText(), first_text);
    interface_sound.enabled = true;
}

TEST_F(Settings, DamagedFilesFallBackToDefaultsAndAreKeptAside)
{
    const std::string good = "Game = {\n\tOptions = {\n\t\tSound=0\n\t}\n\tScores = {\n\t\tTable=\"" + kOneScore +
                             "\"\n\t}\n}\n";
    const std::string sealed = SealText(good, kSettingsFileKey);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"truncated", sealed.substr(0, sealed.size() / 2)},
        {"wrong key", SealText(good, "OtherKey")},
        {"flipped byte",
         [&] {
             std::string bytes = sealed;
             bytes[5] = static_cast<char>(bytes[5] ^ 0x40);
             return bytes;
         }()},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_directories(settings_folder);
        fs::remove(settings_path.string() + ".damaged");
        std::ofstream(settings_path, std::ios::binary | std::ios::trunc) << c.bytes;
        ::testing::internal::CaptureStderr();
        AMyGame& game = BuildScreen();
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(game.SettingsMissing());
        EXPECT_TRUE(game.sound_on);
        EXPECT_TRUE(game.autosave); // a first run's settings
        EXPECT_TRUE(game.scores.records.empty());
        Settle();
        ASSERT_NE(game.engine, nullptr);
        // The unreadable file is not overwritten by the next save: it is kept beside it.
        EXPECT_TRUE(fs::exists(settings_path.string() + ".damaged"));
        EXPECT_NE(said.find("could not be read"), std::string::npos) << said;
        EXPECT_TRUE(game.SaveSettings());
        DestroyScreen();
        fs::remove(settings_path);
    }
}

// Only a file that does not exist counts as missing. One that is there but cannot be read keeps the
// player's scores: it is left exactly as it is, the player is told, and no save of the run writes
// over it. The cases fail for root too (tests run as root, where permissions do not stop a read).
TEST_F(Settings, AFileThatExistsButCannotBeReadIsNeverWrittenOver)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const std::vector<Case> cases = {
        {"a folder in its place", [](const fs::path& path) { fs::create_directories(path / "inside"); }},
        {"a link to itself", [](const fs::path& path) { fs::create_symlink(path.filename(), path); }},
        // A link to the player's real file on a device that fails every read.
        {"an input/output error", [](const fs::path& path) { fs::create_symlink("/proc/self/mem", path); }},
        {"no permission (not root)",
         [](const fs::path& path) {
             std::ofstream(path) << "sealed bytes of someone's scores";
             fs::permissions(path, fs::perms::none);
         }},
    };
    for (const Case& c : cases) {
        if (geteuid() == 0 && std::string(c.name).find("not root") != std::string::npos)
            continue;
        SCOPED_TRACE(c.name);
        fs::remove_all(settings_folder);
        fs::create_directories(settings_folder);
        c.make(settings_path);
        const auto state = [&] {
            const fs::file_status status = fs::symlink_status(settings_path);
            return std::to_string(static_cast<int>(status.type())) +
                   (fs::is_symlink(status) ? fs::read_symlink(settings_path).string() : "");
        };
        const std::string before = state();
        platform.message_boxes.clear();

        AMyGame& game = BuildScreen();
        EXPECT_TRUE(game.sound_on); // the defaults of a failed read
        EXPECT_TRUE(game.scores.records.empty());
        EXPECT_EQ(platform.message_boxes.size(), 1u);
        for (const HeadlessPlatform::MessageBox& box : platform.message_boxes) {
            EXPECT_NE(box.text.find(settings_path.string()), std::string::npos) << box.text;
            EXPECT_NE(box.text.find("cannot be read"), std::string::npos) << box.text;
        }

        // Neither a save on the way (game over, cleared scores) nor the one at exit writes.
        game.scores.AddLine("1-1-125\tZoe\t1701\t     77");
        game.autosave = true;
        Settle();
        EXPECT_FALSE(game.SaveSettings());
        EXPECT_FALSE(game.SaveSettings());
        DestroyScreen();
        EXPECT_EQ(state(), before);
        EXPECT_FALSE(fs::exists(settings_path.string() + ".damaged"));
        size_t entries = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(settings_folder))
            ++entries;
        EXPECT_EQ(entries, 1u) << "no temporary file is left beside it";
    }
}

// A save killed between creating its temporary file and the rename leaves that file behind; the
// next start removes exactly those, and none that another running copy is still writing.
TEST_F(Settings, StartRemovesOnlyTheTemporaryFilesOfKilledSaves)
{
    WriteTree("Game = {\n\tScores = {\n\t\tTable=\"" + kOneScore + "\"\n\t}\n}\n");
    const std::string base = settings_path.string();
    const std::vector<std::string> stale = {base + ".a1B2c3", base + ".ZZZZZZ", base + ".000000"};
    for (const std::string& path : stale)
        std::ofstream(path) << "half a save";
    const std::vector<std::string> kept = {base + ".damaged",
                                           base + ".12345",
                                           base + ".1234567",
                                           base + ".ab-cd!",
                                           (settings_folder / "other.dat.abcdef").string(),
                                           base + "Xabcdef"};
    for (const std::string& path : kept)
        std::ofstream(path) << "not ours";
    fs::create_directory(base + ".folder");
    fs::create_symlink(settings_path.filename(), base + ".Link12");
    // Another copy of the program is in the middle of a save.
    const std::string busy = base + ".Busy00";
    const int held = ::open(busy.c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    AMyGame& game = BuildScreen();
    EXPECT_EQ(game.scores.records.size(), 1u);
    for (const std::string& path : stale)
        EXPECT_FALSE(fs::exists(path)) << path;
    for (const std::string& path : kept)
        EXPECT_TRUE(fs::exists(path)) << path;
    EXPECT_TRUE(fs::is_directory(base + ".folder"));
    EXPECT_TRUE(fs::is_symlink(base + ".Link12"));
    EXPECT_TRUE(fs::exists(busy));
    EXPECT_TRUE(fs::exists(settings_path));
    ::close(held);
}

// Nesting beyond what the reader takes: the file is damaged (kept aside, defaults used), and exit
// writes a small file at once instead of a huge one the next start would refuse.
TEST_F(Settings, DeeplyNestedFilesAreKeptAsideAndTheNextSaveIsSmall)
{
    const std::string options = "Game = {\n\tOptions = {\n\t\tAutosave=1\n\t\tSound=0\n\t}\n\tScores = {\n\t\t"
                                "Table=\"" +
                                kOneScore + "\"\n\t}\n}\n";
    auto nested = [](int depth, bool closed) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += "a = {\n";
        text += "x=1\n";
        for (int i = 0; closed && i < depth; ++i)
            text += "}\n";
        return text;
    };
    // The saved game's current piece, each cell linking the next.
    std::string chain = "GameSaved=1\ngame = {\ncurrent_figure_present=1\nglass_state=2\ncurrent_figure = {\n";
    for (int i = 0; i < 5000; ++i)
        chain += "ch0_present=1\nx=0\ny=0\nflags=0\ncolor=1\nch0 = {\n";
    chain += std::string(5002, '}');
    const std::pair<const char*, std::string> cases[] = {
        {"10,000 nested blocks", options + nested(10000, true)},
        {"20,000 unclosed blocks", options + nested(20000, false)},
        {"a 5,000-deep piece chain", options + chain},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(settings_folder);
        WriteTree(text);
        std::ifstream in(settings_path, std::ios::binary);
        const std::string sealed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ::testing::internal::CaptureStderr();
        AMyGame& game = BuildScreen();
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("kept as"), std::string::npos) << said;
        EXPECT_TRUE(game.SettingsMissing());
        EXPECT_TRUE(game.sound_on);
        EXPECT_TRUE(game.scores.records.empty());
        std::ifstream kept(settings_path.string() + ".damaged", std::ios::binary);
        EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>()) == sealed)
            << "the damaged file is kept byte for byte";

        Settle();
        ASSERT_TRUE(game.SaveSettings());
        EXPECT_LT(fs::file_size(settings_path), 10000u);
        EXPECT_EQ(ReadSettingsTree(settings_path).GetInt("Game.Options.Sound", 0), 1);
        DestroyScreen();
    }
}

// A tree the reader would refuse is never written: the file on disk stays, and the player is told.
TEST_F(Settings, ASaveTheNextStartWouldRefuseKeepsTheOldFile)
{
    WriteTree("Game = {\n\tOptions = {\n\t\tSound=0\n\t}\n\tScores = {\n\t\tTable=\"" + kOneScore + "\"\n\t}\n}\n");
    std::ifstream in(settings_path, std::ios::binary);
    const std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string deep_key;
    for (int i = 0; i < 100; ++i)
        deep_key += "deep.";
    const std::pair<const char*, std::function<void(AMyGame&)>> cases[] = {
        {"too deep", [&](AMyGame& game) { game.settings.SetInt(deep_key + "x", 1); }},
        {"too large", [](AMyGame& game) { game.player_name.assign(65u << 20, 'n'); }},
    };
    for (const auto& [name, grow] : cases) {
        SCOPED_TRACE(name);
        AMyGame& game = BuildScreen();
        ASSERT_EQ(game.scores.records.size(), 1u);
        grow(game);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(game.SaveSettings());
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("is kept as it was"), std::string::npos) << said;
        DestroyScreen();
        std::ifstream after(settings_path, std::ios::binary);
        EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()) == before)
            << "the file on disk is unchanged";
    }
}

TEST_F(Settings, HandEditedSavedGamesNeverCrash)
{
    const std::string options = "Game = {\n\tOptions = {\n\t\tAutosave=1\n\t\tGameKind=3\n\t}\n\tScores = {\n\t\t"
                                "Table=\"" +
                                kOneScore + "\"\n\t}\n}\nGameSaved=1\n";
    const std::string games[] = {
        "",
        "game = {\n\tglass_state=99\n\tglass_timer=-5\n}\n",
        "game = {\n\tcurrent_figure_present=1\n\tnext_figure_present=1\n\tglass = {\n\t\tarea=\"xx\"\n\t}\n}\n",
        "game = {\n\tcurrent_score=-7\n\tcurrent_level=100000\n\tglass_state=2\n\tcurrent_figure_present=1\n}\n",
    };
    for (const std::string& saved : games) {
        SCOPED_TRACE(saved);
        WriteTree(options + saved);
        AMyGame& game = BuildScreen();
        ASSERT_NE(game.engine, nullptr);
        EXPECT_EQ(game.scores.records.size(), 1u);
        const int state = static_cast<int>(game.engine->glass_state);
        EXPECT_TRUE(state >= 0 && state <= 7) << state;
        Run(300);
        Key(key_code::kSpace);
        Run(300);
        DestroyScreen();
    }
}

TEST_F(Settings, AFolderThatCannotBeWrittenIsReportedOnceAndPlayGoesOn)
{
    // A regular file where the folder should be.
    fs::create_directories(settings_folder);
    std::ofstream(settings_folder / "blocker") << "x";
    settings_path = settings_folder / "blocker" / "quorvane.dat";
    AMyGame& game = BuildScreen();
    Settle();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(game.SaveSettings());
    EXPECT_FALSE(game.SaveSettings());
    const std::string said = ::testing::internal::GetCapturedStderr();
    const size_t first = said.find("cannot write the settings file");
    EXPECT_NE(first, std::string::npos) << said;
    EXPECT_EQ(said.find("cannot write the settings file", first + 1), std::string::npos) << said;
    Run(50);
    EXPECT_NE(game.engine->glass_state, GlassState::Stopped);
}

TEST_F(Settings, TheSettingsFolderFollowsXdgDataHome)
{
    const char* old_data = std::getenv("XDG_DATA_HOME");
    const std::string saved = old_data ? old_data : "";
    ::setenv("XDG_DATA_HOME", "/tmp/qv-data-home", 1);
    EXPECT_EQ(DefaultSettingsFile(), "/tmp/qv-data-home/quorvane/quorvane.dat");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    ::setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(DefaultSettingsFile(), "/home/someone/.local/share/quorvane/quorvane.dat");
    if (old_data)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

TEST_F(Settings, AnOlderFileGivesTheScreenItsOptionsAndIsSavedBackByteForByte)
{
    const fs::path fixture = fs::path(QV_SOURCE_DIR) / "tests/game/fixtures/older-settings.dat";
    fs::create_directories(settings_folder);
    fs::copy_file(fixture, settings_path);
    std::ifstream in(fixture, std::ios::binary);
    const std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    AMyGame& game = BuildScreen();
    EXPECT_FALSE(game.SettingsMissing());
    EXPECT_TRUE(game.autosave);
    EXPECT_FALSE(game.sound_on);
    EXPECT_EQ(game.level, 2);
    EXPECT_EQ(game.game_speed, 4);
    EXPECT_EQ(game.game_kind, 7);
    EXPECT_EQ(game.player_name, "Ann \"Q\"");
    EXPECT_EQ(game.scores.records.size(), 2u);

    EXPECT_TRUE(game.SaveSettings());
    std::ifstream saved(settings_path, std::ios::binary);
    const std::string after((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    // The texts first, for a readable difference.
    EXPECT_EQ(ReadSettingsTree(settings_path).ToText(), ReadSettingsTree(fixture).ToText());
    EXPECT_EQ(after, before);
}

// The window's zoom is read before the screen exists, without a word and without moving a damaged
// file aside (the screen's own read does that); the screen's saves keep the key.
TEST_F(Settings, TheWindowScaleIsReadQuietlyAndKeptBySaves)
{
    EXPECT_EQ(ReadWindowScaleSetting(settings_path.string()), 0);
    fs::create_directories(settings_folder);
    std::ofstream(settings_path, std::ios::binary | std::ios::trunc) << "not a settings file";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ReadWindowScaleSetting(settings_path.string()), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(fs::exists(settings_path.string() + ".damaged"));

    WriteTree("Game = {\n\tOptions = {\n\t\tScale=2\n\t}\n\tScores = {\n\t\tTable=\"" + kOneScore + "\"\n\t}\n}\n");
    EXPECT_EQ(ReadWindowScaleSetting(settings_path.string()), 2);
    AMyGame& game = BuildScreen();
    Settle();
    EXPECT_TRUE(game.SaveSettings());
    DestroyScreen();
    EXPECT_EQ(ReadWindowScaleSetting(settings_path.string()), 2);
}
