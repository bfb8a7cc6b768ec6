// libplist does the parsing; this file only walks its tree into PlistValue, keeping dictionary
// keys in the order libplist yields them, which is the order of the file.
#include "platform/PropertyList.h"

#include "platform/Application.h"
#include "platform/Console.h"

#include <plist/plist.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// --- the text of numbers ---------------------------------------------------------------------------
// libplist takes an <integer> or <real> up to its first bad byte ("31x2.5" reads as 31), so the
// text of every number element of an XML list is taken from the file itself and must be a number
// as a whole. The elements are found in document order, skipping what libplist skips (comments,
// CDATA sections, processing instructions, the document type), which is the order in which the
// converted tree meets its numbers.

struct NumberTexts {
    std::vector<std::string> texts;
    size_t next = 0;
    bool mismatch = false; // the tree holds another count of numbers than the file's text
    // The text of the next number of the tree, or nullptr (binary lists have no text).
    const std::string* take(bool fromXml) {
        if (!fromXml) return nullptr;
        if (next >= texts.size()) {
            mismatch = true;
            return nullptr;
        }
        return &texts[next++];
    }
};

std::vector<std::string> numberTexts(const std::string& xml) {
    std::vector<std::string> out;
    auto skipTo = [&](size_t from, const char* end) {
        const size_t at = xml.find(end, from);
        return at == std::string::npos ? xml.size() : at + std::strlen(end);
    };
    size_t at = 0;
    while ((at = xml.find('<', at)) != std::string::npos) {
        if (xml.compare(at, 4, "<!--") == 0) {
            at = skipTo(at + 4, "-->");
        } else if (xml.compare(at, 9, "<![CDATA[") == 0) {
            at = skipTo(at + 9, "]]>");
        } else if (xml.compare(at, 2, "<?") == 0) {
            at = skipTo(at + 2, "?>");
        } else if (xml.compare(at, 2, "<!") == 0) {
            // The document type, with an internal subset in brackets if it has one.
            size_t end = at + 2;
            int brackets = 0;
            while (end < xml.size() && (xml[end] != '>' || brackets > 0)) {
                if (xml[end] == '[') ++brackets;
                if (xml[end] == ']') --brackets;
                ++end;
            }
            at = end;
        } else {
            size_t name = at + 1;
            size_t nameEnd = name;
            while (nameEnd < xml.size() && std::isalnum(static_cast<unsigned char>(xml[nameEnd]))) ++nameEnd;
            const std::string tag = xml.substr(name, nameEnd - name);
            const size_t close = xml.find('>', at);
            if (close == std::string::npos) break;
            if (tag == "integer" || tag == "real") {
                if (close > at && xml[close - 1] == '/') {
                    out.emplace_back();
                    at = close + 1;
                    continue;
                }
                // The text up to the element's end; anything else inside (a comment, CDATA, an
                // element) leaves a '<' in it, which no number holds.
                const std::string endTag = "</" + tag;
                size_t end = xml.find(endTag, close + 1);
                if (end == std::string::npos) end = xml.size();
                out.push_back(xml.substr(close + 1, std::min<size_t>(end - close - 1, 256)));
                at = end;
                continue;
            }
            at = close + 1;
        }
    }
    return out;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string trimmed(const std::string& text) {
    size_t from = 0, to = text.size();
    while (from < to && isSpace(text[from])) ++from;
    while (to > from && isSpace(text[to - 1])) --to;
    return text.substr(from, to - from);
}

// An integer's whole text as libplist reads it: an optional sign and decimal digits, or 0x and hex
// digits, within 64 bits (signed when negative). nullopt when it is not one.
std::optional<uint64_t> integerText(const std::string& raw) {
    const std::string t = trimmed(raw);
    size_t i = 0;
    const bool negative = !t.empty() && t[0] == '-';
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) ++i;
    int base = 10;
    if (!negative && t.compare(i, 2, "0x") == 0 && t.size() > i + 2) {
        base = 16;
        i += 2;
    }
    if (i >= t.size()) return std::nullopt;
    uint64_t v = 0;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        if (v > (UINT64_MAX - static_cast<uint64_t>(digit)) / static_cast<uint64_t>(base))
            return std::nullopt;
        v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
    }
    if (negative) {
        if (v > static_cast<uint64_t>(INT64_MAX) + 1) return std::nullopt;
        return uint64_t{0} - v;
    }
    return v;
}

