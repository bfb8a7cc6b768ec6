// See OrderTextStage.h.
#include "Stages/OrderTextStage.h"

#include "Stages/StageMechanics.h"

#include "engine/Director.h"

using namespace engine;

namespace {
constexpr float kOrderSize = 72;
} // namespace

void OrderTextStage::addOrderLabel(const std::string& first) {
    const Size win = Director::get().winSize();
    // Created empty so that the first order, too, gets its size from show(), which writes through
    // nextLbl and so must come after this.
    nextLbl = mechanics::addLabel(this, "", kOrderSize, 0.5f * win.width, 0.4f * win.height,
                                  mechanics::kInstructionColor);
    show(first);
    currStep = 1;
    timeCount = kWaitCalls;
}

void OrderTextStage::show(const std::string& text) {
    // The room comes off twice, once for either side of the centred label.
    mechanics::setFittedString(nextLbl, text, kOrderSize,
                               Director::get().winSize().width - 2 * mechanics::kSideRoom);
}
