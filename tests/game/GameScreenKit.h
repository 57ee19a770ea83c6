// A headless game screen for the integration tests: fixture data files written with the clip
// writer, the kit's window host over the headless platform with a scripted clock and injected input,
// stub panels in the screen slots, and a settings file in a folder of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/FileKeys.h"
#include "data/SealedFile.h"
#include "game/AMyGame.h"
#include "game/SettingsFile.h"
#include "kit/FakeWindowHost.h"
#include "kit/ProcessValuesGuard.h"
#include "kit/StubPanel.h"
#include "platform/HeadlessPlatform.h"
#include "platform/KeyCodes.h"
#include "rules/Catalogue.h"
#include "ui/ClipLibraries.h"
#include "ui/ClipWriter.h"
#include "ui/DataPath.h"
#include "ui/Desktop.h"
#include "ui/Rect.h"
#include "ui/ScreenSlots.h"

namespace fs = std::filesystem;

// Sizes of the fixture pictures that the layout depends on.
inline constexpr int kGameButtonWidth = 180;
inline constexpr int kGameButtonHeight = 24;
inline constexpr int kSlotHeight = 40; // slot bottom at 10 + 40 = 50

inline std::vector<uint8_t> Pixels(int width, int height, uint8_t value)
{
    return std::vector<uint8_t>(static_cast<size_t>(width) * height * 3, value);
}

// A still clip of `frames` plain images (distinct shades): every frame stops, so a frame once set
// stays until the program sets another.
inline void WriteFramesClip(const fs::path& path, int width, int height, int frames)
{
    ClipWriter writer;
    std::vector<ClipFrameRecord> records;
    for (int i = 0; i < frames; ++i) {
        writer.AddImage(width, height, 0, Pixels(width, height, static_cast<uint8_t>(40 + 30 * i)));
        records.push_back(ClipFrameRecord{0, 0, i, -1, 1});
    }
    writer.AddAnimation(records);
    ASSERT_TRUE(writer.WriteFile(path.string())) << path;
}

// A clip of `animations` animations of `frames` frames each.
inline void WriteAnimatedClip(const fs::path& path, int width, int height, int animations, int frames)
{
    ClipWriter writer;
    for (int i = 0; i < frames; ++i)
        writer.AddImage(width, height, 0, Pixels(width, height, static_cast<uint8_t>(60 + 40 * i)));
    for (int a = 0; a < animations; ++a) {
        std::vector<ClipFrameRecord> records;
        for (int f = 0; f < frames; ++f)
            records.push_back(ClipFrameRecord{0, 0, f, -1, f + 1 == frames ? 1 : 0});
        writer.AddAnimation(records);
    }
    ASSERT_TRUE(writer.WriteFile(path.string())) << path;
}

// Writes every data file the game screen loads into the folder (no sounds: they may be missing).
inline void WriteFixtureData(const fs::path& folder)
{
    const fs::path clp = folder / "clp";
    fs::create_directories(clp);
    for (int i = 0; i < kBackgroundClipCount; ++i) {
        const auto id = static_cast<BackgroundClipId>(i);
        int width = 40, height = 20, frames = 1;
        if (id == BackgroundClipId::LeftBackdrop || id == BackgroundClipId::RightBackdrop)
            width = 240, height = 600;
        if (id == BackgroundClipId::MiddleBackdrop)
            width = 320, height = 600;
        if (id == BackgroundClipId::GameSlot)
            width = 200, height = kSlotHeight;
        if (id == BackgroundClipId::DifficultyDoor || id == BackgroundClipId::Crest)
            frames = 3; // the difficulty sign and the logo have a frame per state
        if (id == BackgroundClipId::CountCaption)
            frames = 2; // lines, cells
        WriteFramesClip(clp / (ClipStem(id) + ".clp"), width, height, frames);
    }
    for (int i = 0; i < kButtonClipCount; ++i)
        WriteAnimatedClip(clp / ("but" + std::to_string(i) + ".clp"), 60, 22, 3, 1);
    for (int i = 0; i < kGameCount; ++i)
        WriteAnimatedClip(clp / ("sb" + std::to_string(i) + ".clp"), kGameButtonWidth, kGameButtonHeight, 3, 1);
    WriteAnimatedClip(clp / "num.clp", 10, 14, 10, 2);
    // Cell sets: every colour an animation of resting and vanishing frames.
    for (const char* name : {"sq_color", "hg_color", "sq_small", "hg_small"})
        WriteAnimatedClip(clp / (std::string(name) + ".clp"), 4, 4, 8, 2);
    for (const char* name : {"tr_color", "tr_small"})
        WriteAnimatedClip(clp / (std::string(name) + ".clp"), 4, 4, 16, 2);
    const std::string sealed = SealText("Signature=\"MAIN CONFIG\"\n", kParameterFileKey);
    std::ofstream(folder / "main.dat", std::ios::binary) << sealed;
}

