// The uniform 32-bit random source the stages draw from. Seeded from the clock on first use,
// or by setSeed (the runner's --seed) so that a scripted run repeats exactly. Main thread only.
#pragma once

#include <cstdint>

namespace platform {

class Random {
public:
    // Uniform over all 32-bit values.
    static uint32_t next();
    // Uniform over 0 .. upperBound-1 without modulo bias; 0 when upperBound is 0.
    static uint32_t uniform(uint32_t upperBound);
    static void setSeed(uint32_t seed);
    static void seedFromClock();
};

} // namespace platform
