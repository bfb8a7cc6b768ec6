// The connection check and the share's dialog. Nothing the dialog reports changes the game, and
// each share is independent: nothing about earlier shares is remembered.
#include "CheckFBConnection.h"

#include "Data.h"
#include "WholeNumber.h"

#include "platform/AlertView.h"
#include "platform/Console.h"
#include "platform/Settings.h"

using platform::Console;
using platform::NetworkMonitor;
using platform::NetworkStatus;

CheckFBConnection::CheckFBConnection() {
    Console::log("init CheckFBConnection");
    internetReachable_ = NetworkMonitor::reachabilityForInternetConnection();
    internetReachable_->startNotifier();
    // The host name is taken from the settings once, here; a later change to that setting does not
    // reach this object.
    hostReachable_ = NetworkMonitor::reachabilityWithHostName(platform::Settings::get().reachabilityHost());
    hostReachable_->startNotifier();
}

bool CheckFBConnection::isFaceBookConnected() const {
    // The status is read once, so the line written to the console and the answer agree even if the
    // connection changes meanwhile. Cellular and Wi-Fi count alike.
    switch (hostReachable_->currentReachabilityStatus()) {
    case NetworkStatus::ReachableViaWWAN: Console::log("reachable via wwan"); return true;
    case NetworkStatus::ReachableViaWiFi: Console::log("reachable via wifi"); return true;
    case NetworkStatus::NotReachable: Console::log("not reachable"); return false;
    }
    // A status the monitor does not know: no share, and nothing to say about it.
    return false;
}

platform::SocialClient::Params CheckFBConnection::feedParameters(float iq) {
    platform::Settings& settings = platform::Settings::get();
    // Rounded once and used in both texts, so the title and the message show the same number: an
    // IQ of 104.6 gives "My IQ is 105." and "My IQ is 105 based on...".
    const std::string whole = WholeNumber::rounded(static_cast<double>(iq));
    return {
        {"app_id", settings.socialAppId()},
        {"link", settings.shareLink()},
        {"picture", settings.sharePicture()},
        {"name", "My IQ is " + whole + "."},
        {"caption", "Based on Wobblecork 2."},
        {"description", "Curious on what's your IQ level? Click icon for this awesome iPhone/iPod IQ Game!"},
        {"message", "My IQ is " + whole + " based on Wobblecork 2. Can anyone beat my IQ score? Anyone??"},
    };
}

// One call uses one of the two delegates: the dialog's when the host is reachable, the alert's
// when it is not.
void CheckFBConnection::showFaceBookDialog(platform::SocialClient& facebook,
                                           platform::SocialDialogDelegate* dialogDelegate,
                                           platform::AlertViewDelegate* alertDelegate) const {
    if (isFaceBookConnected()) {
        // The IQ comes from the shared record at the moment of the share, so the record must have
        // been loaded by then.
        facebook.dialog("feed", feedParameters(Data::get().iq()), dialogDelegate);
        return;
    }
    platform::AlertView alert("Fail to connect to Facebook!",
                              "Connection failed. Please check your internet connection before trying again.",
                              alertDelegate, {"OK"});
    // Set before the alert is shown, so that a delegate answering several alerts can tell them
    // apart; the main menu's rating prompt carries 1.
    alert.setTag(kFailAlertTag);
    alert.show();
}
