// The main menu's layout, its buttons in the order they are tested, and the rating prompt.
// Every change of screen goes through the application delegate, which plays the click; the menu
// plays no sound of its own. The rating counters change in memory only and reach the store with
// the next save of Data.
#include "Scenes/MainMenu.h"

#include "Data.h"
#include "NodeBuilders.h"
#include "Util.h"
#include "WholeNumber.h"
#include "ZuboAppDelegate.h"

#include "engine/Director.h"
#include "platform/AlertView.h"
#include "platform/Application.h"
#include "platform/Settings.h"

#include <cstdio>

using namespace engine;

namespace {

// A finished game is the 80th stage number itself, not the stored stage count.
constexpr int kLastStageNum = 80;
constexpr int kCheckpoints = 12;

} // namespace

Ptr<Scene> MainMenu::scene() {
    Ptr<Scene> s = Scene::create();
    s->addChild(engine::create<MainMenu>());
    return s;
}

std::string MainMenu::iqText(int checkptNum, float iq) {
    return checkptNum == -1 ? "???" : WholeNumber::rounded(static_cast<double>(iq));
}

bool MainMenu::init() {
    if (!Layer::init()) return false;
    Data& data = Data::get();

    builders::addPicture(this, "main-bg.jpg", 240, 160);
    postFB_ = builders::addPicture(this, "main-facebook-btn.png", 390, 170);
    play_ = builders::addPicture(this, "main-play-btn.png", 350, 110);
    credit_ = builders::addPicture(this, "main-credits-btn.png", 200, 70);
    options_ = builders::addPicture(this, "main-options-btn.png", 220, 30);
    iq_ = builders::addLabel(this, iqText(data.checkptNum(), data.iq()), 64, 370, 210, colors::white);

    setTouchEnabled(true);
    promptForRating();
    return true;
}

void MainMenu::registerWithTouchDispatcher() { addTargetedDelegate(0, true); }

void MainMenu::contiueToStageScene() {
    if (ZuboAppDelegate* app = ZuboAppDelegate::get()) app->gotoStageScene();
}

bool MainMenu::touchBegan(Touch* touch, const TouchEvent&) {
    ZuboAppDelegate* app = ZuboAppDelegate::get();
    if (!app) return false;
    Data& data = Data::get();
    if (Util::isSpriteTouchedWithTouch(touch, play_)) {
        Data::startRun();
        if (data.stageNum() >= kLastStageNum && data.checkptNum() == kCheckpoints)
            app->resetAlert();
        else
            contiueToStageScene();
    } else if (Util::isSpriteTouchedWithTouch(touch, credit_)) {
        app->gotoCreditScene();
    } else if (Util::isSpriteTouchedWithTouch(touch, options_)) {
        app->gotoSettingsScene();
    } else if (Util::isSpriteTouchedWithTouch(touch, postFB_, 30)) {
        app->showFaceBookDialog();
    }
    // Never claimed: the menu acts on the touch's beginning only.
    return false;
}

void MainMenu::promptForRating() {
    if (!Data::toPromptForRating()) return;
    Data& data = Data::get();
    char message[256];
    std::snprintf(
        message, sizeof message,
        "Great! You have cleared %d stages.You seems to like this app.\nWould you like to rate 5* for us?",
        static_cast<int>(data.furthestStageCleared()));
    data.setNumOfRatingPrompted(data.numOfRatingPrompted() + 1);
    platform::AlertView alert("Rate 5* for us?", message, this, {"Later", "Sure!!!"});
    alert.setTag(kRatingAlertTag);
    alert.show();
}

void MainMenu::alertView(platform::AlertView& alert, int buttonIndex) {
    if (alert.tag() != kRatingAlertTag || buttonIndex != 1) return;
    Data& data = Data::get();
    data.setNumOfRatingAccepted(data.numOfRatingAccepted() + 1);
    platform::Application::get().openURL(platform::Settings::get().storeReviewURL());
}
