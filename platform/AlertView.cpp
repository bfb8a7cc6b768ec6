// An alert is a value: the alert center keeps its own copy, so the object a caller built may go
// out of scope right after show().
#include "platform/AlertView.h"

#include "platform/AlertCenter.h"
#include "platform/Application.h"

namespace platform {

AlertView::AlertView(std::string title, std::string message, AlertViewDelegate* delegate,
                     std::vector<std::string> buttonTitles)
    : title_(std::move(title)), message_(std::move(message)), buttons_(std::move(buttonTitles)),
      delegate_(delegate), delegateLifetime_(delegate ? delegate->lifetime() : std::weak_ptr<void>()) {}

AlertViewDelegate* AlertView::delegate() const { return delegateLifetime_.expired() ? nullptr : delegate_; }

void AlertView::show() const { Application::get().alerts().show(*this); }

} // namespace platform
