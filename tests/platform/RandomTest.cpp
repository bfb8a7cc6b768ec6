// The random source repeats exactly under a seed (the runner's --seed) and stays in range.
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Random;

namespace {

TEST(RandomTest, TheSameSeedGivesTheSameSequenceAndUniformStaysInRange) {
    auto draw = [] {
        std::vector<uint32_t> v;
        for (int i = 0; i < 8; ++i) v.push_back(Random::next());
        for (int i = 0; i < 200; ++i) v.push_back(Random::uniform(3));
        return v;
    };
    Random::setSeed(1234);
    const auto first = draw();
    Random::setSeed(1234);
    EXPECT_EQ(draw(), first);
    Random::setSeed(1235);
    EXPECT_NE(draw(), first);
    for (size_t i = 8; i < first.size(); ++i) EXPECT_LT(first[i], 3u);
    EXPECT_EQ(Random::uniform(0), 0u);
    EXPECT_EQ(Random::uniform(1), 0u);
}

} // namespace