// A real's whole text: what strtod reads, all of it.
std::optional<double> realText(const std::string& raw) {
    const std::string t = trimmed(raw);
    if (t.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size()) return std::nullopt;
    return v;
}

bool sameReal(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// A value below level kMaxDepth (the root is level 0) makes the conversion fail (`tooDeep`); the
// recursion is bounded by that, not by the file.
PlistValue convert(plist_t node, int depth, bool& tooDeep, NumberTexts& numbers, bool fromXml) {
    switch (plist_get_node_type(node)) {
    case PLIST_STRING: {
        uint64_t length = 0;
        const char* s = plist_get_string_ptr(node, &length);
        return PlistValue(std::string(s ? s : "", s ? length : 0));
    }
    case PLIST_UINT: {
        uint64_t v = 0;
        plist_get_uint_val(node, &v);
        const std::string* text = numbers.take(fromXml);
        if (!text) {
            // libplist keeps signed integers as their two's-complement bit pattern.
            return PlistValue(static_cast<int64_t>(v));
        }
        const std::optional<uint64_t> exact = integerText(*text);
        if (!exact || *exact != v) return PlistValue(PlistBadNumber{*text});
        const bool negative = trimmed(*text).rfind('-', 0) == 0;
        return negative ? PlistValue(static_cast<int64_t>(v)) : PlistValue::unsignedInteger(v);
    }
    case PLIST_UID: {
        uint64_t v = 0;
        plist_get_uid_val(node, &v);
        return PlistValue(static_cast<int64_t>(v));
    }
    case PLIST_REAL: {
        double v = 0;
        plist_get_real_val(node, &v);
        if (const std::string* text = numbers.take(fromXml)) {
            const std::optional<double> exact = realText(*text);
            if (!exact || !sameReal(*exact, v)) return PlistValue(PlistBadNumber{*text});
        }
        return PlistValue(v);
    }
    case PLIST_BOOLEAN: {
        uint8_t v = 0;
        plist_get_bool_val(node, &v);
        return PlistValue(v != 0);
    }
    case PLIST_DATE: {
        int32_t seconds = 0, microseconds = 0;
        plist_get_date_val(node, &seconds, &microseconds);
        return PlistValue(PlistDate{seconds, microseconds});
    }
    case PLIST_DATA: {
        uint64_t length = 0;
        const char* d = plist_get_data_ptr(node, &length);
        return PlistValue(PlistData{std::string(d ? d : "", d ? length : 0)});
    }
    case PLIST_ARRAY: {
        if (depth >= PropertyList::kMaxDepth && plist_array_get_size(node) > 0) {
            tooDeep = true;
            return PlistValue();
        }
        PlistArray items;
        const uint32_t n = plist_array_get_size(node);
        items.reserve(n);
        for (uint32_t i = 0; i < n && !tooDeep; ++i)
            items.push_back(convert(plist_array_get_item(node, i), depth + 1, tooDeep, numbers, fromXml));
        return PlistValue(std::move(items));
    }
    case PLIST_DICT: {
        if (depth >= PropertyList::kMaxDepth && plist_dict_get_size(node) > 0) {
            tooDeep = true;
            return PlistValue();
        }
        PlistDict entries;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        while (!tooDeep) {
            char* key = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, it, &key, &value);
            if (!value) {
                std::free(key);
                break;
            }
            entries.emplace_back(key ? key : "", convert(value, depth + 1, tooDeep, numbers, fromXml));
            std::free(key);
        }
        std::free(it);
        return PlistValue(std::move(entries));
    }
    default: return PlistValue();
    }
}

