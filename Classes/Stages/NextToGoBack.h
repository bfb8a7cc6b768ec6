// Stage 44: a big "Next" begs to be tapped; the way on is to wait, and the tap goes back a stage.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"

class NextToGoBack : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

    // 5 s after the stage is shown: the pass.
    void onTimer();

private:
    engine::Label* nextLbl = nullptr;
};
