// Boards and pieces for the search tests: a square board at game geometry without a screen, the
// process-wide values put back after each test, and piece builders.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "kit/ProcessValuesGuard.h"
#include "pieces/PieceRecipe.h"
#include "pieces/RFigure.h"
#include "pieces/RSquareFigure.h"
#include "pieces/RSquareMosaicFigure.h"
#include "pieces/SquarePieces.h"
#include "rules/Catalogue.h"
#include "rules/RSquareColorGlass.h"
#include "rules/RSquareGlass.h"
#include "rules/RTriangleGlass.h"

class ThinkerTest : public ::testing::Test {
protected:
    // A square board of the game's size, 10 x 25, for the kind.
    RGlass& SquareBoard(GameKind kind)
    {
        current_kind = kind;
        current_grid = GridKind::Square;
        if (IsColorKind(kind))
            glass = std::make_unique<RSquareColorGlass>();
        else
            glass = std::make_unique<RSquareGlass>();
        glass->SetSize(10, 25);
        glass->origin_x = 260;
        glass->origin_y = -117;
        glass->drawing_enabled = false;
        return *glass;
    }

    // Fills rows first..last (inclusive) with colour 1, leaving the listed columns empty.
    void FillRows(int first, int last, std::vector<int> gaps = {})
    {
        for (int r = first; r <= last; ++r) {
            for (int c = 0; c < glass->width; ++c)
                glass->Cell(r, c) = 1;
            for (int c : gaps)
                glass->Cell(r, c) = 0;
        }
    }

    // A piece from link paths on a root of type Cell, coloured, on the board, laid out at the
    // square grid's entry point (5, 2).
    template <typename Cell>
    std::unique_ptr<RFigure> Piece(std::initializer_list<std::string_view> paths, int color = 1)
    {
        auto root = std::make_unique<Cell>();
        for (std::string_view path : paths)
            AddCellAt(*root, path);
        root->SetColor(color);
        root->SetGlass(glass.get());
        root->PlaceAt(5, 2);
        root->Layout();
        return root;
    }

    ProcessValuesGuard values;
    std::unique_ptr<RGlass> glass;
};
