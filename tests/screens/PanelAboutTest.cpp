// The About panel: opened by its button, it names the settings file the game screen really uses, whole
// and on one page however long the path; and the breaking of a path into lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PanelKit.h"
#include "ui/AClipText.h"
#include "ui/OClipButton.h"
#include "ui/ScreenSlots.h"

namespace {

std::string Joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += line;
    return all;
}

TEST(BreakPath, LinesFitAndEndInASlashWhereTheyCan)
{
    const auto by_chars = [](std::string_view text) { return static_cast<int>(text.size()); };
    const struct {
        const char* path;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"/home/ann/.local/share/quorvane/quorvane.dat", 60, {"/home/ann/.local/share/quorvane/quorvane.dat"}},
        {"/home/ann/.local/share/quorvane/quorvane.dat", 20, {"/home/ann/.local/", "share/quorvane/", "quorvane.dat"}},
        // A folder name wider than a line is cut where it stops fitting.
        {"/srv/abcdefghijklmnop/x.dat", 8, {"/srv/", "abcdefgh", "ijklmnop", "/x.dat"}},
        {"quorvane.dat", 5, {"quorv", "ane.d", "at"}},
        {"", 10, {""}},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> lines = BreakPath(c.path, c.width, by_chars);
        EXPECT_EQ(lines, c.lines) << c.path << " in " << c.width;
        EXPECT_EQ(Joined(lines), c.path);
        for (const std::string& line : lines)
            EXPECT_LE(static_cast<int>(line.size()), c.width) << line;
    }
}

class About : public PanelTest {
protected:
    void OpenWithTheButton()
    {
        ASSERT_NE(game->about_button, nullptr);
        Click(*game, game->about_button);
        ASSERT_EQ(active_screen, about.get());
    }
};

TEST_F(About, TheButtonOpensItAndItNamesTheSettingsFileInUse)
{
    OpenWithTheButton();
    EXPECT_EQ(about->shown_settings_file, game->settings_file);
    // The file named is the one the settings are written to.
    game->SaveSettings();
    EXPECT_TRUE(std::filesystem::exists(about->shown_settings_file)) << about->shown_settings_file;
    EXPECT_EQ(about->about_text->page_count, 0) << "the whole text shows on the panel";
    EXPECT_TRUE(platform.opened.empty()) << "nothing is opened in a browser";
    Shot("about_panel");
    Key(key_code::kEscape);
    EXPECT_EQ(active_screen, game.get());
    OpenWithTheButton();
    Click(*about, about->ok_button);
    EXPECT_EQ(active_screen, game.get());
}

TEST_F(About, ALongPathIsShownWholeOnOnePage)
{
    const std::string deep = "/home/a-rather-long-user-name/some/deeply/nested/data/home/for/testing/quorvane";
    game->settings_file = deep + "/quorvane.dat";
    OpenWithTheButton();
    EXPECT_EQ(about->shown_settings_file, game->settings_file);
    const std::string text = about->AboutText(game->settings_file);
    // The path's lines follow each other, so the joined lines are the path itself.
    std::string joined;
    for (size_t at = text.find("/home/"); at != std::string::npos && at < text.size();) {
        const size_t end = text.find('\n', at);
        joined += text.substr(at, end - at);
        if (joined.size() >= game->settings_file.size())
            break;
        at = end + 1;
    }
    EXPECT_EQ(joined, game->settings_file);
    EXPECT_EQ(about->about_text->page_count, 0);
    Shot("about_long_path");
}

} // namespace
