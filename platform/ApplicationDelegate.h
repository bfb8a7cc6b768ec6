// The application's lifecycle events, as the phone delivers them to its application delegate.
#pragma once

namespace platform {

class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;
    virtual void applicationDidFinishLaunching() = 0;
    virtual void applicationWillResignActive() {}
    virtual void applicationDidBecomeActive() {}
    virtual void applicationDidReceiveMemoryWarning() {}
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    virtual void applicationWillTerminate() {}
    virtual void applicationSignificantTimeChange() {}
};

enum class LifecycleEvent {
    ResignActive, // desktop: the window lost focus
    BecomeActive, // desktop: the window regained focus
    EnterBackground, // desktop: minimised
    EnterForeground, // desktop: restored
    MemoryWarning,
    Terminate, // desktop: the window was closed
    SignificantTimeChange,
};

} // namespace platform
