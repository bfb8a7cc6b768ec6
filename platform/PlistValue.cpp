// Accessors of PlistValue. A value of the wrong kind answers an empty value of the asked kind, so
// a malformed table reads as missing content rather than crashing.
#include "platform/PlistValue.h"

namespace platform {

const std::string& PlistValue::asString() const {
    // Static, so the reference handed out for a value of another kind stays valid after the call.
    static const std::string empty;
    const auto* s = std::get_if<std::string>(&value_);
    return s ? *s : empty;
}

// Small values go to int64_t because equality compares the stored kind first: unsignedInteger(5)
// must equal PlistValue(5).
PlistValue PlistValue::unsignedInteger(uint64_t u) {
    PlistValue v;
    if (u > static_cast<uint64_t>(INT64_MAX))
        v.value_ = u;
    else
        v.value_ = static_cast<int64_t>(u);
    return v;
}

int64_t PlistValue::asInteger() const {
    if (const auto* i = std::get_if<int64_t>(&value_)) return *i;
    // UINT64_MAX comes out as -1.
    if (const auto* u = std::get_if<uint64_t>(&value_)) return static_cast<int64_t>(*u);
    if (const auto* d = std::get_if<double>(&value_)) {
        // Out-of-range reals would be undefined to convert; clamp them.
        if (*d >= 9.2e18) return INT64_MAX;
        // The bounds sit just inside the 64-bit range (about 9.223e18), so 9.21e18 already reads
        // as INT64_MAX.
        if (*d <= -9.2e18) return INT64_MIN;
        // NaN fails both comparisons above and would be undefined to cast.
        if (*d != *d) return 0;
        // Drops the fraction toward zero: -2.7 gives -2.
        return static_cast<int64_t>(*d);
    }
    if (const auto* b = std::get_if<bool>(&value_)) return *b ? 1 : 0;
    return 0;
}

double PlistValue::asReal() const {
    if (const auto* d = std::get_if<double>(&value_)) return *d;
    if (const auto* i = std::get_if<int64_t>(&value_)) return static_cast<double>(*i);
    if (const auto* u = std::get_if<uint64_t>(&value_)) return static_cast<double>(*u);
    if (const auto* b = std::get_if<bool>(&value_)) return *b ? 1.0 : 0.0;
    return 0;
}

bool PlistValue::asBool() const {
    if (const auto* b = std::get_if<bool>(&value_)) return *b;
    if (const auto* i = std::get_if<int64_t>(&value_)) return *i != 0;
    // Needs no look at the number, since this kind is never zero.
    if (std::holds_alternative<uint64_t>(value_)) return true;
    if (const auto* d = std::get_if<double>(&value_)) return *d != 0;
    // Text is not interpreted, so even the string "1" reads as false.
    return false;
}

const PlistArray& PlistValue::asArray() const {
    static const PlistArray empty;
    const auto* a = std::get_if<PlistArray>(&value_);
    return a ? *a : empty;
}

const PlistDict& PlistValue::asDict() const {
    static const PlistDict empty;
    const auto* d = std::get_if<PlistDict>(&value_);
    return d ? *d : empty;
}

// Linear search; a non-dictionary has no entries to search and gives nullptr. The pointer refers
// into this value's own storage, so it must not outlive it.
const PlistValue* PlistValue::find(const std::string& key) const {
    for (const auto& [k, v] : asDict())
        if (k == key) return &v;
    return nullptr;
}

} // namespace platform
