// Stage 4: pop the balloons from left to right. After the fourth pop a seventh balloon appears
// just left of the second one, among those already popped, and it is now the leftmost to pop.
// Solve: balloons 1 to 4 from the left, then the new one, then 5 and 6 (a tap anywhere in a
// balloon's unscaled image). Wrong: any other tap (a later balloon, a burst one, empty space);
// the balloons popped so far stay popped. The last pop clicks twice.
// Images: "27-balloon.png", "27-burst.png" (the same size: a burst balloon keeps its place).
#include "Stages/BalloonLeftToRight.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;

REGISTER_STAGE(BalloonLeftToRight);

namespace {
constexpr int32_t kEndMark = 7;
constexpr int32_t kRevealAfter = 3; // popping this one shows the seventh balloon
constexpr size_t kSecond = 1;
constexpr size_t kSeventh = 6;
} // namespace

void BalloonLeftToRight::initStage() {
    const Size win = Director::get().winSize();
    balloons.clear();
    balloons.reserve(7);
    for (int i = 1; i <= 6; ++i) {
        Sprite* balloon = addChild(Sprite::create("27-balloon.png"));
        // The scale is drawn before the height.
        balloon->setScale(0.6f + 0.01f * static_cast<float>(mechanics::randomMod(25)));
        balloon->setPosition(win.width * static_cast<float>(i) / 7,
                             win.height * (0.15f + 0.01f * static_cast<float>(mechanics::randomMod(50))));
        balloons.push_back(balloon);
    }
    // Well below a high second balloon, well above a low one, so it reads as a new balloon.
    const Point second = balloons[kSecond]->position();
    Sprite* seventh = addChild(Sprite::create("27-balloon.png"));
    seventh->setScale(0.6f);
    seventh->setVisible(false);
    seventh->setPosition(second.x - 5,
                         second.y > 130 ? 0.5f * second.y : second.y + 0.5f * (260 - second.y) + 10);
    balloons.push_back(seventh);
    correctIndex = nums;
}

bool BalloonLeftToRight::touchBegan(Touch* touch, const TouchEvent&) {
    Sprite* target = balloons[static_cast<size_t>(*correctIndex)];
    if (!Util::isSpriteTouchedWithTouch(touch, target)) {
        deductLife();
        return false;
    }
    click();
    target->setTexture(Director::get().textureCache().addImage("27-burst.png"));
    if (*correctIndex == kRevealAfter) balloons[kSeventh]->setVisible(true);
    ++correctIndex;
    if (*correctIndex == kEndMark) passStage();
    return false;
}

void BalloonLeftToRight::passStage() { pass(); }
