// Glass-cell round trips on every grid, saved pieces that come back exactly, and saved pieces that
// are damaged, of another grid or absurd.
#include <gtest/gtest.h>

#include <random>

#include "PieceTestKit.h"
#include "data/OConfig.h"
#include "data/Random.h"
#include "kit/ProcessValuesGuard.h"
#include "pieces/RTriangleFigure.h"

using namespace piece_test;

namespace {

// RandomlyDamagedKeysNeverBreakThePiece indexes this array with round % 6, so it must keep exactly
// six kinds.
constexpr GameKind kAllKinds[] = {GameKind::Tetris,  GameKind::Pentix, GameKind::Columns,
                                  GameKind::Pictris, GameKind::Mosaic, GameKind::ColorMosaic};

// The Tetris piece is built only to supply a bare cell of the grid's own class; the temporary
// piece is destroyed at the end of the statement, while the returned cell lives on.
std::unique_ptr<RFigure> NewCellOf(const Grid& grid)
{
    return grid.create(GameKind::Tetris)->NewCell();
}

// The default prefix matches the one passed to Load in the round-trip test.
OConfig Saved(const RFigure& piece, const char* prefix = "game.current_figure")
{
    OConfig config;
    piece.Save(config, prefix);
    return config;
}

} // namespace

// For each cell position, PlaceAtCell followed by UpdateGridPosition must give back the same col
// and row.
TEST(PieceGridCells, PlaceAtCellAndUpdateGridPositionRoundTripOnEveryGrid)
{
    for (const Grid* grid : kAllGrids) {
        auto glass = MakeGlass(*grid);
        auto cell = NewCellOf(*grid);
        cell->SetGlass(glass.get());
        auto* triangle = dynamic_cast<RTriangleFigure*>(cell.get());
        // Square and hexagon cells have one orientation, so for them the loop runs once.
        for (int rotation = 0; rotation < (triangle ? 6 : 1); ++rotation) {
            if (triangle)
                triangle->rotation = rotation;
            for (int row = 0; row < grid->height; ++row) {
                // On triangles only columns whose parity matches the rotation are tried: rotation
                // 3 gives columns 1, 3, ..., 17.
                for (int col = triangle ? rotation % 2 : 0; col < grid->width; col += triangle ? 2 : 1) {
                    cell->PlaceAtCell(col, row);
                    cell->UpdateGridPosition();
                    ASSERT_EQ(std::pair(cell->col, cell->row), std::pair(col, row))
                        << grid->name << " rotation " << rotation;
                }
            }
        }
    }
}

TEST(PieceSaveLoad, EveryKindOnEveryGridComesBackExactly)
{
    ProcessValuesGuard values;
    // A separate generator with a fixed seed, so the turns do not consume draws from SeedRandom's
    // stream and are the same on every run.
    std::mt19937 turns(7);
    for (const Grid* grid : kAllGrids) {
        auto glass = MakeGlass(*grid);
        for (GameKind kind : kAllKinds) {
            for (uint32_t seed = 0; seed < 60; ++seed) {
                SeedRandom(seed);
                // The seed cycles through the three difficulties and, through seed % 6, pictris
                // colours 1 to 6.
                current_difficulty = static_cast<Difficulty>(seed % 3);
                pictris_color = 1 + static_cast<int>(seed % 6);
                auto piece = grid->create(kind);
                piece->SetGlass(glass.get());
                // Turned as the game turns pieces (a columns piece cycles colours instead).
                if (kind != GameKind::Columns)
                    for (int i = static_cast<int>(turns() % 6); i > 0; --i)
                        piece->TurnLinksLeft();
                else
                    piece->RotateLeft();
                // Odd seeds carry the Small flag, so the flags are tested both with it and without
                // it.
                if (seed % 2)
                    piece->SetFlags(RFigure::Small);
                // The position varies too: columns entry_i to entry_i + 2 and rows entry_j to
                // entry_j + 4.
                piece->PlaceAt(grid->entry_i + static_cast<int>(seed % 3), grid->entry_j + static_cast<int>(seed % 5));
                piece->Layout();
                const OConfig saved = Saved(*piece);

                // Into a fresh cell, and into a running game's new piece of the same kind.
                std::unique_ptr<RFigure> targets[] = {piece->NewCell(), grid->create(kind)};
                // The second target already has links and a colour of its own, so Load must
                // replace them rather than add to them.
                for (auto& loaded : targets) {
                    loaded->SetGlass(glass.get());
                    // Each target gets its own copy of the saved keys.
                    OConfig copy = saved;
                    ASSERT_TRUE(loaded->Load(copy, "game.current_figure")) << grid->name << " seed " << seed;
                    loaded->Layout();
                    // Saving the loaded piece again must give the identical key map, which covers
                    // every stored field at once.
                    EXPECT_EQ(Saved(*loaded).values, saved.values) << grid->name << " seed " << seed;
                    EXPECT_EQ(CellsOf(*loaded, true), CellsOf(*piece, true));
                    EXPECT_EQ(loaded->x, piece->x);
                    EXPECT_EQ(loaded->flags, piece->flags);
                    // Only whether a ring exists is compared, since the two pieces own different
                    // cells.
                    EXPECT_EQ((loaded->next_in_ring != nullptr), (piece->next_in_ring != nullptr));
                }
            }
        }
    }
}

