// The game's settings from resources/Settings.plist: the social network's application id and web
// host, the host the connection check watches, the links a share points to, and the store id of
// the review page. Read once on first use; a missing file or key gives an empty value and one
// message naming it. Nothing here is built into the code.
#pragma once

#include "platform/PlistValue.h"

#include <string>

namespace platform {

class Settings {
public:
    static Settings& get();

    // Reads the settings from `path` (the default is Settings.plist in the resources).
    void load(const std::string& path);
    // Back to unread (tests).
    void reset();

    std::string socialAppId();
    // The host of the social network's web dialogs ("www.example.com", no scheme).
    std::string socialWebHost();
    // The host whose reachability decides whether a share can open.
    std::string reachabilityHost();
    std::string shareLink();
    std::string sharePicture();
    std::string storeId();
    // The store's review page for the game: the link prefix, the store id, the suffix.
    std::string storeReviewURL();

    // Any string setting by key; empty and one message when it is missing.
    std::string string(const std::string& key);

private:
    void ensureLoaded();

    bool loaded_ = false;
    std::string path_;
    PlistDict values_;
};

} // namespace platform
