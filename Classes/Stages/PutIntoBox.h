// Stage 61: put everything into the box: two ducks, an orange, a ball, and the instruction's words.
#pragma once

#include "Stages/Stage.h"

#include "engine/Sprite.h"

#include <vector>

class PutIntoBox : public Stage {
public:
    void initStage() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchMoved(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchEnded(engine::Touch* touch, const engine::TouchEvent& event) override;
    void touchCancelled(engine::Touch* touch, const engine::TouchEvent& event) override;

private:
    // Takes a dropped thing off the list; the drop that empties it passes.
    void removeFromStuff(engine::Node* thing);
    // Where the finger drops a thing: the upper half of the box, 30 in from either side, from 10
    // above its centre to 20 below its top.
    engine::Rect mouth() const;

    engine::Sprite* box = nullptr;
    std::vector<engine::Node*> stuff; // the five words, then the four items, until each is dropped
    engine::Node* target = nullptr; // the thing dragged last; it stays the target after its drop
    engine::Point touchOrigin;
    bool isMoving = false;
};
