// The social-network client: made with the game's application id, it opens the network's web
// dialogs ("feed") in the player's browser through Application::openURL. The address is
// https://<social web host>/dialog/<name>?<parameters>, every key and value percent-encoded
// (only RFC 3986 unreserved characters kept), known keys first in a fixed order, then the others
// in key order, so the same share always builds the same address.
#pragma once

#include "platform/SocialDialogDelegate.h"

#include <map>
#include <string>
#include <string_view>

namespace platform {

class SocialClient {
public:
    using Params = std::map<std::string, std::string>;

    explicit SocialClient(std::string appId);
    const std::string& appId() const { return appId_; }

    // Opens the dialog `name` with `params`; "app_id" is added from the client when missing.
    // The delegate is not called by the web dialog on a desktop. Answers whether it opened.
    bool dialog(const std::string& name, const Params& params, SocialDialogDelegate* delegate);
    // The address dialog() opens.
    std::string dialogURL(const std::string& name, const Params& params) const;

    static std::string percentEncode(std::string_view text);

private:
    std::string appId_;
};

} // namespace platform
