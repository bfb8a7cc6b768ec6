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

namespace {
// SDL's per-user folder without its trailing slash, or the current folder when there is none
// (`problem` then says why).
// NOTE: built as a fresh string and moved in; assigning a literal to the member made GCC 12's
// -Wrestrict see an overlapping copy in a release build (a false alarm, but warnings are errors).
std::string preferenceFolder(std::string& problem) {
    char* pref = SDL_GetPrefPath("Wobblecork", "Wobblecork2");
    if (!pref) {
        problem = SDL_GetError();
        if (problem.empty()) problem = "the system names none";
        std::cerr << "wobblecork: no per-user data folder (" << problem
                  << "); saving in the current folder\n";
        return std::string(1, '.');
    }
    std::string folder(pref);
    SDL_free(pref);
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}
} // namespace

std::string SdlHost::dataDirectory() {
    // Asked once: SDL creates the folder on the first call.
    if (dataDir_.empty()) dataDir_ = preferenceFolder(dataDirProblem_);
    return dataDir_;
}

std::string SdlHost::dataDirectoryProblem() {
    dataDirectory();
    return dataDirProblem_;
}

} // namespace backend
