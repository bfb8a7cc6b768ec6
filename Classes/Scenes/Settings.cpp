// The settings screen's layout and switches. Hit allowances are left and right / below and above.
// Sound clicks only once it is on (turning it off is silent); with sound off every switch is silent.
#include "Scenes/Settings.h"

#include "Data.h"
#include "NodeBuilders.h"
#include "StageScene.h"
#include "Util.h"
#include "ZuboAppDelegate.h"

#include "engine/Director.h"

using namespace engine;

namespace {

Label* addSwitch(Layer* layer, const std::string& text, Point at) {
    return builders::addLabel(layer, text, 32, at.x, at.y);
}

// Goes through playSoundEffect, which reads the sound setting at each call, so whether a click is
// heard depends on the setting at that moment.
void click() { StageScene::playSoundEffect("click.caf"); }

} // namespace

Ptr<Scene> Settings::scene() {
    Ptr<Scene> s = Scene::create();
    s->addChild(engine::create<Settings>());
    return s;
}

bool Settings::init() {
    // If the base layer fails, nothing is built and the node pointers stay null; touches are
    // enabled last, once every node that touchBegan tests exists.
    if (!Layer::init()) return false;
    const Size win = Director::get().winSize();
    const float W = win.width, H = win.height;
    Data& data = Data::get();

    addChild(Sprite::create("settings-bg.jpg"))->setPosition(0.5f * W, 0.5f * H);
    sound_ = addSwitch(this, data.settingSound() ? "Sound : ON" : "Sound : OFF", {0.71f * W, 0.775f * H});
    music_ = addSwitch(this, data.settingMusic() ? "Music : ON" : "Music : OFF", {0.71f * W, 0.58f * H});
    vibration_ = addSwitch(this, data.settingVibration() ? "Vibration : ON" : "Vibration : OFF",
                           {0.71f * W, 0.38f * H});
    reset_ = addSwitch(this, "Reset Score", {0.71f * W, 0.17f * H});
    menu_ = addChild(Sprite::create("settings-back-to-main-btn.png"));
    menu_->setPosition(0.15f * W, 0.13f * H);

    setTouchEnabled(true);
    return true;
}

void Settings::registerWithTouchDispatcher() { addTargetedDelegate(-1, true); }

// One chain of hit tests in which the first match wins, so a touch where two widened areas overlap
// works one control only.
bool Settings::touchBegan(Touch* touch, const TouchEvent&) {
    Data& data = Data::get();
    if (Util::isSpriteTouchedWithTouch(touch, sound_, 40, 10)) {
        if (data.settingSound()) {
            sound_->setString("Sound : OFF");
            data.setSettingSound(false);
        } else {
            sound_->setString("Sound : ON");
            // Set before the click: playSoundEffect would still find the sound off the other way
            // round and drop it.
            data.setSettingSound(true);
            click();
        }
    } else if (Util::isSpriteTouchedWithTouch(touch, music_, 40, 10)) {
        click();
        const bool on = !data.settingMusic();
        music_->setString(on ? "Music : ON" : "Music : OFF");
        data.setSettingMusic(on);
        // Must follow setSettingMusic, since turnMusic acts on the stored setting: on, it plays
        // the file last given to setMusic; off, it stops the music.
        StageScene::turnMusic();
    } else if (Util::isSpriteTouchedWithTouch(touch, vibration_, 10, 10)) {
        click();
        const bool on = !data.settingVibration();
        vibration_->setString(on ? "Vibration : ON" : "Vibration : OFF");
        // Nothing else needs telling, as playVibration looks the setting up each time it is
        // called.
        data.setSettingVibration(on);
    } else if (Util::isSpriteTouchedWithTouch(touch, menu_)) {
        // The navigation's own click is the only sound.
        if (ZuboAppDelegate* app = ZuboAppDelegate::get()) app->gotoMainMenu();
    } else if (Util::isSpriteTouchedWithTouch(touch, reset_, 40, 10)) {
        click();
        // The score is not touched here; the request is handed to the delegate, and without one
        // the click is all that happens.
        if (ZuboAppDelegate* app = ZuboAppDelegate::get()) app->resetAlert();
    }
    return true;
}
