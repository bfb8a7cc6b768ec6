// Stage 48: a blank sheet of paper. Its back is the back of the phone: while the phone lies face
// down the number written there ("397", the code a later stage asks for) and a prompt to tap show.
// Solve: a reading with z between 0.8 and 1.2, then a tap before a reading outside that window.
// Wrong: a tap while the last reading was outside it (turned back face up, the back hides again).
// Images: "45-paper.png", stood on its side.
#include "Stages/BackOfPaper.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"

#include "engine/Director.h"

using namespace engine;

REGISTER_STAGE(BackOfPaper);

void BackOfPaper::initStage() {
    const Size win = Director::get().winSize();
    const float x = 0.5f * win.width, y = 0.45f * win.height;
    paper = mechanics::addPicture(this, "45-paper.png", x, y);
    paper->setRotation(-90);
    letterLbl = mechanics::addLabel(this, "397", 48, x, y, mechanics::kInstructionColor);
    letterLbl->setRotation(25);
    letterLbl->setVisible(false);
    passBtn = mechanics::addLabel(this, "Tap screen to pass this stage.", 28, x, 0.15f * win.height,
                                  mechanics::kInstructionColor);
    passBtn->setVisible(false);
    showButton = false;
}

void BackOfPaper::accelerometer(const Acceleration& a) {
    showButton = mechanics::isBetween(a.z, 0.8f, 1.2f);
    letterLbl->setVisible(showButton);
    passBtn->setVisible(showButton);
}

bool BackOfPaper::touchBegan(Touch*, const TouchEvent&) {
    judge(showButton);
    return false;
}
