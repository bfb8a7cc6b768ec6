// Stage 8: tap the numbers in the order written under the instruction line. The order text goes
// away at the first right tap, so the player has to remember it before starting.
// Solve: 13, 25, 14, 18, 9, 10, each within 20 points of its label. Wrong: any other tap; the
// order text stays up through wrong taps. The last right tap clicks twice.
// Images: none; labels.
#include "Stages/HiddenNumbers.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

#include <algorithm>
#include <string>
#include <utility>

using namespace engine;
using mechanics::addLabel;

REGISTER_STAGE(HiddenNumbers);

namespace {
constexpr const char* kOrderText = "13,25,14,18,9,10";
const std::vector<std::string> kOrder = {"13", "25", "14", "18", "9", "10"};
} // namespace

void HiddenNumbers::initStage() {
    const Size win = Director::get().winSize();
    numbers.clear();
    numbers.reserve(kOrder.size());
    std::vector<std::string> working = kOrder;
    for (size_t i = 0; i < kOrder.size(); ++i) {
        std::swap(working[0], working[mechanics::randomMod(static_cast<uint32_t>(working.size()))]);
        Label* number =
            addLabel(this, working[0], 48, win.width * static_cast<float>(i + 1) / 7,
                     0.7f * win.height * (0.15f + 0.01f * static_cast<float>(mechanics::randomMod(70))));
        numbers.push_back(number);
        const auto inOrder = std::find(kOrder.begin(), kOrder.end(), working[0]) - kOrder.begin();
        correctIndex[static_cast<size_t>(inOrder)] = static_cast<int32_t>(i);
        working.erase(working.begin());
    }
    hiddenOrder =
        addLabel(this, kOrderText, 32, 0.5f * win.width, 0.7f * win.height, mechanics::kInstructionColor);
    nowIndex = 0;
}

bool HiddenNumbers::touchBegan(Touch* touch, const TouchEvent&) {
    Label* target = numbers[static_cast<size_t>(correctIndex[static_cast<size_t>(nowIndex)])];
    if (!Util::isSpriteTouchedWithTouch(touch, target, 20)) {
        deductLife();
        return false;
    }
    if (nowIndex == 0) hiddenOrder->setVisible(false);
    click();
    target->setVisible(false);
    ++nowIndex;
    if (nowIndex == static_cast<int32_t>(numbers.size())) passStage();
    return false;
}

void HiddenNumbers::passStage() { pass(); }
