// A small JSON value for the runner's state: null, booleans, numbers, strings, arrays and objects
// that keep their keys in insertion order (the state reads top to bottom as documented).
// Paths address values inside: keys separated by '/', a number indexes an array, '#' is the
// length of an array or object. Numbers made from floats keep the float's shortest form, so a
// life of 99.85f reads back as 99.85, not 99.8499984741211.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace automation {

class Json {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };
    using Member = std::pair<std::string, Json>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool b) : type_(Type::Bool), bool_(b) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Json(T n) : type_(Type::Number), number_(static_cast<double>(n)) {}
    Json(float f);
    Json(double d) : type_(Type::Number), number_(d) {}
    Json(const char* s) : type_(Type::String), string_(s) {}
    Json(std::string s) : type_(Type::String), string_(std::move(s)) {}
    Json(std::string_view s) : type_(Type::String), string_(s) {}

    static Json array() {
        Json j;
        j.type_ = Type::Array;
        return j;
    }
    static Json object() {
        Json j;
        j.type_ = Type::Object;
        return j;
    }

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isBool() const { return type_ == Type::Bool; }
    bool isNumber() const { return type_ == Type::Number; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }

    // Wrong-type reads answer false, 0 or "" rather than throwing: tests compare and report.
    bool asBool() const { return type_ == Type::Bool && bool_; }
    double asNumber() const { return type_ == Type::Number ? number_ : 0; }
    const std::string& asString() const;

    // Arrays.
    Json& push(Json value);
    const std::vector<Json>& elements() const { return elements_; }
    // Objects: sets or replaces a member, keeping the first position of its key.
    Json& set(const std::string& key, Json value);
    const std::vector<Member>& members() const { return members_; }
    // The member of that key, or nullptr.
    const Json* find(std::string_view key) const;
    // Elements of an array, members of an object, 0 otherwise.
    size_t size() const;

    // The value at a path ("data/iq", "nodes/3/text", "alerts/#"); nullopt when it leads nowhere.
    // The empty path is the value itself.
    std::optional<Json> at(std::string_view path) const;
    // Shorthands for tests: the value at the path, or null.
    Json operator[](std::string_view path) const { return at(path).value_or(Json()); }

    // Compact, one line, keys in insertion order.
    std::string dump() const;
    // Parses one JSON text (used for script values and by tests); nullopt on malformed input.
    static std::optional<Json> parse(std::string_view text);

    // Numbers are equal within a billionth, since every number in the state came from a float.
    bool operator==(const Json& other) const;

private:
    void dumpTo(std::string& out) const;

    Type type_ = Type::Null;
    bool bool_ = false;
    double number_ = 0;
    std::string string_;
    std::vector<Json> elements_;
    std::vector<Member> members_;
};

} // namespace automation
