// Plays through every generated picture level the way a pictris game does: main.dat read by the
// program's own loader, the first picture put up by a new game and each following one by the
// cleared-picture step, each compared cell by cell with its source file.
// (The generated wave files are checked against the player's header rules in tests/sound.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "data/OConfig.h"
#include "game/CreateEngine.h"
#include "game/PictureLevels.h"
#include "game/RTetrisEngine.h"
#include "kit/EngineHarness.h"
#include "kit/ProcessValuesGuard.h"
#include "rules/Catalogue.h"
#include "rules/CellClips.h"
#include "ui/OEngine.h"

namespace {

const std::string kBuildDir = QV_BUILD_DIR;
const std::string kSourceDir = QV_SOURCE_DIR;

// The picture rows of a level source file, comments and blank lines left out.
std::vector<std::string> SourceRows(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::vector<std::string> rows;
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.rfind("//", 0) == 0)
            continue;
        rows.push_back(line);
    }
    return rows;
}

std::vector<std::filesystem::path> SourceFiles(const std::string& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(kSourceDir + "/assets/levels/" + folder))
        if (entry.path().extension() == ".txt")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

int ColourOf(char c)
{
    const std::string letters = "RBGYCM";
    const size_t at = letters.find(c);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

TEST(GeneratedLevels, EveryPictureLoadsIntoItsBoardAsDrawnWithFreeTopRowsAndASpareColour)
{
    ProcessValuesGuard values;
    ASSERT_TRUE(LoadCellClips(kBuildDir));
    SetDefaultGameParameters();
    ASSERT_TRUE(LoadGameParameters(kBuildDir + "/main.dat"));
    const struct {
        GridKind grid;
        const char* folder;
    } grids[] = {{GridKind::Square, "square"}, {GridKind::Hexagon, "hexagon"}, {GridKind::Triangle, "triangle"}};
    constexpr int kFreeTopRows = 4;

    for (const auto& g : grids) {
        SCOPED_TRACE(g.folder);
        const std::vector<std::filesystem::path> files = SourceFiles(g.folder);
        ASSERT_GE(files.size(), 8u);
        EXPECT_EQ(LevelCount(main_config, g.grid), static_cast<int>(files.size()));

        current_kind = GameKind::Pictris;
        current_grid = g.grid;
        current_difficulty = Difficulty::Novice;
        FakeLink screen; // the game screen as far as a pictris game needs it
        std::unique_ptr<RTetrisEngine> engine = CreateEngine(&screen);
        engine->NewGame();
        RGlass& board = *engine->glass;

        for (size_t n = 0; n < files.size(); ++n) {
            SCOPED_TRACE(files[n].filename().string());
            EXPECT_EQ(engine->current_level, static_cast<int>(n) + 1);
            EXPECT_TRUE(screen.errors.empty()) << screen.errors.front();
            const std::vector<std::string> rows = SourceRows(files[n]);
            ASSERT_EQ(static_cast<int>(rows.size()), board.height - kHiddenRows);

            std::set<int> colours;
            for (int r = 0; r < board.height; ++r) {
                int filled = 0;
                for (int c = 0; c < board.width; ++c) {
                    const int cell = board.Cell(r, c);
                    if (r < kHiddenRows) {
                        EXPECT_EQ(cell, 0) << r << "," << c;
                        continue;
                    }
                    const std::string& row = rows[static_cast<size_t>(r - kHiddenRows)];
                    ASSERT_EQ(static_cast<int>(row.size()), board.width);
                    EXPECT_EQ(cell, ColourOf(row[static_cast<size_t>(c)])) << r << "," << c;
                    if (cell != 0) {
                        colours.insert(cell);
                        ++filled;
                    }
                }
                if (r >= kHiddenRows && r < kHiddenRows + kFreeTopRows) {
                    EXPECT_EQ(filled, 0) << "pieces enter here; row " << r;
                }
                EXPECT_LT(filled, board.width) << "a full row would vanish at the first line check; row " << r;
            }
            EXPECT_FALSE(colours.empty());
            EXPECT_LE(colours.size(), 5u);
            EXPECT_EQ(colours.count(pictris_color), 0u) << "the pieces take a colour the picture lacks";

            // Clear the picture as a player would and let the game put up the next one.
            std::fill(board.area.begin(), board.area.end(), 0);
            EXPECT_TRUE(engine->CheckPictrisLevel());
        }
        EXPECT_EQ(engine->glass_state, GlassState::Stopped) << "clearing the last picture ends the game";
        EXPECT_TRUE(screen.errors.empty()) << screen.errors.front();
    }
}

} // namespace
