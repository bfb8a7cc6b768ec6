// Identifies one scheduled callback of a node: the member function it calls.
// Scheduling the same member function again on the same node changes that timer's interval.
#pragma once

#include <array>
#include <cstring>
#include <type_traits>
#include <typeindex>

namespace engine {

struct TimerKey {
    std::type_index type = typeid(void);
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};

    template <class Fn> static TimerKey of(Fn fn) {
        static_assert(sizeof(Fn) <= sizeof(bytes), "member function pointer too large for a TimerKey");
        static_assert(std::is_trivially_copyable_v<Fn>, "a TimerKey copies its callback's bytes");
        TimerKey key;
        key.type = typeid(Fn);
        std::memcpy(key.bytes.data(), &fn, sizeof(Fn));
        return key;
    }
    bool operator==(const TimerKey&) const = default;
};

} // namespace engine
