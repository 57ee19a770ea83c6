// The placement games' controller: arrows move the piece over the well, Space puts it down, and a
// translucent ghost follows the pointer to show where a click would put it.
#pragma once

#include <cstdint>

#include "control/RTetrisController.h"

class RMosaicController : public RTetrisController {
public:
    // The well area in window pixels: the ghost shows only while the pointer is inside.
    static constexpr int kWellLeft = 256;
    static constexpr int kWellRight = 544; // exclusive
    static constexpr int kWellTop = 20;
    static constexpr int kWellBottom = 580; // exclusive

    ~RMosaicController() override;
    // Records the pointer; the next Tick moves the ghost.
    void MouseMove(int x, int y) override;
    // Glides the piece to the ghost when it fits there (sound 4), or refuses (sound 3). x and y
    // are not read: the ghost already stands where the pointer was.
    void MouseDown(int x, int y) override;
    // The ghost follows the pointer to the nearest cell where the piece lies inside the well.
    void Tick(int ms) override;
    // In the falling state: Drop puts the piece down where it stands if it fits; Turn moves it
    // up; the clockwise turn does nothing; the other keys as in the falling games.
    void ApplyActions() override;

    // Removes and deletes the game's ghost; last_x, last_y := -1.
    void RemoveGhost();

    int32_t last_x = -1; // pointer position the ghost was last fitted to; -1 without a ghost
    int32_t last_y = -1;
    int32_t pointer_x = -1; // pointer position from the last MouseMove
    int32_t pointer_y = -1;

private:
    // Moves the ghost to the cell whose pixel box centre lies nearest (last_x, last_y).
    void FitGhost();
};
