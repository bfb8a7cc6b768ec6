// Stage 27: which is the right skill? Six skills are shuffled across the screen at random
// heights; the right one is simply the one on the right.
// Solve: a tap on the rightmost word (20 points of allowance, even where it overlaps another).
// Wrong: any other tap, another word or empty space. The layout is drawn once, so wrong taps
// keep it.
// Images: none; labels.
#include "Stages/RightSkill.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

#include <string>
#include <utility>

using namespace engine;
using mechanics::addLabel;

REGISTER_STAGE(RightSkill);

void RightSkill::initStage() {
    const Size win = Director::get().winSize();
    std::vector<std::string> working = mechanics::splitAtCommas("Cook,Dance,Skip,Sing,Sleep,Walk");
    const size_t n = working.size();
    skills.clear();
    skills.reserve(n);
    for (size_t k = 1; k <= n; ++k) {
        std::swap(working[0], working[mechanics::randomMod(static_cast<uint32_t>(working.size()))]);
        Label* skill =
            addLabel(this, working[0], 32, win.width * static_cast<float>(k) / static_cast<float>(n + 1),
                     0.8f * win.height * (0.15f + static_cast<float>(mechanics::randomMod(70)) * 0.01f));
        skills.push_back(skill);
        working.erase(working.begin());
    }
}

bool RightSkill::touchBegan(Touch* touch, const TouchEvent&) {
    if (Util::isSpriteTouchedWithTouch(touch, skills.back(), 20))
        passStage();
    else
        deductLife();
    return false;
}

void RightSkill::passStage() { pass(); }
