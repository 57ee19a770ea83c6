// Start-up and teardown of the whole program on the headless platform with the generated data: the
// intro in a small centred window, the hand-over, and the settings saved on every way out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "data/FileKeys.h"
#include "data/OConfig.h"
#include "data/SealedFile.h"
#include "game/AMyGame.h"
#include "kit/ProcessValuesGuard.h"
#include "platform/HeadlessPlatform.h"
#include "platform/KeyCodes.h"
#include "shell/OMainWindow.h"
#include "sound/OSound.h"
#include "ui/ClipLibraries.h"
#include "ui/DataPath.h"
#include "ui/Desktop.h"
#include "ui/ScreenSlots.h"

namespace {

namespace fs = std::filesystem;

bool HaveGeneratedData()
{
    return fs::exists(fs::path(QV_BUILD_DIR) / "clp" / "bg35.clp") && fs::exists(fs::path(QV_BUILD_DIR) / "main.dat");
}

class Startup : public testing::Test {
protected:
    void SetUp() override
    {
        if (!HaveGeneratedData())
            GTEST_SKIP() << "the generated data are not built";
        folder = fs::temp_directory_path() / ("qv_startup_" + std::to_string(getpid()) + "_" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
        SetDataFolder(QV_BUILD_DIR);
        SetDesktopPlatform(&platform);
        main_window = &window;
        window.background_colour = 0;
        window.no_caption = true;
        window.fixed_size = true;
    }
    void TearDown() override
    {
        if (game_screen)
            window.OnDestroy();
        SetDesktopPlatform(nullptr);
        unsetenv("XDG_DATA_HOME");
        if (!folder.empty())
            fs::remove_all(folder);
    }

    bool Start()
    {
        if (!window.Create("Quorvane", "OMainWindow", 800, 600, 1))
            return false;
        window.SetTickInterval(10);
        window.Show();
        return true;
    }
    // The intro gives way at a key; the next tick takes it away.
    void SkipIntro()
    {
        window.OnKeyDown(key_code::kSpace, 0);
        window.OnTick(10);
    }
    // Closes the window from outside and runs the loop to its end.
    void QuitFromOutside()
    {
        platform.Inject(PlatformEventKind::Quit);
        window.Run();
    }
    fs::path SettingsFile() const { return folder / "quorvane" / "quorvane.dat"; }
    OConfig SavedSettings() const
    {
        OConfig tree;
        std::string text;
        EXPECT_TRUE(ReadSealedFile(SettingsFile().string(), text, kSettingsFileKey));
        tree.Parse(text);
        return tree;
    }

    fs::path folder;
    ProcessValuesGuard values;
    HeadlessPlatform platform;
    OMainWindow window{platform};
};

TEST_F(Startup, IntroRunsCentredAt400ThenTheGameScreenCentredAt800By600)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(platform.window_width, 400);
    EXPECT_EQ(platform.window_height, 400);
    EXPECT_EQ(platform.window_x, (1024 - 400) / 2);
    EXPECT_EQ(platform.window_y, (768 - 400) / 2);
    ASSERT_NE(intro_screen, nullptr);
    EXPECT_EQ(active_screen, intro_screen);
    EXPECT_EQ(intro_screen->background_colour, 0xC8C8C8);
    EXPECT_EQ(game_screen->redraw_mode, 3);
    EXPECT_EQ(background_clips.size(), static_cast<size_t>(kBackgroundClipCount));
    EXPECT_EQ(button_clips.size(), static_cast<size_t>(kButtonClipCount));
    for (OEngine* panel : {help_panel, game_over_panel, options_panel, top_ten_panel, exit_dialog, restart_dialog,
                           clear_scores_dialog}) {
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->background_colour, 0xCECCCE);
    }
    EXPECT_EQ(help_panel->x, 257);
    EXPECT_EQ(exit_dialog->y, 127);
    EXPECT_TRUE(platform.message_boxes.empty());

    for (int tick = 0; tick < 376; ++tick)
        window.OnTick(16);
    EXPECT_EQ(active_screen, game_screen);
    // Handed over in that tick, but still there: its own handler was running.
    EXPECT_NE(intro_screen, nullptr);
    EXPECT_EQ(platform.window_width, 800);
    EXPECT_EQ(platform.window_height, 600);
    EXPECT_EQ(platform.window_x, (1024 - 800) / 2);
    EXPECT_EQ(platform.window_y, (768 - 600) / 2);
    window.OnTick(10);
    EXPECT_EQ(intro_screen, nullptr);
}

