// The game catalogue: kinds, grids and difficulties, the current selection, the per-game parameter
// tables with their defaults and the parameter file that overrides them, and the speed-derived timing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/OConfig.h"

// The six kinds of game, in index order (the number is stored in settings and saved games).
enum class GameKind : int32_t { Tetris = 0, Pentix = 1, Columns = 2, Pictris = 3, Mosaic = 4, ColorMosaic = 5 };
// The three grids, in index order.
enum class GridKind : int32_t { Square = 0, Hexagon = 1, Triangle = 2 };
// The three difficulties, in index order.
enum class Difficulty : int32_t { Novice = 0, Expert = 1, Master = 2 };

inline constexpr int kGameKindCount = 6;
inline constexpr int kGridKindCount = 3;
inline constexpr int kDifficultyCount = 3;
// Games are numbered 0..17 (kind x 3 + grid).
inline constexpr int kGameCount = kGameKindCount * kGridKindCount;
// Parameter tables have one entry per (difficulty, kind, grid): 0..53.
inline constexpr int kParameterCount = kDifficultyCount * kGameCount;

// The words used in parameter-file keys: "tetris", "square", "novice" and so on.
const char* GameKindKey(GameKind kind);
const char* GridKindKey(GridKind grid);
const char* DifficultyKey(Difficulty difficulty);

// Game number 0..17 of a kind on a grid; the game-selection buttons and "Game.Options.GameKind" use it.
constexpr int GameNumber(GameKind kind, GridKind grid)
{
    return static_cast<int>(kind) * kGridKindCount + static_cast<int>(grid);
}
// The kind and grid of a game number. Numbers outside 0..17 (a damaged settings file) are first
// brought into that range, so the result is always a valid kind and grid.
constexpr int WrapGameNumber(int game_number)
{
    return (game_number % kGameCount + kGameCount) % kGameCount;
}
constexpr GameKind KindOfGame(int game_number)
{
    return static_cast<GameKind>(WrapGameNumber(game_number) / kGridKindCount);
}
constexpr GridKind GridOfGame(int game_number)
{
    return static_cast<GridKind>(WrapGameNumber(game_number) % kGridKindCount);
}

// Index 0..53 into every parameter table: difficulty x 18 + kind x 3 + grid.
constexpr int ParameterIndex(Difficulty difficulty, GameKind kind, GridKind grid)
{
    return static_cast<int>(difficulty) * kGameCount + GameNumber(kind, grid);
}

// Placement kinds (mosaic, color_mosaic): nothing falls, boards never collapse.
constexpr bool IsPlacementKind(GameKind kind)
{
    return kind == GameKind::Mosaic || kind == GameKind::ColorMosaic;
}
// Colour kinds (columns, color_mosaic): colour boards, one element per removed cell.
constexpr bool IsColorKind(GameKind kind)
{
    return kind == GameKind::Columns || kind == GameKind::ColorMosaic;
}

// The running game's selection; set by the game screen, read by boards, engines, figure factories
// and thinkers. All start at index 0.
extern GameKind current_kind;
extern GridKind current_grid;
extern Difficulty current_difficulty;

// ParameterIndex of the current selection.
int CurrentParameterIndex();

using ParameterTable = std::array<int32_t, kParameterCount>;
// Milliseconds per row of normal fall at level 1.
extern ParameterTable fft_start;
// Increase of the fall rate (rows per 100 000 ms) at every level-up.
extern ParameterTable fft_delta;
// Removed elements (lines, or cells on colour boards) that raise the level by one.
extern ParameterTable elems_by_level;
// Base points per removed element.
extern ParameterTable points_by_elem;

// Colour 1..6 of every cell of a pictris piece in the running picture level; 0 at start.
extern int pictris_color;
// Milliseconds per row of normal fall; set by the engine at a new game and at every level-up.
extern int figure_fall_time;

// Speed-derived timing (ApplyGameSpeed); the initial values are those of the default speed 3.
extern int step_time;      // ms: one row of entering or dropping
extern int demo_step_time; // ms: one move of the demo glide
extern int vanish_time;    // ms: vanishing animation of marked cells
extern int collapse_time;  // ms: after a removal and between collapse or gravity steps
extern int glide_step_x;   // pixels per glide step of a placement figure
extern int glide_step_y;
inline constexpr int kCellFrameTime = 50;  // ms per frame of every board cell sprite
inline constexpr int kPlaceGlideTime = 10; // ms between the placement engine's glide steps
// The speed setting runs from slowest to fastest; the options panel shows one segment per step.
inline constexpr int kMinGameSpeed = 0;
inline constexpr int kMaxGameSpeed = 5;
inline constexpr int kDefaultGameSpeed = 3;

// The parameter tree read from the parameter file; kept for the whole run (it also holds the
// picture levels).
extern OConfig main_config;

// Fills the four tables with the built-in defaults, which depend on the kind only.
void SetDefaultGameParameters();

// Reads the sealed parameter file into main_config and overrides the table entries it supplies
// (-1 or a missing key keeps the entry). False for a missing, damaged or wrongly sealed file, a
// syntax error, a wrong "Signature", or values the engines cannot run with (fft_start below 1,
// elems_by_level below 1, fft_delta outside 0..100000, or fft_start above 100000 with fft_delta 0,
// whose fall rate 100000 / fft_start + fft_delta is 0); the tables are then left as they were.
bool LoadGameParameters(const std::string& path = "main.dat");

// Derives the speed-dependent timing from the speed setting kMinGameSpeed..max_game_speed (the
// largest fastest); values outside are clamped to that range.
void ApplyGameSpeed(int speed);
