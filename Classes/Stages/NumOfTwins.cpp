// Stage 43: how many pairs of twins? Six identical babies stand in a row: they are three pairs,
// so the answer is 3, not 6. On the right answer the other numbers go and the babies pair up,
// each second baby lying half over its twin.
// Solve: a tap on "3" (20 points of allowance); the stage passes 1.0 s later.
// Wrong: any other touch before that. After the right tap nothing costs.
// Images: "30-baby.png" (six times, at 0.75); the numbers are labels.
#include "Stages/NumOfTwins.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Actions.h"
#include "engine/Director.h"

#include <string>

using namespace engine;
using mechanics::addLabel;
using mechanics::addPicture;

REGISTER_STAGE(NumOfTwins);

namespace {
constexpr int kBabies = 6;
constexpr int kRight = 1; // "3"
constexpr float kPairSeconds = 0.5f;
} // namespace

void NumOfTwins::initStage() {
    const Size win = Director::get().winSize();
    babys.clear();
    for (int i = 1; i <= kBabies; ++i)
        babys.push_back(addPicture(this, "30-baby.png", static_cast<float>(i) / 7 * win.width,
                                   0.55f * win.height, 0.75f));
    nums.clear();
    for (int k = 1; k <= 5; ++k)
        nums.push_back(addLabel(this, std::to_string(k + 1), 50, static_cast<float>(k) / 6 * win.width,
                                0.2f * win.height, mechanics::kInstructionColor));
    isPass = false;
}

bool NumOfTwins::touchBegan(Touch* touch, const TouchEvent&) {
    if (isPass) return false;
    if (!Util::isSpriteTouchedWithTouch(touch, nums[kRight], 20)) {
        deductLife();
        return false;
    }
    isPass = true;
    for (size_t i = 0; i < nums.size(); ++i)
        if (i != kRight) nums[i]->setVisible(false);
    // Babies 1, 3 and 5 stay; 2, 4 and 6 lie half over the twin on their left.
    for (size_t i = 0; i < babys.size(); i += 2)
        babys[i]->runAction(MoveTo::create(kPairSeconds, babys[i]->position()));
    for (size_t i = 1; i < babys.size(); i += 2) {
        const Point twin = babys[i - 1]->position();
        Ptr<MoveTo> lie = MoveTo::create(kPairSeconds, {twin.x + 30, twin.y - 30});
        if (i + 1 < babys.size()) {
            babys[i]->runAction(lie);
        } else {
            // The last pair also times the pass: its move, the same again in place, then the pass.
            babys[i]->runAction(
                Sequence::create({lie, lie->clone(), CallFunc::create(this, &NumOfTwins::passStage)}));
        }
    }
    return false;
}

void NumOfTwins::passStage() { pass(); }
