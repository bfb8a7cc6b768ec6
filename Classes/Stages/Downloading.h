// Stage 47: a download stalls at 99 per cent, and its bar hides the dialog's OK button.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"

#include <cstdint>

class Downloading : public Stage {
public:
    void initStage() override;
    void update(float dt) override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchMoved(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    void completeDownload();
    // The download's per-frame update and every timer.
    void stopAllCallbacks();

    engine::Sprite* okBtn = nullptr;
    // The bar's frame: the handle that drags the bar.
    engine::Sprite* progressBarBg = nullptr;
    engine::ProgressBar* progressBar = nullptr;
    engine::Label* percentageLbl = nullptr;
    int16_t percentage = 0;
    engine::Point touchOrigin;
};
