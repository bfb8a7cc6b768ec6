// Where translated desktop input goes. The runtime forwards it to the application object; tests
// record it. Touch changes are in view points of the 480 by 320 screen (origin top left).
#pragma once

#include "engine/TouchDispatcher.h"
#include "platform/ApplicationDelegate.h"

#include <vector>

namespace backend {

class InputSink {
public:
    virtual ~InputSink() = default;
    // One touch event; never empty.
    virtual void touches(const std::vector<engine::TouchDispatcher::Change>& changes) = 0;
    virtual void lifecycle(platform::LifecycleEvent event) = 0;
    // Enter (true) or Escape (false), for the alert on top, if any.
    virtual void alertKey(bool enter) = 0;
    virtual void toggleHelp() = 0;
    virtual void toggleFullscreen() = 0;
    virtual void windowResized() = 0;
};

} // namespace backend