// The frame loop may sleep while a paused game rests (once its labels stop blinking) and while the
// window is off the screen; a game in play always needs its ticks.
TEST_F(Startup, APausedGameAtRestAndAHiddenWindowNeedNoTicks)
{
    ASSERT_TRUE(Start());
    SkipIntro();
    auto tick_for = [&](int ms) {
        for (int t = 0; t < ms; t += 10)
            window.OnTick(10);
    };
    tick_for(8000); // the start-up slide
    ASSERT_EQ(active_screen, game_screen);
    EXPECT_TRUE(window.NeedsTicks()) << "a game in play";
    window.OnKeyDown(key_code::kEscape, 0);
    tick_for(1000);
    EXPECT_TRUE(window.NeedsTicks()) << "the pause labels still blink";
    tick_for(3000);
    EXPECT_FALSE(window.NeedsTicks()) << "paused, and nothing moves";
    window.OnKeyDown('A', 0);
    EXPECT_TRUE(window.NeedsTicks()) << "resumed";
    platform.MinimizeOrRestore(false);
    EXPECT_FALSE(window.NeedsTicks()) << "minimised";
    platform.MinimizeOrRestore(true);
    EXPECT_TRUE(window.NeedsTicks());
}

// Without an audio device the game starts, plays and closes as usual, silently.
TEST_F(Startup, WithoutAnAudioDeviceTheGameRunsSilently)
{
    struct MissingAudioDevice {
        const std::string driver = getenv("SDL_AUDIODRIVER") ? getenv("SDL_AUDIODRIVER") : "";
        MissingAudioDevice() { setenv("SDL_AUDIODRIVER", "no_such_driver", 1); }
        ~MissingAudioDevice() { setenv("SDL_AUDIODRIVER", driver.c_str(), 1); }
    } missing;
    ASSERT_TRUE(Start());
    EXPECT_EQ(interface_sound.device_open, 0);
    SkipIntro();
    for (int tick = 0; tick < 800; ++tick)
        window.OnTick(10);
    EXPECT_EQ(active_screen, game_screen);
    window.OnKeyDown(key_code::kSpace, 0);
    window.OnTick(10);
    QuitFromOutside();
    EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
}

TEST_F(Startup, ClosingWithAPanelOpenSavesAndDeletesEveryScreen)
{
    ASSERT_TRUE(Start());
    SkipIntro();
    help_panel->Open(&active_screen);
    ASSERT_EQ(active_screen, help_panel);
    QuitFromOutside();

    EXPECT_TRUE(fs::exists(SettingsFile()));
    for (OEngine* slot : {active_screen, intro_screen, help_panel, game_over_panel, options_panel, top_ten_panel,
                          exit_dialog, restart_dialog, clear_scores_dialog})
        EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(game_screen, nullptr);
    EXPECT_TRUE(background_clips.empty());
    EXPECT_TRUE(button_clips.empty());
    EXPECT_EQ(interface_sound.device_open, 0);
}

TEST_F(Startup, ClosingDuringADemoSavesTheGameTheDemoInterrupted)
{
    ASSERT_TRUE(Start());
    SkipIntro();
    game_screen->game_speed = 4;
    game_screen->level = 2;
    game_screen->StartDemo();
    ASSERT_TRUE(game_screen->demo);
    for (int tick = 0; tick < 50; ++tick)
        window.OnTick(10);
    game_screen->game_speed = 1; // options changed while the demo ran
    game_screen->level = 0;
    QuitFromOutside();

    OConfig saved = SavedSettings();
    EXPECT_EQ(saved.GetInt("Game.Options.GameSpeed", -1), 4);
    EXPECT_EQ(saved.GetInt("Game.Options.Level", -1), 2);
}

