// Saving and restoring boards, and refusing saved boards that do not fit.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Boards.h"
#include "data/OConfig.h"
#include "data/Random.h"
#include "rules/RHexagonColorGlass.h"
#include "rules/RSquareGlass.h"
#include "rules/RTriangleGlass.h"

namespace {

// Picks the board class for the grid and sizes it with no screen attached. The hexagon grid uses
// the colour variant.
std::unique_ptr<RGlass> MakeBoard(GridKind grid)
{
    std::unique_ptr<RGlass> glass;
    switch (grid) {
    case GridKind::Square: glass = std::make_unique<RSquareGlass>(); break;
    case GridKind::Hexagon: glass = std::make_unique<RHexagonColorGlass>(); break;
    case GridKind::Triangle: glass = std::make_unique<RTriangleGlass>(); break;
    }
    SizeBoard(*glass, grid);
    return glass;
}

// Every kind of cell byte: empty, colours up to 15, marked cells.
void Scramble(RGlass& glass)
{
    // Each cell gets a colour from 0 to 15, plus the mark when bit 16 of the random value is set.
    for (uint8_t& b : glass.area) {
        const int r = Rand();
        b = static_cast<uint8_t>((r & 15) | (r & 16 ? kCellMarked : 0));
    }
    // The bottom row's flag is left alone, since a non-zero flag there is among the damaged saves
    // the loader refuses.
    for (int r = 0; r + 1 < glass.height; ++r)
        glass.lines[r] = static_cast<uint8_t>(Rand() % 3);
}

// A saved square board whose area row 7 is replaced by the given row text.
std::string SquareAreaWithRow(OConfig& tree, const std::string& row_text)
{
    std::string grid = tree.values["game.glass.area"];
    // With 10 cells of two digits each, a row is 41 characters. Row 7 therefore starts at 7 * 41 +
    // 1 = 288 with its "[", and the text overwrites from 289, replacing the first cell's digits.
    const size_t row = 7 * (20 + 19 + 2) + 1; // "{" then rows of "[" + 20 cells + 19 spaces + "]"
    grid.replace(row + 1, row_text.size(), row_text);
    return grid;
}

} // namespace

TEST(BoardSaveTest, SaveThenLoadReproducesEachGrid)
{
    // The fixed seed makes the scrambled boards the same on every run.
    SeedRandom(7);
    for (GridKind grid : {GridKind::Square, GridKind::Hexagon, GridKind::Triangle}) {
        auto saved = MakeBoard(grid);
        Scramble(*saved);
        OConfig tree;
        ASSERT_TRUE(saved->Save(&tree, "game.glass"));
        OConfig reread;
        // The tree is turned into text and parsed again, so the text parser is part of the round
        // trip.
        reread.Parse(tree.ToText());
        auto loaded = MakeBoard(grid);
        ASSERT_TRUE(loaded->Load(&reread, "game.glass")) << GridKindKey(grid);
        EXPECT_EQ(loaded->area, saved->area) << GridKindKey(grid);
        EXPECT_EQ(loaded->lines, saved->lines) << GridKindKey(grid);
    }
}

TEST(BoardSaveTest, CellsAreUpperCaseHexPairs)
{
    auto glass = MakeBoard(GridKind::Square);
    glass->Cell(0, 0) = 0x83;
    glass->Cell(0, 1) = 0x0C;
    glass->lines[0] = 2;
    OConfig tree;
    glass->Save(&tree, "p");
    // Each byte is written as its two upper-case hex digits, separated by spaces: 0x83 becomes "8
    // 3" and 0x0C becomes "0 C". Line flags are written the same way.
    EXPECT_EQ(tree.values["p.area"].substr(0, 12), "{[8 3 0 C 0 ");
    EXPECT_EQ(tree.values["p.lines"].substr(0, 8), "{[0 2 0 ");
}

TEST(BoardSaveTest, LoadIntoAnotherGridIsRefused)
{
    for (GridKind from : {GridKind::Square, GridKind::Hexagon, GridKind::Triangle}) {
        for (GridKind to : {GridKind::Square, GridKind::Hexagon, GridKind::Triangle}) {
            if (from == to)
                continue;
            auto saved = MakeBoard(from);
            Scramble(*saved);
            OConfig tree;
            saved->Save(&tree, "game.glass");
            auto other = MakeBoard(to);
            // A non-empty cell is set first, so a load that cleared or overwrote the board would
            // show up in the comparison.
            other->Cell(6, 1) = 3;
            const std::vector<uint8_t> before = other->area;
            EXPECT_FALSE(other->Load(&tree, "game.glass"));
            EXPECT_EQ(other->area, before);
        }
    }
}

TEST(BoardSaveTest, DamagedBlocksAreRefusedAndChangeNothing)
{
    auto good = MakeBoard(GridKind::Square);
    Scramble(*good);
    OConfig saved;
    good->Save(&saved, "game.glass");
    const std::string lines = saved.values["game.glass.lines"];

    struct DamageCase {
        const char* name;
        const char* key;
        std::string value; // empty: the key is removed
    };
    // "7 1" stands for 0x71, which sets bits 4 to 6. "0 3" puts flag 3 into the first row's line
    // slot.
    const DamageCase cases[] = {
        {"area missing", "game.glass.area", ""},
        {"lines missing", "game.glass.lines", ""},
        {"lower-case digit", "game.glass.area", SquareAreaWithRow(saved, "0 a")},
        {"not a digit", "game.glass.area", SquareAreaWithRow(saved, "G 1")},
        {"bits 4 to 6 set", "game.glass.area", SquareAreaWithRow(saved, "7 1")},
        {"short row", "game.glass.area", "{[0 0]}"},
        {"line flag 3", "game.glass.lines", "{[0 3" + lines.substr(5)},
        {"offset line in the bottom row", "game.glass.lines", lines.substr(0, lines.size() - 4) + "2]}"},
        {"two rows of lines", "game.glass.lines", "{[00][00]}"},
        {"not a grid", "game.glass.lines", "12"},
    };
    for (const DamageCase& test : cases) {
        // Each case damages its own copy of the good tree.
        OConfig tree = saved;
        if (test.value.empty())
            tree.values.erase(test.key);
        else
            tree.values[test.key] = test.value;
        auto glass = MakeBoard(GridKind::Square);
        // Distinct cells and flags make any partial write from a refused load visible.
        glass->Cell(20, 2) = 5;
        glass->lines[3] = 1;
        const std::vector<uint8_t> area = glass->area;
        const std::vector<uint8_t> line_flags = glass->lines;
        EXPECT_FALSE(glass->Load(&tree, "game.glass")) << test.name;
        EXPECT_EQ(glass->area, area) << test.name;
        EXPECT_EQ(glass->lines, line_flags) << test.name;
    }
}

TEST(BoardSaveTest, EmptyBoardLoadsNothing)
{
    RSquareGlass glass;
    OConfig tree;
    EXPECT_FALSE(glass.Load(&tree, "game.glass"));
    // A negative width is stored as an empty 0 x 0 board. Finding lines then yields 0, and a
    // collapse step reports true.
    glass.SetSize(-3, 5);
    EXPECT_EQ(glass.width, 0);
    EXPECT_EQ(glass.height, 0);
    EXPECT_EQ(glass.FindLines(), 0);
    EXPECT_TRUE(glass.CollapseStep());
}
