// Stage 8: tap six scattered numbers in the order of a text that vanishes at the first right tap.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"

#include <array>
#include <cstdint>
#include <vector>

class HiddenNumbers : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

    // The click once more, then the next stage.
    void passStage();

private:
    engine::Label* hiddenOrder = nullptr;
    std::vector<engine::Label*> numbers; // left to right
    int32_t nowIndex = 0;
    // Entry k: the index in numbers of the label showing the k-th number of the order text.
    std::array<int32_t, 6> correctIndex{};
};
