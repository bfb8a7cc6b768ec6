// Settings are looked up by key in the order of the file; a key that is missing or not a string
// is reported once per key, so a broken Settings.plist names every setting it lacks.
#include "platform/Settings.h"

#include "platform/Application.h"
#include "platform/Console.h"
#include "platform/PropertyList.h"
#include "platform/SocialClient.h"

#include <set>

namespace platform {

namespace {
std::set<std::string>& reportedKeys() {
    static std::set<std::string> keys;
    return keys;
}
} // namespace

Settings& Settings::get() {
    static Settings settings;
    return settings;
}

void Settings::load(const std::string& path) {
    path_ = path;
    values_ = PropertyList::readDictionary(path);
    reportedKeys().clear();
    loaded_ = true;
}

void Settings::reset() {
    loaded_ = false;
    path_.clear();
    values_.clear();
    reportedKeys().clear();
}

void Settings::ensureLoaded() {
    if (!loaded_) load(Application::get().resourcePath("Settings.plist"));
}

std::string Settings::string(const std::string& key) {
    ensureLoaded();
    for (const auto& [k, v] : values_) {
        if (k == key && v.isString()) return v.asString();
    }
    if (reportedKeys().insert(key).second)
        Console::warn(path_ + ": the setting \"" + key + "\" is missing or not a string");
    return {};
}

std::string Settings::socialAppId() { return string("SocialAppID"); }
std::string Settings::socialWebHost() { return string("SocialWebHost"); }
std::string Settings::reachabilityHost() { return string("ReachabilityHost"); }
std::string Settings::shareLink() { return string("ShareLink"); }
std::string Settings::sharePicture() { return string("SharePicture"); }
std::string Settings::storeId() { return string("StoreID"); }

std::string Settings::storeReviewURL() {
    const std::string prefix = string("StoreReviewURLPrefix");
    const std::string id = storeId();
    if (prefix.empty() || id.empty()) return {};
    // The id is data, not part of the address's structure.
    return prefix + SocialClient::percentEncode(id) + string("StoreReviewURLSuffix");
}

} // namespace platform
