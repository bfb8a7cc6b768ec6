// Where a touch is, and whether it falls on a node. The hit rectangle is centred on the node's
// position with its unscaled content size, grown by the allowance on each side; its left and lower
// edges are inside, its right and upper edges are not. Scale, rotation, anchor point, parent
// transform and visibility are not considered.
#pragma once

#include "engine/Geometry.h"

namespace engine {
class Node;
class Touch;
} // namespace engine

class Util {
public:
    static engine::Point locationFromTouch(const engine::Touch* touch);
    static bool isSpriteTouchedWithCGPoint(engine::Point point, const engine::Node* sprite);
    static bool isSpriteTouchedWithTouch(const engine::Touch* touch, const engine::Node* sprite);
    static bool isSpriteTouchedWithTouch(const engine::Touch* touch, const engine::Node* sprite,
                                         float allowance);
    static bool isSpriteTouchedWithTouch(const engine::Touch* touch, const engine::Node* sprite,
                                         float allowanceX, float allowanceY);
    // The hit rectangle itself.
    static engine::Rect hitRect(const engine::Node* sprite, float allowanceX, float allowanceY);
};
