// Start-up in its fixed order, the lifecycle events and the five navigation operations.
// The drawing surface, frame loop, orientation and texture format are the backend's and the
// director's fixed choices on a desktop (a 480 by 320 landscape view at 60 frames a second), so
// the steps that set them on a phone have nothing to do here.
#include "ZuboAppDelegate.h"

#include "Data.h"
#include "PicturePrefetch.h"
#include "Scenes/Credit.h"
#include "Scenes/FailScene.h"
#include "Scenes/MainMenu.h"
#include "Scenes/Settings.h"
#include "StageScene.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "platform/AlertView.h"
#include "platform/Application.h"
#include "platform/Settings.h"
#include "platform/UserDefaults.h"

using engine::Director;
using engine::Transition;

ZuboAppDelegate::ZuboAppDelegate() = default;
ZuboAppDelegate::~ZuboAppDelegate() = default;

ZuboAppDelegate* ZuboAppDelegate::get() {
    return dynamic_cast<ZuboAppDelegate*>(platform::Application::get().delegate());
}

// --- lifecycle -----------------------------------------------------------------------------------

void ZuboAppDelegate::applicationDidFinishLaunching() {
    viewController_ = std::make_unique<RootViewController>();
    viewController_->setWantsFullScreenLayout(true);

    engine::AudioEngine& audio = engine::AudioEngine::get();
    audio.preloadEffect("click.caf");
    audio.preloadEffect("buzz-short.caf");

    // A player never sees the error output: what the store must say about saving is an alert.
    platform::UserDefaults::standard().setNoticeListener(
        [](const std::string& title, const std::string& message) {
            platform::AlertView alert(title, message, nullptr, {"OK"});
            alert.setTag(kStoreAlertTag);
            alert.show();
        });
    Data::initData();
    // A damaged stage table is named now, not first when its entry comes up.
    StageScene::checkStageTable();
    StageScene::setMusic("background-music.mp3");
    Director::get().runWithScene(MainMenu::scene());
    StageScene::turnMusic();
    // Every screen the menu leads to, decoded while the player looks at the menu.
    PicturePrefetch::stageScene();
    PicturePrefetch::classes({"Settings", "Credit"});

    facebook_ = std::make_unique<platform::SocialClient>(platform::Settings::get().socialAppId());
    con_ = std::make_unique<CheckFBConnection>();
}

void ZuboAppDelegate::applicationWillResignActive() { Director::get().pause(); }

// Also while the player has paused the game: the overlay stays up and the bar's tick stays stopped,
// but the stage's own timers and actions run again.
void ZuboAppDelegate::applicationDidBecomeActive() { Director::get().resume(); }

void ZuboAppDelegate::applicationDidReceiveMemoryWarning() { Director::get().purgeCachedData(); }

void ZuboAppDelegate::applicationDidEnterBackground() {
    platform::UserDefaults::standard().synchronize();
    Data::saveToDisk();
    Director::get().stopAnimation();
}

void ZuboAppDelegate::applicationWillEnterForeground() {
    Data::saveToDisk();
    Director::get().startAnimation();
}

void ZuboAppDelegate::applicationWillTerminate() {
    Data::saveToDisk();
    viewController_.reset();
    Director::get().end();
}

void ZuboAppDelegate::applicationSignificantTimeChange() { Director::get().setNextDeltaTimeZero(true); }

// --- navigation ----------------------------------------------------------------------------------

void ZuboAppDelegate::gotoStageScene() {
    StageScene::playSoundEffect("click.caf");
    Director::get().replaceScene(StageScene::scene(), Transition::SlideInRight, kSlideDuration);
}

void ZuboAppDelegate::gotoMainMenu() {
    Director& director = Director::get();
    if (director.isPaused()) director.resume();
    StageScene::playSoundEffect("click.caf");
    director.replaceScene(MainMenu::scene(), Transition::SlideInLeft, kSlideDuration);
    PicturePrefetch::stageScene();
    PicturePrefetch::classes({"Settings", "Credit"});
}

void ZuboAppDelegate::gotoSettingsScene() {
    StageScene::playSoundEffect("click.caf");
    Director::get().replaceScene(Settings::scene(), Transition::SlideInRight, kSlideDuration);
    PicturePrefetch::classes({"MainMenu"});
}

void ZuboAppDelegate::gotoCreditScene() {
    StageScene::playSoundEffect("click.caf");
    Director::get().replaceScene(Credit::scene(), Transition::SlideInRight, kSlideDuration);
    PicturePrefetch::classes({"MainMenu"});
}

void ZuboAppDelegate::gotoFailScreen() {
    StageScene::playSoundEffect("click.caf");
    // The fail screen copies the restart point as it is built, before the transition begins.
    Director::get().replaceScene(FailScene::scene(), Transition::RotoZoom, kFailDuration);
    // The fail screen leads back to the restart point.
    PicturePrefetch::stageScene();
}

// --- alerts and the share ------------------------------------------------------------------------

void ZuboAppDelegate::resetAlert() {
    platform::AlertView alert("Reset Score", "Your game score will be reset.\nAre you sure?", this,
                              {"No", "Yes"});
    alert.setTag(kResetAlertTag);
    alert.show();
    // Yes plays the first stage at once: its pictures are decoded while the player reads.
    PicturePrefetch::classes({"StageScene", "StageHeader", "PauseLayer"});
    if (!StageScene::defaultStageOrders().empty())
        PicturePrefetch::forClass(StageScene::defaultStageOrders().front());
}

void ZuboAppDelegate::resetData() { Data::resetData(); }

void ZuboAppDelegate::alertView(platform::AlertView& alert, int buttonIndex) {
    if (alert.tag() != kResetAlertTag || buttonIndex != 1) return;
    resetData();
    // Play starts from here, not from the menu's Play: the run begins as that Play would begin it.
    Data::startRun();
    gotoStageScene();
}

void ZuboAppDelegate::showFaceBookDialog() {
    // The menu can be built before the checker exists (start-up runs it first); a share asked
    // for then does nothing.
    if (!con_ || !facebook_) return;
    con_->showFaceBookDialog(*facebook_, this, this);
}
