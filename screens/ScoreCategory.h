// The score table's view of the current game: its category text, its name as the results panels show
// it, the fillers of an empty top ten and the test for a place in it.
#pragma once

#include <string>

class TScoresTable;

// The decimal text of game number x 100 + difficulty, such as "401".
std::string ScoreCategory(int game_kind, int level);

// The game's kind and grid as a player reads them, such as "Dizarizo, hexagon grid"; game numbers
// outside 0..17 are wrapped as the catalogue wraps them.
std::string GameName(int game_kind);
// "Novice", "Expert" or "Master"; an unknown difficulty is empty.
std::string DifficultyName(int level);
// The game and its difficulty, such as "Dizarizo, hexagon grid, Expert": one of the 54 score tables.
std::string GameAndDifficulty(int game_kind, int level);

// Adds the eleven "NOBODY" records of score 0 that stand in for missing results of the category.
void FillCategory(TScoresTable& scores, const std::string& category);

// Whether a score earns a place among the best of its category: at least 1, and not below the
// category's eleventh best. A category with fewer than eleven records has room for any score from 1.
bool ScoreQualifies(const TScoresTable& scores, const std::string& category, int score);
