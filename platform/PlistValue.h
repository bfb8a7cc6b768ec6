// One value of a property list: string, integer, real, boolean, array or dictionary, and the
// kinds the game never uses but keeps as they are for whoever wrote them: dates, data, integers
// above the signed 64-bit range. An <integer> or <real> whose text is not a number is kept as its
// text, a kind of its own, so that nobody takes a damaged number for a value. A dictionary keeps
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

// Seconds and microseconds since 2001-01-01 00:00:00 UTC, as property lists count them.
struct PlistDate {
    int32_t seconds = 0;
    int32_t microseconds = 0;
    bool operator==(const PlistDate&) const = default;
};
struct PlistData {
    std::string bytes;
    bool operator==(const PlistData&) const = default;
};
// The text of an <integer> or <real> element that is not a number ("31x2.5", "", "4 0").
struct PlistBadNumber {
    std::string text;
    bool operator==(const PlistBadNumber&) const = default;
};

class PlistValue {
public:
    // uint64_t holds only integers above INT64_MAX; every other integer is an int64_t.
    using Storage = std::variant<std::monostate, std::string, int64_t, double, bool, PlistArray, PlistDict,
                                 uint64_t, PlistDate, PlistData, PlistBadNumber>;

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
    PlistValue(PlistDate d) : value_(d) {}
    PlistValue(PlistData d) : value_(std::move(d)) {}
    PlistValue(PlistBadNumber n) : value_(std::move(n)) {}
    // An integer above INT64_MAX.
    static PlistValue unsignedInteger(uint64_t u);

    bool isNone() const { return std::holds_alternative<std::monostate>(value_); }
    bool isString() const { return std::holds_alternative<std::string>(value_); }
    // Either width of integer.
    bool isInteger() const {
        return std::holds_alternative<int64_t>(value_) || std::holds_alternative<uint64_t>(value_);
    }
    bool isReal() const { return std::holds_alternative<double>(value_); }
    bool isBool() const { return std::holds_alternative<bool>(value_); }
    bool isArray() const { return std::holds_alternative<PlistArray>(value_); }
    bool isDict() const { return std::holds_alternative<PlistDict>(value_); }
    bool isDate() const { return std::holds_alternative<PlistDate>(value_); }
    bool isData() const { return std::holds_alternative<PlistData>(value_); }
    bool isBadNumber() const { return std::holds_alternative<PlistBadNumber>(value_); }

    // Each answers the value, or an empty one of its kind when the value is of another kind; an
    // integer above INT64_MAX reads as its bit pattern.
    const std::string& asString() const;
    int64_t asInteger() const;
    double asReal() const;
    bool asBool() const;
    const PlistArray& asArray() const;
    const PlistDict& asDict() const;

    // In a dictionary: the value under `key` (the first, in file order), or nullptr.
    const PlistValue* find(const std::string& key) const;

    const Storage& storage() const { return value_; }
    bool operator==(const PlistValue&) const = default;

private:
    Storage value_;
};

} // namespace platform
