// Cell sprites of the boards on a screen: creation, placement and the frame each cell shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Boards.h"
#include "kit/CellSets.h"
#include "rules/CellClips.h"
#include "rules/RHexagonGlass.h"
#include "rules/RSquareGlass.h"
#include "rules/RTriangleGlass.h"
#include "ui/ClipWriter.h"
#include "ui/OEngine.h"

namespace {

// Fixture for the cell-sprite tests. Each test gets one 800 x 600 screen, and the boards sized
// onto it create their sprites there.
class BoardDrawTest : public ::testing::Test {
protected:
    // Cell sets must exist before any board can draw. A failed ASSERT here stops the test before
    // its body runs.
    void SetUp() override { ASSERT_TRUE(MakeCellSets()); }

    // Sprites are stored row by row, at index row * width + col. The square board shows that a
    // cell can have no sprite at all, and then this returns nullptr.
    OClip* Sprite(RGlass& glass, int row, int col)
    {
        return glass.cell_sprites[static_cast<size_t>(row * glass.width + col)];
    }

    OEngine screen{nullptr, 0, 0, 800, 600};
};

} // namespace

TEST_F(BoardDrawTest, SquareCellsShowTheirColourAndMarkedOnesAnimate)
{
    RSquareGlass glass;
    SizeBoard(glass, GridKind::Square, &screen);
    // The test expects this byte to show animation 3 and keep playing, while the unmarked colour 2
    // below it stays halted.
    glass.Cell(10, 3) = 0x83;
    glass.Cell(11, 3) = 2;
    glass.Draw();
    // The square board's Draw gives the screen 200 clips. Row 4 has no sprite, and the first one
    // sits in row 5 at (260, 23) with z 3.
    EXPECT_EQ(screen.clips.size(), 200u);
    EXPECT_EQ(Sprite(glass, 4, 0), nullptr);
    OClip* first = Sprite(glass, 5, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x, 260);
    EXPECT_EQ(first->y, 23);
    EXPECT_EQ(first->z, 3.0);
    EXPECT_TRUE(first->halted);
    EXPECT_EQ(Sprite(glass, 10, 3)->animation, 3);
    EXPECT_FALSE(Sprite(glass, 10, 3)->halted);
    EXPECT_EQ(Sprite(glass, 11, 3)->animation, 2);
    EXPECT_TRUE(Sprite(glass, 11, 3)->halted);

    // On the screen's ticks only the marked cell plays its vanishing; the sprite shows the frame of
    // its animation, which is what the screen compares to redraw it.
    for (int i = 0; i < 6; ++i)
        screen.Tick(10);
    // After six ticks of 10, only the marked cell has moved on to frame 1. The unmarked cell stays
    // on frame 0 with no frame duration.
    EXPECT_EQ(Sprite(glass, 10, 3)->frame, 1);
    EXPECT_EQ(Sprite(glass, 11, 3)->frame, 0);
    EXPECT_EQ(Sprite(glass, 11, 3)->frame_duration, 0);
    // Marking a cell after it was first drawn, then drawing again, starts its animation just as
    // marking it from the outset would.
    glass.Cell(11, 3) = 0x82;
    glass.Draw();
    for (int i = 0; i < 6; ++i)
        screen.Tick(10);
    EXPECT_EQ(Sprite(glass, 11, 3)->frame, 1);

    // With drawing switched off, Draw leaves the sprites as they were, so the cell keeps animation
    // 2 even though it now holds 5.
    glass.drawing_enabled = false;
    glass.Cell(11, 3) = 5;
    glass.Draw();
    EXPECT_EQ(Sprite(glass, 11, 3)->animation, 2);

    // Sizing the board to nothing takes every one of its clips off the screen.
    glass.SetSize(0, 0);
    EXPECT_TRUE(screen.clips.empty());
}

TEST_F(BoardDrawTest, HexagonOddColumnsSitHalfARowHigher)
{
    RHexagonGlass glass;
    SizeBoard(glass, GridKind::Hexagon, &screen);
    glass.Draw();
    EXPECT_EQ(screen.clips.size(), 135u);
    // Column 1 sits 30 pixels to the right of column 0 and 18 pixels higher (77 to 59).
    EXPECT_EQ(Sprite(glass, 6, 0)->x, 260);
    EXPECT_EQ(Sprite(glass, 6, 0)->y, 77);
    EXPECT_EQ(Sprite(glass, 6, 1)->x, 290);
    EXPECT_EQ(Sprite(glass, 6, 1)->y, 59);
}

