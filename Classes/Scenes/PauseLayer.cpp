// The pause overlay's layout and its switches. The first hit decides; while the game is paused
// every touch is claimed, so nothing under the overlay is touched.
#include "Scenes/PauseLayer.h"

#include "Data.h"
#include "Scenes/StageHeader.h"
#include "StageScene.h"
#include "NodeBuilders.h"
#include "Util.h"
#include "ZuboAppDelegate.h"

#include "engine/Director.h"

using namespace engine;

namespace {

float frac(double f, float length) { return static_cast<float>(f * static_cast<double>(length)); }

Label* addSwitch(Node* parent, const std::string& text, Point at) {
    return builders::addLabel(parent, text, 32, at.x, at.y);
}

} // namespace

StageHeader* PauseLayer::bar() const { return dynamic_cast<StageHeader*>(parent()); }

bool PauseLayer::init() {
    if (!Layer::init()) return false;
    const Size win = Director::get().winSize();
    const Data& data = Data::get();

    Sprite* bg = addChild(Sprite::create("pause-bg.jpg"));
    bg->setPosition(frac(0.5, win.width), frac(0.5, win.height));
    sound_ = addSwitch(this, soundText(data.settingSound()), {frac(0.28, win.width), frac(0.51, win.height)});
    music_ = addSwitch(this, musicText(data.settingMusic()), {frac(0.28, win.width), frac(0.31, win.height)});
    vibration_ = addSwitch(this, vibrationText(data.settingVibration()),
                           {frac(0.28, win.width), frac(0.11, win.height)});
    menu_ = addChild(Sprite::create("pause-main-btn.png"));
    menu_->setPosition(frac(0.75, win.width), frac(0.19, win.height));
    resume_ = addChild(Sprite::create("pause-resume-btn.png"));
    resume_->setPosition(frac(0.75, win.width), frac(0.5, win.height));

    setTouchEnabled(true);
    return true;
}

void PauseLayer::registerWithTouchDispatcher() { addTargetedDelegate(-1, true); }

bool PauseLayer::touchBegan(Touch* touch, const TouchEvent&) {
    StageHeader* header = bar();
    // With the bar hidden (a checkpoint) the overlay cannot be seen, so it has no buttons either.
    if (!header || !header->isPausing() || !header->isVisible()) return false;
    Data& data = Data::get();

    if (Util::isSpriteTouchedWithTouch(touch, sound_, 40, 10)) {
        // Switching sound on clicks, so the player hears that it is on; switching off is silent.
        const bool on = !data.settingSound();
        sound_->setString(soundText(on));
        data.setSettingSound(on);
        if (on) StageScene::playSoundEffect("click.caf");
    } else if (Util::isSpriteTouchedWithTouch(touch, music_, 40, 10)) {
        StageScene::playSoundEffect("click.caf");
        const bool on = !data.settingMusic();
        music_->setString(musicText(on));
        data.setSettingMusic(on);
        StageScene::turnMusic();
    } else if (Util::isSpriteTouchedWithTouch(touch, vibration_, 20, 10)) {
        StageScene::playSoundEffect("click.caf");
        const bool on = !data.settingVibration();
        vibration_->setString(vibrationText(on));
        data.setSettingVibration(on);
    } else if (Util::isSpriteTouchedWithTouch(touch, menu_, 10)) {
        // The engine runs again during the slide to the menu: a stage's delayed pass there must
        // neither play on nor save, as on the way to the fail screen.
        if (auto* d = dynamic_cast<StageScene*>(header->parent())) d->willLeave();
        if (ZuboAppDelegate* app = ZuboAppDelegate::get()) app->gotoMainMenu();
        StageScene::resumeMusic();
    } else if (Util::isSpriteTouchedWithTouch(touch, resume_, 10)) {
        if (auto* d = dynamic_cast<StageScene*>(header->parent())) d->resume();
    }
    return true;
}
