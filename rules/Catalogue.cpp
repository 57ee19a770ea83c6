// The game catalogue's process-wide values, defaults, parameter file and speed derivation.
#include "rules/Catalogue.h"

#include <algorithm>
#include <cstdio>

#include "data/FileKeys.h"
#include "data/SealedFile.h"

GameKind current_kind = GameKind::Tetris;
GridKind current_grid = GridKind::Square;
Difficulty current_difficulty = Difficulty::Novice;

ParameterTable fft_start{};
ParameterTable fft_delta{};
ParameterTable elems_by_level{};
ParameterTable points_by_elem{};

int pictris_color = 0;
int figure_fall_time = 1000;

// These start values equal ApplyGameSpeed(3). At slowness 3 the formulas give 30, 90, 500, 60 and
// 12.
int step_time = 30;
int demo_step_time = 90;
int vanish_time = 500;
int collapse_time = 60;
int glide_step_x = 12;
int glide_step_y = 12;

OConfig main_config;

namespace {

// A working copy of the four tables, so that LoadGameParameters can check every entry before any
// live table changes.
struct Tables {
    ParameterTable start;
    ParameterTable delta;
    ParameterTable elems;
    ParameterTable points;
};

// Largest fall-rate increase taken; the rate stays far from int overflow and a fall time of
// 1 ms already means 100 000 rows per 100 s.
constexpr int kMaxFftDelta = 100000;

// The engines divide by the fall time and by the fall rate, and count level-ups in steps of
// elems_by_level: refuse entries that would make them divide by zero or loop for ever.
bool RunnableEntry(const Tables& t, int i)
{
    if (t.start[i] < 1 || t.elems[i] < 1)
        return false;
    if (t.delta[i] < 0 || t.delta[i] > kMaxFftDelta)
        return false;
    // The fall rate in rows per 100 000 ms uses integer division. For example, fft_start 200000
    // with delta 0 gives 0 + 0, which is refused, while delta 1 gives 1, which is accepted. The
    // defaults 1000 and 5 give 105.
    return 100000 / t.start[i] + t.delta[i] >= 1;
}

} // namespace

const char* GameKindKey(GameKind kind)
{
    switch (kind) {
    case GameKind::Tetris: return "tetris";
    case GameKind::Pentix: return "pentix";
    case GameKind::Columns: return "columns";
    case GameKind::Pictris: return "pictris";
    case GameKind::Mosaic: return "mosaic";
    case GameKind::ColorMosaic: return "color_mosaic";
    }
    return "";
}

const char* GridKindKey(GridKind grid)
{
    switch (grid) {
    case GridKind::Square: return "square";
    case GridKind::Hexagon: return "hexagon";
    case GridKind::Triangle: return "triangle";
    }
    return "";
}

const char* DifficultyKey(Difficulty difficulty)
{
    switch (difficulty) {
    case Difficulty::Novice: return "novice";
    case Difficulty::Expert: return "expert";
    case Difficulty::Master: return "master";
    }
    return "";
}

int CurrentParameterIndex()
{
    return ParameterIndex(current_difficulty, current_kind, current_grid);
}

void SetDefaultGameParameters()
{
    // All 54 entries are set. Colour kinds level up every 100 cells at 1 point each, other kinds
    // every 10 lines at 10 points. Pictris never speeds up.
    for (int d = 0; d < kDifficultyCount; ++d) {
        for (int k = 0; k < kGameKindCount; ++k) {
            for (int g = 0; g < kGridKindCount; ++g) {
                const auto kind = static_cast<GameKind>(k);
                const int i = ParameterIndex(static_cast<Difficulty>(d), kind, static_cast<GridKind>(g));
                fft_start[i] = 1000;
                elems_by_level[i] = IsColorKind(kind) ? 100 : 10;
                points_by_elem[i] = IsColorKind(kind) ? 1 : 10;
                fft_delta[i] = kind == GameKind::Pictris ? 0 : 5;
            }
        }
    }
}

bool LoadGameParameters(const std::string& path)
{
    std::string text;
    // A read failure returns before main_config or any table is touched.
    if (!ReadSealedFile(path, text, kParameterFileKey))
        return false;
    main_config.Parse(text);
    if (main_config.failed)
        return false;
    if (main_config.GetString("Signature", "") != "MAIN CONFIG")
        return false;

    // Work on a copy so that a refused file leaves the tables as they were.
    Tables t{fft_start, fft_delta, elems_by_level, points_by_elem};
    // Because -1 means "keep the entry", a -1 in the file cannot be told apart from a missing key.
    const auto take = [](ParameterTable& table, int i, int value) {
        if (value != -1)
            table[i] = value;
    };
    // The longest key is "games.novice.triangle.color_mosaic.elems_by_level", 49 characters, well
    // inside 96.
    char key[96];
    for (int g = 0; g < kGridKindCount; ++g) {
        for (int k = 0; k < kGameKindCount; ++k) {
            for (int d = 0; d < kDifficultyCount; ++d) {
                const auto grid = static_cast<GridKind>(g);
                const auto kind = static_cast<GameKind>(k);
                const auto difficulty = static_cast<Difficulty>(d);
                const char* dk = DifficultyKey(difficulty);
                const char* gk = GridKindKey(grid);
                const char* kk = GameKindKey(kind);
                // For example, expert, pentix, hexagon gives 1 × 18 + 1 × 3 + 1 = 22.
                const int i = ParameterIndex(difficulty, kind, grid);
                std::snprintf(key, sizeof key, "games.%s.%s.%s.fft_start", dk, gk, kk);
                take(t.start, i, main_config.GetInt(key, -1));
                std::snprintf(key, sizeof key, "games.%s.%s.%s.elems_by_level", dk, gk, kk);
                take(t.elems, i, main_config.GetInt(key, -1));
                std::snprintf(key, sizeof key, "games.%s.%s.%s.points_by_elem", dk, gk, kk);
                take(t.points, i, main_config.GetInt(key, -1));
                std::snprintf(key, sizeof key, "games.%s.%s.%s.fft_delta", dk, gk, kk);
                take(t.delta, i, main_config.GetInt(key, -1));
            }
        }
    }
    // Every entry is checked, including the ones the file left alone. One bad entry refuses the
    // whole file.
    for (int i = 0; i < kParameterCount; ++i) {
        if (!RunnableEntry(t, i))
            return false;
    }
    // The live tables are replaced only after every entry has passed.
    fft_start = t.start;
    fft_delta = t.delta;
    elems_by_level = t.elems;
    points_by_elem = t.points;
    return true;
}

void ApplyGameSpeed(int speed)
{
    // Out-of-range speeds are clamped to 0..5.
    const int s = std::clamp(speed, kMinGameSpeed, kMaxGameSpeed);
    // Speed 5 gives slowness 1: step 10, demo 30, vanish 300, collapse 20, glide 18. Speed 0 gives
    // slowness 6: step 60, demo 180, vanish 800, collapse 120, glide 3.
    const int slowness = kMaxGameSpeed + 1 - s; // 1 at the fastest
    step_time = 10 * slowness;
    demo_step_time = 30 * slowness;
    vanish_time = 100 * slowness + 200;
    collapse_time = 20 * slowness;
    glide_step_x = 3 * s + 3;
    glide_step_y = 3 * s + 3;
}
