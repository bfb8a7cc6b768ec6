// Stage 14: four candles; hold exactly three of them at once to light them.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

#include <cstdint>
#include <vector>

class ThreeCandles : public Stage {
public:
    ThreeCandles() { useAllTouches(); }

    void initStage() override;
    void touchesBegan(const engine::TouchSet& touches, const engine::TouchEvent& event) override;
    void touchesMoved(const engine::TouchSet& touches, const engine::TouchEvent& event) override;
    void touchesEnded(const engine::TouchSet& touches, const engine::TouchEvent& event) override;
    void touchesCancelled(const engine::TouchSet& touches, const engine::TouchEvent& event) override;

    // Lights the candles under those touches; exactly three lit start the pass.
    void checkCandles(const engine::TouchSet& touches);
    // The pass timer, every 0.5 s once three candles are lit.
    void onTimer();

private:
    // Shows lit exactly the candles under the touches; answers how many that is.
    int showHeldCandles(const engine::TouchSet& touches);

    std::vector<engine::Sprite*> candles;
    std::vector<engine::Sprite*> candlelits;
    bool isPass = false;
    int16_t timeCount = 0;
};
