// Stage 36: four balls lie under a line that crosses the screen. Nothing moves them: turned upside
// down, the phone shows them above it.
// Solve: one reading with x above 0.5; it passes at once, even behind the pause overlay.
// Wrong: every touch.
// Images: "28-ball.png" (four times, turned differently), "28-line.png".
#include "Stages/FourBallsUp.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"

#include "engine/Director.h"

using namespace engine;

REGISTER_STAGE(FourBallsUp);

void FourBallsUp::initStage() {
    const Size win = Director::get().winSize();
    const float y = 0.25f * win.height;
    ball1 = mechanics::addPicture(this, "28-ball.png", 0.2f * win.width, y);
    ball2 = mechanics::addPicture(this, "28-ball.png", 0.4f * win.width, y);
    ball2->setRotation(15);
    ball3 = mechanics::addPicture(this, "28-ball.png", 0.6f * win.width, y);
    ball3->setRotation(-30);
    ball4 = mechanics::addPicture(this, "28-ball.png", 0.8f * win.width, y);
    ball4->setRotation(60);
    line = mechanics::addPicture(this, "28-line.png", 0.5f * win.width, 0.45f * win.height);
}

void FourBallsUp::accelerometer(const Acceleration& a) {
    if (mechanics::isAbove(a.x, 0.5f)) pass();
}

bool FourBallsUp::touchBegan(Touch*, const TouchEvent&) {
    deductLife();
    return false;
}
