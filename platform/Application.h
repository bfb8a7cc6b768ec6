// The one application object: holds the delegate and the host, routes input (alerts first, then
// the engine), delivers lifecycle events, and runs one frame. The game and the headless runner
// drive the same calls, so a scripted frame is a player's frame.
//
// One frame: handleTouches / handleAcceleration / handleLifecycle as events arrive, then frame(dt):
// the director's mainLoop (scheduler, scenes, drawing) with the alerts drawn above the scene.
// While an alert is shown the game receives no touches; showing one cancels the fingers that are
// down. Opened addresses and vibrations are recorded for tests and tools.
#pragma once

#include "platform/ApplicationDelegate.h"
#include "platform/Host.h"

#include "engine/Acceleration.h"
#include "engine/TouchDispatcher.h"

#include <string>
#include <vector>

namespace platform {

class AlertCenter;

class Application {
public:
    static Application& get();

    void setHost(Host* host) { host_ = host; }
    Host* host() const { return host_; }
    void setDelegate(ApplicationDelegate* delegate) { delegate_ = delegate; }
    ApplicationDelegate* delegate() const { return delegate_; }

    // Calls the delegate's applicationDidFinishLaunching.
    void launch();
    void handleLifecycle(LifecycleEvent event);
    void handleTouches(const std::vector<engine::TouchDispatcher::Change>& changes);
    void handleAcceleration(const engine::Acceleration& reading);
    void frame(float dt);
    bool isTerminated() const { return terminated_; }

    AlertCenter& alerts();

    bool openURL(const std::string& url);
    const std::vector<std::string>& openedURLs() const { return openedURLs_; }
    void vibrate();
    int vibrationCount() const { return vibrations_; }

    // Back to a new application (tests).
    void reset();

private:
    Host* host_ = nullptr;
    ApplicationDelegate* delegate_ = nullptr;
    bool terminated_ = false;
    std::vector<std::string> openedURLs_;
    int vibrations_ = 0;
};

} // namespace platform