// --- writing -----------------------------------------------------------------------------------------

plist_t toPlist(const PlistValue& value) {
    const auto& v = value.storage();
    if (const auto* s = std::get_if<std::string>(&v)) return plist_new_string(s->c_str());
    if (const auto* i = std::get_if<int64_t>(&v)) return plist_new_uint(static_cast<uint64_t>(*i));
    if (const auto* u = std::get_if<uint64_t>(&v)) {
        // libplist writes an integer above INT64_MAX as unsigned only when it read it so.
        const std::string text = "<plist><integer>" + std::to_string(*u) + "</integer></plist>";
        plist_t node = nullptr;
        plist_from_xml(text.data(), static_cast<uint32_t>(text.size()), &node);
        return node;
    }
    if (const auto* d = std::get_if<double>(&v)) return plist_new_real(*d);
    if (const auto* b = std::get_if<bool>(&v)) return plist_new_bool(*b ? 1 : 0);
    if (const auto* d = std::get_if<PlistDate>(&v)) return plist_new_date(d->seconds, d->microseconds);
    if (const auto* d = std::get_if<PlistData>(&v))
        return plist_new_data(d->bytes.data(), static_cast<uint64_t>(d->bytes.size()));
    if (const auto* a = std::get_if<PlistArray>(&v)) {
        plist_t array = plist_new_array();
        for (const PlistValue& item : *a) {
            if (plist_t p = toPlist(item)) plist_array_append_item(array, p);
        }
        return array;
    }
    if (const auto* d = std::get_if<PlistDict>(&v)) {
        plist_t dict = plist_new_dict();
        for (const auto& [key, item] : *d) {
            if (plist_t p = toPlist(item)) plist_dict_set_item(dict, key.c_str(), p);
        }
        return dict;
    }
    return nullptr; // nothing, or a damaged number: left out
}

std::string render(plist_t node) {
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(node, &xml, &length);
    std::string out = xml ? std::string(xml, length) : std::string();
    if (xml) plist_to_xml_free(xml);
    return out;
}

