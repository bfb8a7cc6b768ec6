// Stage 71: which is nearest to the Earth? The moon is the obvious answer, but the man and the
// woman stand on it, and the question takes both of them at once.
// Solve: two fingers that land in the same instant, one on the man and one on the woman (30
// points beside each count; where their areas meet, the man's wins), with no other finger on the
// screen, the bar's band included. One after the other does nothing. Wrong: a landing that
// touches neither of the two (the sun, the moon, empty space), once per event. Nothing is kept
// between events, so a cancelled finger leaves nothing to forget.
// Images: "72-sun.png", "72-moon.png", "72-man.png", "72-woman.png", all drawn at 0.8.
#include "Stages/WhichNearTheEarth.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;

REGISTER_STAGE(WhichNearTheEarth);

namespace {
constexpr float kAllowance = 30;
} // namespace

void WhichNearTheEarth::initStage() {
    const Size win = Director::get().winSize();
    const float y = 0.4f * win.height;
    s1 = mechanics::addPicture(this, "72-sun.png", 0.19f * win.width, y, 0.8f);
    s2 = mechanics::addPicture(this, "72-moon.png", 0.46f * win.width, y, 0.8f);
    s3 = mechanics::addPicture(this, "72-man.png", 0.66f * win.width, y, 0.8f);
    s4 = mechanics::addPicture(this, "72-woman.png", 0.83f * win.width, y, 0.8f);
}

void WhichNearTheEarth::touchesBegan(const TouchSet& touches, const TouchEvent& event) {
    bool man = false, woman = false;
    for (const Touch* touch : touches) {
        if (Util::isSpriteTouchedWithTouch(touch, s3, kAllowance))
            man = true;
        else if (Util::isSpriteTouchedWithTouch(touch, s4, kAllowance))
            woman = true;
    }
    if (man && woman && event.allTouches().size() == 2)
        pass();
    else if (!man && !woman)
        deductLife();
}
