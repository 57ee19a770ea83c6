// The controllers against a fake game: which ControlledGame requests each key, click and tick
// makes, in which state, and what they leave alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ThinkerKit.h"
#include "control/ControlledGame.h"
#include "control/RMosaicController.h"
#include "control/RTetrisController.h"

namespace {

// Codes passed to KeyDown. Only the four keys these tests press are named.
constexpr unsigned kKeySpace = 32;
constexpr unsigned kKeyLeft = 37;
constexpr unsigned kKeyUp = 38;
constexpr unsigned kKeyDown = 40;

// Answers from a board and a piece the test owns, and logs every request that changes the game.
class FakeGame : public ControlledGame {
public:
    // Waiting means no piece is in play: FigureFalling and FigureDropping both answer false in
    // that state.
    enum class State { Waiting, Falling, Dropping };

    // The getters below log nothing, so calls holds only requests that change the game.
    RFigure* CurrentFigure() override { return figure; }
    const RGlass* Glass() const override { return glass; }
    bool FigureFalling() const override { return state == State::Falling; }
    bool FigureDropping() const override { return state == State::Dropping; }
    void StartDrop() override { calls.push_back("drop"); }
    void RestartFall() override { calls.push_back("restart fall"); }
    void PutFigureDown() override { calls.push_back("put down"); }
    // The target cell is logged and the answer comes from can_glide, so a test can make the game
    // refuse the glide.
    bool GlideFigureTo(int col, int row) override
    {
        calls.push_back("glide " + std::to_string(col) + " " + std::to_string(row));
        return can_glide;
    }
    RFigure* Ghost() override { return ghost.get(); }
    void SetGhost(std::unique_ptr<RFigure> made) override
    {
        calls.push_back("set ghost");
        ghost = std::move(made);
    }
    // A removal is logged only when a ghost exists, so removing nothing leaves calls unchanged.
    void RemoveGhost() override
    {
        if (ghost)
            calls.push_back("remove ghost");
        ghost.reset();
    }
    // Each sound is logged as its number from SoundNumber, so expected sequences compare as plain
    // strings.
    void PlaySound(GameSound sound) override { calls.push_back("sound " + std::to_string(SoundNumber(sound))); }

    State state = State::Falling;
    RFigure* figure = nullptr;
    const RGlass* glass = nullptr;
    bool can_glide = true;
    std::unique_ptr<RFigure> ghost;
    // Requests in the order they were made. Tests compare the whole sequence, so an extra or
    // reordered request fails them.
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

class SteeringTest : public ThinkerTest {
protected:
    // A board of the kind at the game's pixel geometry and a one-cell piece at the entry point.
    void Start(GameKind kind, RController& controller)
    {
        SquareBoard(kind);
        // With both steps at 28 pixels, a one-cell move changes x or y by exactly 28.
        glass->row_step = 28;
        glass->col_step = 28;
        // Placement kinds get a mosaic cell and falling kinds a plain square cell, so each
        // controller meets its own piece type.
        if (IsPlacementKind(kind))
            piece = Piece<RSquareMosaicFigure>({});
        else
            piece = Piece<RSquareFigure>({});
        game.figure = piece.get();
        game.glass = glass.get();
        // The controller reaches the game only through this pointer, so Start must run before any
        // key, click or tick.
        controller.game = &game;
    }

