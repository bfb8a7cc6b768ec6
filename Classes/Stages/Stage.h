// The thin base of every stage: the stage contract's few shared lines, nothing else.
// init: the layer's own initialisation, touch input on, accelerometer input on for a tilt stage
// (useAccelerometer()), then initStage. A stage is a targeted delegate at priority 0 (swallowing)
// unless it asks for all touches as sets with useAllTouches(), which makes it a standard delegate.
// Every call to the driver goes through its parent and is null-safe: while init and initStage run
// the stage has no parent yet, and such a call reaches nobody.
// A stage that follows a touch clears its follow state in touchCancelled (an alert or a lost focus
// cancels the fingers that are down) and judges nothing there.
#pragma once

#include "engine/Layer.h"

#include <string>

class StageScene;

class Stage : public engine::Layer {
public:
    bool init() override;
    virtual void initStage() = 0;

    void registerWithTouchDispatcher() override;

protected:
    // In the constructor of the seven stages that take all touches as sets.
    void useAllTouches() { allTouches_ = true; }
    // In the constructor of a tilt stage: init turns accelerometer input on before initStage, and
    // readings reach accelerometer() once the stage is shown.
    void useAccelerometer() { accelerometer_ = true; }

    // The driver, or nullptr while the stage has no parent.
    StageScene* driver() const;

    // A pass: the click, then playNextStage. Nothing of the stage runs after it returns.
    void pass();
    // A pass whose click was already played.
    void playNextStage();
    // A delayed pass from a timer: stops that timer first, then the click and playNextStage.
    // Call it last in the callback: nothing of the stage runs after it.
    template <class Fn> void passAfterTimer(Fn timer) {
        unschedule(timer);
        pass();
    }
    // A wrong move; answers whether life remains (true while there is no driver).
    bool deductLife();
    // A touch that either solves the stage or is a wrong move: a pass when right, else a wrong move.
    // Stages that judge a tap this way test the right object alone: a decoy and empty space are
    // the same wrong move.
    void judge(bool right) {
        if (right)
            pass();
        else
            deductLife();
    }
    void setInstruction(const std::string& text);
    void setTextColorWhite();
    void setTextColorBlack();

    // "click.caf" through StageScene::playSoundEffect (only while sound is on).
    static void click();

private:
    bool allTouches_ = false;
    bool accelerometer_ = false;
};
