// The application's delegate: the start-up, the lifecycle events and every change of screen. It is
// the one object all screens reach (ZuboAppDelegate::get(), through the application object) to
// move to another screen, to ask for the reset alert and to share the IQ. It owns the view
// controller, the social-network client and the connection checker from launch to termination.
// A new delegate may be made and launched again in the same process (tests boot the game often);
// the window and the drawing surface belong to the backend on a desktop.
#pragma once

#include "CheckFBConnection.h"
#include "RootViewController.h"

#include "platform/AlertViewDelegate.h"
#include "platform/ApplicationDelegate.h"
#include "platform/SocialClient.h"
#include "platform/SocialDialogDelegate.h"

#include <memory>

class ZuboAppDelegate : public platform::ApplicationDelegate,
                        public platform::AlertViewDelegate,
                        public platform::SocialDialogDelegate {
public:
    static constexpr int kResetAlertTag = 872;
    // The store's notices: progress cannot be saved, or is saved in the current folder.
    static constexpr int kStoreAlertTag = 873;
    static constexpr float kSlideDuration = 0.4f;
    static constexpr float kFailDuration = 0.5f;

    ZuboAppDelegate();
    ~ZuboAppDelegate() override;

    // The application's delegate, or nullptr when the application runs another one (or none).
    static ZuboAppDelegate* get();

    // --- lifecycle -------------------------------------------------------------------------------
    void applicationDidFinishLaunching() override;
    void applicationWillResignActive() override;
    void applicationDidBecomeActive() override;
    void applicationDidReceiveMemoryWarning() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationWillTerminate() override;
    void applicationSignificantTimeChange() override;

    // --- navigation: a click, the new screen built at once, then its transition ---------------------
    void gotoStageScene();
    void gotoSettingsScene();
    void gotoCreditScene();
    void gotoMainMenu();
    void gotoFailScreen();

    void resetAlert();
    void resetData();
    void showFaceBookDialog();

    // The reset alert's "Yes" (tag 872, button 1) resets and plays from stage 1; nothing else acts.
    void alertView(platform::AlertView& alert, int buttonIndex) override;

    // --- properties ------------------------------------------------------------------------------
    RootViewController* viewController() const { return viewController_.get(); }
    platform::SocialClient* facebook() const { return facebook_.get(); }
    void setFacebook(std::unique_ptr<platform::SocialClient> v) { facebook_ = std::move(v); }
    CheckFBConnection* con() const { return con_.get(); }
    void setCon(std::unique_ptr<CheckFBConnection> v) { con_ = std::move(v); }

private:
    std::unique_ptr<RootViewController> viewController_;
    std::unique_ptr<platform::SocialClient> facebook_;
    std::unique_ptr<CheckFBConnection> con_;
};