    FakeGame game;
    std::unique_ptr<RFigure> piece;
};

TEST_F(SteeringTest, FallingKeysMoveThePieceAndAskForADropOrAFreshFallPeriod)
{
    RTetrisController controller;
    Start(GameKind::Tetris, controller);
    const int x = piece->x;
    const int y = piece->y;
    // Left moves the piece one column, 28 pixels, and asks nothing of the game.
    controller.KeyDown(kKeyLeft);
    EXPECT_EQ(piece->x, x - 28);
    EXPECT_EQ(game.calls, Calls{});
    // Down moves the piece one row and asks once for a fresh fall period.
    controller.KeyDown(kKeyDown);
    EXPECT_EQ(piece->y, y + 28);
    EXPECT_EQ(game.calls, Calls{"restart fall"});

    // Space asks for the drop and moves nothing; the piece still steers while it drops.
    game.calls.clear();
    controller.KeyDown(kKeySpace);
    // The drop request comes first, then sound 4. actions stays 0, so the drop counts as no
    // steering action.
    EXPECT_EQ(game.calls, (Calls{"drop", "sound 4"}));
    EXPECT_EQ(controller.actions, 0u);
    EXPECT_EQ(piece->y, y + 28);
    // While dropping, Left still steers: x is now two steps, 56 pixels, left of the start.
    game.state = FakeGame::State::Dropping;
    controller.KeyDown(kKeyLeft);
    EXPECT_EQ(piece->x, x - 56);
}

TEST_F(SteeringTest, NoControllerTouchesTheGameWhileNoPieceIsInPlay)
{
    RTetrisController falling;
    RMosaicController placing;
    // Both controllers run on a Mosaic board. The falling controller must also stay quiet there
    // when no piece is in play.
    for (RController* controller : {static_cast<RController*>(&falling), static_cast<RController*>(&placing)}) {
        Start(GameKind::Mosaic, *controller);
        const int x = piece->x;
        const struct {
            FakeGame::State state;
            bool with_piece;
        } table[] = {{FakeGame::State::Waiting, true}, {FakeGame::State::Falling, false}};
        for (const auto& row : table) {
            game.state = row.state;
            game.figure = row.with_piece ? piece.get() : nullptr;
            game.calls.clear();
            for (unsigned key : {kKeyLeft, kKeyDown, kKeyUp, kKeySpace})
                controller->KeyDown(key);
            controller->MouseMove(400, 300);
            controller->MouseDown(400, 300);
            controller->Tick(10);
            // For every key, the pointer move, the click and the tick, nothing is logged and the
            // piece has not moved.
            EXPECT_EQ(game.calls, Calls{});
            EXPECT_EQ(piece->x, x);
        }
    }
    // The placement controller does not drop on a dropping piece either.
    Start(GameKind::Mosaic, placing);
    game.state = FakeGame::State::Dropping;
    placing.KeyDown(kKeySpace);
    EXPECT_EQ(game.calls, Calls{});
}

TEST_F(SteeringTest, SpacePutsAPlacementPieceDownOnlyWhereItFits)
{
    RMosaicController controller;
    Start(GameKind::Mosaic, controller);
    // A coloured cell under the piece means it does not fit. Space then gives only sound 3 and no
    // put down.
    glass->Cell(piece->row, piece->col) = 2;
    controller.KeyDown(kKeySpace);
    EXPECT_EQ(game.calls, Calls{"sound 3"});
    glass->Cell(piece->row, piece->col) = 0;
    game.calls.clear();
    controller.KeyDown(kKeySpace);
    // Once the cell is empty again, the piece is put down, followed by sound 0.
    EXPECT_EQ(game.calls, (Calls{"put down", "sound 0"}));
}

TEST_F(SteeringTest, TheGhostFollowsThePointerAndAClickGlidesToItWhenItFits)
{
    RMosaicController controller;
    Start(GameKind::Mosaic, controller);
    // x 100 lies left of the well, whose origin_x is 260 on this board.
    controller.MouseMove(100, 300); // outside the well: no ghost
    // The ghost changes on Tick, not on MouseMove, so each pointer move is followed by a tick.
    controller.Tick(0);
    EXPECT_EQ(game.Ghost(), nullptr);
    controller.MouseDown(100, 300);
    EXPECT_EQ(game.calls, Calls{});

    controller.MouseMove(400, 300);
    controller.Tick(0);
    ASSERT_NE(game.Ghost(), nullptr);
    EXPECT_EQ(game.calls, Calls{"set ghost"});
    // The ghost's colour is 8, not the piece's colour 1.
    EXPECT_EQ(game.Ghost()->color, 8);
    const int col = game.Ghost()->col;
    const int row = game.Ghost()->row;

    game.calls.clear();
    // Filling the ghost's cell makes the click refuse with sound 3 alone.
    glass->Cell(row, col) = 3;
    controller.MouseDown(400, 300);
    EXPECT_EQ(game.calls, Calls{"sound 3"});
    glass->Cell(row, col) = 0;
    game.calls.clear();
    // The click at (0, 0) is outside the well, yet the glide goes to the ghost's cell: the target
    // comes from the ghost, not from the click point.
    controller.MouseDown(0, 0);
    const std::string glide = "glide " + std::to_string(col) + " " + std::to_string(row);
    EXPECT_EQ(game.calls, (Calls{glide, "sound 4"}));
    // A game that cannot glide gets no sound either.
    game.can_glide = false;
    game.calls.clear();
    // When GlideFigureTo answers false, the glide request is logged but no sound follows.
    controller.MouseDown(0, 0);
    EXPECT_EQ(game.calls, Calls{glide});

    // Once the piece no longer waits, the ghost goes.
    game.state = FakeGame::State::Waiting;
    game.calls.clear();
    // With the piece waiting, a tick removes the ghost and sets the remembered pointer x to -1.
    controller.Tick(0);
    EXPECT_EQ(game.calls, Calls{"remove ghost"});
    EXPECT_EQ(controller.last_x, -1);
}

} // namespace
