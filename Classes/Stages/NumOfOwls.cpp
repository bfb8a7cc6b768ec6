// Stage 24: how many owls are there? Six places show an owl, but one place holds three owls
// stacked exactly on top of each other, so the answer is 8. Dragging the top owls away shows them.
// Solve: " + " eight times, then done (dragging the owls apart is optional).
// Wrong: a touch on no counter label and no owl: empty space, the number itself, done at any
// count but 8. Each puts the counter back to 0. Dragging an owl is never wrong.
// Images: "owl-2.png" (eight times, at 0.7), "done-btn.png".
#include "Stages/NumOfOwls.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;
using mechanics::addLabel;
using mechanics::addPicture;
using mechanics::kInstructionColor;

REGISTER_STAGE(NumOfOwls);

namespace {
constexpr int kOwls = 8;
constexpr int kPlaces = 6;
constexpr int kStackedOn = 1; // the two extra owls sit on this owl's place
constexpr int16_t kAnswer = 8;
constexpr float kCounterSize = 72;
} // namespace

void NumOfOwls::initStage() {
    const Size win = Director::get().winSize();
    const int step = static_cast<int>(win.width / 7);
    owls.clear();
    for (int i = 0; i < kOwls; ++i) {
        Sprite* owl = addPicture(this, "owl-2.png", 0, 0, 0.7f);
        if (i < kPlaces) {
            const uint32_t r1 = mechanics::randomMod(34), r2 = mechanics::randomMod(40);
            owl->setPosition(static_cast<float>(step * i) + owl->contentSize().width / 2 +
                                 static_cast<float>(r1),
                             2 * win.height / 3 - static_cast<float>(r2));
        } else {
            owl->setPosition(owls[kStackedOn]->position());
        }
        owls.push_back(owl);
    }
    ok = addPicture(this, "done-btn.png", 0.8f * win.width, 0.25f * win.height);
    minus = addLabel(this, " - ", kCounterSize, 0.25f * win.width, 0.25f * win.height, kInstructionColor);
    number = addLabel(this, "0", kCounterSize, 0.4f * win.width, 0.25f * win.height, kInstructionColor);
    add = addLabel(this, " + ", kCounterSize, 0.55f * win.width, 0.25f * win.height, kInstructionColor);
    num = 0;
}

bool NumOfOwls::touchBegan(Touch* touch, const TouchEvent&) {
    switch (mechanics::numberCounterTouch(touch, add, minus, ok, number, num, kAnswer)) {
    case mechanics::CounterTouch::Stepped: return false;
    case mechanics::CounterTouch::Right: pass(); return false;
    case mechanics::CounterTouch::Missed: break;
    }
    // The top owl of a stack first.
    for (int i = kOwls - 1; i >= 0; --i) {
        if (!Util::isSpriteTouchedWithTouch(touch, owls[static_cast<size_t>(i)])) continue;
        owlBeingMoved = static_cast<int16_t>(i);
        mechanics::startDrag(touchOrigin, touch);
        return true;
    }
    mechanics::resetNumberCounter(number, num);
    deductLife();
    return false;
}

void NumOfOwls::touchMoved(Touch* touch, const TouchEvent&) {
    mechanics::dragByDelta(owls[static_cast<size_t>(owlBeingMoved)], touchOrigin, touch);
}
