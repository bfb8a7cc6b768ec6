// Stage 23: "What colour are the man's shoes?" Six colour words stand in two rows and the shoes
// are nowhere to be seen: they wait far below the screen and rise into view only while the phone,
// screen up, is tipped over past flat with its top edge lowered (half way up the screen at x 0.7).
// They are blue.
// Solve: a tap on "blue" (within 15 points); seeing the shoes first is not required.
// Wrong: every other tap, on another word, on the shoes or on empty space.
// Images: "65-shoes.png".
#include "Stages/WhatColorShoes.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"

#include "engine/Director.h"

using namespace engine;
using mechanics::addLabel;
using mechanics::addPicture;

REGISTER_STAGE(WhatColorShoes);

namespace {
constexpr const char* kColorWords = "black,blue,orange,green,yellow,purple";
constexpr float kWordSize = 32;
constexpr float kWordAllowance = 15;
constexpr int kColumns = 3;
// Far below the screen while the phone is not tipped the right way.
constexpr float kAwayY = -1.5f;
} // namespace

void WhatColorShoes::initStage() {
    const Size win = Director::get().winSize();
    shoes = addPicture(this, "65-shoes.png", 0.5f * win.width, kAwayY * win.height);
    const std::vector<std::string> words = mechanics::splitAtCommas(kColorWords);
    // The first half of the words on the upper row, the rest on the lower one.
    const int firstRow = static_cast<int>(words.size()) / 2;
    colors.clear();
    for (int i = 0; i < static_cast<int>(words.size()); ++i) {
        const float y = (i < firstRow ? 0.6f : 0.3f) * win.height;
        colors.push_back(addLabel(this, words[static_cast<size_t>(i)], kWordSize,
                                  mechanics::gridColumnX(i % kColumns, firstRow), y));
    }
    correctIndex = 1;
}

void WhatColorShoes::accelerometer(const Acceleration& reading) {
    const Size win = Director::get().winSize();
    if (mechanics::isBetween(reading.y, -0.3f, 0.3f) && reading.z < 0) {
        const double height = win.height;
        shoes->setPosition(0.5f * win.width,
                           static_cast<float>(height * (reading.x - static_cast<double>(0.2f))));
    } else {
        shoes->setPosition(0.5f * win.width, kAwayY * win.height);
    }
}

bool WhatColorShoes::touchBegan(Touch* touch, const TouchEvent&) {
    judge(mechanics::firstLabelHit(colors, touch, kWordAllowance) == correctIndex);
    return false;
}
