// Picture levels of pictris in the parameter tree: how many a grid has and loading one into the
// visible rows of a board.
#pragma once

#include "rules/Catalogue.h"

class OConfig;
class RGlass;

// "SquareLevelCount", "HexagonLevelCount" or "TriangleLevelCount"; 0 when missing.
int LevelCount(OConfig& tree, GridKind grid);

// Fills rows 5.. of the board from level index (0-based) of the grid: R B G Y C M are colours 1..6,
// any other character an empty cell. False, with the board unchanged, when the level does not
// exist, is empty, or its size is not width x (height - 5).
bool LoadLevel(OConfig& tree, RGlass& board, int index, GridKind grid);