TEST_F(Startup, ExitConfirmedSavesAndEndsTheLoop)
{
    ASSERT_TRUE(Start());
    SkipIntro();
    exit_dialog->Open(&active_screen);
    exit_dialog->KeyDown(key_code::kEnter, 0);
    ASSERT_TRUE(fs::exists(SettingsFile()));
    fs::remove(SettingsFile());
    window.Run(); // the window is closed: the loop ends at once and the teardown saves again
    EXPECT_TRUE(fs::exists(SettingsFile()));
    EXPECT_EQ(game_screen, nullptr);
}

// A data folder of the generated data, less what `damage` removes or spoils.
template <typename Damage>
void UseDamagedData(const fs::path& folder, Damage damage)
{
    const fs::path data = folder / "data";
    fs::create_directories(data);
    fs::copy(fs::path(QV_BUILD_DIR) / "clp", data / "clp");
    // Missing sounds are silent, not fatal: a build without them starts as well.
    if (fs::exists(fs::path(QV_BUILD_DIR) / "wav"))
        fs::copy(fs::path(QV_BUILD_DIR) / "wav", data / "wav");
    fs::copy_file(fs::path(QV_BUILD_DIR) / "main.dat", data / "main.dat");
    damage(data);
    SetDataFolder(data.string());
}

// A start that fails tells the player why, hands its exit code to the entry point and leaves the
// settings file as it was: no settings of this run were read, so none are written.
TEST_F(Startup, AFailedStartGivesItsExitCodeAndLeavesTheSettingsAlone)
{
    struct Case {
        const char* name;
        void (*damage)(const fs::path&);
        int exit_code;
        const char* message;
    } const cases[] = {
        // Without but0.clp too, which would be named if the buttons were tried first.
        {"background clip",
         [](const fs::path& data) {
             fs::remove(data / "clp" / "bg7.clp");
             fs::remove(data / "clp" / "but0.clp");
         },
         255, "clp/bg7.clp not found!"},
        {"intro picture", [](const fs::path& data) { fs::remove(data / "clp" / "i2.clp"); }, 255,
         "File i2.clp not found!!!"},
        {"game button", [](const fs::path& data) { fs::remove(data / "clp" / "sb5.clp"); }, 255,
         "clp/sb5.clp not found!"},
        {"digits", [](const fs::path& data) { fs::remove(data / "clp" / "num.clp"); }, 255, "clp/num.clp not found!"},
        {"parameters", [](const fs::path& data) { std::ofstream(data / "main.dat", std::ios::trunc) << "damaged"; }, 1,
         "Error loading global settings"},
    };
    SetDesktopPlatform(nullptr); // the messages then go to standard error
    const std::string settings_text = "the player's file";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder / "data");
        UseDamagedData(folder, c.damage);
        fs::create_directories(SettingsFile().parent_path());
        std::ofstream(SettingsFile(), std::ios::trunc) << settings_text;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Start());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(window.exit_code, c.exit_code);
        EXPECT_NE(said.find(c.message), std::string::npos) << said;
        EXPECT_EQ(game_screen, nullptr);
        std::ifstream in(SettingsFile());
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), settings_text);
    }
}

TEST_F(Startup, WithoutASystemBoxTheMessageWaitsInTheWindowAndTheExitCodeStays)
{
    UseDamagedData(folder, [](const fs::path& data) { fs::remove(data / "clp" / "bg7.clp"); });
    platform.message_box_succeeds = false;
    for (int key : {key_code::kEnter, key_code::kEscape}) {
        SCOPED_TRACE(key);
        platform.events.clear();
        platform.Inject(PlatformEventKind::KeyDown, key);
        // A message that did not close would wait for ever: the alarm ends the run instead.
        alarm(30);
        EXPECT_FALSE(Start());
        alarm(0);
        EXPECT_EQ(window.exit_code, 255);
    }
}

} // namespace

// A gamepad unplugged in play pauses the game; another loss while it is paused keeps it paused.
TEST_F(Startup, AGamepadUnpluggedInPlayPausesTheGame)
{
    ASSERT_TRUE(Start());
    SkipIntro();
    for (int t = 0; t < 8000; t += 10)
        window.OnTick(10); // the start-up slide
    ASSERT_EQ(active_screen, game_screen);
    ASSERT_FALSE(game_screen->paused);
    window.OnGamepadLost();
    EXPECT_TRUE(game_screen->paused);
    window.OnGamepadLost();
    EXPECT_TRUE(game_screen->paused) << "a second loss does not resume";
}
