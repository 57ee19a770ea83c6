// A waypoint of a clip's path: where to go (x, y), a depth carried to the waypoint hooks, and the
// speed in pixels per tick interval of 10 ms.
#pragma once

struct PointSpeed {
    double x = 0;
    double y = 0;
    double z = 0; // not approached; handed to OnWaypoint / OnPathEnd as it is
    double speed = 0;
};
