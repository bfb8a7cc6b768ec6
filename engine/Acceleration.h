// One accelerometer reading in units of gravity, in the phone's own axes.
// Held landscape with the home button on the right: upright towards the player x is about -1,
// upside down x > 0.5, portrait either way |y| > 0.8, flat face up z about -1, face down z about +1.
#pragma once

namespace engine {

struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
    double timestamp = 0;
};

} // namespace engine
