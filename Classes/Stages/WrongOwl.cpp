// Stage 29: tap the wrong owl. Five owls are alike and one, the lower middle, is different.
// Solve: a tap on the odd owl. Wrong: a tap on another owl, and any tap above y 232, near the
// instruction line, whatever it lands on. A tap between the owls below that costs nothing.
// Images: "owl-1.png" (five times), "owl-2.png" (the odd one).
#include "Stages/WrongOwl.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;
using mechanics::addPicture;

REGISTER_STAGE(WrongOwl);

namespace {
constexpr int kOwls = 6;
constexpr int kRight = 1;
} // namespace

void WrongOwl::initStage() {
    const Size win = Director::get().winSize();
    owls.clear();
    owls.reserve(kOwls);
    for (int i = 0; i < kOwls; ++i) {
        Sprite* owl = addPicture(this, i == kRight ? "owl-2.png" : "owl-1.png",
                                 static_cast<float>(i % 3 + 1) * win.width / 3 - 80,
                                 static_cast<float>(i / 3 + 1) * win.height / 2.6f - 60);
        owls.push_back(owl);
    }
}

bool WrongOwl::touchBegan(Touch* touch, const TouchEvent&) {
    if (Util::locationFromTouch(touch).y > mechanics::kNearInstructionY) {
        deductLife();
        return false;
    }
    for (int i = 0; i < kOwls; ++i) {
        if (!Util::isSpriteTouchedWithTouch(touch, owls[static_cast<size_t>(i)])) continue;
        if (i == kRight)
            pass();
        else
            deductLife();
        break;
    }
    return false;
}
