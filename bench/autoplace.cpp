// link: qv_game
// Time of one complete demo search (Begin, every candidate, StartMove) for each kind and grid, over
// positions reached by letting the search play from a fixed seed. Counters: median and worst over
// the positions of each position's median thread CPU time (the Time column is wall time of all
// positions once).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "control/RMosaicThinker.h"
#include "control/RTetrisThinker.h"
#include "control/RTriangleMosaicThinker.h"
#include "data/Random.h"
#include "pieces/HexagonPieces.h"
#include "pieces/RFigure.h"
#include "pieces/SquarePieces.h"
#include "pieces/TrianglePieces.h"
#include "rules/Catalogue.h"
#include "rules/RHexagonColorGlass.h"
#include "rules/RHexagonGlass.h"
#include "rules/RSquareColorGlass.h"
#include "rules/RSquareGlass.h"
#include "rules/RTriangleColorGlass.h"
#include "rules/RTriangleGlass.h"

namespace {

constexpr int kPositionsPerGame = 200;
constexpr int kRepeats = 5; // per position; the median of these is the position's time

// Microseconds of CPU time of this thread: the machine is shared, so wall time also counts the
// other processes' turns.
double ThreadMicros()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The board and the entry point of a grid, as the game's rules set them up.
struct GridSetup {
    int width, height, origin_x, origin_y, entry_i, entry_j;
    std::unique_ptr<RFigure> (*create)(GameKind);
    int placement_turns; // random raw turns of a new placement piece
};

GridSetup Setup(GridKind grid)
{
    switch (grid) {
    case GridKind::Square: return {10, 25, 260, -117, 5, 2, CreateSquarePiece, 4};
    case GridKind::Hexagon: return {9, 20, 260, -139, 4, 2, CreateHexagonPiece, 6};
    case GridKind::Triangle: return {18, 18, 258, -140, 4, 4, CreateTrianglePiece, 6};
    }
    return {};
}

std::unique_ptr<RGlass> MakeGlass(GameKind kind, GridKind grid)
{
    std::unique_ptr<RGlass> glass;
    const bool colour = IsColorKind(kind);
    switch (grid) {
    case GridKind::Square:
        glass = colour ? std::unique_ptr<RGlass>(new RSquareColorGlass) : std::make_unique<RSquareGlass>();
        break;
    case GridKind::Hexagon:
        glass = colour ? std::unique_ptr<RGlass>(new RHexagonColorGlass) : std::make_unique<RHexagonGlass>();
        break;
    case GridKind::Triangle:
        glass = colour ? std::unique_ptr<RGlass>(new RTriangleColorGlass) : std::make_unique<RTriangleGlass>();
        break;
    }
    const GridSetup setup = Setup(grid);
    glass->SetSize(setup.width, setup.height);
    glass->origin_x = setup.origin_x;
    glass->origin_y = setup.origin_y;
    glass->drawing_enabled = false;
    return glass;
}

std::unique_ptr<RThinker> MakeThinker(GameKind kind, GridKind grid)
{
    if (!IsPlacementKind(kind))
        return std::make_unique<RTetrisThinker>();
    if (grid == GridKind::Triangle)
        return std::make_unique<RTriangleMosaicThinker>();
    return std::make_unique<RMosaicThinker>();
}

// One search as the demo's AutoPlace runs it.
void AutoPlaceSearch(RThinker& thinker, RGlass& glass, RFigure& piece)
{
    glass.drawing_enabled = false;
    thinker.glass = &glass;
    thinker.figure = &piece;
    thinker.Search();
    glass.drawing_enabled = true;
    glass.Draw();
    thinker.StartMove();
}

// Removals as the engine plays them after a piece is put down.
void SettleBoard(RGlass& glass)
{
    for (int round = 0; round < 1000; ++round) {
        const int k = glass.FindLines();
        if (k == 0)
            return;
        if (k > 0) {
            glass.MarkLines();
            glass.RemoveMarked();
        }
        for (int step = 0; step < 1000 && !glass.CollapseStep(); ++step) {
        }
    }
}

struct Position {
    std::vector<uint8_t> area;
    std::unique_ptr<RFigure> piece;
};

struct Game {
    GameKind kind;
    GridKind grid;
    std::unique_ptr<RGlass> glass;
    std::unique_ptr<RThinker> thinker;
    std::vector<Position> positions;
    int games = 1;
};

// A new piece at its entry, as the demo sees it when the search runs; null when the game is over.
std::unique_ptr<RFigure> EnterPiece(Game& game, RThinker& thinker)
{
    const GridSetup setup = Setup(game.grid);
    auto piece = setup.create(game.kind);
    piece->SetGlass(game.glass.get());
    if (IsPlacementKind(game.kind)) {
        const int turns = Rand() % setup.placement_turns;
        for (int i = 0; i < turns; ++i)
            piece->TurnLinksLeft();
    }
    piece->PlaceAt(setup.entry_i, setup.entry_j);
    piece->Layout();
    if (IsPlacementKind(game.kind)) {
        thinker.glass = game.glass.get();
        thinker.figure = piece.get();
        thinker.Begin();
        thinker.StartMove();
        if (thinker.no_candidate)
            return nullptr;
        for (int i = 0; i < 100 && piece->min_row < kHiddenRows; ++i) {
            piece->MoveDown();
            piece->Layout();
        }
        return piece;
    }
    if (!piece->Fits())
        return nullptr;
    // The demo lets a piece enter one row deeper before it searches.
    while (piece->CanMoveDown() && piece->min_row < kHiddenRows + 1) {
        piece->MoveDown();
        piece->Layout();
    }
    return piece;
}

// Plays the search's choice to its end: glide, drop (falling games), imprint, removals.
void PlayChoice(Game& game, RThinker& thinker, RFigure& piece)
{
    for (int i = 0; i < 1000 && thinker.Step(); ++i) {
    }
    while (!IsPlacementKind(game.kind) && piece.CanMoveDown()) {
        piece.MoveDown();
        piece.Layout();
    }
    piece.Imprint();
    SettleBoard(*game.glass);
}

Game& GameOf(GameKind kind, GridKind grid)
{
    static std::vector<std::unique_ptr<Game>> games;
    for (auto& game : games)
        if (game->kind == kind && game->grid == grid)
            return *game;
    current_kind = kind;
    current_grid = grid;
    current_difficulty = Difficulty::Expert;
    pictris_color = 3;
    ApplyGameSpeed(kDefaultGameSpeed);
    SeedRandom(20240601);
    auto game = std::make_unique<Game>();
    game->kind = kind;
    game->grid = grid;
    game->glass = MakeGlass(kind, grid);
    game->thinker = MakeThinker(kind, grid);
    while (static_cast<int>(game->positions.size()) < kPositionsPerGame) {
        auto piece = EnterPiece(*game, *game->thinker);
        if (!piece) { // game over: a new game on an empty board
            std::fill(game->glass->area.begin(), game->glass->area.end(), 0);
            ++game->games;
            continue;
        }
        game->positions.push_back({game->glass->area, piece->Clone()});
        AutoPlaceSearch(*game->thinker, *game->glass, *piece);
        PlayChoice(*game, *game->thinker, *piece);
    }
    games.push_back(std::move(game));
    return *games.back();
}

void BM_AutoPlace(benchmark::State& state, GameKind kind, GridKind grid)
{
    Game& game = GameOf(kind, grid);
    current_kind = kind;
    current_grid = grid;
    std::vector<std::vector<double>> times(game.positions.size());
    for (auto _ : state) {
        double total = 0;
        for (size_t p = 0; p < game.positions.size(); ++p) {
            const Position& position = game.positions[p];
            std::copy(position.area.begin(), position.area.end(), game.glass->area.begin());
            auto piece = position.piece->Clone();
            piece->Layout();
            const auto start = std::chrono::steady_clock::now();
            const double cpu_start = ThreadMicros();
            AutoPlaceSearch(*game.thinker, *game.glass, *piece);
            const double cpu = ThreadMicros() - cpu_start;
            const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
            benchmark::DoNotOptimize(game.thinker->best);
            if (times[p].size() < kRepeats)
                times[p].push_back(cpu);
            total += took.count();
        }
        state.SetIterationTime(total / 1e6);
    }
    std::vector<double> per_position;
    for (auto& runs : times) {
        if (runs.empty())
            continue;
        std::sort(runs.begin(), runs.end());
        per_position.push_back(runs[runs.size() / 2]);
    }
    std::sort(per_position.begin(), per_position.end());
    if (!per_position.empty()) {
        state.counters["median_us"] = per_position[per_position.size() / 2];
        state.counters["worst_us"] = per_position.back();
    }
    state.counters["positions"] = static_cast<double>(per_position.size());
    // How full the positions' visible wells are, in per cent, so that the set is seen to be varied.
    double filled = 0;
    double cells = 0;
    for (const Position& position : game.positions) {
        for (size_t i = static_cast<size_t>(kHiddenRows * game.glass->width); i < position.area.size(); ++i) {
            filled += position.area[i] != 0 ? 1 : 0;
            cells += 1;
        }
    }
    state.counters["fill_pct"] = cells > 0 ? 100.0 * filled / cells : 0.0;
    state.counters["games"] = game.games;
}

void RegisterAll()
{
    for (int k = 0; k < kGameKindCount; ++k) {
        for (int g = 0; g < kGridKindCount; ++g) {
            const auto kind = static_cast<GameKind>(k);
            const auto grid = static_cast<GridKind>(g);
            const std::string name = std::string("AutoPlace/") + GameKindKey(kind) + "/" + GridKindKey(grid);
            benchmark::RegisterBenchmark(name.c_str(), BM_AutoPlace, kind, grid)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond)
                ->Iterations(kRepeats);
        }
    }
}

const int kRegistered = (RegisterAll(), 0);

} // namespace
