// What a social-network dialog may tell the object that opened it. The game relies on none of
// it, so every answer has an empty default.
#pragma once

namespace platform {

class SocialDialogDelegate {
public:
    virtual ~SocialDialogDelegate() = default;
    virtual void dialogDidComplete() {}
    virtual void dialogDidNotComplete() {}
};

} // namespace platform
