// The one application object: holds the delegate and the host, routes input (alerts first, then
// the engine), delivers lifecycle events, and runs one frame. The game and the headless runner
// drive the same calls, so a scripted frame is a player's frame.
//
// One frame: handleTouches / handleAcceleration / handleLifecycle / handleReturnKey as events
// arrive, then frame(dt): the director's mainLoop (scheduler, scenes, drawing) with overlay()
// (the alerts, then whatever the backend adds) drawn above the scene.
// While an alert is shown the game receives no touches; showing one cancels the fingers that are
// down, and a finger that was down then is ignored until it lifts. Opened addresses and
// vibrations are recorded for tests and tools.
#pragma once

#include "platform/ApplicationDelegate.h"
#include "platform/Host.h"

#include "engine/Acceleration.h"
#include "engine/Node.h"
#include "engine/TouchDispatcher.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {

class AlertCenter;

class Application {
public:
    static Application& get();
    ~Application();

    void setHost(Host* host) { host_ = host; }
    Host* host() const { return host_; }
    void setDelegate(ApplicationDelegate* delegate) { delegate_ = delegate; }
    ApplicationDelegate* delegate() const { return delegate_; }

    // Calls the delegate's applicationDidFinishLaunching.
    void launch();
    void handleLifecycle(LifecycleEvent event);
    void handleTouches(const std::vector<engine::TouchDispatcher::Change>& changes);
    void handleAcceleration(const engine::Acceleration& reading);
    // Keyboard: Enter presses the shown alert's last button, Escape its first. Answer whether an
    // alert took the key (otherwise the backend may use it).
    bool handleReturnKey();
    bool handleEscapeKey();
    void frame(float dt);
    bool isTerminated() const { return terminated_; }

    // The game tells that it went on to another place of its own (another entry of its stage
    // order); with the director's scene changes, that is where a desktop lifts the fingers it
    // holds down for the player.
    void enterNewPlace() { ++placesEntered_; }
    unsigned placesEntered() const { return placesEntered_; }

    AlertCenter& alerts();
    // Drawn above every scene: the alerts first; the backend may add its own children (pinned
    // fingers, help) at z above 100 so they draw over the alerts.
    engine::Node* overlay();

    // Opens a web address (http or https only; anything else is refused with a message).
    bool openURL(const std::string& url);
    const std::vector<std::string>& openedURLs() const { return openedURLs_; }
    // The store's review page for the game (the store id is a setting).
    bool openStoreReviewPage();
    void vibrate();
    int vibrationCount() const { return vibrations_; }

    // A file in the game's resources, and the data folder ("" without a host).
    std::string resourcePath(const std::string& name) const;
    std::string dataDirectory() const;
    // Why the data folder is not a per-user one, or "" (Host::dataDirectoryProblem).
    std::string dataDirectoryProblem() const;

    // Back to a new application (tests): no alerts, records, console lines, delegate, injected
    // network status; the store and the settings are closed and reopen on next use.
    void reset();

private:
    Application();
    void syncOverlay();

    Host* host_ = nullptr;
    ApplicationDelegate* delegate_ = nullptr;
    bool terminated_ = false;
    std::vector<std::string> openedURLs_;
    int vibrations_ = 0;
    std::unique_ptr<AlertCenter> alerts_;
    engine::Ptr<engine::Node> overlay_;
    bool alertWasShowing_ = false;
    unsigned placesEntered_ = 0;
    // Platform finger ids now down, and those the game must not see again until they lift.
    std::set<int> downFingers_;
    std::set<int> ignoredFingers_;
};

} // namespace platform
