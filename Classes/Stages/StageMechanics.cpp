// The shared stage mechanics.
#include "Stages/StageMechanics.h"

#include "Util.h"

#include "engine/Director.h"

namespace mechanics {

engine::Label* addInstructionWord(engine::Node* stage, const std::string& word, float x) {
    engine::Label* label = stage->addChild(engine::Label::create(word, kInstructionFont, kInstructionFontSize));
    label->setColor(kInstructionColor);
    label->setPosition(x, kInstructionWordY);
    return label;
}

float gridColumnX(int column, int columns) {
    return engine::Director::get().winSize().width * static_cast<float>(column + 1) / static_cast<float>(columns + 1);
}

int firstLabelHit(const std::vector<engine::Label*>& labels, const engine::Touch* touch, float allowance) {
    for (size_t i = 0; i < labels.size(); ++i)
        if (Util::isSpriteTouchedWithTouch(touch, labels[i], allowance)) return static_cast<int>(i);
    return -1;
}

} // namespace mechanics