TEST(PieceSaveLoad, DamagedOrForeignPiecesLoadAsFalse)
{
    auto glass = MakeGlass(kSquareGrid);
    SeedRandom(3);
    auto good = CreateSquarePiece(GameKind::Pentix);
    good->PlaceAt(5, 2);
    // The good keys every damage starts from; the piece is placed but not laid out.
    const OConfig square_keys = Saved(*good, "p");

    // A label for the failure message and the change applied to a copy of the good keys.
    struct Damage {
        const char* what;
        std::function<void(OConfig&)> apply;
    };
    const std::vector<Damage> damages = {
        {"colour beyond the six", [](OConfig& c) { c.SetInt("p.color", 200); }},
        {"colour 0", [](OConfig& c) { c.SetInt("p.color", 0); }},
        {"unknown flags", [](OConfig& c) { c.SetInt("p.flags", 0xFF); }},
        {"negative flags", [](OConfig& c) { c.SetInt("p.flags", -1); }},
        {"huge x", [](OConfig& c) { c.SetInt("p.x", 2000000000); }},
        {"huge negative y", [](OConfig& c) { c.SetInt("p.y", -2147483647 - 1); }},
        {"a rotation on a square piece", [](OConfig& c) { c.SetInt("p.rotation", 0); }},
        {"a fifth link slot", [](OConfig& c) { c.SetInt("p.ch4_present", 0); }},
        {"a ring without its cells",
         [](OConfig& c) {
             // The ColorCycle flag is set while the first link slot is marked absent.
             c.SetInt("p.flags", RFigure::ColorCycle);
             c.SetInt("p.ch0_present", 0);
         }},
        {"links nested deeper than any piece",
         [](OConfig& c) {
             // Builds a chain of 200 ch0 links, each with colour 1: keys p.ch0_present,
             // p.ch0.color, p.ch0.ch0_present and so on.
             std::string prefix = "p";
             for (int depth = 0; depth < 200; ++depth) {
                 c.SetInt(prefix + ".ch0_present", 1);
                 prefix += ".ch0";
                 c.SetInt(prefix + ".color", 1);
             }
         }},
        {"more than six cells",
         [](OConfig& c) {
             // Four children, each with a grandchild: at least nine cells counting the root.
             for (int i = 0; i < 4; ++i) {
                 const std::string child = "p.ch" + std::to_string(i);
                 c.SetInt(child + "_present", 1);
                 c.SetInt(child + ".color", 1);
                 c.SetInt(child + ".ch" + std::to_string(i) + "_present", 1);
                 c.SetInt(child + ".ch" + std::to_string(i) + ".color", 1);
             }
         }},
    };
    // Each damage starts from a fresh copy of the good keys and a fresh Pentix piece.
    for (const Damage& damage : damages) {
        OConfig config = square_keys;
        damage.apply(config);
        auto piece = CreateSquarePiece(GameKind::Pentix);
        piece->SetGlass(glass.get());
        EXPECT_FALSE(piece->Load(config, "p")) << damage.what;
        // A failed Load must leave exactly one cell and no ring, even though the piece started as
        // a full Pentix.
        EXPECT_EQ(piece->CountCells(), 1) << damage.what;
        EXPECT_EQ(piece->next_in_ring, nullptr);
        // The same cell still loads good keys afterwards.
        OConfig clean = square_keys;
        EXPECT_TRUE(piece->Load(clean, "p")) << damage.what;
    }

    // Keys of another grid.
    SeedRandom(5);
    const OConfig hexagon_keys = Saved(*CreateHexagonPiece(GameKind::Tetris), "p");
    const OConfig triangle_keys = Saved(*CreateTrianglePiece(GameKind::Tetris), "p");
    // Five pairs are tried; each must be refused.
    for (auto [into, keys, what] : {std::tuple{&kSquareGrid, &hexagon_keys, "hexagon into square"},
                                    {&kSquareGrid, &triangle_keys, "triangle into square"},
                                    {&kHexagonGrid, &triangle_keys, "triangle into hexagon"},
                                    {&kTriangleGrid, &square_keys, "square into triangle"},
                                    {&kTriangleGrid, &hexagon_keys, "hexagon into triangle"}}) {
        OConfig config = *keys;
        EXPECT_FALSE(NewCellOf(*into)->Load(config, "p")) << what;
    }

    // Triangle rotations outside 0..5.
    OConfig rotated = triangle_keys;
    // The same config is reused, so each pass overwrites p.rotation before loading.
    for (int rotation : {9, 6, -1}) {
        rotated.SetInt("p.rotation", rotation);
        EXPECT_FALSE(NewCellOf(kTriangleGrid)->Load(rotated, "p")) << rotation;
    }
}

