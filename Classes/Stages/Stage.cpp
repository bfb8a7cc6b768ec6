// The stage contract's shared lines: creation, touch registration and null-safe driver calls.
#include "Stages/Stage.h"

#include "StageScene.h"

#include "engine/Director.h"

bool Stage::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    // The flag is read once, here, so a call to useAccelerometer() from initStage would come too
    // late to turn readings on.
    if (accelerometer_) setAccelerometerEnabled(true);
    // Last, because stages fill their node pointers here and a failed Layer::init must leave them
    // unbuilt.
    initStage();
    return true;
}

void Stage::registerWithTouchDispatcher() {
    if (allTouches_)
        addStandardDelegate(0);
    else
        addTargetedDelegate(0, true);
}

// The cast also gives nullptr for a parent that is not a StageScene, so the one null check in each
// caller covers both cases.
StageScene* Stage::driver() const { return dynamic_cast<StageScene*>(parent()); }

void Stage::click() { StageScene::playSoundEffect("click.caf"); }

void Stage::pass() {
    click();
    playNextStage();
}

void Stage::playNextStage() {
    if (StageScene* d = driver()) d->playNextStage();
}

bool Stage::deductLife() {
    if (StageScene* d = driver()) return d->deductLife();
    return true;
}

void Stage::setInstruction(const std::string& text) {
    if (StageScene* d = driver()) d->setInstruction(text);
}

void Stage::setTextColorWhite() {
    if (StageScene* d = driver()) d->setTextColorWhite();
}

void Stage::setTextColorBlack() {
    if (StageScene* d = driver()) d->setTextColorBlack();
}
