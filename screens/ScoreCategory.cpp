// Score categories, the filler entries of an empty top ten and the test for a place in it.
#include "screens/ScoreCategory.h"

#include <cstdio>

#include "data/TScoresTable.h"

namespace {
constexpr int kFillerCount = 11;
constexpr int kReferenceRank = 11; // the eleventh best decides, so a filler-only top ten takes any score
} // namespace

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
