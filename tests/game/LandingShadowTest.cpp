// The landing shadow of the falling kinds: its cells are where a drop then lands, it follows every move
// and turn, and it is absent where it has nothing to show.
#include "EngineKit.h"
#include "pieces/Landing.h"
#include "platform/KeyCodes.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using CellList = std::vector<std::pair<int, int>>; // (col, row), sorted, each once

// A piece's board cells as a set: some hexagon pieces fold two cells onto one place.
CellList Sorted(const PieceCells& cells)
{
    CellList list;
    for (int i = 0; i < cells.count; ++i)
        list.emplace_back(cells.col_row[static_cast<size_t>(2 * i)], cells.col_row[static_cast<size_t>(2 * i + 1)]);
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

// An uneven floor of up to four rows, so that where a piece lands depends on its column and turn.
void BuildFloor(RGlass& glass)
{
    for (int c = 0; c < glass.width; ++c) {
        const int depth = (c * 7 + 3) % 5;
        for (int r = glass.height - depth; r < glass.height; ++r)
            glass.Cell(r, c) = static_cast<uint8_t>(1 + (c + r) % 2);
    }
}

int KeyOf(char move)
{
    switch (move) {
    case 'L': return key_code::kLeft;
    case 'R': return key_code::kRight;
    case 'U': return key_code::kUp;
    default: return key_code::kDown;
    }
}

int VisibleSprites(const RFigure& figure)
{
    int count = figure.sprite && figure.sprite->visible ? 1 : 0;
    for (const auto& link : figure.Links())
        if (link)
            count += VisibleSprites(*link);
    return count;
}

constexpr GameKind kFallingKinds[] = {GameKind::Tetris, GameKind::Pentix, GameKind::Columns, GameKind::Pictris};
constexpr GridKind kGrids[] = {GridKind::Square, GridKind::Hexagon, GridKind::Triangle};

class LandingShadowTest : public EngineTest {
protected:
    // Starts the game with the shadow on, lays the floor and lets the first piece come out.
    RTetrisEngine& Falling(GameKind kind, GridKind grid)
    {
        link.landing_shadow = true;
        if (kind == GameKind::Pictris)
            AddPictureLevels(main_config);
        RTetrisEngine& e = Start(kind, grid);
        BuildFloor(*e.glass);
        EXPECT_TRUE(TickUntil(GlassState::Falling));
        return e;
    }

    void Press(int key)
    {
        engine->OnKeyDown(key, 0);
        engine->OnKeyUp(key, 0);
    }
};

} // namespace

TEST_F(LandingShadowTest, TheShadowCoversTheCellsWhereTheFollowingDropLands)
{
    // Moves before the drop: L, R, D move, U turns.
    const char* const scripts[] = {"", "LLL", "RRRR", "U", "UL", "UURRR", "UUULLLLLL", "RRRRRRRRRRU", "DDDDL"};
    for (GridKind grid : kGrids) {
        for (GameKind kind : kFallingKinds) {
            for (const std::string script : scripts) {
                SCOPED_TRACE(std::string(GridKindKey(grid)) + "/" + GameKindKey(kind) + " moves '" + script + "'");
                RTetrisEngine& e = Falling(kind, grid);
                ASSERT_EQ(e.glass_state, GlassState::Falling);
                for (char move : script)
                    Press(KeyOf(move));
                ASSERT_NE(e.landing_shadow, nullptr) << "the piece is still above its landing place";
                const CellList shadow = Sorted(CellsOf(*e.landing_shadow));
                ASSERT_EQ(shadow.size(), Sorted(CellsOf(*e.current_figure)).size());
                EXPECT_EQ(VisibleSprites(*e.landing_shadow), CellsOf(*e.landing_shadow).count);

                const std::vector<uint8_t> before = e.glass->area;
                Press(key_code::kSpace);
                ASSERT_TRUE(TickUntil(GlassState::NextFigure));
                EXPECT_EQ(e.landing_shadow, nullptr) << "no piece, no shadow";
                CellList landed;
                for (int r = 0; r < e.glass->height; ++r)
                    for (int c = 0; c < e.glass->width; ++c)
                        if (e.glass->Cell(r, c) != before[static_cast<size_t>(r * e.glass->width + c)])
                            landed.emplace_back(c, r);
                std::sort(landed.begin(), landed.end());
                EXPECT_EQ(shadow, landed);
            }
        }
    }
}

TEST_F(LandingShadowTest, TheShadowFollowsMovesAndTurnsAndGoesWhereThePieceAlreadyLies)
{
    for (GridKind grid : kGrids) {
        SCOPED_TRACE(GridKindKey(grid));
        RTetrisEngine& e = Falling(GameKind::Tetris, grid);
        ASSERT_NE(e.landing_shadow, nullptr);
        // The piece moves as far left as it can: each step moves the shadow with it.
        CellList last = Sorted(CellsOf(*e.landing_shadow));
        while (e.current_figure->CanMoveLeft()) {
            Press(key_code::kLeft);
            ASSERT_NE(e.landing_shadow, nullptr);
            const CellList now = Sorted(CellsOf(*e.landing_shadow));
            EXPECT_NE(now, last);
            EXPECT_EQ(now, Sorted(CellsOf(*LandingCopy(*e.current_figure))));
            last = now;
        }
        // A turn moves it too, unless the piece is the one that never turns.
        if ((e.current_figure->flags & RFigure::FixedOrientation) == 0) {
            const CellList piece = Sorted(CellsOf(*e.current_figure));
            Press(key_code::kUp);
            if (Sorted(CellsOf(*e.current_figure)) != piece) {
                ASSERT_NE(e.landing_shadow, nullptr);
                EXPECT_EQ(Sorted(CellsOf(*e.landing_shadow)), Sorted(CellsOf(*LandingCopy(*e.current_figure))));
            }
        }
        // Down to the floor: the piece itself shows where it lands.
        while (e.current_figure->CanMoveDown())
            Press(key_code::kDown);
        EXPECT_EQ(e.landing_shadow, nullptr);
    }
}

TEST_F(LandingShadowTest, NoShadowWithTheOptionOffOrInThePlacementKinds)
{
    RTetrisEngine& e = Falling(GameKind::Tetris, GridKind::Square);
    ASSERT_NE(e.landing_shadow, nullptr);
    const size_t with_shadow = link.screen.clips.size();
    link.landing_shadow = false;
    e.SyncOptions();
    e.Tick(0);
    EXPECT_EQ(e.landing_shadow, nullptr);
    EXPECT_EQ(link.screen.clips.size(), with_shadow - static_cast<size_t>(CellsOf(*e.current_figure).count))
        << "its sprites leave the screen with it";
    link.landing_shadow = true;
    e.SyncOptions();
    e.Tick(0);
    EXPECT_NE(e.landing_shadow, nullptr) << "back at once when switched on again";

    for (GameKind kind : {GameKind::Mosaic, GameKind::ColorMosaic}) {
        for (GridKind grid : kGrids) {
            SCOPED_TRACE(std::string(GridKindKey(grid)) + "/" + GameKindKey(kind));
            link.landing_shadow = true;
            RTetrisEngine& placing = Start(kind, grid);
            ASSERT_TRUE(TickUntil(GlassState::Falling));
            placing.Tick(10);
            EXPECT_EQ(placing.landing_shadow, nullptr);
        }
    }
}
