// libplist does the parsing; this file only walks its tree into PlistValue, keeping dictionary
// keys in the order libplist yields them, which is the order of the file.
#include "platform/PropertyList.h"

#include "platform/Application.h"
#include "platform/Console.h"

#include <plist/plist.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

// Larger files are not property lists of ours, and libplist takes a 32-bit length.
constexpr size_t kMaxFileSize = 64u << 20;

PlistValue convert(plist_t node) {
    switch (plist_get_node_type(node)) {
    case PLIST_STRING: {
        uint64_t length = 0;
        const char* s = plist_get_string_ptr(node, &length);
        return PlistValue(std::string(s ? s : "", s ? length : 0));
    }
    case PLIST_UINT: {
        uint64_t v = 0;
        plist_get_uint_val(node, &v);
        // libplist keeps signed integers as their two's-complement bit pattern.
        return PlistValue(static_cast<int64_t>(v));
    }
    case PLIST_UID: {
        uint64_t v = 0;
        plist_get_uid_val(node, &v);
        return PlistValue(static_cast<int64_t>(v));
    }
    case PLIST_REAL: {
        double v = 0;
        plist_get_real_val(node, &v);
        return PlistValue(v);
    }
    case PLIST_BOOLEAN: {
        uint8_t v = 0;
        plist_get_bool_val(node, &v);
        return PlistValue(v != 0);
    }
    case PLIST_DATA: {
        uint64_t length = 0;
        const char* d = plist_get_data_ptr(node, &length);
        return PlistValue(std::string(d ? d : "", d ? length : 0));
    }
    case PLIST_ARRAY: {
        PlistArray items;
        const uint32_t n = plist_array_get_size(node);
        items.reserve(n);
        for (uint32_t i = 0; i < n; ++i) items.push_back(convert(plist_array_get_item(node, i)));
        return PlistValue(std::move(items));
    }
    case PLIST_DICT: {
        PlistDict entries;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        for (;;) {
            char* key = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, it, &key, &value);
            if (!value) {
                std::free(key);
                break;
            }
            entries.emplace_back(key ? key : "", convert(value));
            std::free(key);
        }
        std::free(it);
        return PlistValue(std::move(entries));
    }
    default:
        return PlistValue();
    }
}

} // namespace

std::optional<PlistValue> PropertyList::parse(const std::string& bytes, std::string* error) {
    auto fail = [&](const char* why) -> std::optional<PlistValue> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (bytes.empty()) return fail("the file is empty");
    if (bytes.size() > kMaxFileSize) return fail("the file is too large to be a property list");
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    if (!root) return fail("it is not a valid property list");
    PlistValue value = convert(root);
    plist_free(root);
    return value;
}

PlistDict PropertyList::readDictionary(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Console::warn(path + ": cannot be read (" + std::strerror(errno) + "); using an empty table");
        return {};
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        Console::warn(path + ": reading failed; using an empty table");
        return {};
    }
    std::string error;
    std::optional<PlistValue> root = parse(bytes.str(), &error);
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

PlistDict PropertyList::readResourceDictionary(const std::string& name) {
    return readDictionary(Application::get().resourcePath(name));
}

} // namespace platform
