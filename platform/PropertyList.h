// Reads property-list files (XML or binary) through libplist into PlistValue. The game reads
// "Stages.plist" and "Settings.plist" this way. A missing, unreadable or malformed file, or one
// whose root is not a dictionary, gives an empty dictionary and one clear message naming the
// file and the problem (Console::warn); it never throws. So does one that nests deeper than
// kMaxDepth: parsing bounds the depth before libplist sees the file and converts without
// recursion a file can drive.
#pragma once

#include "platform/PlistValue.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class PropertyList {
public:
    // Values lie at most this many levels below the root (the store is one flat dictionary, the
    // stage table a dictionary of arrays); a file that nests deeper is not one of ours.
    static constexpr int kMaxDepth = 32;
    // Bounds that keep a hostile file from driving libplist's recursion or memory: the arrays and
    // dictionaries an XML list may hold, and the values a binary list may expand into.
    static constexpr size_t kMaxContainers = 10000;
    static constexpr uint64_t kMaxNodes = 250000;

    // The root dictionary of the file at `path`, keys in file order.
    static PlistDict readDictionary(const std::string& path);
    // The same for a file in the game's resources ("Stages.plist").
    static PlistDict readResourceDictionary(const std::string& name);

    // What readFile found.
    enum class FileStatus { Read, Missing, Unreadable };
    // The bytes of the regular file at `path` (links followed), read whole only when it holds at
    // most `maxBytes`. Nothing blocks: a pipe, device, socket or folder in its place is not read
    // but named in `problem` ("it is a folder, not a file"), as are a larger file and a failure.
    static FileStatus readFile(const std::string& path, size_t maxBytes, std::string& bytes,
                               std::string& problem);
    // The largest property list the game reads.
    static constexpr size_t kMaxFileSize = 64u << 20;

    // Parses a property list held in memory; nullopt (and `error` set) when it is not one. In an
    // XML list every <integer> and <real> must be a number as a whole; one that is not reads as a
    // PlistBadNumber holding its text. `unsaveable`, when given, gets the root dictionary's entries
    // that toXml would not write back exactly as the file holds them, with the reason for each; an
    // entry named "" stands for the file as a whole (a name given twice, which the reader merged).
    static std::optional<PlistValue>
    parse(const std::string& bytes, std::string* error = nullptr,
          std::vector<std::pair<std::string, std::string>>* unsaveable = nullptr);

    // A dictionary as a well-formed XML property list; nullopt (and `error` set) when one of its
    // entries cannot be written exactly (a damaged number, text that XML cannot hold).
    static std::optional<std::string> toXml(const PlistDict& entries, std::string* error = nullptr);
};

} // namespace platform
