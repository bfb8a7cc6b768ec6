// The application object. Input order within a frame: lifecycle events and touches as they come,
// then frame(). The alert overlay is kept in step with the alert queue at three fixed points
// (after touches, before and after the director's frame), never inside an engine delivery, so
// cancelling the game's fingers for a new alert never re-enters the touch dispatcher.
#include "platform/Application.h"

#include "platform/AlertCenter.h"
#include "platform/Console.h"
#include "platform/NetworkMonitor.h"
#include "platform/Settings.h"
#include "platform/UserDefaults.h"

#include "engine/Director.h"

#include <filesystem>

namespace platform {

namespace {
// Above anything the backend is likely to add below the alerts.
constexpr int kAlertZ = 100;
} // namespace

Application& Application::get() {
    static Application app;
    return app;
}

// The director is made first so that it is destroyed last: the alert nodes this object holds may
// still reach it while they are freed at exit.
Application::Application() : alerts_((engine::Director::get(), std::make_unique<AlertCenter>())) {}

Application::~Application() = default;

AlertCenter& Application::alerts() { return *alerts_; }

engine::Node* Application::overlay() {
    if (!overlay_) overlay_ = engine::Node::create();
    return overlay_.get();
}

void Application::launch() {
    if (delegate_) delegate_->applicationDidFinishLaunching();
    syncOverlay();
}

void Application::handleLifecycle(LifecycleEvent event) {
    if (event == LifecycleEvent::Terminate) terminated_ = true;
    if (!delegate_) return;
    switch (event) {
    case LifecycleEvent::ResignActive: delegate_->applicationWillResignActive(); break;
    case LifecycleEvent::BecomeActive: delegate_->applicationDidBecomeActive(); break;
    case LifecycleEvent::EnterBackground: delegate_->applicationDidEnterBackground(); break;
    case LifecycleEvent::EnterForeground: delegate_->applicationWillEnterForeground(); break;
    case LifecycleEvent::MemoryWarning: delegate_->applicationDidReceiveMemoryWarning(); break;
    case LifecycleEvent::Terminate:
        delegate_->applicationWillTerminate();
        // The process may end right after: the termination save is on disk first.
        UserDefaults::standard().flush();
        break;
    case LifecycleEvent::SignificantTimeChange: delegate_->applicationSignificantTimeChange(); break;
    }
    syncOverlay();
}

void Application::handleTouches(const std::vector<engine::TouchDispatcher::Change>& changes) {
    syncOverlay();
    std::vector<engine::TouchDispatcher::Change> forGame;
    std::vector<engine::TouchDispatcher::Change> forAlert;
    for (const engine::TouchDispatcher::Change& change : changes) {
        const bool lifts =
            change.phase == engine::TouchPhase::Ended || change.phase == engine::TouchPhase::Cancelled;
        if (change.phase == engine::TouchPhase::Began) {
            downFingers_.insert(change.finger);
            // A finger that starts on an alert belongs to it for its whole life.
            if (alerts_->isShowing()) ignoredFingers_.insert(change.finger);
        }
        if (alerts_->isShowing()) {
            forAlert.push_back(change);
        } else if (!ignoredFingers_.count(change.finger)) {
            forGame.push_back(change);
        }
        if (lifts) {
            downFingers_.erase(change.finger);
            ignoredFingers_.erase(change.finger);
        }
    }
    if (!forAlert.empty()) alerts_->handleTouches(forAlert);
    if (!forGame.empty()) engine::Director::get().touchDispatcher().handle(forGame);
    syncOverlay();
}

void Application::handleAcceleration(const engine::Acceleration& reading) {
    engine::Director::get().accelerometer().deliver(reading);
}

bool Application::handleReturnKey() {
    const bool taken = alerts_->pressLast();
    syncOverlay();
    return taken;
}

bool Application::handleEscapeKey() {
    const bool taken = alerts_->pressFirst();
    syncOverlay();
    return taken;
}

void Application::frame(float dt) {
    // A save that failed since the last frame is told now, not at the next save.
    UserDefaults::standard().poll();
    syncOverlay();
    engine::Director::get().mainLoop(dt);
    // An alert asked for during this frame's timers shows (and cancels fingers) before the next
    // touch event, though its nodes are first drawn in the next frame.
    syncOverlay();
}

void Application::syncOverlay() {
    engine::Node* root = overlay();
    alerts_->layout();
    engine::Node* alertNode = alerts_->node();
    if (alertNode && alertNode->parent() != root) root->addChild(alertNode, kAlertZ);
    engine::Director::get().setOverlay(root);

    const bool showing = alerts_->isShowing();
    if (showing && !alertWasShowing_) {
        // The game must not see the rest of a gesture that an alert interrupted.
        ignoredFingers_.insert(downFingers_.begin(), downFingers_.end());
        engine::Director::get().touchDispatcher().cancelAll();
    }
    alertWasShowing_ = showing;
}

bool Application::openURL(const std::string& url) {
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web) {
        Console::warn("refused to open \"" + url + "\": only web addresses are opened");
        return false;
    }
    openedURLs_.push_back(url);
    if (!host_) return true;
    return host_->openURL(url);
}

bool Application::openStoreReviewPage() {
    const std::string url = Settings::get().storeReviewURL();
    if (url.empty()) {
        Console::warn("the store review page is not set (StoreReviewURLPrefix, StoreID)");
        return false;
    }
    return openURL(url);
}

void Application::vibrate() {
    ++vibrations_;
    if (host_) host_->vibrate();
}

std::string Application::resourcePath(const std::string& name) const {
    const std::string folder = host_ ? host_->resourceDirectory() : std::string();
    if (folder.empty()) return name;
    return (std::filesystem::path(folder) / name).string();
}

std::string Application::dataDirectory() const { return host_ ? host_->dataDirectory() : std::string(); }

std::string Application::dataDirectoryProblem() const {
    return host_ ? host_->dataDirectoryProblem() : std::string();
}

void Application::reset() {
    alerts_->clear();
    if (overlay_) overlay_->removeAllChildren();
    delegate_ = nullptr;
    terminated_ = false;
    openedURLs_.clear();
    vibrations_ = 0;
    alertWasShowing_ = false;
    downFingers_.clear();
    ignoredFingers_.clear();
    Console::clear();
    NetworkMonitor::setInjectedStatus(std::nullopt);
    UserDefaults::standard().reset();
    Settings::get().reset();
}

} // namespace platform
