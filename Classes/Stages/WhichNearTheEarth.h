// Stage 71: sun, moon, man and woman; which is nearest to the Earth? The two people, together.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

class WhichNearTheEarth : public Stage {
public:
    WhichNearTheEarth() { useAllTouches(); }

    void initStage() override;
    void touchesBegan(const engine::TouchSet& touches, const engine::TouchEvent& event) override;

private:
    engine::Sprite* s1 = nullptr; // the sun
    engine::Sprite* s2 = nullptr; // the moon
    engine::Sprite* s3 = nullptr; // the man
    engine::Sprite* s4 = nullptr; // the woman
};
