// The panels over a real game screen for the integration tests: the generated data files of the build,
// the headless platform, a window host that keeps the composed window picture, and every panel and
// dialog built and put in its screen slot as at start-up; the guard clears the slots at the end.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/AMyGame.h"
#include "kit/FakeWindowHost.h"
#include "kit/ProcessValuesGuard.h"
#include "platform/HeadlessPlatform.h"
#include "platform/KeyCodes.h"
#include "screens/AAboutWnd.h"
#include "screens/AClearTop10Wnd.h"
#include "screens/AControlsWnd.h"
#include "screens/AGameOverWnd.h"
#include "screens/AHelpWnd.h"
#include "screens/AOptionsWnd.h"
#include "screens/ARestartWnd.h"
#include "screens/ATop10Wnd.h"
#include "ui/ScreenSlots.h"

class PanelTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Ticks the active screen as the frame loop does.
    void Run(int ticks);
    // Ticks until the game screen's slides and pending restart are over.
    void Settle();
    // A press and release at the centre of the clip, in window coordinates of its screen.
    void Click(const OEngine& screen, const OClip* clip);
    void Key(int key) { active_screen->KeyDown(key, 0); }
    void Type(const std::string& text);

    // Records of a category, highest first, as "name score".
    std::vector<std::string> Listed(const std::string& category) const;
    // The settings file as the program would read it at the next start.
    TScoresTable SavedScores() const;
    // Writes the composed window to QV_PANEL_SHOTS/<name>.ppm when that variable is set.
    void Shot(const std::string& name);

    ProcessValuesGuard values;
    std::filesystem::path folder;
    HeadlessPlatform platform;
    FakeWindowHost host{platform}; // keeps the composed 800 x 600 window picture
    std::unique_ptr<AMyGame> game;
    std::unique_ptr<AGameOverWnd> game_over;
    std::unique_ptr<ATop10Wnd> top_ten;
    std::unique_ptr<AOptionsWnd> options;
    std::unique_ptr<AHelpWnd> help;
    std::unique_ptr<ARestartWnd> restart;
    std::unique_ptr<AClearTop10Wnd> clear_scores;
    std::unique_ptr<AAboutWnd> about;
    std::unique_ptr<AControlsWnd> controls;
};
