// Stage 80, the last: tap the egg until it cracks, three eggs over; the boy hatches from the third.
#pragma once

#include "Stages/Stage.h"

#include "engine/Action.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"

#include <cstdint>

class EggCrack : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    void crackEgg();
    // The one-shot timer after the first and the second crack: readies the next egg.
    void resetEgg(float dt);
    // The one-shot timer after the third crack.
    void passStage(float dt);

    engine::Sprite* boy = nullptr; // the time bar's boy, hidden until he hatches
    engine::Sprite* eggTop = nullptr; // shown while it flies off
    engine::Sprite* eggBottom = nullptr; // shown from the third crack
    engine::Sprite* egg = nullptr;
    engine::ProgressBar* crack = nullptr;
    // The wobbles: to +5, -5 and back (rotateL) or the other way round (rotateR), 0.1 s a turn.
    engine::Ptr<engine::Action> left;
    engine::Ptr<engine::Action> right;
    engine::Ptr<engine::Action> rotateL;
    engine::Ptr<engine::Action> rotateR;
    bool isAnimating = false; // a crack is being shown: touches are let go
    int16_t step = 1; // the crack to come, 1 to 3
};
