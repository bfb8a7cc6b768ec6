// Shows alerts modally, one at a time, in the order they were asked, drawn with engine nodes
// above every scene: a dimmed screen, a light rounded-looking panel, the title and message in
// "Arial", and the buttons side by side (stacked when there are more than two).
// Pressing a button (a click or tap on it, Enter for the last, Escape for the first, or press()
// from the runner) closes the alert, shows the next one and only then tells the delegate.
// A press made while a delegate runs waits for nothing: the delegate may show or press alerts.
#pragma once

#include "platform/AlertView.h"

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/TouchDispatcher.h"

#include <deque>
#include <vector>

namespace platform {

class AlertCenter {
public:
    AlertCenter();
    ~AlertCenter();

    // Queues an alert; it shows at once when none is shown.
    void show(const AlertView& alert);
    bool isShowing() const { return !queue_.empty(); }
    // Shown first, then the waiting ones in order.
    const std::deque<AlertView>& openAlerts() const { return queue_; }
    const AlertView* top() const { return queue_.empty() ? nullptr : &queue_.front(); }

    // Presses a button of the shown alert; false when none is shown or the index is out of range.
    bool press(int buttonIndex);
    bool pressLast();
    bool pressFirst();

    // Touches while an alert is shown: a button is pressed when a finger that went down on it
    // is lifted on it.
    void handleTouches(const std::vector<engine::TouchDispatcher::Change>& changes);

    // The node drawn above the scene; empty while no alert is shown.
    engine::Node* node() const { return root_.get(); }
    // Builds the nodes of the shown alert if they are out of date (before drawing, hit tests).
    void layout();
    // The shown alert's button rectangles in scene points (tools, tests).
    const std::vector<engine::Rect>& buttonRects() const { return buttonRects_; }

    // Drops every alert without telling anyone (Application::reset).
    void clear();

private:
    void rebuild();
    int buttonAt(engine::Point scenePoint) const;

    std::deque<AlertView> queue_;
    engine::Ptr<engine::Node> root_;
    std::vector<engine::Rect> buttonRects_;
    // finger -> button it went down on (-1: none)
    std::vector<std::pair<int, int>> fingers_;
    // Rebuilt lazily: labels need the backend's font metrics, which may be set after show().
    bool stale_ = false;
};

} // namespace platform