TEST(PieceSaveLoad, MissingKeysKeepWhatThePieceHad)
{
    // The engine loads into a fresh piece of the running kind; keys that are absent keep its
    // values, so the result is always a piece the game can run.
    auto glass = MakeGlass(kSquareGrid);
    SeedRandom(11);
    auto piece = CreateSquarePiece(GameKind::Tetris);
    piece->SetGlass(glass.get());
    const int colour = piece->color;
    OConfig nothing;
    // An empty config counts as success: the piece shrinks to one cell but keeps the colour it was
    // created with.
    EXPECT_TRUE(piece->Load(nothing, "game.current_figure"));
    EXPECT_EQ(piece->CountCells(), 1);
    EXPECT_EQ(piece->color, colour);
    piece->PlaceAt(5, 2);
    piece->Layout();
    EXPECT_TRUE(piece->Fits());
    // A bare cell has no colour to keep: nothing to run.
    OConfig empty;
    EXPECT_FALSE(NewCellOf(kSquareGrid)->Load(empty, "game.current_figure"));
}

TEST(PieceSaveLoad, RandomlyDamagedKeysNeverBreakThePiece)
{
    // Whatever Load answers, the piece can then be laid out, moved, turned and imprinted.
    std::mt19937 noise(2024);
    // Values at the edges the loader checks against, plus the int limits.
    const int absurd[] = {0, 1, -1, 5, 6, 9, 255, 1 << 20, -(1 << 20), 2147483647, -2147483647 - 1};
    for (const Grid* grid : kAllGrids) {
        auto glass = MakeGlass(*grid);
        // Each grid gets 400 rounds, and the kind cycles through all six.
        for (int round = 0; round < 400; ++round) {
            SeedRandom(static_cast<uint32_t>(round));
            const GameKind kind = kAllKinds[round % 6];
            auto original = grid->create(kind);
            original->SetGlass(glass.get());
            original->PlaceAt(grid->entry_i, grid->entry_j);
            OConfig config = Saved(*original, "p");
            std::vector<std::string> keys;
            for (const auto& [key, value] : config.values)
                keys.push_back(key);
            // One to three hits; a key may be hit more than once, and an erased key that is hit
            // again is written back.
            for (int hits = 1 + static_cast<int>(noise() % 3); hits > 0; --hits) {
                const std::string& key = keys[noise() % keys.size()];
                if (noise() % 3 == 0)
                    config.values.erase(key);
                else
                    config.SetInt(key, absurd[noise() % std::size(absurd)]);
            }
            auto piece = grid->create(kind);
            piece->SetGlass(glass.get());
            // The answer decides only whether Imprint runs; every other call below runs either
            // way.
            const bool loaded = piece->Load(config, "p");
            // The cell limit must hold even when Load fails.
            EXPECT_LE(piece->CountCells(), RFigure::kMaxCells);
            piece->Layout();
            // The result is ignored; the call only has to run on whatever Load left.
            piece->Fits();
            if (piece->CanMoveDown())
                piece->MoveDown();
            if (piece->CanMoveLeft())
                piece->MoveLeft();
            piece->Layout();
            piece->RotateLeft();
            piece->RotateRight();
            piece->Layout();
            if (loaded && piece->Fits())
                piece->Imprint();
            // The board is cleared so the next round starts empty.
            std::fill(glass->area.begin(), glass->area.end(), 0);
        }
    }
}
