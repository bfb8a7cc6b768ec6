// The desktop machine for the platform layer: addresses open in the user's browser through
// SDL_OpenURL (never a shell), vibration is a rumble of the connected game controller (if any),
// the store lives in SDL's per-user preference folder unless a data folder was given.
#pragma once

#include "platform/Host.h"

#include <functional>
#include <string>

namespace backend {

class SdlHost : public platform::Host {
public:
    // An empty dataDir means SDL's preference folder; `rumble` is the vibration (may be empty).
    SdlHost(std::string resourceDir, std::string dataDir, std::function<void()> rumble = {});

    bool openURL(const std::string& url) override;
    void vibrate() override;
    std::string dataDirectory() override;
    std::string dataDirectoryProblem() override;
    std::string resourceDirectory() override { return resourceDir_; }

private:
    std::string resourceDir_;
    std::string dataDir_;
    std::string dataDirProblem_;
    std::function<void()> rumble_;
};

} // namespace backend
