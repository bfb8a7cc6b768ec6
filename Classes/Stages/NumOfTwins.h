// Stage 43: six babies; how many pairs of twins?
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <vector>

class NumOfTwins : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

    void passStage();

private:
    std::vector<engine::Sprite*> babys; // left to right
    std::vector<engine::Label*> nums; // "2" to "6"; "3" is right
    bool isPass = false;
};
