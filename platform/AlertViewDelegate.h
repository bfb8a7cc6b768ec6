// The side of an alert that is told which button was pressed. An alert holds its delegate
// weakly through lifetime(): once the delegate is destroyed the alert calls nobody, so an alert
// may safely outlive the layer that asked for it. Copies of a delegate get their own lifetime.
#pragma once

#include <memory>

namespace platform {

class AlertView;

class AlertViewDelegate {
public:
    AlertViewDelegate() = default;
    AlertViewDelegate(const AlertViewDelegate&) {}
    AlertViewDelegate& operator=(const AlertViewDelegate&) { return *this; }
    virtual ~AlertViewDelegate() = default;

    // Called after the alert has closed; index 0 is the first button. Another alert may be
    // shown from here; it queues behind any alert still waiting.
    virtual void alertView(AlertView& alertView, int buttonIndex) = 0;

    std::weak_ptr<void> lifetime() const { return token_; }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

} // namespace platform
