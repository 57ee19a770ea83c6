// The demo plays every game at every difficulty from a fixed seed with scripted time; nothing may
// stall or crash. QV_SOAK_PIECES sets the pieces per game (200 by default, to keep the suite fast).
#include "EngineKit.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "kit/DemoSoak.h"

namespace {

// A scattered picture of width x rows in its lower half: about one cell in four, never a full row.
std::string RandomPicture(int width, int rows)
{
    static const char colours[] = "RBGYC.";
    std::string text = "{";
    for (int r = 0; r < rows; ++r) {
        text += "[";
        for (int c = 0; c < width; ++c)
            text += (r < rows / 2 || c == r % width || Rand() % 4 != 0) ? '.' : colours[Rand() % 5];
        text += "]";
    }
    return text + "}";
}

void AddPictures()
{
    struct Grid {
        const char* stem;
        int width;
        int rows;
    };
    for (const Grid& g : {Grid{"Square", 10, 20}, Grid{"Hexagon", 9, 15}, Grid{"Triangle", 18, 13}}) {
        main_config.SetInt(std::string(g.stem) + "LevelCount", 3);
        for (int i = 0; i < 3; ++i)
            main_config.values[std::string(g.stem) + "Level" + std::to_string(i)] = RandomPicture(g.width, g.rows);
    }
}

// The first triangle picture of the game's own levels into main_config, as the asset generator
// seals it: the rows without their comment lines, read with '*' as the separator.
bool AddTrianglePicture()
{
    std::ifstream file(std::string(QV_SOURCE_DIR) + "/assets/levels/triangle/01.txt");
    std::string line;
    std::string cells;
    while (std::getline(file, line)) {
        if (!line.empty() && line.rfind("//", 0) != 0)
            cells += line;
    }
    if (cells.size() != 18u * 13u)
        return false;
    main_config.SetGrid("TriangleLevel0", cells.c_str(), 18, 13, '*');
    main_config.SetInt("TriangleLevelCount", 1);
    return true;
}

int SoakPieces()
{
    const char* text = std::getenv("QV_SOAK_PIECES");
    const int pieces = text ? std::atoi(text) : 200;
    return pieces > 0 ? pieces : 200;
}

} // namespace

TEST_F(EngineTest, DemoPlaysEveryGameAtEveryDifficulty)
{
    const int pieces_wanted = SoakPieces();
    link.demo = true;
    std::printf("%-5s %-10s %8s %10s %6s %8s\n", "game", "difficulty", "pieces", "removed", "ended", "score");
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
        for (int game = 0; game < kGameCount; ++game) {
            SCOPED_TRACE(std::to_string(game) + " at difficulty " + std::to_string(difficulty));
            ResetGlobals();
            SeedRandom(static_cast<uint32_t>(1000 + game + 100 * difficulty));
            AddPictures();
            link.level = difficulty;
            link.errors.clear();
            RTetrisEngine& e = Start(KindOfGame(game), GridOfGame(game));

            int pieces = 0;
            long removed = 0;
            int ended = 0;
            int best_score = 0;
            int last_elements = 0;
            int games = link.games_started;
            GlassState last_state = e.glass_state;
            long ticks = 0;
            const long tick_limit = 20000L * pieces_wanted;
            while (pieces < pieces_wanted && ticks < tick_limit) {
                e.Tick(10);
                ++ticks;
                if (link.games_started != games) {
                    removed += last_elements;
                    ended += link.games_started - games;
                    games = link.games_started;
                }
                last_elements = e.elem_count;
                best_score = std::max(best_score, e.current_score);
                if (e.glass_state == GlassState::Entering && last_state != GlassState::Entering)
                    ++pieces;
                last_state = e.glass_state;
                ASSERT_NE(e.glass_state, GlassState::Stopped) << "the demo restarts by itself";
            }
            removed += e.elem_count;
            EXPECT_EQ(pieces, pieces_wanted) << "the demo stalled";
            EXPECT_TRUE(link.autosave.values.empty());
            std::printf("%-5d %-10s %8d %10ld %6d %8d\n", game, DifficultyKey(static_cast<Difficulty>(difficulty)),
                        pieces, removed, ended, best_score);
        }
    }
}

// The demos that once lost within minutes: the triangle grid's piled up beside the entry, never
// reached the picture or never matched colours; the placement games left ragged room, and the triangle
// one drew more triangles pointing one way than its lines could take. From the soak
// program's seeds each plays its pieces without losing a game, and pictris clears its picture.
TEST_F(EngineTest, OnceWeakDemosPlayOnWithoutLosing)
{
    constexpr int kPieces = 300;
    struct Case {
        GameKind kind;
        GridKind grid;
    };
    const Case cases[] = {{GameKind::Tetris, GridKind::Triangle},    {GameKind::Columns, GridKind::Triangle},
                          {GameKind::Pictris, GridKind::Triangle},   {GameKind::Mosaic, GridKind::Hexagon},
                          {GameKind::ColorMosaic, GridKind::Square}, {GameKind::ColorMosaic, GridKind::Triangle},
                          {GameKind::Mosaic, GridKind::Triangle},    {GameKind::Tetris, GridKind::Hexagon}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(GameKindKey(c.kind)) + " on " + GridKindKey(c.grid));
        ResetGlobals();
        ASSERT_TRUE(AddTrianglePicture());
        const auto seed = static_cast<uint32_t>(4242 + GameNumber(c.kind, c.grid));
        const DemoSoakResult r = SoakDemo(c.kind, c.grid, Difficulty::Novice, seed, 3600000L, kPieces);
        EXPECT_EQ(r.pieces, kPieces) << "the demo stalled";
        EXPECT_EQ(r.lost, 0) << "first lost after " << r.first_loss_ms / 1000 << " s";
        if (c.kind == GameKind::Pictris) {
            EXPECT_GE(r.pictures, 1);
        }
    }
}