TEST_F(BoardDrawTest, TriangleColumnPairsShareAPositionAndOddColumnsUseTheSecondHalf)
{
    RTriangleGlass glass;
    SizeBoard(glass, GridKind::Triangle, &screen);
    glass.Cell(6, 0) = 2;
    glass.Cell(6, 1) = 2;
    glass.Draw();
    EXPECT_EQ(screen.clips.size(), 234u);
    // Both cells hold 2, but odd column 1 shows animation 10, which is 2 plus one orientation's
    // set of animations.
    EXPECT_EQ(Sprite(glass, 6, 0)->animation, 2);
    EXPECT_EQ(Sprite(glass, 6, 1)->animation, 10);
    // Along row 6 the heights run 100, 80, 80, 100 for columns 0 to 3.
    EXPECT_EQ(Sprite(glass, 6, 0)->y, 100);
    EXPECT_EQ(Sprite(glass, 6, 1)->x, 258);
    EXPECT_EQ(Sprite(glass, 6, 1)->y, 80);
    EXPECT_EQ(Sprite(glass, 6, 2)->x, 290);
    EXPECT_EQ(Sprite(glass, 6, 2)->y, 80);
    EXPECT_EQ(Sprite(glass, 6, 3)->y, 100);
}

namespace {

// A set with every animation of a generated one (picture cells included), one frame each.
void LoadFullCellSet(OClip& clip, int orientations)
{
    // One 4 x 4 image (48 bytes) is shared by a single-frame animation for every index a board may
    // ask for. A failing ASSERT here only leaves this helper, so callers still go on to draw.
    ClipWriter writer;
    writer.AddImage(4, 4, 0, std::vector<uint8_t>(48, 200));
    for (int i = 0; i < orientations * kCellAnimationsPerOrientation; ++i)
        writer.AddAnimation({ClipFrameRecord{0, 0, 0, -1, 1}});
    ASSERT_TRUE(clip.LoadFromBytes(writer.Bytes()));
}

} // namespace

TEST_F(BoardDrawTest, PictureCellsOfThePictureGameShowTheirInlay)
{
    ProcessValuesGuard guard;
    struct Case {
        GameKind kind;
        int piece_colour; // pictris_color
        uint8_t cell;
        // The odd column's expected value is derived from this one in the loop below.
        int animation; // on an even column; the odd one adds a whole orientation on the triangle grid
    };
    // Picture cells map cell value n to kPictureCellAnimation + n - 1, as 2 to +1 and 6 to +5. A
    // marked piece cell and an empty cell keep their plain value.
    const Case cases[] = {
        {GameKind::Pictris, 4, 2, kPictureCellAnimation + 1},
        {GameKind::Pictris, 4, 6, kPictureCellAnimation + 5},
        {GameKind::Pictris, 4, 4 | kCellMarked, 4}, // a cell of a piece
        {GameKind::Pictris, 4, 0, 0},
        {GameKind::Tetris, 4, 2, 2}, // other kinds have no picture
        {GameKind::Columns, 4, 2, 2},
    };
    for (GridKind grid : {GridKind::Square, GridKind::Triangle}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "grid " << static_cast<int>(grid) << " kind " << static_cast<int>(c.kind)
                                            << " cell " << int{c.cell});
            current_kind = c.kind;
            pictris_color = c.piece_colour;
            std::unique_ptr<RGlass> glass;
            if (grid == GridKind::Square)
                glass = std::make_unique<RSquareGlass>();
            else
                glass = std::make_unique<RTriangleGlass>();
            // Each case gets its own screen, so clip counts and sprites from earlier cases never
            // mix in.
            OEngine screen{nullptr, 0, 0, 800, 600};
            SizeBoard(*glass, grid, &screen);
            const int orientations = grid == GridKind::Triangle ? 2 : 1;
            // The full set is loaded after sizing and before Draw, so that every picture animation
            // index exists.
            LoadFullCellSet(glass->cell_clip, orientations);
            glass->Cell(10, 2) = c.cell;
            glass->Cell(10, 3) = c.cell;
            glass->Draw();
            EXPECT_EQ(Sprite(*glass, 10, 2)->animation, c.animation);
            EXPECT_EQ(Sprite(*glass, 10, 3)->animation,
                      c.animation + (orientations == 2 ? kCellAnimationsPerOrientation : 0));
            // The board is emptied while its screen still exists. The screen is declared after the
            // glass, so it is destroyed first.
            glass->SetSize(0, 0);
        }
    }
}
