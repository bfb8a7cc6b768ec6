// One Mersenne Twister for the whole game. It is seeded lazily so that a --seed given before the
// first draw always wins over the clock.
#include "platform/Random.h"

#include <chrono>
#include <random>

namespace platform {

namespace {
struct Source {
    std::mt19937 engine;
    bool seeded = false;
};
Source& source() {
    static Source s;
    if (!s.seeded) {
        s.engine.seed(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                            std::chrono::system_clock::now().time_since_epoch().count()));
        s.seeded = true;
    }
    return s;
}
} // namespace

uint32_t Random::next() { return static_cast<uint32_t>(source().engine()); }

uint32_t Random::uniform(uint32_t upperBound) {
    if (upperBound == 0) return 0;
    // Reject the top sliver of values so every result is equally likely.
    const uint32_t limit = static_cast<uint32_t>(-upperBound) % upperBound;
    for (;;) {
        const uint32_t r = next();
        if (r >= limit) return r % upperBound;
    }
}

void Random::setSeed(uint32_t seed) {
    Source& s = source();
    s.engine.seed(seed);
}

void Random::seedFromClock() {
    source().seeded = false;
    source();
}

} // namespace platform
