// The shared stage mechanics. Every helper works on fields the calling stage owns; none keeps
// state of its own, so a new visit of a stage starts from its own initStage values.
#include "Stages/StageMechanics.h"

#include "StageScene.h"
#include "Util.h"

#include "engine/Actions.h"
#include "engine/Director.h"

#include <algorithm>
#include <cmath>

using engine::Point;

namespace mechanics {

engine::Label* addInstructionWord(engine::Node* stage, const std::string& word, float x) {
    return addLabel(stage, word, kInstructionFontSize, x, kInstructionLineY, kInstructionColor);
}

// Columns count from 0, and the margins are as wide as the gaps: three columns over a width of 320
// stand at 80, 160 and 240.
float gridColumnX(int column, int columns) {
    return engine::Director::get().winSize().width * static_cast<float>(column + 1) /
           static_cast<float>(columns + 1);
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
    // The rest after the last comma is added even when empty, so the result never has zero
    // entries: "" gives one empty word and "a,,b" gives three, the middle one empty.
    words.push_back(text.substr(start));
    return words;
}

void startDrag(Point& touchOrigin, const engine::Touch* touch) {
    touchOrigin = Util::locationFromTouch(touch);
}

// Call it once per event: a second call with the same touch point gives a zero difference, because
// the first has already moved touchOrigin there.
Point dragDelta(Point& touchOrigin, const engine::Touch* touch) {
    const Point p = Util::locationFromTouch(touch);
    const Point delta = p - touchOrigin;
    touchOrigin = p;
    return delta;
}

void dragByDelta(engine::Node* node, Point& touchOrigin, const engine::Touch* touch, DragAxes axes) {
    Point delta = dragDelta(touchOrigin, touch);
    // Only the node ignores the vertical movement; touchOrigin has already taken the full touch
    // point.
    if (axes == DragAxes::XOnly) delta.y = 0;
    node->setPosition(node->position() + delta);
}

std::optional<float> upwardDelta(Point& touchOrigin, const engine::Touch* touch) {
    const Point p = Util::locationFromTouch(touch);
    // An equal height counts as no rise. With 100 stored, a touch at 90 answers nothing and keeps
    // 100, so a following touch at 105 answers 5, not 15.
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
    // The node is not clamped to the bound: with a bound of 200, touches at 190 and then 230 leave
    // it at 190.
    if (!(x < bound)) return false;
    node->setPosition(x, node->position().y);
    return true;
}

// Needs a start above 0 and a count from 0 to start, or the result does not fit the byte.
uint8_t rubOpacity(int16_t count, int16_t start) {
    const float opacity = static_cast<float>(count) / static_cast<float>(start) * 255.0f;
    return static_cast<uint8_t>(static_cast<int>(opacity));
}

bool rubMove(int16_t& count, int16_t start, bool qualifies, engine::Node* rubbed) {
    if (qualifies) {
        --count;
        // The check keeps a negative count out of rubOpacity: at start 50, a count of -1 would
        // give -5, which wraps to 251 and makes the faded node almost opaque again.
        if (count >= 0) rubbed->setOpacity(rubOpacity(count, start));
    }
    // From a start of 50, the 50th qualifying move makes the node invisible and the 60th brings
    // the counter to -10.
    return count <= kRubPassAt;
}

CounterTouch numberCounterTouch(const engine::Touch* touch, engine::Label* add, engine::Label* minus,
                                const engine::Node* ok, engine::Label* number, int16_t& num, int16_t answer) {
    if (Util::isSpriteTouchedWithTouch(touch, add)) {
        StageScene::playSoundEffect("click.caf");
        // At 9 the touch still clicks and answers Stepped, so the stage does not take it for a
        // miss; minus does the same at 0.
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

// Rounding the reading first makes a reading of 0.3 equal to a bound of 0.3f, so it is neither
// below nor above; isBelow, comparing in double, would call it below.
bool isMagnitudeBelowSingle(double reading, float bound) {
    return std::fabs(static_cast<float>(reading)) < bound;
}
bool isMagnitudeAboveSingle(double reading, float bound) {
    return std::fabs(static_cast<float>(reading)) > bound;
}

// An empty FollowedFinger equals no id, so letting go twice is harmless and the second call
// answers false.
bool letGo(FollowedFinger& followed, const engine::Touch* touch) {
    if (!isFollowed(followed, touch)) return false;
    followed.reset();
    return true;
}

void setFittedString(engine::Label* label, const std::string& text, float fontSize, float maxWidth) {
    // The full size is set before measuring, since an earlier, longer text may have left the label
    // with a smaller font.
    label->setFontSize(fontSize);
    label->setString(text);
    const float width = label->contentSize().width;
    if (width <= maxWidth) return;
    // Whole sizes, starting from the proportional one; glyphs snap to pixels, so a width does not
    // shrink exactly in proportion and the next size down may be needed.
    for (float size = std::floor(fontSize * maxWidth / width); size >= 1; --size) {
        // For size 30, a width of 400 and a limit of 300, the first size tried is 22, from 22.5
        // cut down. If no size fits, the label keeps the last one set.
        label->setFontSize(size);
        if (label->contentSize().width <= maxWidth) return;
    }
}

std::optional<float> angleTowardTouch(Point node, Point touch) {
    // Finger minus node: a finger straight above gives dx +0, so dy / dx is +infinity and the
    // arctangent a right angle, which makes straight up exactly 0 (a -0 would make it 180).
    const float dx = touch.x - node.x;
    const float dy = touch.y - node.y;
    if (dx == 0 && dy == 0) return std::nullopt;
    const float angle = -57.29578f * std::atan(dy / dx) - 90.0f;
    // The arctangent gives the same value for opposite directions, so the sign of dx chooses the
    // half turn. An offset of (10, 10) gives -45 - 90 + 180 = 45, and (-10, 10) gives 45 - 90 =
    // -45.
    return dx >= 0 ? angle + 180.0f : angle;
}

// Touches are matched by pointer, so both sets must hold the same touch objects, as the sets of
// one event do.
engine::TouchSet touchesExcept(const engine::TouchSet& all, const engine::TouchSet& leaving) {
    engine::TouchSet staying;
    for (engine::Touch* touch : all)
        if (std::find(leaving.begin(), leaving.end(), touch) == leaving.end()) staying.push_back(touch);
    return staying;
}

int countTouchesOn(const engine::TouchSet& touches, const engine::Node* node, float allowance) {
    int count = 0;
    for (const engine::Touch* touch : touches)
        if (Util::isSpriteTouchedWithTouch(touch, node, allowance)) ++count;
    return count;
}

// Comparing sizes is enough because the leaving touches are themselves among all touches of the
// event.
bool isEveryFingerLeaving(const engine::TouchSet& leaving, const engine::TouchEvent& event) {
    return leaving.size() == event.allTouches().size();
}

bool grabLift(const engine::Node* node, float restY, bool& isMoving, Point& touchOrigin,
              const engine::TouchSet& began) {
    // The exact comparison works because dropToRest ends on the rest point itself; restY must be
    // the same value as that point's y. The caller clears isMoving when the lift ends, or no later
    // grab succeeds.
    if (isMoving || node->position().y != restY) return false;
    for (const engine::Touch* touch : began) {
        if (!Util::isSpriteTouchedWithTouch(touch, node, kLiftAllowance)) continue;
        touchOrigin = Util::locationFromTouch(touch);
        isMoving = true;
        return true;
    }
    return false;
}

LiftStep liftStep(engine::Node* node, Point& touchOrigin, const engine::TouchSet& moved,
                  const engine::TouchEvent& event) {
    LiftStep step;
    // Without this, front() would be called on an empty set; the caller then gets height 0 and no
    // fingers.
    if (moved.empty()) return step;
    Point lifting = Util::locationFromTouch(moved.front());
    for (size_t i = 1; i < moved.size(); ++i) {
        const Point p = Util::locationFromTouch(moved[i]);
        // These hits are tested before the node moves, so they refer to the picture where the
        // fingers last saw it.
        if (Util::isSpriteTouchedWithTouch(moved[i], node, kLiftAllowance) && p.y > lifting.y) lifting = p;
    }
    if (lifting.y > touchOrigin.y) {
        node->setPosition(node->position().x, node->position().y + (lifting.y - touchOrigin.y));
        // With the origin at 100 and moved touches on the node at 110 and 130, the node rises 30
        // and the origin becomes 130. If the lower finger then moves alone to 120, nothing rises.
        touchOrigin = lifting;
    }
    step.liftingY = lifting.y;
    // Counted after the move, because the rise may have carried the node out of reach of a finger
    // that stayed still.
    step.fingers = countTouchesOn(event.allTouches(), node, kLiftAllowance);
    return step;
}

void dropToRest(engine::Node* node, Point rest) {
    const float height = engine::Director::get().winSize().height;
    // On a screen 320 high, a node 80 above rest falls for 0.25 s. A node below rest would give a
    // negative time, so it is cut to 0 and the node is placed at once.
    const float duration = std::max(0.0f, (node->position().y - rest.y) / height);
    // A fall of 0 s lands at once: run as an action it would land only at the next frame, and a
    // lift that starts before then would be snapped back to rest under its fingers.
    if (duration == 0) {
        node->setPosition(rest);
        return;
    }
    // Until this action ends the node's height differs from the rest height, which is how grabLift
    // refuses a grab during the fall.
    node->runAction(engine::MoveTo::create(duration, rest));
}

// The caller's first isUp decides which side must come first. With isUp true and a bound of 0.5,
// the readings 0.6, 0.7 and -0.6 make two swings: 0.7 is ignored because the test has already
// turned to the negative side.
bool isSwing(double reading, bool& isUp, float bound) {
    if (!(isUp ? isAbove(reading, bound) : isBelow(reading, -bound))) return false;
    isUp = !isUp;
    return true;
}

bool isDrop(float& last, double reading, float bound) {
    const bool dropped = static_cast<double>(last) - reading > static_cast<double>(bound);
    // Stored only after the comparison, which needs the old value. Just neighbouring readings are
    // compared: with a bound of 0.5, going 1.0, 0.7, 0.4 is no drop, while 1.0 straight to 0.4 is.
    // The first reading is compared with whatever the stage put in last.
    last = static_cast<float>(reading);
    return dropped;
}

} // namespace mechanics
