// Falling rules of the hexagon grid.
#include "game/RHexagonTetris.h"

#include "game/GameScreenLink.h"
#include "game/RTetrisEngine.h"
#include "pieces/HexagonPieces.h"
#include "rules/CellClips.h"
#include "rules/RHexagonColorGlass.h"
#include "ui/OEngine.h"

RHexagonTetris::RHexagonTetris(RTetrisEngine& owner) : RBaseTetris(owner)
{
    std::unique_ptr<RHexagonGlass> board;
    // Colour kinds get the colour board and the others the line board; both are held through
    // RHexagonGlass.
    if (IsColorKind(current_kind))
        board = std::make_unique<RHexagonColorGlass>();
    else
        board = std::make_unique<RHexagonGlass>();
    // The steps and origin are set before SetSize, and all geometry is in place before Reset and
    // Draw use it.
    board->row_step = 36;
    board->hex_col_step = 30;
    board->SetSize(9, 20);
    board->origin_x = 260;
    board->origin_y = -139;
    // The glass must be the engine's before Reset and Draw run, since they are reached through
    // engine->glass.
    engine->glass = std::move(board);
    engine->glass->Reset(engine->screen->SpriteScreen());
    engine->glass->Draw();
}

std::unique_ptr<RFigure> RHexagonTetris::NewFigure()
{
    std::unique_ptr<RFigure> figure = CreateHexagonPiece(current_kind);
    figure->SetGlass(engine->glass.get());
    return figure;
}

bool RHexagonTetris::PlaceNewFigure()
{
    RFigure& figure = *engine->current_figure;
    // The sprites go into the glass's figure clip. The screen is then re-sorted so they draw in
    // depth order; a null screen skips the sort.
    figure.CreateSprites(&engine->glass->figure_clip);
    if (OEngine* screen = engine->screen->SpriteScreen())
        screen->SortClipsByDepth();
    figure.PlaceAt(4, 2);
    figure.Layout();
    return figure.Fits();
}

void RHexagonTetris::PreparePreview(RFigure* figure)
{
    // Small is set before CreateSprites, so the preview takes the hexagon grid's small clip rather
    // than the board's figure clip.
    figure->SetFlags(RFigure::Small);
    figure->CreateSprites(&GridSmallClip(GridKind::Hexagon));
    if (OEngine* screen = engine->screen->SpriteScreen())
        screen->SortClipsByDepth();
}
