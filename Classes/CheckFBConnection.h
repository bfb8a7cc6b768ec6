// The share of the player's IQ on the social network, and whether the network can be reached.
// Made once at start-up and kept by the application delegate ("con") for the life of the process;
// it owns two monitors: the general internet connection (started, never asked) and the network's
// web host, whose cached status alone answers isFaceBookConnected without blocking the frame.
// showFaceBookDialog builds the feed's seven parameters anew for every share.
#pragma once

#include "platform/NetworkMonitor.h"
#include "platform/SocialClient.h"

#include <memory>

namespace platform {
class AlertViewDelegate;
}

class CheckFBConnection {
public:
    static constexpr int kFailAlertTag = 113;

    CheckFBConnection();

    // Whether the network's web host can be reached now; writes which way, or "not reachable".
    bool isFaceBookConnected() const;

    // The feed dialog's parameters for an IQ: app_id, link, picture (settings), name, caption,
    // description and message (the IQ written "%.f").
    static platform::SocialClient::Params feedParameters(float iq);

    // The whole share: the feed dialog through `facebook` when the host is reachable, otherwise
    // the "Fail to connect to Facebook!" alert (tag 113) with `alertDelegate`.
    void showFaceBookDialog(platform::SocialClient& facebook, platform::SocialDialogDelegate* dialogDelegate,
                            platform::AlertViewDelegate* alertDelegate) const;

    platform::NetworkMonitor* internetReachable() const { return internetReachable_.get(); }
    platform::NetworkMonitor* hostReachable() const { return hostReachable_.get(); }

private:
    std::unique_ptr<platform::NetworkMonitor> internetReachable_;
    std::unique_ptr<platform::NetworkMonitor> hostReachable_;
};
