// Falling rules of the triangle grid.
#include "game/RTriangleTetris.h"

#include "game/GameScreenLink.h"
#include "game/RTetrisEngine.h"
#include "pieces/TrianglePieces.h"
#include "rules/CellClips.h"
#include "rules/RTriangleColorGlass.h"
#include "ui/OEngine.h"

// Builds the 18 by 18 triangle board (a colour board in the colour kinds) and hands it to the
// engine first, since Reset and Draw go through engine->glass.
RTriangleTetris::RTriangleTetris(RTetrisEngine& owner) : RBaseTetris(owner)
{
    std::unique_ptr<RTriangleGlass> board;
    if (IsColorKind(current_kind))
        board = std::make_unique<RTriangleColorGlass>();
    else
        board = std::make_unique<RTriangleGlass>();
    board->row_step = 40;
    board->col_step = 32;
    board->SetSize(18, 18);
    board->origin_x = 257; // the 18 columns end at 545, under the right edge of an open panel
    board->origin_y = -140;
    engine->glass = std::move(board);
    engine->glass->Reset(engine->screen->SpriteScreen());
    engine->glass->Draw();
}

std::unique_ptr<RFigure> RTriangleTetris::NewFigure()
{
    std::unique_ptr<RFigure> figure = CreateTrianglePiece(current_kind);
    figure->SetGlass(engine->glass.get());
    return figure;
}

// Needs engine->current_figure set; gives it sprites on the board's figure clip, re-sorts clips by
// depth, puts it at column 4, row 4 and returns whether it fits there, where false ends the game.
bool RTriangleTetris::PlaceNewFigure()
{
    RFigure& figure = *engine->current_figure;
    figure.CreateSprites(&engine->glass->figure_clip);
    if (OEngine* screen = engine->screen->SpriteScreen())
        screen->SortClipsByDepth();
    figure.PlaceAt(4, 4);
    figure.Layout();
    return figure.Fits();
}

// The preview figure is flagged small and drawn from the grid's small cell clip rather than the
// board's.
void RTriangleTetris::PreparePreview(RFigure* figure)
{
    figure->SetFlags(RFigure::Small);
    figure->CreateSprites(&GridSmallClip(GridKind::Triangle));
    if (OEngine* screen = engine->screen->SpriteScreen())
        screen->SortClipsByDepth();
}
