// One value of a property list: string, integer, real, boolean, array or dictionary (dates and
// data are read as strings of nothing useful and are not used by the game). A dictionary keeps
// its keys in file order, so "the first matching entry" is the same on every run.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class PlistValue;
using PlistArray = std::vector<PlistValue>;
using PlistDict = std::vector<std::pair<std::string, PlistValue>>;

class PlistValue {
public:
    using Storage = std::variant<std::monostate, std::string, int64_t, double, bool, PlistArray, PlistDict>;

    PlistValue() = default;
    PlistValue(std::string s) : value_(std::move(s)) {}
    PlistValue(const char* s) : value_(std::string(s)) {}
    // Any integer type, so PlistValue(5) is not ambiguous between integer, real and boolean.
    template <std::integral T>
    requires(!std::same_as<T, bool>) PlistValue(T i) : value_(static_cast<int64_t>(i)) {}
    PlistValue(double d) : value_(d) {}
    PlistValue(bool b) : value_(b) {}
    PlistValue(PlistArray a) : value_(std::move(a)) {}
    PlistValue(PlistDict d) : value_(std::move(d)) {}

    bool isNone() const { return std::holds_alternative<std::monostate>(value_); }
    bool isString() const { return std::holds_alternative<std::string>(value_); }
    bool isInteger() const { return std::holds_alternative<int64_t>(value_); }
    bool isReal() const { return std::holds_alternative<double>(value_); }
    bool isBool() const { return std::holds_alternative<bool>(value_); }
    bool isArray() const { return std::holds_alternative<PlistArray>(value_); }
    bool isDict() const { return std::holds_alternative<PlistDict>(value_); }

    // Each answers the value, or an empty one of its kind when the value is of another kind.
    const std::string& asString() const;
    int64_t asInteger() const;
    double asReal() const;
    bool asBool() const;
    const PlistArray& asArray() const;
    const PlistDict& asDict() const;

    // In a dictionary: the value under `key` (the first, in file order), or nullptr.
    const PlistValue* find(const std::string& key) const;

    const Storage& storage() const { return value_; }

private:
    Storage value_;
};

} // namespace platform
