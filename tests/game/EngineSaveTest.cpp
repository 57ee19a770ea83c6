// Saving a game in progress and restoring it on a fresh engine, on every game; damaged saves.
#include "EngineKit.h"

#include <string>

namespace {

// A picture of width x rows with one red cell in its top left corner.
std::string OneCellPicture(int width, int rows)
{
    // Rows are bracketed and the whole picture braced: for width 3 and rows 2 the text is
    // {[R..][...]}.
    std::string text = "{";
    for (int r = 0; r < rows; ++r)
        text += "[" + std::string(r == 0 ? "R" : ".") + std::string(static_cast<size_t>(width - 1), '.') + "]";
    return text + "}";
}

} // namespace

TEST_F(EngineTest, SaveAndLoadRestoreARunningGameOnEveryGame)
{
    for (int game = 0; game < kGameCount; ++game) {
        SCOPED_TRACE(game);
        const GameKind kind = KindOfGame(game);
        const GridKind grid = GridOfGame(game);
        // Pictris needs level pictures, so each grid gets a config with exactly one level and the
        // game can start on any grid.
        if (kind == GameKind::Pictris) {
            main_config.Clear();
            main_config.SetInt("SquareLevelCount", 1);
            main_config.SetInt("HexagonLevelCount", 1);
            main_config.SetInt("TriangleLevelCount", 1);
            main_config.values["SquareLevel0"] = OneCellPicture(10, 20);
            main_config.values["HexagonLevel0"] = OneCellPicture(9, 15);
            main_config.values["TriangleLevel0"] = OneCellPicture(18, 13);
        }
        RTetrisEngine& e = Start(kind, grid);
        e.Tick(0);
        ASSERT_EQ(e.glass_state, GlassState::Entering);
        // One step after the first figure appears, so both a current and a next figure exist to be
        // saved.
        e.Tick(step_time);
        // Every saved field gets a value unlike a fresh engine's, including the process-wide fall
        // time and piece colour, so each expectation below shows Load brought it back.
        e.glass->Cell(e.glass->height - 1, 1) = 3;
        e.glass->Cell(e.glass->height - 2, 2) = 5;
        e.SetScore(1234);
        e.SetLevel(3);
        e.SetElemCount(17);
        e.current_elem_count = 1;
        e.prev_elem_count = 2;
        e.pictris_level_count = 4;
        e.glass_timer = 37;
        figure_fall_time = 555;
        pictris_color = 4;
        OConfig saved;
        ASSERT_TRUE(e.Save(&saved));
        const GlassState state = e.glass_state;

        // The old engine goes first and the process-wide values are overwritten before the new one
        // is made, so only Load can restore 555 and 4.
        engine.reset();
        figure_fall_time = 1;
        pictris_color = 0;
        engine = CreateEngine(&link);
        RTetrisEngine& restored = *engine;
        ASSERT_TRUE(restored.Load(&saved));
        EXPECT_EQ(restored.current_score, 1234);
        // Load pushes score, level and count to the link as well as into the engine's fields.
        EXPECT_EQ(link.score, 1234);
        EXPECT_EQ(restored.current_level, 3);
        EXPECT_EQ(link.shown_level, 3);
        EXPECT_EQ(restored.elem_count, 17);
        EXPECT_EQ(link.shown_elements, 17);
        EXPECT_EQ(restored.current_elem_count, 1);
        EXPECT_EQ(restored.prev_elem_count, 2);
        EXPECT_EQ(restored.pictris_level_count, 4);
        EXPECT_EQ(restored.glass_state, state);
        EXPECT_EQ(restored.glass_timer, 37);
        EXPECT_EQ(figure_fall_time, 555);
        EXPECT_EQ(pictris_color, 4);
        ASSERT_NE(restored.current_figure, nullptr);
        ASSERT_NE(restored.next_figure, nullptr);
        EXPECT_NE(restored.current_figure->sprite, nullptr);
        EXPECT_EQ(restored.glass->Cell(restored.glass->height - 1, 1), 3);

        // A second save must match text for text, which covers the figures and the board cells not
        // checked one by one.
        OConfig again;
        restored.Save(&again);
        EXPECT_EQ(again.ToText(), saved.ToText()) << "figures and board come back exactly";

        // And the game goes on from there.
        for (int i = 0; i < 200; ++i)
            restored.Tick(50);
        // 200 ticks of 50 ms are ten seconds of play from the restored state without the game
        // stopping.
        EXPECT_NE(restored.glass_state, GlassState::Stopped);
    }
}

