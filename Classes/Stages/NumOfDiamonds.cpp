// Stage 52: how many diamonds are there? None is drawn, only five triangles; but two triangles
// make a diamond, so four of them make two. On the right answer the other numbers go and the
// triangles join: the second and fourth turn over under the first and third.
// Solve: a tap on "2" (20 points of allowance); the stage passes 2.0 s later.
// Wrong: any other touch before that. After the right tap nothing costs.
// Images: "35-triangle.png" (five times, at 0.9, standing on the middle of its base).
#include "Stages/NumOfDiamonds.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Actions.h"
#include "engine/Director.h"

using namespace engine;
using mechanics::addLabel;
using mechanics::addPicture;

REGISTER_STAGE(NumOfDiamonds);

namespace {
constexpr int kRight = 1; // "2"
const char* const kChoices[] = {"0", "2", "3", "4", "5"};
} // namespace

void NumOfDiamonds::initStage() {
    const Size win = Director::get().winSize();
    diamonds.clear();
    nums.clear();
    for (int i = 1; i <= 5; ++i) {
        const float x = static_cast<float>(i) / 6 * win.width;
        Sprite* triangle = addPicture(this, "35-triangle.png", x, 0.5f * win.height, 0.9f);
        triangle->setAnchorPoint({0.5f, 0});
        diamonds.push_back(triangle);
        nums.push_back(
            addLabel(this, kChoices[i - 1], 50, x, 0.2f * win.height, mechanics::kInstructionColor));
    }
    isPass = false;
}

bool NumOfDiamonds::touchBegan(Touch* touch, const TouchEvent&) {
    if (isPass) return false;
    if (!Util::isSpriteTouchedWithTouch(touch, nums[kRight], 20)) {
        deductLife();
        return false;
    }
    isPass = true;
    for (size_t i = 0; i < nums.size(); ++i)
        if (i != kRight) nums[i]->setVisible(false);
    // Triangles 1 and 2 make a diamond at triangle 2's place, 3 and 4 one 40 points left of 4's.
    Sprite* t[5] = {diamonds[0], diamonds[1], diamonds[2], diamonds[3], diamonds[4]};
    const Point second = t[1]->position(), fourth{t[3]->position().x - 40, t[3]->position().y};
    Ptr<RotateBy> turnOver = RotateBy::create(0.7f, 180);
    t[0]->runAction(MoveTo::create(1.0f, second));
    t[1]->runAction(Sequence::create({turnOver, MoveTo::create(0.3f, second)}));
    t[2]->runAction(MoveTo::create(1.0f, fourth));
    t[3]->runAction(Sequence::create({turnOver->clone(), MoveTo::create(0.3f, fourth)}));
    t[4]->runAction(Sequence::create(
        {MoveTo::create(2.0f, t[4]->position()), CallFunc::create(this, &NumOfDiamonds::passStage)}));
    return false;
}

void NumOfDiamonds::passStage() { pass(); }
