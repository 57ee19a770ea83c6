// Placement-piece moves from the keys, the pointer's ghost and placing by click.
#include "control/RMosaicController.h"

#include <cstdlib>

#include "control/ControlledGame.h"
#include "pieces/RFigure.h"
#include "rules/Catalogue.h"
#include "rules/RGlass.h"
#include "sound/SoundIds.h"

namespace {

constexpr int kGhostColor = 8;
// Larger than any pixel distance in the window.
constexpr int kFarAway = 1000000;

} // namespace

RMosaicController::~RMosaicController() = default;

void RMosaicController::MouseMove(int x, int y)
{
    pointer_x = x;
    pointer_y = y;
}

void RMosaicController::MouseDown(int, int)
{
    RFigure* ghost = game->Ghost();
    RFigure* piece = game->CurrentFigure();
    // The ghost lives until the next tick; a click after the piece has gone must not move it.
    if (last_x < 0 || last_y < 0 || !ghost || !piece || !game->FigureFalling())
        return;
    if (!ghost->Fits()) {
        game->PlaySound(GameSound::Refused);
        return;
    }
    if (game->GlideFigureTo(ghost->col, ghost->row))
        game->PlaySound(GameSound::Swoosh);
}

void RMosaicController::Tick(int)
{
    if (!game->FigureFalling()) {
        RemoveGhost();
        return;
    }
    if (pointer_x == last_x && pointer_y == last_y)
        return;
    last_x = pointer_x;
    last_y = pointer_y;
    if (last_x < kWellLeft || last_x >= kWellRight || last_y < kWellTop || last_y >= kWellBottom) {
        RemoveGhost();
        return;
    }
    RFigure* piece = game->CurrentFigure();
    if (!game->Ghost() && piece) {
        auto ghost = piece->Clone();
        ghost->SetColor(kGhostColor);
        // A phantom root has no sprite; the glass's figure cells are what it would have copied.
        const OClip* cell_template = piece->sprite;
        if (!cell_template && game->Glass())
            cell_template = &game->Glass()->figure_clip;
        ghost->CreateSprites(cell_template);
        game->SetGhost(std::move(ghost));
    }
    if (game->Ghost())
        FitGhost();
}

void RMosaicController::FitGhost()
{
    RFigure& ghost = *game->Ghost();
    const RGlass& glass = *game->Glass();
    // On the triangle grid the column's parity is the orientation: keep it.
    const bool triangle = current_grid == GridKind::Triangle;
    const int first_col = triangle ? (ghost.col & 1) : 0;
    const int col_step = triangle ? 2 : 1;
    int best_distance = kFarAway;
    int best_col = 0;
    int best_row = 0;
    for (int col = first_col; col < glass.width; col += col_step) {
        for (int row = kHiddenRows; row < glass.height; ++row) {
            ghost.PlaceAtCell(col, row);
            ghost.Layout();
            if (ghost.min_row < kHiddenRows || ghost.max_row >= glass.height || ghost.max_col >= glass.width ||
                ghost.min_col < 0)
                continue;
            const int cx = ghost.left + (ghost.right - ghost.left) / 2;
            const int cy = ghost.top + (ghost.bottom - ghost.top) / 2;
            const int distance = std::abs(cx - last_x) + std::abs(cy - last_y);
            if (distance < best_distance) {
                best_distance = distance;
                best_col = col;
                best_row = row;
            }
        }
    }
    ghost.PlaceAtCell(best_col, best_row);
    ghost.Layout();
}

void RMosaicController::RemoveGhost()
{
    game->RemoveGhost();
    last_x = -1;
    last_y = -1;
}

void RMosaicController::ApplyActions()
{
    if (!game->FigureFalling())
        return;
    RFigure* piece = game->CurrentFigure();
    if (!piece)
        return;
    if (actions & Drop) {
        actions = 0;
        if (!piece->Fits()) {
            game->PlaySound(GameSound::Refused);
            return;
        }
        game->PutFigureDown();
        game->PlaySound(GameSound::PieceLands);
        return;
    }
    // Placement pieces keep the orientation they came with.
    if (actions & TurnRight) {
        actions = 0;
        return;
    }
    if (actions & Turn) {
        actions = 0;
        if (piece->CanMoveUp()) {
            piece->MoveUp();
            piece->Layout();
        }
    }
    RTetrisController::ApplyActions();
}
