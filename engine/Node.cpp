// The scene-graph node: tree, lifecycle, transform and drawing order.
// Entering and leaving walk a copy of the children, because a child's onEnter or onExit may add or
// remove its siblings; a child that left the tree meanwhile is not entered.
#include "engine/Node.h"

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/DrawList.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace engine {

// Keeps a scene tree in which each node holds its children in one vector sorted by z, the order
// used for entering, tag lookup and drawing. Transforms are worked out from the node's fields on
// every call, so no setter has to invalidate anything. A child added to a running node enters at
// once, and a removed one exits and is cleaned up before it is unlinked. Timers and actions go to
// the director's scheduler, paused while the node is not running; usedScheduler_ lets nodes that
// never had any skip those calls.
Node::Node() = default;

// Children held by another Ptr outlive this node, so their plain parent pointers are cleared
// first. The scheduler's entries also hold a plain Node*, so they must go before the memory does.
Node::~Node() {
    for (const Ptr<Node>& child : children_) child->parent_ = nullptr;
    if (usedScheduler_) {
        Scheduler& scheduler = Director::get().scheduler();
        scheduler.unscheduleAll(this);
        scheduler.unscheduleUpdate(this);
        scheduler.actionManager().removeAllActions(this);
    }
}

// --- geometry ------------------------------------------------------------------------------

AffineTransform Node::nodeToParentTransform() const {
    const Point anchor{anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
    Point at = position_;
    // Here the position names the lower-left corner. Adding the anchor cancels the subtraction
    // below when unscaled and unrotated, while scaling and turning still happen about the anchor.
    if (ignoreAnchor_) at += anchor;
    float cosR = 1, sinR = 0;
    if (rotation_ != 0) {
        const float rad = rotation_ * std::numbers::pi_v<float> / 180;
        cosR = std::cos(rad);
        sinR = std::sin(rad);
    }
    // Scale, then turn clockwise (y is up), about the anchor; then move the anchor to its place.
    AffineTransform m;
    m.a = scaleX_ * cosR;
    m.b = -scaleX_ * sinR;
    m.c = scaleY_ * sinR;
    m.d = scaleY_ * cosR;
    // The translation is whatever lands the anchor on `at`. With position (200, 100), size 100 by
    // 50, a centred anchor (50, 25), scale 2 and no rotation, tx = 200 - 100 = 100 and ty = 100 -
    // 50 = 50.
    m.tx = at.x - (m.a * anchor.x + m.c * anchor.y);
    m.ty = at.y - (m.b * anchor.x + m.d * anchor.y);
    return m;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform m = nodeToParentTransform();
    // Each ancestor is applied after the transform gathered so far, so the node's own transform
    // acts first and the root's last.
    for (const Node* p = parent_; p; p = p->parent_) m = p->nodeToParentTransform().after(m);
    return m;
}

AffineTransform Node::worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }

Point Node::convertToNodeSpace(Point worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Point Node::convertToWorldSpace(Point nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

// Covers this node's own content only; children reaching outside it do not enlarge the box.
Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

// --- tree ----------------------------------------------------------------------------------

Node* Node::addChild(Node* child, int z, int tag) {
    assert(child && "addChild needs a node");
    assert(child != this && "a node cannot be its own child");
    assert(!child->parent_ && "this node already has a parent; remove it from there first");
    // Repeats the asserted conditions because asserts vanish under NDEBUG; the child then comes
    // back without being added.
    if (!child || child->parent_ || child == this) return child;
    child->zOrder_ = z;
    // Without an explicit tag, the child keeps the one it already has.
    if (tag != kNoTag) child->tag_ = tag;
    child->parent_ = this;
    // upper_bound finds the place after all equal z values: adding z 0 to children at 0, 0, 1
    // inserts at index 2.
    const auto at = std::upper_bound(children_.begin(), children_.end(), z,
                                     [](int zz, const Ptr<Node>& c) { return zz < c->zOrder_; });
    children_.insert(at, Ptr<Node>(child));
    // Entering comes last, so the child's onEnter already finds its parent and its place in the
    // list.
    if (running_) child->onEnter();
    return child;
}

void Node::removeChild(Node* child, bool cleanup) {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) {
            detachChild(i, cleanup);
            return;
        }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

// Taking the last child avoids shifting the others, and emptiness is tested afresh each round
// because callbacks may change the list.
void Node::removeAllChildren(bool cleanup) {
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::detachChild(size_t index, bool cleanup) {
    // Held here so a node removed inside its own callback outlives this call.
    Ptr<Node> child = children_[index];
    // Exit and clean-up run while the child is still linked, so its callbacks can still reach
    // parent().
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // onExit may have changed the children; find it again (most often it is where it was).
    auto it = children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
    if (it == children_.end() || *it != child) it = std::find(children_.begin(), children_.end(), child);
    // If the child is no longer found, a callback has already detached it and nothing is left to
    // unlink.
    if (it != children_.end()) {
        child->parent_ = nullptr;
        children_.erase(it);
    }
}

void Node::reorderChild(Node* child, int z) {
    const auto it = std::find_if(children_.begin(), children_.end(),
                                 [&](const Ptr<Node>& c) { return c.get() == child; });
    if (it == children_.end()) return;
    // Moving the reference out keeps the child alive through the erase. It goes back in after its
    // equals, so reordering to the same z puts it in front of its siblings at that z.
    Ptr<Node> keep = std::move(*it);
    children_.erase(it);
    child->zOrder_ = z;
    const auto at = std::upper_bound(children_.begin(), children_.end(), z,
                                     [](int zz, const Ptr<Node>& c) { return zz < c->zOrder_; });
    children_.insert(at, std::move(keep));
}

// Searches direct children only; among duplicate tags the first in z order wins.
Node* Node::getChildByTag(int tag) const {
    for (const Ptr<Node>& child : children_)
        if (child->tag_ == tag) return child.get();
    return nullptr;
}

// --- lifecycle -------------------------------------------------------------------------------

void Node::onEnter() {
    if (running_) return;
    // Set before the children are walked, so a child added by a sibling's onEnter enters through
    // addChild, as it is not in the copy below.
    running_ = true;
    if (usedScheduler_) Director::get().scheduler().resumeTarget(this);
    const std::vector<Ptr<Node>> children = children_;
    for (const Ptr<Node>& child : children)
        if (child->parent_ == this && running_ && !child->running_) child->onEnter();
}

void Node::onExit() {
    if (!running_) return;
    // Cleared first, so a child added during the exit walk does not enter.
    running_ = false;
    // Paused, not removed: a node taken out without clean-up carries on with its timers and
    // actions when it enters again.
    if (usedScheduler_) Director::get().scheduler().pauseTarget(this);
    const std::vector<Ptr<Node>> children = children_;
    for (const Ptr<Node>& child : children)
        if (child->parent_ == this && child->running_) child->onExit();
}

// Does not depend on running_, so it also clears a subtree that never entered. The copied list
// keeps each child alive while its override runs.
void Node::cleanup() {
    if (usedScheduler_) {
        Scheduler& scheduler = Director::get().scheduler();
        scheduler.actionManager().removeAllActions(this);
        scheduler.unscheduleAll(this);
        scheduler.unscheduleUpdate(this);
    }
    const std::vector<Ptr<Node>> children = children_;
    for (const Ptr<Node>& child : children) child->cleanup();
}

// --- timers ----------------------------------------------------------------------------------

void Node::scheduleTimer(const TimerKey& key, std::function<void(float)> fn, float interval) {
    usedScheduler_ = true;
    // A timer set up before the node enters, for example in init, starts paused and waits for
    // onEnter to resume it.
    Director::get().scheduler().schedule(this, key, std::move(fn), interval, !running_);
}

void Node::unscheduleTimer(const TimerKey& key) {
    if (usedScheduler_) Director::get().scheduler().unschedule(this, key);
}

bool Node::isTimerScheduled(const TimerKey& key) const {
    return usedScheduler_ && Director::get().scheduler().isScheduled(this, key);
}

// Leaves the per-frame update and the actions alone, unlike cleanup().
void Node::unscheduleAllSelectors() {
    if (usedScheduler_) Director::get().scheduler().unscheduleAll(this);
}

void Node::scheduleUpdate() {
    usedScheduler_ = true;
    Director::get().scheduler().scheduleUpdate(this, !running_);
}

void Node::unscheduleUpdate() {
    if (usedScheduler_) Director::get().scheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

// --- actions ---------------------------------------------------------------------------------

Action* Node::runAction(const Ptr<Action>& action) {
    if (!action) return nullptr;
    usedScheduler_ = true;
    Director::get().scheduler().actionManager().addAction(action, this, !running_);
    return action.get();
}

void Node::stopAction(Action* action) {
    if (usedScheduler_) Director::get().scheduler().actionManager().removeAction(action, this);
}

void Node::stopAllActions() {
    if (usedScheduler_) Director::get().scheduler().actionManager().removeAllActions(this);
}

int Node::numberOfRunningActions() const {
    return usedScheduler_ ? Director::get().scheduler().actionManager().numberOfRunningActions(this) : 0;
}

// --- drawing ---------------------------------------------------------------------------------

void Node::visit(DrawList& out, const AffineTransform& parentToWorld) const {
    if (!visible_) return;
    const AffineTransform toWorld = parentToWorld.after(nodeToParentTransform());
    size_t i = 0;
    // The sorted order lets one index serve both loops: with children at -2, -1, 0, 3 this one
    // stops at index 2, the node draws itself, and the loop below goes on with 0 and 3.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(out, toWorld);
    draw(out, toWorld);
    for (; i < children_.size(); ++i) children_[i]->visit(out, toWorld);
}

void Node::draw(DrawList&, const AffineTransform&) const {}

} // namespace engine
