// Stage 14: light three candles. Four unlit candles stand in a row, and a candle burns only while
// a finger holds it, so three candles need three fingers at once; one finger holds one candle.
// Solve: hold exactly three candles (30 points beside each and 10 above or below count); the
// click sounds as they light and the stage passes about 1.5 s later, whatever the fingers do then.
// Four held candles only burn; lifting one of the four leaves three and passes. Wrong: every
// touch that begins in the band just under the bar (y 260 to 265), one per touch. A cancelled
// finger's candle goes out, and the fingers that stay are judged at their next event.
// Images: "30-candle.png", "30-candlelit.png".
#include "Stages/ThreeCandles.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;

REGISTER_STAGE(ThreeCandles);

namespace {
constexpr float kAllowanceX = 30;
constexpr float kAllowanceY = 10;
} // namespace

void ThreeCandles::initStage() {
    const Size win = Director::get().winSize();
    candles.clear();
    candlelits.clear();
    candles.reserve(4);
    candlelits.reserve(4);
    for (int i = 1; i <= 4; ++i) {
        const float x = win.width * static_cast<float>(i) / 5, y = 0.4f * win.height;
        candles.push_back(mechanics::addPicture(this, "30-candle.png", x, y));
        candlelits.push_back(mechanics::addPicture(this, "30-candlelit.png", x, y));
        candlelits.back()->setVisible(false);
    }
    isPass = false;
    timeCount = 0;
}

int ThreeCandles::showHeldCandles(const TouchSet& touches) {
    int held = 0;
    for (size_t i = 0; i < candles.size(); ++i) {
        bool isHeld = false;
        for (const Touch* touch : touches)
            if (Util::isSpriteTouchedWithTouch(touch, candles[i], kAllowanceX, kAllowanceY)) isHeld = true;
        candlelits[i]->setVisible(isHeld);
        candles[i]->setVisible(!isHeld);
        if (isHeld) ++held;
    }
    return held;
}

void ThreeCandles::checkCandles(const TouchSet& touches) {
    if (showHeldCandles(touches) != 3) return;
    isPass = true;
    click();
    schedule(&ThreeCandles::onTimer, 0.5f);
}

void ThreeCandles::touchesBegan(const TouchSet& touches, const TouchEvent& event) {
    if (isPass) return;
    for (const Touch* touch : touches)
        if (Util::locationFromTouch(touch).y >= mechanics::kInstructionLineY) deductLife();
    checkCandles(event.allTouches());
}

void ThreeCandles::touchesMoved(const TouchSet&, const TouchEvent& event) {
    if (isPass) return;
    checkCandles(event.allTouches());
}

void ThreeCandles::touchesEnded(const TouchSet& touches, const TouchEvent& event) {
    if (isPass) return;
    if (mechanics::isEveryFingerLeaving(touches, event)) {
        showHeldCandles({});
        return;
    }
    checkCandles(mechanics::touchesExcept(event.allTouches(), touches));
}

// Forgotten as if lifted, but never judged: four held and one cancelled leaves three that burn
// without passing until one of those fingers next moves, lifts or another finger lands.
void ThreeCandles::touchesCancelled(const TouchSet& touches, const TouchEvent& event) {
    if (isPass) return;
    showHeldCandles(mechanics::touchesExcept(event.allTouches(), touches));
}

void ThreeCandles::onTimer() {
    if (timeCount > 1) {
        // The click was heard when the candles lit.
        unschedule(&ThreeCandles::onTimer);
        playNextStage();
        return;
    }
    ++timeCount;
}
