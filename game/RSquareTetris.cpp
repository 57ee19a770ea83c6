// Falling rules of the square grid.
#include "game/RSquareTetris.h"

#include "game/GameScreenLink.h"
#include "game/RTetrisEngine.h"
#include "pieces/SquarePieces.h"
#include "rules/CellClips.h"
#include "rules/RSquareColorGlass.h"
#include "ui/OEngine.h"

RSquareTetris::RSquareTetris(RTetrisEngine& owner) : RBaseTetris(owner)
{
    std::unique_ptr<RSquareGlass> board;
    // Colour kinds get the colour board and the others the line board; both are held through
    // RSquareGlass.
    if (IsColorKind(current_kind))
        board = std::make_unique<RSquareColorGlass>();
    else
        board = std::make_unique<RSquareGlass>();
    // Square cells use equal row and column steps. The geometry is set before Reset and Draw use
    // it.
    board->row_step = 28;
    board->col_step = 28;
    board->SetSize(10, 25);
    board->origin_x = 260;
    board->origin_y = -117;
    // The glass must be the engine's before Reset and Draw run, since they are reached through
    // engine->glass.
    engine->glass = std::move(board);
    engine->glass->Reset(engine->screen->SpriteScreen());
    engine->glass->Draw();
}

std::unique_ptr<RFigure> RSquareTetris::NewFigure()
{
    std::unique_ptr<RFigure> figure = CreateSquarePiece(current_kind);
    figure->SetGlass(engine->glass.get());
    return figure;
}

bool RSquareTetris::PlaceNewFigure()
{
    RFigure& figure = *engine->current_figure;
    // The sprites go into the glass's figure clip. The screen is then re-sorted so they draw in
    // depth order; a null screen skips the sort.
    figure.CreateSprites(&engine->glass->figure_clip);
    if (OEngine* screen = engine->screen->SpriteScreen())
        screen->SortClipsByDepth();
    figure.PlaceAt(5, 2);
    figure.Layout();
    return figure.Fits();
}

void RSquareTetris::PreparePreview(RFigure* figure)
{
    // Small is set before CreateSprites, so the preview takes the square grid's small clip.
    figure->SetFlags(RFigure::Small);
    figure->CreateSprites(&GridSmallClip(GridKind::Square));
    if (OEngine* screen = engine->screen->SpriteScreen())
        screen->SortClipsByDepth();
}
