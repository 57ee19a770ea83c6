// The six process-wide cell sprite sets, loaded once at start-up: the board cells of each grid
// and the small cells of the next-figure preview.
#pragma once

#include <string>

#include "rules/Catalogue.h"
#include "ui/OClip.h"

// The board cell set of a grid ("Clp/sq_color.clp", "Clp/hg_color.clp", "Clp/tr_color.clp").
OClip& GridCellClip(GridKind grid);
// The preview cell set of a grid ("Clp/sq_small.clp", "Clp/hg_small.clp", "Clp/tr_small.clp").
OClip& GridSmallClip(GridKind grid);

// Loads the six sets from the folder (prefix joined with "/"), in the order above, board sets
// first; false at the first that fails ("Error loading clips").
bool LoadCellClips(const std::string& folder);
