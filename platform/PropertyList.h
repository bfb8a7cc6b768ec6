// Reads property-list files (XML or binary) through libplist into PlistValue. The game reads
// "Stages.plist" and "Settings.plist" this way. A missing, unreadable or malformed file, or one
// whose root is not a dictionary, gives an empty dictionary and one clear message naming the
// file and the problem (Console::warn); it never throws.
#pragma once

#include "platform/PlistValue.h"

#include <optional>
#include <string>

namespace platform {

class PropertyList {
public:
    // The root dictionary of the file at `path`, keys in file order.
    static PlistDict readDictionary(const std::string& path);
    // The same for a file in the game's resources ("Stages.plist").
    static PlistDict readResourceDictionary(const std::string& name);

    // Parses a property list held in memory; nullopt (and `error` set) when it is not one.
    static std::optional<PlistValue> parse(const std::string& bytes, std::string* error = nullptr);
};

} // namespace platform
