// Picture levels: loading pictures, the pieces' colour, cleared pictures and bad level data.
#include "EngineKit.h"

#include <string>

#include "game/PictureLevels.h"
#include "rules/RSquareGlass.h"
#include "sound/SoundIds.h"

namespace {

// A square picture of 20 rows of 10 characters, all of `fill` but for the given first row.
std::string SquarePicture(const std::string& first_row, char fill)
{
    std::string text = "{[" + first_row + "]";
    for (int r = 1; r < 20; ++r)
        text += "[" + std::string(10, fill) + "]";
    return text + "}";
}

} // namespace

TEST_F(EngineTest, LoadLevelConvertsCharactersAndChecksTheSize)
{
    RSquareGlass board;
    board.SetSize(3, 7); // a visible area of 3 x 2
    board.Reset(nullptr);
    // Row 0 sits above the two visible rows, so the 9 must survive every load below.
    board.Cell(0, 0) = 9; // hidden rows are never touched
    main_config.SetInt("SquareLevelCount", 6);
    main_config.values["SquareLevel0"] = "{[RBG][YC]}";    // short row padded with '*'
    main_config.values["SquareLevel1"] = "{[Mr7][ x?]}";   // lower case, digits, odd characters
    main_config.values["SquareLevel2"] = "{[RBGY][RBGY]}"; // too wide
    main_config.values["SquareLevel3"] = "{[RBG]}";        // too few rows
    main_config.values["SquareLevel4"] = "not a grid";
    // Level 5 is missing.

    ASSERT_TRUE(LoadLevel(main_config, board, 0, GridKind::Square));
    // Level 0 fills only the last six cells (15 to 20): R, B, G, Y and C read as 1 to 5, and the
    // missing sixth character reads as 0. The 9 in the hidden row stays.
    EXPECT_EQ(board.area, (std::vector<uint8_t>{9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 0}));
    // In level 1, M reads as 6, and lower case, digits, spaces and '?' all read as 0.
    ASSERT_TRUE(LoadLevel(main_config, board, 1, GridKind::Square));
    EXPECT_EQ(board.Cell(5, 0), 6);
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(board.area[static_cast<size_t>(15 + i)], 0) << i;

    // Each failed load below must leave the board exactly as level 1 left it. The cases are too
    // wide, too few rows, not a grid, a missing key, an index equal to the count, and a negative
    // index.
    const std::vector<uint8_t> before = board.area;
    for (int index : {2, 3, 4, 5, 6, -1}) {
        EXPECT_FALSE(LoadLevel(main_config, board, index, GridKind::Square)) << index;
        EXPECT_EQ(board.area, before) << index;
    }
    // No HexagonLevelCount key is set, so any hexagon index is out of range; an absent count also
    // reads as 0.
    EXPECT_FALSE(LoadLevel(main_config, board, 0, GridKind::Hexagon)) << "no hexagon levels";
    EXPECT_EQ(LevelCount(main_config, GridKind::Triangle), 0);
}

TEST_F(EngineTest, PictrisStartsOnThePictureWithAColourItDoesNotUse)
{
    main_config.SetInt("SquareLevelCount", 1);
    // The first row uses colours 1 to 5, so 6 is the only colour free for the pieces, whatever the
    // seed.
    main_config.values["SquareLevel0"] = SquarePicture("RBGYC.....", '.');
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        SeedRandom(seed);
        RTetrisEngine& e = Start(GameKind::Pictris);
        EXPECT_EQ(e.pictris_level_count, 1);
        EXPECT_EQ(pictris_color, 6) << "M is the only colour left";
        // The picture's first row lands on board row 5, so R gives 1 there and '.' gives 0.
        EXPECT_EQ(e.glass->Cell(5, 0), 1);
        EXPECT_EQ(e.glass->Cell(5, 9), 0);
        EXPECT_TRUE(link.errors.empty());
        e.Tick(0);
        ASSERT_NE(e.current_figure, nullptr);
        EXPECT_EQ(e.current_figure->color, 6) << "pictris pieces take the chosen colour";
    }
}

TEST_F(EngineTest, APictureWithAllSixColoursGivesPiecesColourOne)
{
    main_config.SetInt("SquareLevelCount", 1);
    // With no colour free, an error is logged and the pieces fall back to colour 1.
    main_config.values["SquareLevel0"] = SquarePicture("RBGYCM....", 'R');
    Start(GameKind::Pictris);
    EXPECT_EQ(link.errors, std::vector<std::string>{"Too many colours in level"});
    EXPECT_EQ(pictris_color, 1);
}

