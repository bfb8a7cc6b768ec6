// What the platform layer needs of the machine it runs on. The SDL backend implements it for
// the desktop; tests use a fake. Nothing here may block the frame loop.
#pragma once

#include <string>

namespace platform {

class Host {
public:
    virtual ~Host() = default;
    // Opens an address in the user's browser (never through a shell). Answers whether it could.
    virtual bool openURL(const std::string& url) = 0;
    // One vibration: controller rumble where a controller is connected, otherwise nothing.
    virtual void vibrate() = 0;
    // The per-user folder that holds the store ("defaults.plist").
    virtual std::string dataDirectory() = 0;
    // Why dataDirectory() is not a per-user folder (there is none, so the current folder stands
    // in), or "" when it is one.
    virtual std::string dataDirectoryProblem() { return {}; }
    // The folder of the game's resources ("Stages.plist", images, sounds).
    virtual std::string resourceDirectory() = 0;
};

} // namespace platform
