// Score categories, the filler entries of an empty top ten and the test for a place in it.
#include "screens/ScoreCategory.h"

#include <cstdio>

#include "data/TScoresTable.h"
#include "rules/Catalogue.h"

namespace {
constexpr int kFillerCount = 11;
constexpr int kReferenceRank = 11; // the eleventh best decides, so a filler-only top ten takes any score
// The names the game buttons carry, in kind order.
const char* const kKindNames[kGameKindCount] = {"Tetris", "Pentix", "Columns", "Dizarizo", "VuzoRi", "Doviz"};
const char* const kGridNames[kGridKindCount] = {"square grid", "hexagon grid", "triangle grid"};
const char* const kDifficultyNames[kDifficultyCount] = {"Novice", "Expert", "Master"};

} // namespace

std::string GameName(int game_kind)
{
    const int kind = static_cast<int>(KindOfGame(game_kind));
    const int grid = static_cast<int>(GridOfGame(game_kind));
    return std::string(kKindNames[kind]) + ", " + kGridNames[grid];
}

std::string DifficultyName(int level)
{
    return level >= 0 && level < kDifficultyCount ? kDifficultyNames[level] : "";
}

std::string GameAndDifficulty(int game_kind, int level)
{
    const std::string difficulty = DifficultyName(level);
    return difficulty.empty() ? GameName(game_kind) : GameName(game_kind) + ", " + difficulty;
}

std::string ScoreCategory(int game_kind, int level)
{
    return std::to_string(game_kind * 100 + level);
}

void FillCategory(TScoresTable& scores, const std::string& category)
{
    const std::string line = "00-00-00\tNOBODY\t" + category + "\t0";
    for (int i = 0; i < kFillerCount; ++i)
        scores.AddLine(line);
}

bool ScoreQualifies(const TScoresTable& scores, const std::string& category, int score)
{
    if (score < 1)
        return false;
    int seen = 0;
    for (auto it = scores.records.rbegin(); it != scores.records.rend(); ++it) {
        if (it->second.category != category)
            continue;
        if (++seen == kReferenceRank)
            return score >= it->first;
    }
    return true;
}
