// Stage 50: what was the code? Eight three-digit codes, all alike; the right one is the code the
// player saw on the back of the paper two stages before: 397.
// Solve: a tap on "397". Wrong: any other tap, another code (both "387" included) or empty space.
// Images: none; labels.
#include "Stages/WhatIsTheCode.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

#include <string>

using namespace engine;
using mechanics::addLabel;

REGISTER_STAGE(WhatIsTheCode);

void WhatIsTheCode::initStage() {
    const Size win = Director::get().winSize();
    const std::vector<std::string> list = mechanics::splitAtCommas("387,396,397,379,367,378,387,398");
    const size_t n = list.size();
    codes.clear();
    codes.reserve(n);
    // Row by row, the upper row first.
    for (size_t i = 0; i < n; ++i) {
        Label* code = addLabel(this, list[i], 32,
                               win.width * static_cast<float>(i % 4 + 1) / static_cast<float>(n / 2 + 1),
                               (i < n / 2 ? 0.6f : 0.3f) * win.height);
        codes.push_back(code);
    }
    correctIndex = 2;
}

bool WhatIsTheCode::touchBegan(Touch* touch, const TouchEvent&) {
    judge(Util::isSpriteTouchedWithTouch(touch, codes[static_cast<size_t>(correctIndex)]));
    return false;
}
