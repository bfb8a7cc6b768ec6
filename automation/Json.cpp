// The runner's JSON value: building, path lookup, compact printing and a strict parser.
// Printing never fails (a number that is not finite prints as null); parsing refuses anything
// malformed, and nesting deeper than the runner ever makes, rather than guessing.
#include "automation/Json.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace automation {

namespace {

// A float widened to double prints its binary noise (0.1f is 0.100000001...); go through the
// float's own shortest decimal form so the state shows what the game's float arithmetic holds.
double floatToShortestDouble(float f) {
    // NaN and the infinities have no decimal form to go through; they pass unchanged, and
    // dumpNumber prints them as null.
    if (!std::isfinite(f)) return static_cast<double>(f);
    char buffer[32];
    // Without a precision, to_chars writes the fewest digits that read back as the same float.
    // Parsing them as a double then gives the double nearest to that decimal: 0.3f becomes "0.3"
    // and then 0.3, not 0.300000012.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
    if (ec != std::errc()) return static_cast<double>(f);
    double d = 0;
    std::from_chars(buffer, end, d);
    return d;
}

// The length of the well-formed UTF-8 sequence at s[i] (no overlong forms, surrogates or code
// points past U+10FFFF), or 0.
size_t utf8Length(const std::string& s, size_t i) {
    const auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = at(i);
    size_t n = 0;
    // These bounds apply to the second byte only, the one place where a lead byte narrows the
    // range; later bytes may be anything from 0x80 to 0xBF.
    unsigned char lo = 0x80, hi = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        // After 0xE0 a second byte below 0xA0 would encode something under U+0800, which fits in
        // two bytes. After 0xED one above 0x9F would be a surrogate. The 0xF0 and 0xF4 limits
        // below likewise keep out values under U+10000 and over U+10FFFF.
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // The length test has to come first, so that a sequence cut off by the end of the string is
    // refused before its bytes are looked at.
    if (i + n > s.size() || at(i + 1) < lo || at(i + 1) > hi) return 0;
    for (size_t k = 2; k < n; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
    return n;
}

// JSON text is UTF-8: a byte that does not begin a well-formed sequence (a foreign file's
// Latin-1, a cut sequence) is written as U+FFFD, so every line stays valid JSON.
void dumpString(const std::string& s, std::string& out) {
    out += '"';
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            const size_t n = utf8Length(s, i);
            if (n == 0) {
                out += "\\ufffd";
            } else {
                out.append(s, i, n);
                // The loop's own ++i supplies the last step past the sequence.
                i += n - 1;
            }
            continue;
        }
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                static const char* hex = "0123456789abcdef";
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

void dumpNumber(double n, std::string& out) {
    // JSON has no NaN or infinity; null is the honest answer for a value that is not a number.
    if (!std::isfinite(n)) {
        out += "null";
        return;
    }
    // Whole numbers print without a fraction or exponent, so a count of 60 is "60". The limit
    // keeps the cast within long long and the digits exact; 1e15 itself takes the path below.
    if (n == std::floor(n) && std::fabs(n) < 1e15) {
        out += std::to_string(static_cast<long long>(n));
        return;
    }
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, n);
    out.append(buffer, ec == std::errc() ? end : buffer);
}

// A recursive descent parser over one cursor, i_. Each reader starts at its value's first
// character and, on success, leaves i_ just past the value. A failure is nullopt, which every
// caller passes straight up, so the cursor is not restored. The text is only viewed and must
// outlive the parser.
class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    std::optional<Json> document() {
        auto v = value();
        skipSpace();
        // Anything but white space after the value is refused, so "1 2" fails rather than reading
        // as 1.
        if (!v || i_ != s_.size()) return std::nullopt;
        return v;
    }

private:
    void skipSpace() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
    }
    // Moves the cursor only on a match, which lets value() try one word after another. Trailing
    // letters are left for the caller to refuse: "truex" reads true, then fails on the x.
    bool literal(std::string_view word) {
        if (s_.substr(i_, word.size()) != word) return false;
        i_ += word.size();
        return true;
    }

    std::optional<Json> value() {
        // Deeply nested input is not something the runner makes; refuse it rather than recurse.
        if (++depth_ > 200) return std::nullopt;
        skipSpace();
        std::optional<Json> out;
        if (i_ >= s_.size()) return std::nullopt;
        const char c = s_[i_];
        if (c == '{')
            out = object();
        else if (c == '[')
            out = array();
        else if (c == '"') {
            auto str = string();
            if (str) out = Json(std::move(*str));
        } else if (literal("true"))
            out = Json(true);
        else if (literal("false"))
            out = Json(false);
        else if (literal("null"))
            out = Json();
        else
            out = number();
        // The early returns skip this, which does no harm because a failure ends the whole parse.
        // The innermost value counts too: 199 arrays around a number pass, 200 do not.
        --depth_;
        return out;
    }

    std::optional<Json> number() {
        const size_t start = i_;
        if (i_ < s_.size() && s_[i_] == '-') ++i_;
        // Requiring a digit here keeps out "inf" and "nan", which from_chars would accept.
        if (i_ >= s_.size() || !std::isdigit(static_cast<unsigned char>(s_[i_]))) return std::nullopt;
        // Gathers every character a number could contain without checking their order; from_chars
        // must then use up the whole run. "1.2.3" stops at the second point and is refused, as is
        // 1e999, which is out of a double's range.
        while (i_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[i_])) || s_[i_] == '.' ||
                                  s_[i_] == 'e' || s_[i_] == 'E' || s_[i_] == '+' || s_[i_] == '-'))
            ++i_;
        double d = 0;
        auto [end, ec] = std::from_chars(s_.data() + start, s_.data() + i_, d);
        if (ec != std::errc() || end != s_.data() + i_) return std::nullopt;
        return Json(d);
    }

    // Takes code points up to U+FFFF, the most that four hex digits can hold, so three bytes are
    // enough. U+00E9 gives 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
    static void appendUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80)
            out += static_cast<char>(cp);
        else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    std::optional<std::string> string() {
        ++i_; // opening quote
        std::string out;
        while (i_ < s_.size()) {
            const char c = s_[i_++];
            if (c == '"') return out;
            // Other bytes are copied as they stand, so UTF-8 text passes through unchanged.
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= s_.size()) return std::nullopt;
            const char e = s_[i_++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': {
                // Checked before from_chars is given a range of four characters, which would
                // otherwise run past the text.
                if (i_ + 4 > s_.size()) return std::nullopt;
                unsigned cp = 0;
                auto [end, ec] = std::from_chars(s_.data() + i_, s_.data() + i_ + 4, cp, 16);
                // from_chars stops quietly at the first character that is not hex, so the end must
                // be compared as well: "12G4" would otherwise read as 0x12.
                if (ec != std::errc() || end != s_.data() + i_ + 4) return std::nullopt;
                i_ += 4;
                appendUtf8(out, cp);
                break;
            }
            default: return std::nullopt;
            }
        }
        return std::nullopt;
    }

    std::optional<Json> array() {
        ++i_;
        Json out = Json::array();
        skipSpace();
        // The empty array is handled apart because the loop insists on a value after the bracket
        // and after each comma; that is also what refuses "[1,]".
        if (i_ < s_.size() && s_[i_] == ']') {
            ++i_;
            return out;
        }
        while (true) {
            auto v = value();
            if (!v) return std::nullopt;
            out.push(std::move(*v));
            skipSpace();
            if (i_ >= s_.size()) return std::nullopt;
            if (s_[i_] == ',') {
                ++i_;
                continue;
            }
            if (s_[i_] == ']') {
                ++i_;
                return out;
            }
            return std::nullopt;
        }
    }

    std::optional<Json> object() {
        ++i_;
        Json out = Json::object();
        skipSpace();
        if (i_ < s_.size() && s_[i_] == '}') {
            ++i_;
            return out;
        }
        while (true) {
            skipSpace();
            // After a comma a key must follow, so a closing brace there, as in {"a":1,}, is
            // refused.
            if (i_ >= s_.size() || s_[i_] != '"') return std::nullopt;
            auto key = string();
            if (!key) return std::nullopt;
            skipSpace();
            if (i_ >= s_.size() || s_[i_] != ':') return std::nullopt;
            ++i_;
            auto v = value();
            if (!v) return std::nullopt;
            // With a repeated key the last value wins but keeps the first position:
            // {"a":1,"b":2,"a":3} becomes {"a":3,"b":2}.
            out.set(*key, std::move(*v));
            skipSpace();
            if (i_ >= s_.size()) return std::nullopt;
            if (s_[i_] == ',') {
                ++i_;
                continue;
            }
            if (s_[i_] == '}') {
                ++i_;
                return out;
            }
            return std::nullopt;
        }
    }

    std::string_view s_;
    size_t i_ = 0;
    int depth_ = 0;
};

} // namespace

