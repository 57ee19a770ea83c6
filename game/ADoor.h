// The difficulty sign of the game screen: a clip that moves by its velocities and stops on its own
// when it reaches a target position.
#pragma once

#include "ui/OClip.h"

class ADoor : public OClip {
public:
    ADoor() = default;
    explicit ADoor(const OClip* source) : OClip(source) {}

    // Stops an axis at its target before the step that would carry the clip past it, then animates.
    void Animate(int elapsed) override;

    // Moving while either speed is at least 0.1 in magnitude.
    bool IsMoving() const;

    double target_x = 0;
    double target_y = 0;
};
