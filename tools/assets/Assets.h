// The families of files the asset generator writes; each returns false with output.error set when a
// file cannot be written.
#pragma once

#include <string>

#include "tools/assets/ClipOut.h"

bool WriteCellSets(AssetOutput& output);      // clp/{sq,hg,tr}_{color,small}.clp
bool WriteDigits(AssetOutput& output);        // clp/num.clp
bool WriteButtons(AssetOutput& output);       // clp/but0..21.clp
bool WriteGameButtons(AssetOutput& output);   // clp/sb0..17.clp
bool WriteGameScreen(AssetOutput& output);    // game screen backgrounds: bg0..2, 5, 6, 15, 31..36
bool WritePanelPictures(AssetOutput& output); // frames, titles, captions, signs: the other bg files
bool WriteIntro(AssetOutput& output);         // clp/i1..i3.clp
bool WriteHelpPictures(AssetOutput& output);  // the help panel's line pictures (bg24)
// icon32.bmp, icon16.bmp and icons/hicolor/<size>x<size>/apps/quorvane.png in every theme size.
bool WriteIcons(AssetOutput& output);
inline constexpr int kThemeIconSizes[] = {16, 32, 48, 64, 128, 256};
// rack.txt: the rack table of ui/GameRack.h, one "game x y" line per game after a comment line.
bool WriteRackLayout(AssetOutput& output);
// Seals main.dat from the parameter text and the picture levels under source_folder.
bool WriteMainDat(AssetOutput& output, const std::string& source_folder);

// Cell outlines shared by the cells and the game buttons' small pictures.
Polygon SquareCell(float size);
Polygon HexagonCell(float width, float height);
Polygon TriangleCell(float width, float height, bool right_pointing);
// A finished cell of colour 1..6 in the given outline, with its bevel and its colour's mark.
void DrawColourCell(Canvas& canvas, const Polygon& outline, int colour, float mark_scale);
// The same cell as a picture cell of the picture game: an inlay tells it from the cells of pieces.
void DrawPictureCell(Canvas& canvas, const Polygon& outline, int colour, float mark_scale);
