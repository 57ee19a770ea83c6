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

// Animations of one orientation of a set (a triangle set holds two orientations): the empty cell,
// colours 1..6, shadow and ghost, then the picture cells of colours 1..6 from kPictureCellAnimation.
inline constexpr int kCellAnimationsPerOrientation = 15;
inline constexpr int kPictureCellAnimation = 9;

// True for a cell of the picture that the running picture game asks the player to clear: any colour
// but that of the pieces.
bool IsPictureCell(int colour);
// The animation that shows a board cell of the colour 0..15, in a set with per_orientation
// animations in each orientation: picture cells take their inlaid look where the set has one.
int BoardCellAnimation(int colour, int per_orientation);

// Loads the six sets from the folder (prefix joined with "/"), in the order above, board sets
// first; false at the first that fails ("Error loading clips").
bool LoadCellClips(const std::string& folder);
