// Stage 80, the last stage: "Hatch the egg!" Every tap on the egg adds 5 % to a crack drawn over it
// and makes both wobble; once the crack is whole, the next touch anywhere breaks the egg: its top
// flies off and a smaller egg jumps out of the shell to the right. The third egg hatches the boy of
// the time bar, "All stages cleared!!" shows, and the stage passes a second later.
// Solve: twenty taps on the egg (its drawn box at its present size, 20 points larger on every side),
// then one touch anywhere, three times over, with a second's wait after each crack.
// Wrong: nothing, ever. Touches off the egg are taken and do nothing; touches while a crack is shown
// are let go.
// Images: "80-egg.png", "80-halfegg1.png", "80-halfegg2.png", "80-crack.png", "header-bar-boy.png".
#include "Stages/EggCrack.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Actions.h"
#include "engine/Director.h"

#include <algorithm>

using namespace engine;

REGISTER_STAGE(EggCrack);

namespace {
constexpr float kTapAllowance = 20;
constexpr float kCrackPerTap = 5;
constexpr float kFullCrack = 100;
constexpr float kWobble = 5;
constexpr float kWobbleTurn = 0.1f;
constexpr float kCrackTime = 0.8f;
constexpr float kAfterCrack = 1.0f;
constexpr int16_t kLastStep = 3;
constexpr uint8_t kCrackOpacity = 150;
const Point kBaseOfTheEgg{0.5f, 0};
} // namespace

void EggCrack::initStage() {
    const Size win = Director::get().winSize();
    const float x = 0.22f * win.width;

    boy = addChild(Sprite::create("header-bar-boy.png"));
    // The time bar's own boy, at the bar's size: the one who ran along the bar all game hatches.
    boy->setAnchorPoint(kBaseOfTheEgg);
    boy->setVisible(false);

    eggTop = addChild(Sprite::create("80-halfegg1.png"));
    eggTop->setAnchorPoint(kBaseOfTheEgg);
    eggTop->setPosition(x, 0.245f * win.height);
    eggTop->setVisible(false);

    eggBottom = addChild(Sprite::create("80-halfegg2.png"));
    eggBottom->setAnchorPoint(kBaseOfTheEgg);
    eggBottom->setPosition(x, 0.1f * win.height);
    eggBottom->setVisible(false);

    egg = addChild(Sprite::create("80-egg.png"));
    egg->setAnchorPoint(kBaseOfTheEgg);
    egg->setPosition(x, 0.1f * win.height);

    crack = addChild(ProgressBar::create("80-crack.png"));
    crack->setOpacity(kCrackOpacity);
    crack->setAnchorPoint(kBaseOfTheEgg);
    crack->setPosition(x, 0.1f * win.height);
    crack->setPercentage(0);

    left = RotateTo::create(kWobbleTurn, -kWobble);
    right = RotateTo::create(kWobbleTurn, kWobble);
    const Ptr<Action> straight = RotateTo::create(kWobbleTurn, 0);
    rotateL = Sequence::create({right, left, straight});
    rotateR = Sequence::create({left, right, straight});
    isAnimating = false;
    step = 1;
}

bool EggCrack::touchBegan(Touch* touch, const TouchEvent&) {
    if (isAnimating) return false;
    if (crack->percentage() == kFullCrack) {
        crackEgg();
        return true;
    }
    // The egg's drawn box at its present size and angle, grown on every side.
    const Rect drawn = egg->boundingBox();
    const Rect area{drawn.minX() - kTapAllowance, drawn.minY() - kTapAllowance,
                    drawn.size.width + 2 * kTapAllowance, drawn.size.height + 2 * kTapAllowance};
    if (!area.containsPoint(Util::locationFromTouch(touch))) return true;

    click();
    crack->setPercentage(std::min(kFullCrack, crack->percentage() + kCrackPerTap));
    crack->stopAllActions();
    egg->stopAllActions();
    // The wobble turns the other way at every tap, from wherever the last one left the egg.
    const Ptr<Action>& wobble = static_cast<int>(crack->percentage()) % 10 == 0 ? rotateL : rotateR;
    crack->runAction(wobble);
    egg->runAction(wobble->clone());
    return true;
}

void EggCrack::crackEgg() {
    const Size win = Director::get().winSize();
    isAnimating = true;
    crack->setVisible(false);
    eggTop->setVisible(true);
    eggTop->runAction(MoveTo::create(kCrackTime, {eggTop->position().x, 2 * win.height}));

    if (step == kLastStep) {
        // The boy rises out of the last shell, drawn behind it.
        egg->setVisible(false);
        eggBottom->setVisible(true);
        boy->setPosition(egg->position());
        boy->setVisible(true);
        boy->runAction(MoveTo::create(kCrackTime, {egg->position().x, win.height / 5}));
        mechanics::addLabel(this, "All stages cleared!!", 48, 0.5f * win.width, 0.6f * win.height);
        schedule(&EggCrack::passStage, kAfterCrack);
        return; // isAnimating stays set: every later touch is let go
    }

    // The shell stays behind; a smaller egg jumps out of it to the right, turning once.
    Sprite* shell = addChild(Sprite::create("80-halfegg2.png"));
    shell->setAnchorPoint(kBaseOfTheEgg);
    shell->setPosition(eggBottom->position().x, egg->position().y);
    shell->setScale(eggBottom->scale());

    egg->setScale(1 - 0.3f * static_cast<float>(step));
    const float jumpX = win.width * (0.4f - 0.05f * static_cast<float>(step));
    egg->runAction(JumpBy::create(kCrackTime, {jumpX, 0}, 2.5f * egg->boundingBox().size.height, 1));
    egg->runAction(RotateBy::create(kCrackTime, 360));
    schedule(&EggCrack::resetEgg, kAfterCrack);
    crack->setPercentage(0);
    ++step;
}

void EggCrack::resetEgg(float) {
    for (Node* part : {static_cast<Node*>(eggTop), static_cast<Node*>(eggBottom), static_cast<Node*>(crack)})
        part->setScale(egg->scale());
    eggTop->setPosition(egg->position().x, egg->position().y + eggBottom->boundingBox().size.height);
    eggBottom->setPosition(egg->position().x, eggBottom->position().y);
    crack->setPosition(egg->position().x, crack->position().y);
    crack->setVisible(true);
    eggTop->setVisible(false);
    isAnimating = false;
    unschedule(&EggCrack::resetEgg);
}

void EggCrack::passStage(float) { passAfterTimer(&EggCrack::passStage); }
