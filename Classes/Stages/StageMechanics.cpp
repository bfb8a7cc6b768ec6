// The shared stage mechanics. Every helper works on fields the calling stage owns; none keeps
// state of its own, so a new visit of a stage starts from its own initStage values.
#include "Stages/StageMechanics.h"

#include "StageScene.h"
#include "Util.h"

#include "engine/Director.h"

#include <cmath>

using engine::Point;

namespace mechanics {

engine::Sprite* addPicture(engine::Node* stage, const std::string& image, float x, float y, float scale) {
    engine::Sprite* sprite = stage->addChild(engine::Sprite::create(image));
    sprite->setPosition(x, y);
    sprite->setScale(scale);
    return sprite;
}

engine::Label* addLabel(engine::Node* stage, const std::string& text, float size, float x, float y,
                        engine::Color3B color) {
    engine::Label* label = stage->addChild(engine::Label::create(text, kStageFont, size));
    label->setColor(color);
    label->setPosition(x, y);
    return label;
}

engine::Label* addInstructionWord(engine::Node* stage, const std::string& word, float x) {
    return addLabel(stage, word, kInstructionFontSize, x, kInstructionWordY, kInstructionColor);
}

float gridColumnX(int column, int columns) {
    return engine::Director::get().winSize().width * static_cast<float>(column + 1) / static_cast<float>(columns + 1);
}

int firstLabelHit(const std::vector<engine::Label*>& labels, const engine::Touch* touch, float allowance) {
    for (size_t i = 0; i < labels.size(); ++i)
        if (Util::isSpriteTouchedWithTouch(touch, labels[i], allowance)) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> splitAtCommas(const std::string& text) {
    std::vector<std::string> words;
    size_t start = 0;
    for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        words.push_back(text.substr(start, comma - start));
    words.push_back(text.substr(start));
    return words;
}

void startDrag(Point& touchOrigin, const engine::Touch* touch) { touchOrigin = Util::locationFromTouch(touch); }

Point dragDelta(Point& touchOrigin, const engine::Touch* touch) {
    const Point p = Util::locationFromTouch(touch);
    const Point delta = p - touchOrigin;
    touchOrigin = p;
    return delta;
}

void dragByDelta(engine::Node* node, Point& touchOrigin, const engine::Touch* touch, DragAxes axes) {
    Point delta = dragDelta(touchOrigin, touch);
    if (axes == DragAxes::XOnly) delta.y = 0;
    node->setPosition(node->position() + delta);
}

std::optional<float> upwardDelta(Point& touchOrigin, const engine::Touch* touch) {
    const Point p = Util::locationFromTouch(touch);
    if (!(p.y > touchOrigin.y)) return std::nullopt;
    const float rise = p.y - touchOrigin.y;
    touchOrigin = p;
    return rise;
}

std::optional<float> upwardDelta(float& originY, const engine::Touch* touch) {
    const float y = Util::locationFromTouch(touch).y;
    if (!(y > originY)) return std::nullopt;
    const float rise = y - originY;
    originY = y;
    return rise;
}

bool dragUpward(engine::Node* node, Point& touchOrigin, const engine::Touch* touch) {
    const std::optional<float> rise = upwardDelta(touchOrigin, touch);
    if (!rise) return false;
    node->setPosition(node->position().x, node->position().y + *rise);
    return true;
}

bool dragUpward(engine::Node* node, float& originY, const engine::Touch* touch) {
    const std::optional<float> rise = upwardDelta(originY, touch);
    if (!rise) return false;
    node->setPosition(node->position().x, node->position().y + *rise);
    return true;
}

bool followXBelow(engine::Node* node, const engine::Touch* touch, float bound) {
    const float x = Util::locationFromTouch(touch).x;
    if (!(x < bound)) return false;
    node->setPosition(x, node->position().y);
    return true;
}

uint8_t rubOpacity(int16_t count, int16_t start) {
    const float opacity = static_cast<float>(count) / static_cast<float>(start) * 255.0f;
    return static_cast<uint8_t>(static_cast<int>(opacity));
}

bool rubMove(int16_t& count, int16_t start, bool qualifies, engine::Node* rubbed) {
    if (qualifies) {
        --count;
        if (count >= 0) rubbed->setOpacity(rubOpacity(count, start));
    }
    return count <= kRubPassAt;
}

CounterTouch numberCounterTouch(const engine::Touch* touch, engine::Label* add, engine::Label* minus,
                                const engine::Node* ok, engine::Label* number, int16_t& num, int16_t answer) {
    if (Util::isSpriteTouchedWithTouch(touch, add)) {
        StageScene::playSoundEffect("click.caf");
        if (num < 9) number->setString(std::to_string(++num));
        return CounterTouch::Stepped;
    }
    if (Util::isSpriteTouchedWithTouch(touch, minus)) {
        StageScene::playSoundEffect("click.caf");
        if (num > 0) number->setString(std::to_string(--num));
        return CounterTouch::Stepped;
    }
    if (Util::isSpriteTouchedWithTouch(touch, ok) && num == answer) return CounterTouch::Right;
    return CounterTouch::Missed;
}

void resetNumberCounter(engine::Label* number, int16_t& num) {
    num = 0;
    number->setString("0");
}

bool isMagnitudeBelow(double reading, float bound) { return std::fabs(reading) < static_cast<double>(bound); }
bool isMagnitudeAbove(double reading, float bound) { return std::fabs(reading) > static_cast<double>(bound); }
bool isMagnitudeBelowSingle(double reading, float bound) {
    return std::fabs(static_cast<float>(reading)) < bound;
}

bool isSwing(double reading, bool& isUp, float bound) {
    if (!(isUp ? isAbove(reading, bound) : isBelow(reading, -bound))) return false;
    isUp = !isUp;
    return true;
}

bool isDrop(float& last, double reading, float bound) {
    const bool dropped = static_cast<double>(last) - reading > static_cast<double>(bound);
    last = static_cast<float>(reading);
    return dropped;
}

} // namespace mechanics