// Writes a settings file from the text form of a tree.
inline void WriteSettingsText(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(WriteSealedFile(file.string(), text, kSettingsFileKey));
}

inline OConfig ReadSettingsTree(const fs::path& file)
{
    OConfig tree;
    std::string text;
    EXPECT_TRUE(ReadSealedFile(file.string(), text, kSettingsFileKey));
    tree.Parse(text);
    return tree;
}

class GameScreenTest : public ::testing::Test, protected StubPanels {
protected:
    static void SetUpTestSuite()
    {
        data_folder = fs::temp_directory_path() / ("qv_game_screen_data_" + std::to_string(::getpid()));
        fs::remove_all(data_folder);
        WriteFixtureData(data_folder);
    }

    static void TearDownTestSuite() { fs::remove_all(data_folder); }

    // The guard has taken the libraries away; each test loads them from the fixture data.
    void SetUp() override
    {
        SetDataFolder(data_folder.string());
        std::string failed;
        ASSERT_TRUE(LoadBackgroundClips(failed)) << failed;
        ASSERT_TRUE(LoadButtonClips(failed)) << failed;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        settings_folder = data_folder / (std::string("settings_") + info->test_suite_name() + "_" + info->name());
        fs::remove_all(settings_folder);
        settings_path = settings_folder / "quorvane.dat";
        SetDesktopPlatform(&platform);
        // Where the shell centres the window on a 1024 x 768 desktop.
        host.window_x = 112;
        host.window_y = 84;
        FillSlots();
    }

    void TearDown() override
    {
        DestroyScreen();
        SetDesktopPlatform(nullptr);
    }

    // Builds the screen as the shell does and makes it the active one; the start-up slide runs.
    AMyGame& BuildScreen()
    {
        DestroyScreen();
        screen = std::make_unique<AMyGame>(&host);
        game_screen = screen.get();
        screen->settings_file = settings_path.string();
        screen->redraw_mode = 3;
        screen->LoadResources();
        screen->Build();
        screen->Open(&active_screen);
        return *screen;
    }

    void DestroyScreen()
    {
        if (screen && active_screen == screen.get())
            active_screen = nullptr;
        game_screen = nullptr;
        screen.reset();
    }

    // Ticks the active screen, as the frame loop does.
    void Run(int ticks, int ms = 10)
    {
        for (int i = 0; i < ticks; ++i)
            if (active_screen)
                active_screen->Tick(ms);
    }

    // Ticks until the slide and the sign are still and no restart is pending (at most 10 s).
    void Settle()
    {
        auto moving = [this] { return screen->Busy() || screen->restart_requested; };
        for (int i = 0; i < 1000 && moving(); ++i)
            Run(1);
        Run(1);
        ASSERT_FALSE(screen->Busy());
    }

    void Click(int x, int y)
    {
        platform.cursor_x = x;
        platform.cursor_y = y;
        active_screen->MouseDown(x, y);
        active_screen->MouseUp(x, y);
    }

    void ClickClip(const OClip* clip)
    {
        ASSERT_NE(clip, nullptr);
        Click(static_cast<int>(clip->x) + clip->width / 2, static_cast<int>(clip->y) + clip->height / 2);
    }

    void Key(int key) { active_screen->KeyDown(key, 0); }

    static inline fs::path data_folder;
    ProcessValuesGuard values;
    fs::path settings_folder;
    fs::path settings_path;
    HeadlessPlatform platform;
    FakeWindowHost host{platform};
    std::unique_ptr<AMyGame> screen;
};
