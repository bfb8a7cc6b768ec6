// Stage 52: five triangles; how many diamonds?
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <vector>

class NumOfDiamonds : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

    void passStage();

private:
    std::vector<engine::Sprite*> diamonds; // the triangles, left to right
    std::vector<engine::Label*> nums; // "0", "2", "3", "4", "5"; "2" is right
    bool isPass = false;
};
