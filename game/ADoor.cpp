// The self-stopping difficulty sign.
#include "game/ADoor.h"

#include <cmath>

namespace {

// A step of `speed` from `position` would reach or pass `target` (or the clip is already past it).
void StopAtTarget(double& position, double& speed, double target)
{
    if (speed == 0)
        return;
    const double ahead = speed > 0 ? target - position : position - target;
    if (ahead <= std::fabs(speed)) {
        speed = 0;
        position = target;
    }
}

} // namespace

void ADoor::Animate(int elapsed)
{
    StopAtTarget(x, velocity_x, target_x);
    StopAtTarget(y, velocity_y, target_y);
    OClip::Animate(elapsed);
}

bool ADoor::IsMoving() const
{
    return std::fabs(velocity_x) >= 0.1 || std::fabs(velocity_y) >= 0.1;
}
