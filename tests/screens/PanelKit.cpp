// The panels over a real game screen.
#include "PanelKit.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <initializer_list>

#include "data/FileKeys.h"
#include "data/OConfig.h"
#include "data/SealedFile.h"
#include "rules/Catalogue.h"
#include "ui/ClipLibraries.h"
#include "ui/DataPath.h"
#include "ui/Desktop.h"
#include "ui/Rect.h"
#include "ui/ScreenSlots.h"

// Builds a fresh fixture for each test around the real game screen and all of its panels, and
// gives the tests helpers for input, ticking and inspection. SetUp makes an empty temporary folder
// and loads the build's clip libraries. It then points the desktop at the headless platform,
// creates each panel and fills the screen slot pointers before any Build runs. Last, it builds the
// game and every panel and opens the game as the active screen. Run, Settle, Click, Type and Key
// all act on whatever active_screen points at, so a test reaches a panel by the same route the
// game takes. TearDown releases the panels, then the game, then detaches the platform before
// deleting the folder.
void PanelTest::SetUp()
{
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // The process id, suite name and test name keep parallel runs and consecutive tests from
    // sharing one settings file; remove_all clears anything left from an earlier run.
    folder = std::filesystem::temp_directory_path() /
             ("qv_panels_" + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Shot reads this 800 x 600 picture back, so its size must match the PPM header written there.
    host.KeepPicture(800, 600);

    SetDataFolder(QV_BUILD_DIR);
    std::string failed;
    // ASSERT in a void function returns from SetUp at once, and the message carries the text the
    // loader put in failed.
    ASSERT_TRUE(LoadBackgroundClips(failed)) << failed;
    ASSERT_TRUE(LoadButtonClips(failed)) << failed;
    SetDesktopPlatform(&platform);

    // Full panels take a 288 x 584 area at x 257; the two question dialogs take a smaller 285 x
    // 173 area. The top-ten tests rely on these widths and heights for button positions.
    game_over = std::make_unique<AGameOverWnd>(&host, 257, 0, 288, 584);
    top_ten = std::make_unique<ATop10Wnd>(&host, 257, 0, 288, 584);
    options = std::make_unique<AOptionsWnd>(&host, 257, 0, 288, 584);
    help = std::make_unique<AHelpWnd>(&host, 257, 0, 288, 584);
    restart = std::make_unique<ARestartWnd>(&host, 259, 127, 285, 173);
    restart->background_colour = 0xCECCCE; // as the shell builds it
    clear_scores = std::make_unique<AClearTop10Wnd>(&host, 259, 127, 285, 173);
    about = std::make_unique<AAboutWnd>(&host, 257, 0, 288, 584);
    controls = std::make_unique<AControlsWnd>(&host, 257, 0, 288, 584);
    game_over_panel = game_over.get();
    top_ten_panel = top_ten.get();
    options_panel = options.get();
    help_panel = help.get();
    restart_dialog = restart.get();
    clear_scores_dialog = clear_scores.get();
    about_panel = about.get();
    controls_panel = controls.get();

    game = std::make_unique<AMyGame>(&host);
    game_screen = game.get();
    // Saves go into the per-test folder, where SavedScores and filesystem::exists check them.
    game->settings_file = (folder / "quorvane.dat").string();
    game->LoadResources();
    game->Build();
    for (AFramedWnd* panel :
         std::initializer_list<AFramedWnd*>{game_over.get(), top_ten.get(), options.get(), help.get(), restart.get(),
                                            clear_scores.get(), about.get(), controls.get()})
        panel->Build();
    // Open is given the address of active_screen, and the tests expect the game to be the active
    // screen after it; Settle lets any opening movement finish first.
    game->Open(&active_screen);
    Settle();
}

void PanelTest::TearDown()
{
    game_over.reset();
    top_ten.reset();
    options.reset();
    help.reset();
    restart.reset();
    clear_scores.reset();
    about.reset();
    controls.reset();
    game.reset();
    SetDesktopPlatform(nullptr);
    std::filesystem::remove_all(folder);
}

void PanelTest::Run(int ticks)
{
    // Each tick passes 10 to Tick; if no screen is active, the tick does nothing.
    for (int i = 0; i < ticks; ++i)
        if (active_screen != nullptr)
            active_screen->Tick(10);
}

void PanelTest::Settle()
{
    // The 1000-tick cap stops the loop if the game never goes idle; the extra tick after the loop
    // lets the game act once in its settled state.
    for (int i = 0; i < 1000 && (game->Busy() || game->restart_requested); ++i)
        Run(1);
    Run(1);
}

void PanelTest::Click(const OEngine& screen, const OClip* clip)
{
    ASSERT_NE(clip, nullptr);
    // Screen origin plus clip offset plus half the size. For example, screen x 257, clip x 25 and
    // width 100 give 257 + 25 + 50 = 332.
    const int x = screen.x + static_cast<int>(clip->x) + clip->width / 2;
    const int y = screen.y + static_cast<int>(clip->y) + clip->height / 2;
    // The platform cursor is moved as well, so code that asks the platform where the cursor is
    // agrees with the events.
    platform.cursor_x = x;
    platform.cursor_y = y;
    active_screen->MouseMove(x, y);
    active_screen->MouseDown(x, y);
    active_screen->MouseUp(x, y);
}

void PanelTest::Type(const std::string& text)
{
    // The cast to unsigned char keeps bytes above 127 from arriving as negative codes.
    for (char c : text)
        active_screen->CharTyped(static_cast<unsigned char>(c), 0);
}

std::vector<std::string> PanelTest::Listed(const std::string& category) const
{
    std::vector<std::string> out;
    // Walking from the end turns the records' ascending key order into highest-score-first; for
    // example, an "Ann" record scoring 300 gives "Ann 300".
    for (auto it = game->scores.records.rbegin(); it != game->scores.records.rend(); ++it)
        if (it->second.category == category)
            out.push_back(it->second.name + " " + std::to_string(it->first));
    return out;
}

TScoresTable PanelTest::SavedScores() const
{
    std::string text;
    // EXPECT rather than ASSERT, because this function returns a value; after a failed read it
    // still parses whatever text holds.
    EXPECT_TRUE(ReadSealedFile(game->settings_file, text, kSettingsFileKey));
    OConfig tree;
    tree.Parse(text);
    TScoresTable table;
    table.Load(tree.GetString("Game.Scores.Table", ""));
    return table;
}

void PanelTest::Shot(const std::string& name)
{
    // When the variable is unset, nothing is redrawn or written, so normal runs pay nothing.
    const char* shots = std::getenv("QV_PANEL_SHOTS");
    if (shots == nullptr)
        return;
    if (active_screen != nullptr) {
        // Both redraws run first so the picture shows the current state, not the last composed
        // frame.
        active_screen->RedrawUnderlying();
        active_screen->RedrawAll();
    }
    std::ofstream out(std::filesystem::path(shots) / (name + ".ppm"), std::ios::binary);
    out << "P6\n800 600\n255\n";
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const int c = host.picture->PixelAt(x, y);
            // Pixels are packed as 0xRRGGBB; 0xCECCCE writes the bytes CE, CC, CE.
            const char rgb[3] = {static_cast<char>(c >> 16), static_cast<char>(c >> 8), static_cast<char>(c)};
            out.write(rgb, 3);
        }
}