// Whether text can stand in an XML document as it is: UTF-8 of the characters XML allows (a tab
// and a line feed, but no other control character and no carriage return, which a reader turns
// into a line feed).
bool xmlCanHold(const std::string& text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        uint32_t c = *p;
        int more = 0;
        if (c < 0x80)
            more = 0;
        else if ((c & 0xE0) == 0xC0)
            more = 1, c &= 0x1F;
        else if ((c & 0xF0) == 0xE0)
            more = 2, c &= 0x0F;
        else if ((c & 0xF8) == 0xF0)
            more = 3, c &= 0x07;
        else
            return false;
        if (end - p <= more) return false;
        for (int k = 1; k <= more; ++k) {
            if ((p[k] & 0xC0) != 0x80) return false;
            c = (c << 6) | (p[k] & 0x3F);
        }
        static constexpr uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (c < kLeast[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        if (c < 0x20 && c != '\t' && c != '\n') return false;
        if (c == 0xFFFE || c == 0xFFFF) return false;
        p += 1 + more;
    }
    return true;
}

// Why a value cannot be written back as it was read, or "".
std::string unsaveableReason(const PlistValue& value) {
    const auto& v = value.storage();
    if (std::holds_alternative<PlistBadNumber>(v)) return "holds a number whose text is not a number";
    if (std::holds_alternative<std::monostate>(v)) return "holds a kind of value the store does not write";
    if (const auto* s = std::get_if<std::string>(&v))
        return xmlCanHold(*s) ? "" : "holds text that an XML store cannot hold";
    if (const auto* d = std::get_if<PlistDate>(&v))
        return d->microseconds == 0 ? "" : "holds a date finer than a second";
    if (const auto* a = std::get_if<PlistArray>(&v)) {
        for (const PlistValue& item : *a)
            if (std::string why = unsaveableReason(item); !why.empty()) return why;
    }
    if (const auto* d = std::get_if<PlistDict>(&v)) {
        for (const auto& [key, item] : *d) {
            if (!xmlCanHold(key)) return "holds a name that an XML store cannot hold";
            if (std::string why = unsaveableReason(item); !why.empty()) return why;
        }
    }
    return "";
}

// The root's entries that a save would not write back as they were read: text XML cannot hold,
// damaged numbers, or anything that the writer would render otherwise than the file's own value.
std::vector<std::pair<std::string, std::string>> unsaveableEntries(plist_t root,
                                                                   const PlistValue& converted) {
    std::vector<std::pair<std::string, std::string>> out;
    const PlistDict& entries = converted.asDict();
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(root, &it);
    for (const auto& [key, value] : entries) {
        char* name = nullptr;
        plist_t original = nullptr;
        plist_dict_next_item(root, it, &name, &original);
        std::free(name);
        std::string why =
            xmlCanHold(key) ? unsaveableReason(value) : "has a name that an XML store cannot hold";
        if (why.empty() && original) {
            plist_t rewritten = toPlist(value);
            if (!rewritten || render(rewritten) != render(original))
                why = "would not be written back as it was";
            if (rewritten) plist_free(rewritten);
        }
        if (!why.empty()) out.emplace_back(key, std::move(why));
    }
    std::free(it);
    return out;
}

// --- the shape of a file, checked before libplist sees it -----------------------------------------
// libplist frees (and writes) its trees recursively and copies a binary list's shared objects
// once per reference, so a small file can nest deep enough to overflow the stack or expand into
// more nodes than memory holds. These checks bound both before the parse, without recursion.

bool isBinaryPropertyList(const std::string& bytes) {
    return bytes.size() >= 8 && bytes.compare(0, 8, "bplist00") == 0;
}

// An XML list: every container opens with "<array" or "<dict", so their number bounds the depth
// whatever the file's comments and text hold (the exact depth is checked while converting).
bool xmlContainersWithinBound(const std::string& bytes) {
    size_t count = 0;
    for (size_t at = bytes.find('<'); at != std::string::npos; at = bytes.find('<', at + 1)) {
        if (bytes.compare(at, 6, "<array") == 0 || bytes.compare(at, 5, "<dict") == 0) {
            if (++count > PropertyList::kMaxContainers) return false;
        }
    }
    return true;
}

uint64_t bigEndian(const std::string& bytes, size_t at, size_t width) {
    uint64_t v = 0;
    for (size_t i = 0; i < width; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// A binary list's object graph from its trailer and offset table: the depth and the number of
// nodes libplist would build from the top object (a shared object counts once per reference), and
// dictionary keys that libplist can take. Answers an empty string when all is well, else what is
// wrong.
std::string binaryShapeProblem(const std::string& bytes) {
    const char* const malformed = "it is not a valid property list";
    constexpr size_t kTrailer = 32;
    if (bytes.size() < 8 + kTrailer) return malformed;
    const size_t trailer = bytes.size() - kTrailer;
    const size_t offsetSize = static_cast<unsigned char>(bytes[trailer + 6]);
    const size_t refSize = static_cast<unsigned char>(bytes[trailer + 7]);
    const uint64_t objects = bigEndian(bytes, trailer + 8, 8);
    const uint64_t top = bigEndian(bytes, trailer + 16, 8);
    const uint64_t table = bigEndian(bytes, trailer + 24, 8);
    if (offsetSize < 1 || offsetSize > 8 || refSize < 1 || refSize > 8) return malformed;
    if (objects == 0 || top >= objects || table < 8 || table > trailer) return malformed;
    if (objects > (trailer - table) / offsetSize) return malformed;

    // Where object i starts, its marker, and its count of elements (or bytes, or characters) with
    // where they start; false when it lies outside the objects.
    struct Object {
        unsigned kind = 0;
        uint64_t count = 0;
        uint64_t content = 0;
    };
    auto object = [&](uint64_t i, Object& o) -> bool {
        const uint64_t at = bigEndian(bytes, static_cast<size_t>(table + i * offsetSize), offsetSize);
        if (at < 8 || at >= table) return false;
        const unsigned marker = static_cast<unsigned char>(bytes[at]);
        o.kind = marker >> 4;
        o.count = marker & 0xF;
        o.content = at + 1;
        const bool counted = o.kind == 0x4 || o.kind == 0x5 || o.kind == 0x6 || o.kind >= 0xA;
        if (o.count == 0xF && counted) {
            if (o.content >= table) return false;
            const unsigned intMarker = static_cast<unsigned char>(bytes[o.content]);
            if ((intMarker >> 4) != 0x1 || (intMarker & 0xF) > 3) return false;
            const size_t width = size_t{1} << (intMarker & 0xF);
            if (o.content + 1 + width > table) return false;
            o.count = bigEndian(bytes, static_cast<size_t>(o.content + 1), width);
            o.content += 1 + width;
        }
        return true;
    };
    // A dictionary's key must be an ASCII string of bytes 1 to 127, or UTF-16 without a NUL or a
    // lone surrogate: libplist aborts the process on an "ASCII" key with a byte above 127.
    auto isKey = [&](uint64_t i) -> bool {
        Object o;
        if (!object(i, o) || (o.kind != 0x5 && o.kind != 0x6)) return false;
        const uint64_t unit = o.kind == 0x5 ? 1 : 2;
        if (o.count > (table - o.content) / unit) return false;
        for (uint64_t k = 0; k < o.count; ++k) {
            const uint64_t c =
                bigEndian(bytes, static_cast<size_t>(o.content + k * unit), static_cast<size_t>(unit));
            if (c == 0 || (unit == 1 && c > 0x7F)) return false;
            if (unit == 2 && c >= 0xD800 && c <= 0xDFFF) {
                // A high surrogate followed by a low one is one character; anything else is not.
                if (c > 0xDBFF || k + 1 >= o.count) return false;
                const uint64_t next = bigEndian(bytes, static_cast<size_t>(o.content + (k + 1) * 2), 2);
                if (next < 0xDC00 || next > 0xDFFF) return false;
                ++k;
            }
        }
        return true;
    };
    // The children of object i (references into the table), or false when it is malformed.
    auto children = [&](uint64_t i, std::vector<uint64_t>& out) -> bool {
        out.clear();
        Object o;
        if (!object(i, o)) return false;
        if (o.kind != 0xA && o.kind != 0xB && o.kind != 0xC && o.kind != 0xD) return true;
        uint64_t count = o.count;
        if (o.kind == 0xD) {
            if (count > UINT64_MAX / 2) return false;
            count *= 2;
        }
        if (count > (table - o.content) / refSize) return false;
        out.reserve(static_cast<size_t>(count));
        for (uint64_t k = 0; k < count; ++k) {
            const uint64_t ref = bigEndian(bytes, static_cast<size_t>(o.content + k * refSize), refSize);
            if (ref >= objects) return false;
            if (o.kind == 0xD && k < o.count && !isKey(ref)) return false;
            out.push_back(ref);
        }
        return true;
    };

    // Depth first from the top object on an explicit stack; each object is expanded once, keeping
    // the height and node count of what hangs from it. An object met again while still open is a
    // cycle (libplist refuses those too). Levels count from the top object's 0.
    enum : uint8_t { kNew, kOpen, kDone };
    const size_t n = static_cast<size_t>(objects);
    std::vector<uint8_t> state(n, kNew);
    std::vector<uint64_t> height(n, 0), nodes(n, 0);
    struct Frame {
        uint64_t object;
        std::vector<uint64_t> children;
        size_t next = 0;
    };
    std::vector<Frame> stack;
    auto open = [&](uint64_t i) -> bool {
        Frame f{i, {}, 0};
        if (!children(i, f.children)) return false;
        state[static_cast<size_t>(i)] = kOpen;
        stack.push_back(std::move(f));
        return true;
    };
    const std::string tooDeep = "it nests deeper than " + std::to_string(PropertyList::kMaxDepth) + " levels";
    const uint64_t maxLevel = static_cast<uint64_t>(PropertyList::kMaxDepth);
    if (!open(top)) return malformed;
    while (!stack.empty()) {
        if (stack.back().next < stack.back().children.size()) {
            const uint64_t child = stack.back().children[stack.back().next++];
            const uint64_t level = stack.size();
            const uint8_t seen = state[static_cast<size_t>(child)];
            if (seen == kOpen) return malformed;
            if (seen == kDone) {
                if (level + height[static_cast<size_t>(child)] - 1 > maxLevel) return tooDeep;
                continue;
            }
            if (level > maxLevel) return tooDeep;
            if (!open(child)) return malformed;
            continue;
        }
        const Frame& f = stack.back();
        const size_t i = static_cast<size_t>(f.object);
        uint64_t h = 0, total = 1;
        for (uint64_t child : f.children) {
            h = std::max(h, height[static_cast<size_t>(child)]);
            total += nodes[static_cast<size_t>(child)];
            if (total > PropertyList::kMaxNodes)
                return "it expands into more than " + std::to_string(PropertyList::kMaxNodes) + " values";
        }
        height[i] = h + 1;
        nodes[i] = total;
        state[i] = kDone;
        stack.pop_back();
    }
    return {};
}

} // namespace

std::optional<PlistValue> PropertyList::parse(const std::string& bytes, std::string* error,
                                              std::vector<std::pair<std::string, std::string>>* unsaveable) {
    if (unsaveable) unsaveable->clear();
    auto fail = [&](const char* why) -> std::optional<PlistValue> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (bytes.empty()) return fail("the file is empty");
    if (bytes.size() > kMaxFileSize) return fail("the file is too large to be a property list");
    std::string problem;
    if (isBinaryPropertyList(bytes))
        problem = binaryShapeProblem(bytes);
    else if (!xmlContainersWithinBound(bytes))
        problem = "it holds more than " + std::to_string(kMaxContainers) + " arrays and dictionaries";
    if (!problem.empty()) {
        if (error) *error = problem;
        return std::nullopt;
    }
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    if (!root) return fail("it is not a valid property list");
    bool tooDeep = false;
    const bool fromXml = !isBinaryPropertyList(bytes);
    NumberTexts numbers;
    if (fromXml) numbers.texts = numberTexts(bytes);
    PlistValue value = convert(root, 0, tooDeep, numbers, fromXml);
    // The tree holds fewer numbers than the text when the reader merged something (a name given
    // twice keeps one value): the numbers cannot be matched with their texts. When every text is a
    // number the values are libplist's and the file as a whole is marked as one a save changes;
    // a text that is not a number, with nothing to say whose it is, makes the file unreadable.
    bool merged = false;
    if (!tooDeep && (numbers.mismatch || numbers.next != numbers.texts.size())) {
        for (const std::string& text : numbers.texts) {
            if (!integerText(text) && !realText(text)) {
                plist_free(root);
                std::string shown;
                for (char c : text.substr(0, 32)) shown += (c >= 0x20 && c < 0x7F) ? c : '?';
                if (error) *error = "it holds \"" + shown + "\" as a number";
                return std::nullopt;
            }
        }
        NumberTexts none;
        value = convert(root, 0, tooDeep, none, false);
        merged = true;
    }
    if (unsaveable && !tooDeep && value.isDict()) {
        *unsaveable = unsaveableEntries(root, value);
        if (merged) unsaveable->emplace_back("", "holds a name twice, or a value its reader merged");
    }
    plist_free(root);
    if (tooDeep) {
        if (error) *error = "it nests deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    return value;
}

namespace {

// What stands at a path that is not a regular file, for the message.
std::string notAFile(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder, not a file";
    if (S_ISFIFO(mode)) return "it is a pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    return "it is not a regular file";
}

} // namespace

PropertyList::FileStatus PropertyList::readFile(const std::string& path, size_t maxBytes, std::string& bytes,
                                                std::string& problem) {
    bytes.clear();
    problem.clear();
    auto unreadable = [&](std::string why) {
        problem = std::move(why);
        bytes.clear();
        return FileStatus::Unreadable;
    };
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0) {
        if (errno == ENOENT) return FileStatus::Missing;
        return unreadable(std::string("it cannot be looked at: ") + std::strerror(errno));
    }
    // Classified before opening: opening a socket fails and a device may block.
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0)
        return unreadable(errno == ENOENT ? std::string("it is a link to nothing")
                                          : std::string("it cannot be looked at: ") + std::strerror(errno));
    if (!S_ISREG(target.st_mode)) return unreadable(notAFile(target.st_mode));

    // Non-blocking, in case something else has taken the file's place since.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return unreadable(std::string("it cannot be opened: ") + std::strerror(errno));
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        const mode_t mode = opened.st_mode;
        ::close(fd);
        return unreadable(notAFile(mode));
    }
    auto tooLarge = [&] {
        return "it is larger than " + std::to_string(maxBytes) + " bytes, the most the game reads";
    };
    if (static_cast<uint64_t>(opened.st_size) > maxBytes) {
        ::close(fd);
        return unreadable(tooLarge());
    }
    // Read to the bound and one byte past it: a file that grows while it is read stops there.
    bytes.resize(static_cast<size_t>(opened.st_size) + 1);
    size_t have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (bytes.size() > maxBytes) break;
            bytes.resize(std::min(maxBytes + 1, bytes.size() * 2 + 4096));
        }
        const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int saved = errno;
            ::close(fd);
            return unreadable(std::string("reading it failed: ") + std::strerror(saved));
        }
        if (n == 0) break;
        have += static_cast<size_t>(n);
    }
    ::close(fd);
    if (have > maxBytes) return unreadable(tooLarge());
    bytes.resize(have);
    return FileStatus::Read;
}

