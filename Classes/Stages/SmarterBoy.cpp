// Stage 31: who is smarter? Each boy has his IQ written under him, and there are three questions:
// -24 against -33, then 5 x -2 against 10 - 25 (the left boy both times), then 155 - 35 against
// 30 x 4, which are equal: both boys are the answer, touched at the same time.
// Solve: tap the left boy, tap him again, then hold both boys with two fingers. A finger that
// slides off its boy before lifting leaves that boy counted, so the other boy alone then passes.
// Wrong: any touch above y 232 (near the instruction line), even on a boy; the right boy in the
// first two questions. Empty space is free; wrong moves never change the question. A cancelled
// finger uncounts the boy it counted.
// Images: "smarter-boy-1.png", "smarter-boy-2.png".
#include "Stages/SmarterBoy.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;

REGISTER_STAGE(SmarterBoy);

namespace {
constexpr float kIqFontSize = 30;
constexpr float kIqY = 50;

struct Question {
    const char* left;
    const char* right;
};
// By questionNum - 1.
constexpr Question kQuestions[] = {
    {"IQ: -24", "IQ: -33"},
    {"IQ: 5 x -2", "IQ: 10 - 25"},
    {"IQ: 155 - 35", "IQ: 30 x 4"},
};
constexpr int16_t kBothBoys = 3;
} // namespace

void SmarterBoy::initStage() {
    const Size win = Director::get().winSize();
    boy1 = mechanics::addPicture(this, "smarter-boy-1.png", 0.25f * win.width, 0.45f * win.height);
    num1Lbl = mechanics::addLabel(this, kQuestions[0].left, kIqFontSize, boy1->position().x, kIqY);
    boy2 = mechanics::addPicture(this, "smarter-boy-2.png", 0.75f * win.width, 0.45f * win.height);
    num2Lbl = mechanics::addLabel(this, kQuestions[0].right, kIqFontSize, boy2->position().x, kIqY);
    questionNum = 1;
    isTouchedBoy1 = isTouchedBoy2 = false;
    boy1Finger.reset();
    boy2Finger.reset();
}

bool SmarterBoy::touchBegan(Touch* touch, const TouchEvent&) {
    if (Util::locationFromTouch(touch).y > mechanics::kNearInstructionY) {
        deductLife();
        return false;
    }
    if (questionNum < kBothBoys) {
        if (Util::isSpriteTouchedWithTouch(touch, boy1)) {
            click();
            const Question& next = kQuestions[questionNum];
            num1Lbl->setString(next.left);
            num2Lbl->setString(next.right);
            ++questionNum;
        } else if (Util::isSpriteTouchedWithTouch(touch, boy2)) {
            deductLife();
        }
        return false;
    }
    if (Util::isSpriteTouchedWithTouch(touch, boy1)) {
        isTouchedBoy1 = true;
        mechanics::follow(boy1Finger, touch);
    } else if (Util::isSpriteTouchedWithTouch(touch, boy2)) {
        isTouchedBoy2 = true;
        mechanics::follow(boy2Finger, touch);
    }
    if (isTouchedBoy1 && isTouchedBoy2) pass();
    // Every third-question touch is followed, so that its end is seen.
    return true;
}

void SmarterBoy::touchEnded(Touch* touch, const TouchEvent&) {
    // Uncounts the boy the finger ends on, whichever finger counted him.
    if (Util::isSpriteTouchedWithTouch(touch, boy1))
        isTouchedBoy1 = false;
    else if (Util::isSpriteTouchedWithTouch(touch, boy2))
        isTouchedBoy2 = false;
}

void SmarterBoy::touchCancelled(Touch* touch, const TouchEvent&) {
    if (mechanics::letGo(boy1Finger, touch)) isTouchedBoy1 = false;
    if (mechanics::letGo(boy2Finger, touch)) isTouchedBoy2 = false;
}
