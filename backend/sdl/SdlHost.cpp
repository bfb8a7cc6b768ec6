// See SdlHost.h.
#include "backend/sdl/SdlHost.h"

#include <SDL.h>

#include <iostream>

namespace backend {

SdlHost::SdlHost(std::string resourceDir, std::string dataDir, std::function<void()> rumble)
    : resourceDir_(std::move(resourceDir)), dataDir_(std::move(dataDir)), rumble_(std::move(rumble)) {}

bool SdlHost::openURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    std::cerr << "wobblecork: cannot open " << url << ": " << SDL_GetError() << "\n";
    return false;
}

void SdlHost::vibrate() {
    if (rumble_) rumble_();
}

std::string SdlHost::dataDirectory() {
    if (!dataDir_.empty()) return dataDir_;
    // Asked once: SDL creates the folder on the first call.
    if (char* pref = SDL_GetPrefPath("Wobblecork", "Wobblecork2")) {
        dataDir_ = pref;
        SDL_free(pref);
        if (dataDir_.size() > 1 && dataDir_.back() == '/') dataDir_.pop_back();
    } else {
        std::cerr << "wobblecork: no per-user data folder (" << SDL_GetError()
                  << "); saving in the current folder\n";
        dataDir_ = ".";
    }
    return dataDir_;
}

} // namespace backend
