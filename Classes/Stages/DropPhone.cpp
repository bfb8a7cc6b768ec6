// Stage 40: "Don't let the phone break!" A phone drops from above the top edge, turning as it
// falls faster and faster, and lands on a concrete floor 3 s later. Turning the real phone upside
// down catches it.
// Solve: a reading with x at 0.5 or more while the falling phone is on the screen (it also counts
// while the game is paused and the fall stands still).
// Wrong: the landing (the phone lies there cracked, and half a second later "[Tap screen to
// retry]" blinks; a tap from the landing on drops a new phone, free); a tap during a fall. When
// such a tap empties life, the phone goes and the stage stands still until the bar ends it;
// further taps are wrong again. Turning the phone over after a crash does nothing.
// Images: "concrete-floor.jpg", "iphone.png", "iphone-cracked.png". The cracked picture shows the
// phone lying as it lands, turned 75 degrees; it is placed by the phone's height so that it lies
// where the phone landed (the phone picture is 130 tall).
#include "Stages/DropPhone.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"

#include "engine/Actions.h"
#include "engine/Director.h"

using namespace engine;
using mechanics::addLabel;
using mechanics::addPicture;

REGISTER_STAGE(DropPhone);

namespace {
constexpr float kFallSeconds = 3.0f;
constexpr float kFallDistance = 350;
constexpr float kFallTurn = 75;
constexpr float kFallEaseRate = 2;
// Below the start, by the phone's height and this, the cracked phone lies.
constexpr float kCrackedBelowTop = 220;
constexpr float kPromptDelay = 0.5f;
constexpr float kBlinkSeconds = 0.65f;
// Upside down: x at or above this catches the phone.
constexpr double kCaughtX = 0.5;
} // namespace

void DropPhone::initStage() {
    const Size win = Director::get().winSize();
    Sprite* floor = addPicture(this, "concrete-floor.jpg", 0.5f * win.width, 0);
    floor->setPosition(0.5f * win.width, floor->contentSize().height / 2);
    phone = addPicture(this, "iphone.png", 0.5f * win.width, win.height);
    const float h = phone->contentSize().height;
    phone->setPosition(0.5f * win.width, win.height + h / 2);
    phoneCracked =
        addPicture(this, "iphone-cracked.png", 0.5f * win.width, win.height - h / 2 - kCrackedBelowTop);
    phoneCracked->setVisible(false);
    retryLbl = addLabel(this, "[Tap screen to retry]", 28, 0.5f * win.width, 0.5f * win.height);
    retryLbl->setVisible(false);
    dropPhone();
}

void DropPhone::dropPhone() {
    unschedule(&DropPhone::startResetBlinking);
    const Size win = Director::get().winSize();
    phone->setPosition(0.5f * win.width, win.height + phone->contentSize().height / 2);
    phone->setRotation(0);
    phone->setVisible(true);
    phoneCracked->setVisible(false);
    // The blink first, then the prompt hidden: stopping a blink must not leave it showing.
    retryLbl->stopAllActions();
    retryLbl->setVisible(false);
    isToReset = false;
    phone->runAction(Sequence::create({
        Spawn::create({EaseIn::create(MoveBy::create(kFallSeconds, {0, -kFallDistance}), kFallEaseRate),
                       EaseIn::create(RotateBy::create(kFallSeconds, kFallTurn), kFallEaseRate)}),
        CallFunc::create(this, &DropPhone::touchFloor),
    }));
}

void DropPhone::stopEverything() {
    unscheduleAllSelectors();
    phone->stopAllActions();
    retryLbl->stopAllActions();
}

void DropPhone::touchFloor() {
    deductLife();
    stopEverything();
    phone->setVisible(false);
    phoneCracked->setVisible(true);
    isToReset = true;
    schedule(&DropPhone::startResetBlinking, kPromptDelay);
}

void DropPhone::startResetBlinking() {
    unschedule(&DropPhone::startResetBlinking);
    retryLbl->setVisible(true);
    retryLbl->runAction(RepeatForever::create(Blink::create(kBlinkSeconds, 1)));
}

void DropPhone::accelerometer(const Acceleration& reading) {
    // Only a phone still in the air can be caught; a crash is not undone.
    if (!phone->isVisible() || !(reading.x >= kCaughtX)) return;
    click();
    stopEverything();
    playNextStage();
}

bool DropPhone::touchBegan(Touch*, const TouchEvent&) {
    if (isToReset) {
        dropPhone();
    } else if (!deductLife()) {
        // No life left: the fall ends here and the bar's next tick ends the stage.
        phone->setVisible(false);
        stopEverything();
    }
    return false;
}