Json::Json(float f) : type_(Type::Number), number_(floatToShortestDouble(f)) {}

const std::string& Json::asString() const {
    // Static, so the reference handed out for a value of another type stays valid.
    static const std::string empty;
    return type_ == Type::String ? string_ : empty;
}

Json& Json::push(Json value) {
    // A default-made value becomes an array at its first push, and set() does the same for
    // objects. The reference returned may dangle once another element is added.
    if (type_ == Type::Null) type_ = Type::Array;
    elements_.push_back(std::move(value));
    return elements_.back();
}

Json& Json::set(const std::string& key, Json value) {
    if (type_ == Type::Null) type_ = Type::Object;
    // A linear search keeps keys unique and in insertion order; its cost grows with the number of
    // members.
    for (auto& [k, v] : members_) {
        if (k == key) {
            v = std::move(value);
            return v;
        }
    }
    members_.emplace_back(key, std::move(value));
    return members_.back().second;
}

const Json* Json::find(std::string_view key) const {
    for (const auto& [k, v] : members_)
        if (k == key) return &v;
    return nullptr;
}

size_t Json::size() const {
    if (type_ == Type::Array) return elements_.size();
    if (type_ == Type::Object) return members_.size();
    return 0;
}

std::optional<Json> Json::at(std::string_view path) const {
    // Walks down by pointer, so only the value finally reached is copied.
    const Json* here = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        // Without a slash the whole rest is the key. "nodes/3/text" yields "nodes", "3" and "text"
        // in turn, and a trailing slash changes nothing. A key that itself contains a slash cannot
        // be reached this way.
        const std::string_view key = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Tested before the member lookup, so a member named "#" is out of a path's reach. It must
        // also end the path, since a length has nothing inside it.
        if (key == "#") {
            if (!here->isArray() && !here->isObject()) return std::nullopt;
            if (!path.empty()) return std::nullopt;
            return Json(static_cast<long long>(here->size()));
        }
        if (here->isArray()) {
            size_t index = 0;
            auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
            // The whole key has to be an index in range: "3x", "-1" and an empty key all lead
            // nowhere.
            if (ec != std::errc() || end != key.data() + key.size() || index >= here->elements_.size())
                return std::nullopt;
            here = &here->elements_[index];
        } else if (here->isObject()) {
            here = here->find(key);
            if (!here) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return *here;
}

std::string Json::dump() const {
    std::string out;
    dumpTo(out);
    return out;
}

// Appends to the caller's string, so nested values share one buffer instead of joining temporary
// strings.
void Json::dumpTo(std::string& out) const {
    switch (type_) {
    case Type::Null: out += "null"; break;
    case Type::Bool: out += bool_ ? "true" : "false"; break;
    case Type::Number: dumpNumber(number_, out); break;
    case Type::String: dumpString(string_, out); break;
    case Type::Array: {
        out += '[';
        for (size_t i = 0; i < elements_.size(); ++i) {
            if (i) out += ',';
            elements_[i].dumpTo(out);
        }
        out += ']';
        break;
    }
    case Type::Object: {
        out += '{';
        for (size_t i = 0; i < members_.size(); ++i) {
            if (i) out += ',';
            // Keys go through the same escaping as string values.
            dumpString(members_[i].first, out);
            out += ':';
            members_[i].second.dumpTo(out);
        }
        out += '}';
        break;
    }
    }
}

std::optional<Json> Json::parse(std::string_view text) { return Parser(text).document(); }

bool Json::operator==(const Json& other) const {
    if (type_ != other.type_) return false;
    switch (type_) {
    case Type::Null: return true;
    case Type::Bool: return bool_ == other.bool_;
    // The tolerance grows with the left-hand number but is never below 1e-9: at 1000000 it is
    // 0.001. NaN equals nothing, itself included, because the comparison is then false.
    case Type::Number: return std::fabs(number_ - other.number_) <= 1e-9 * std::max(1.0, std::fabs(number_));
    case Type::String: return string_ == other.string_;
    case Type::Array: return elements_ == other.elements_;
    // Members are compared in order, so objects with the same keys and values inserted in a
    // different order are unequal.
    case Type::Object: return members_ == other.members_;
    }
    return false;
}

} // namespace automation
