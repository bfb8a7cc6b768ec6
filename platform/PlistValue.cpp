// Accessors of PlistValue. A value of the wrong kind answers an empty value of the asked kind, so
// a malformed table reads as missing content rather than crashing.
#include "platform/PlistValue.h"

namespace platform {

const std::string& PlistValue::asString() const {
    static const std::string empty;
    const auto* s = std::get_if<std::string>(&value_);
    return s ? *s : empty;
}

int64_t PlistValue::asInteger() const {
    if (const auto* i = std::get_if<int64_t>(&value_)) return *i;
    if (const auto* d = std::get_if<double>(&value_)) {
        // Out-of-range reals would be undefined to convert; clamp them.
        if (*d >= 9.2e18) return INT64_MAX;
        if (*d <= -9.2e18) return INT64_MIN;
        if (*d != *d) return 0;
        return static_cast<int64_t>(*d);
    }
    if (const auto* b = std::get_if<bool>(&value_)) return *b ? 1 : 0;
    return 0;
}

double PlistValue::asReal() const {
    if (const auto* d = std::get_if<double>(&value_)) return *d;
    if (const auto* i = std::get_if<int64_t>(&value_)) return static_cast<double>(*i);
    if (const auto* b = std::get_if<bool>(&value_)) return *b ? 1.0 : 0.0;
    return 0;
}

bool PlistValue::asBool() const {
    if (const auto* b = std::get_if<bool>(&value_)) return *b;
    if (const auto* i = std::get_if<int64_t>(&value_)) return *i != 0;
    if (const auto* d = std::get_if<double>(&value_)) return *d != 0;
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

const PlistValue* PlistValue::find(const std::string& key) const {
    for (const auto& [k, v] : asDict())
        if (k == key) return &v;
    return nullptr;
}

} // namespace platform