PlistDict PropertyList::readDictionary(const std::string& path) {
    std::string bytes, problem;
    switch (readFile(path, kMaxFileSize, bytes, problem)) {
    case FileStatus::Missing:
        Console::warn(path + ": cannot be read (" + std::strerror(ENOENT) + "); using an empty table");
        return {};
    case FileStatus::Unreadable:
        Console::warn(path + ": cannot be read (" + problem + "); using an empty table");
        return {};
    case FileStatus::Read: break;
    }
    std::string error;
    std::optional<PlistValue> root = parse(bytes, &error);
    if (!root) {
        Console::warn(path + ": " + error + "; using an empty table");
        return {};
    }
    if (!root->isDict()) {
        Console::warn(path + ": the root of the property list is not a dictionary; using an empty table");
        return {};
    }
    return root->asDict();
}

std::optional<std::string> PropertyList::toXml(const PlistDict& entries, std::string* error) {
    for (const auto& [key, value] : entries) {
        std::string why =
            xmlCanHold(key) ? unsaveableReason(value) : "has a name that an XML store cannot hold";
        if (!why.empty()) {
            if (error) *error = "a value " + why;
            return std::nullopt;
        }
    }
    plist_t dict = toPlist(PlistValue(entries));
    std::string xml = render(dict);
    plist_free(dict);
    if (xml.empty()) {
        if (error) *error = "it could not be turned into a property list";
        return std::nullopt;
    }
    return xml;
}

PlistDict PropertyList::readResourceDictionary(const std::string& name) {
    return readDictionary(Application::get().resourcePath(name));
}

} // namespace platform
