// Stage 20: how many z's appear? A "z" drifts up from the sleeping man, one at a time, eight times;
// then the picture slides away and the question comes with the numbers 6 to 11. Each z is shown
// alone, so a player who counts "one z" or loses count picks wrong.
// Solve: wait for the question (about 7.9 s), then tap "8" (30 points of allowance). During the
// last 0.5 s slide-in the "8" already counts at its final place.
// Wrong: after the question, any touch off the "8". Before it, touches do nothing.
// Images: "21-sleep.png", "21-bucket.png"; the z and the numbers are labels.
#include "Stages/SleepingManAgain.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Actions.h"
#include "engine/Director.h"

#include <string>

using namespace engine;
using mechanics::addLabel;
using mechanics::addPicture;
using mechanics::kInstructionColor;

REGISTER_STAGE(SleepingManAgain);

namespace {
constexpr int16_t kTicks = 8;
constexpr int16_t kLastPlace = 6;
// Room for "z " at every place the z takes (0, 2, 4 and 6): eight blanks.
const std::string kBlanks(8, ' ');
constexpr float kAnswerSize = 72;
} // namespace

void SleepingManAgain::initStage() {
    const Size win = Director::get().winSize();
    man = addPicture(this, "21-sleep.png", 0.4f * win.width, 0.4f * win.height);
    bucket = addPicture(this, "21-bucket.png", 0.85f * win.width, 0.25f * win.height, 0.8f);
    zzz = addLabel(this, "", 48, 0.25f * win.width, 0.6f * win.height, kInstructionColor);
    zzz->setRotation(-30);
    zzz->setAnchorPoint({0, 0.5f});
    sleep_count = -2;
    z_count = 0;
    goAnswer = false;
    schedule(&SleepingManAgain::onTimer, 0.8f);
}

void SleepingManAgain::onTimer(float) {
    sleep_count = sleep_count == kLastPlace ? 0 : static_cast<int16_t>(sleep_count + 2);
    std::string text = kBlanks;
    text.replace(static_cast<size_t>(sleep_count), 2, "z ");
    zzz->setString(text);
    if (++z_count < kTicks) return;
    unschedule(&SleepingManAgain::onTimer);
    runAction(Sequence::create({MoveBy::create(1.0f, {0, 0}), MoveTo::create(0.5f, {320, 0}),
                                CallFunc::create(this, &SleepingManAgain::showLayer)}));
}

// Off screen to the right: swap the picture for the question and slide back in from the left.
void SleepingManAgain::showLayer() {
    const Size win = Director::get().winSize();
    setPosition(-320, 0);
    removeChild(man, true);
    removeChild(bucket, true);
    man = bucket = nullptr;
    runAction(MoveTo::create(0.5f, {0, 0}));
    setInstruction("How many z appears?");

    // Two rows of three: 6 7 8 above, 9 10 11 below; the "8" is the z itself.
    const float xs[] = {0.25f * win.width, 0.5f * win.width, 0.75f * win.width};
    for (int n = 6; n <= 11; ++n) {
        const float x = xs[(n - 6) % 3], y = (n < 9 ? 0.6f : 0.3f) * win.height;
        if (n == 8) {
            zzz->setString("8");
            zzz->setFontSize(kAnswerSize);
            zzz->setRotation(0);
            zzz->setAnchorPoint({0.5f, 0.5f});
            zzz->setColor(kInstructionColor);
            zzz->setPosition(x, y);
        } else {
            addLabel(this, std::to_string(n), kAnswerSize, x, y, kInstructionColor);
        }
    }
    goAnswer = true;
}

bool SleepingManAgain::touchBegan(Touch* touch, const TouchEvent&) {
    if (goAnswer) judge(Util::isSpriteTouchedWithTouch(touch, zzz, 30));
    return false;
}
