// Stage 66: press red twice, green three times, then blue ("Done") twice. The first red press
// wipes the instruction line, so the sequence has to be remembered; the second and the third
// green presses make green and red swap places, so a player pressing by place goes wrong.
// Solve: (408,160) twice, (72,160) twice, (408,160), (240,64) twice; 15 points of allowance.
// Wrong: any other press, the yellow button always and blue before the sixth press; the presses
// made so far stay.
// Images: "40-bluebtn.png", "40-greenbtn.png", "40-yellowbtn.png", "40-redbtn.png" (one size).
#include "Stages/BlueButtonDone.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;
using mechanics::addLabel;
using mechanics::addPicture;

REGISTER_STAGE(BlueButtonDone);

namespace {
constexpr float kAllowance = 15;
constexpr int16_t kPresses = 7;
} // namespace

void BlueButtonDone::initStage() {
    const Size win = Director::get().winSize();
    blueBtn = addPicture(this, "40-bluebtn.png", 0.5f * win.width, 0.2f * win.height);
    greenBtn = addPicture(this, "40-greenbtn.png", 0.15f * win.width, 0.5f * win.height);
    yellowBtn = addPicture(this, "40-yellowbtn.png", 0.5f * win.width, 0.5f * win.height);
    redBtn = addPicture(this, "40-redbtn.png", 0.85f * win.width, 0.5f * win.height);
    doneLbl = addLabel(this, "Done", 25, blueBtn->position().x, blueBtn->position().y);
    step = 0;
}

bool BlueButtonDone::touchBegan(Touch* touch, const TouchEvent&) {
    auto on = [touch](const Sprite* button) {
        return Util::isSpriteTouchedWithTouch(touch, button, kAllowance);
    };
    if ((step == 0 || step == 1) && on(redBtn)) {
        click();
        setInstruction("");
    } else if (step == 2 && on(greenBtn)) {
        click();
    } else if ((step == 3 || step == 4) && on(greenBtn)) {
        click();
        const Point green = greenBtn->position();
        greenBtn->setPosition(redBtn->position());
        redBtn->setPosition(green);
    } else if ((step == 5 || step == 6) && on(blueBtn)) {
        click();
    } else {
        deductLife();
        return false;
    }
    ++step;
    if (step == kPresses) playNextStage();
    return false;
}