TEST_F(EngineTest, APictrisSaveWithoutAPieceColourKeepsTheColourTheGameChose)
{
    main_config.SetInt("SquareLevelCount", 1);
    main_config.values["SquareLevel0"] = OneCellPicture(10, 20);
    OConfig damaged;
    Start(GameKind::Pictris).Save(&damaged);
    // The damaged save holds colour 0; the engine started next has chosen a colour of at least 1,
    // which Load must leave in place.
    damaged.values["game.pictris_color"] = "0";

    Start(GameKind::Pictris);
    const int chosen = pictris_color;
    ASSERT_GE(chosen, 1);
    engine->Load(&damaged);
    EXPECT_EQ(pictris_color, chosen);
    // The first falling piece must carry the kept colour, and the save made then must survive its
    // own round trip.
    ASSERT_TRUE(TickUntil(GlassState::Falling, step_time, 200));
    EXPECT_EQ(engine->current_figure->color, chosen) << "the piece has cells that can be seen and saved";

    OConfig saved;
    engine->Save(&saved);
    Start(GameKind::Pictris);
    engine->Load(&saved);
    OConfig again;
    engine->Save(&again);
    EXPECT_EQ(again.ToText(), saved.ToText());
}

TEST_F(EngineTest, DamagedSavesNeitherCrashNorStallTheGame)
{
    RTetrisEngine& e = Start(GameKind::Tetris);
    e.Tick(0);
    OConfig good;
    e.Save(&good);

    struct Case {
        const char* what;
        std::string key;
        std::string value;
        // board_ok is the result Load must return, and state is the glass state expected after it.
        bool board_ok;
        GlassState state;
    };
    const Case cases[] = {
        {"unknown state", "game.glass_state", "99", true, GlassState::NextFigure},
        {"falling without a figure", "game.current_figure_present", "0", true, GlassState::NextFigure},
        {"figure of no piece", "game.current_figure.color", "9", true, GlassState::NextFigure},
        {"board of the wrong size", "game.glass.area", "{[00][00]}", false, GlassState::Entering},
        {"huge timer", "game.glass_timer", "2147483647", true, GlassState::Entering},
        {"zero fall time", "game.figure_fall_time", "0", true, GlassState::Entering},
        {"huge level count", "game.current_elem_count", "2147483647", true, GlassState::Entering},
        {"negative score", "game.current_score", "-5", true, GlassState::Entering},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OConfig tree = good;
        tree.values[c.key] = c.value;
        // An absent figure is only contradictory beside a saved state that needs one, so this case
        // also overwrites the saved state.
        if (std::string(c.what) == "falling without a figure")
            tree.values["game.glass_state"] = "2";
        // Each case loads into a freshly started engine; the bounds below check that out-of-range
        // values were brought into range.
        Start(GameKind::Tetris);
        EXPECT_EQ(engine->Load(&tree), c.board_ok);
        EXPECT_EQ(engine->glass_state, c.state);
        EXPECT_GE(engine->current_score, 0);
        EXPECT_GE(figure_fall_time, 1);
        EXPECT_LT(engine->current_elem_count, elems_by_level[Index()]);
        EXPECT_LE(engine->glass_timer, 1000000);
        // A level-up and 50 seconds of 100 ms ticks must run after every damaged load.
        engine->LevelUp();
        for (int i = 0; i < 500; ++i)
            engine->Tick(100);
    }
}

TEST_F(EngineTest, LoadKeepsCurrentValuesForMissingKeys)
{
    RTetrisEngine& e = Start(GameKind::Columns, GridKind::Triangle);
    e.SetScore(77);
    OConfig empty;
    // An empty tree holds no board, so Load reports false, yet the score, state and missing figure
    // stay as Start and SetScore left them.
    EXPECT_FALSE(e.Load(&empty)) << "no board data";
    EXPECT_EQ(e.current_score, 77);
    EXPECT_EQ(e.glass_state, GlassState::NextFigure);
    EXPECT_EQ(e.current_figure, nullptr);
}