TEST_F(EngineTest, AClearedPictureMovesToTheNextAndDiscardsBothFigures)
{
    main_config.SetInt("SquareLevelCount", 3);
    main_config.values["SquareLevel0"] = SquarePicture("R.........", '.');
    main_config.values["SquareLevel1"] = SquarePicture("GG........", '.');
    main_config.values["SquareLevel2"] = SquarePicture("..Y.......", '.');
    RTetrisEngine& e = Start(GameKind::Pictris);
    e.Tick(0);
    ASSERT_NE(e.current_figure, nullptr);
    // 200 matches the 20 rows of 10 cells a picture covers, all redrawn when the board is reset.
    const size_t board_clips = 200;

    // Only the pieces' own colour is left: the picture counts as cleared.
    e.glass->Cell(5, 0) = 0;
    // The bottom row (24) now holds only the pieces' colour, which is what counts as cleared.
    e.glass->Cell(24, 3) = static_cast<uint8_t>(pictris_color);
    e.glass_state = GlassState::NextFigure;
    // Zeroing the timer lets this single Tick handle the waiting NextFigure step at once.
    e.glass_timer = 0;
    // Only the level-up sound should be recorded from here on.
    link.sounds.clear();
    e.Tick(0);
    EXPECT_EQ(e.current_level, 2);
    EXPECT_EQ(link.sounds, std::vector<int>{SoundNumber(GameSound::LevelUp)});
    EXPECT_EQ(e.current_figure, nullptr);
    EXPECT_EQ(e.next_figure, nullptr);
    EXPECT_EQ(link.screen.clips.size(), board_clips);
    // Level 2 loads SquareLevel1, whose G gives 3, so the pieces must take some colour other than
    // 3.
    EXPECT_EQ(e.glass->Cell(5, 0), 3);
    EXPECT_EQ(e.glass->Cell(24, 3), 0) << "the board is reset for the next picture";
    EXPECT_NE(pictris_color, 3);
    EXPECT_EQ(e.glass_state, GlassState::NextFigure);
    e.Tick(0);
    EXPECT_NE(e.current_figure, nullptr) << "two new figures are made";
    EXPECT_NE(e.next_figure, nullptr);

    // Clearing the third picture raises the level to 4, past the count: game over.
    e.FreeFigures();
    e.glass->Reset(&link.screen);
    // SetLevel(3) on an empty board makes the next tick count picture 3 as cleared.
    e.SetLevel(3);
    e.glass_state = GlassState::NextFigure;
    e.glass_timer = 0;
    e.Tick(0);
    EXPECT_EQ(e.current_level, 4);
    EXPECT_EQ(e.glass_state, GlassState::Stopped);
    EXPECT_TRUE(link.errors.empty());
}

TEST_F(EngineTest, PictrisLevelsNeverRiseByLines)
{
    main_config.SetInt("SquareLevelCount", 1);
    main_config.values["SquareLevel0"] = SquarePicture("R.........", '.');
    Start(GameKind::Pictris);
    // One element per level would normally raise the level after five elements; in Pictris only a
    // cleared picture does.
    elems_by_level[Index()] = 1;
    engine->AddElements(5);
    EXPECT_EQ(engine->current_level, 1);
    EXPECT_EQ(engine->elem_count, 5);
}

TEST_F(EngineTest, MissingLevelsAreReportedAndTheEmptyBoardEndsTheGame)
{
    // No hexagon pictures exist, but a colour from 1 to 6 is still chosen for the pieces.
    RTetrisEngine& e = Start(GameKind::Pictris, GridKind::Hexagon);
    EXPECT_EQ(link.errors, std::vector<std::string>{"Levels not found"});
    EXPECT_GE(pictris_color, 1);
    EXPECT_LE(pictris_color, 6);
    // The empty board counts as cleared, and level 2 passes the count of 0, so the game stops.
    e.Tick(0);
    EXPECT_EQ(e.glass_state, GlassState::Stopped);
    EXPECT_EQ(e.current_level, 2);
}

TEST_F(EngineTest, BadLevelDataBetweenLevelsIsReportedAndPlayMovesOn)
{
    main_config.SetInt("TriangleLevelCount", 3);
    main_config.values["TriangleLevel0"] = "{[R]}"; // wrong size: the start board stays empty
    main_config.values["TriangleLevel1"] = "{[garbage][??]}";
    // Level 2 is missing.
    RTetrisEngine& e = Start(GameKind::Pictris, GridKind::Triangle);
    EXPECT_TRUE(link.errors.empty()) << "a bad first picture is not reported";
    // The empty start board clears at once. Level 2 then reads TriangleLevel1, which fails and is
    // reported.
    e.Tick(0);
    EXPECT_EQ(e.current_level, 2);
    EXPECT_EQ(link.errors, std::vector<std::string>{"Error in level data"});
    // Level 3 reads the missing TriangleLevel2, which gives a second error.
    e.Tick(0);
    EXPECT_EQ(e.current_level, 3);
    EXPECT_EQ(link.errors.size(), 2u);
    e.Tick(0);
    EXPECT_EQ(e.current_level, 4);
    EXPECT_EQ(e.glass_state, GlassState::Stopped);
}
