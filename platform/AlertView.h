// A system alert: title, message (line breaks kept), buttons (index 0 first), tag and a weakly
// held delegate. show() hands it to the application's AlertCenter, which shows alerts modally in
// the order asked and tells the delegate the pressed button after the alert closes.
#pragma once

#include "platform/AlertViewDelegate.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class AlertView {
public:
    AlertView(std::string title, std::string message, AlertViewDelegate* delegate,
              std::vector<std::string> buttonTitles);

    const std::string& title() const { return title_; }
    const std::string& message() const { return message_; }
    const std::vector<std::string>& buttonTitles() const { return buttons_; }
    int numberOfButtons() const { return static_cast<int>(buttons_.size()); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // The delegate while it exists, else nullptr.
    AlertViewDelegate* delegate() const;
    // Queues this alert (a copy) on the application's alert center.
    void show() const;

private:
    std::string title_;
    std::string message_;
    std::vector<std::string> buttons_;
    int tag_ = 0;
    AlertViewDelegate* delegate_ = nullptr;
    std::weak_ptr<void> delegateLifetime_;
};

} // namespace platform
