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

// Members start from the initialisers in the class. The node is detached and not running, and does
// nothing with the Director until a timer, update or action is set up on it.
Node::Node() = default;

// Someone else's Ptr can keep a child alive after this node goes, so its plain parent pointer is
// cleared rather than left dangling. Slots emptied by removals are null and are skipped.
Node::~Node() {
    for (const Ptr<Node>& child : children_)
        if (child) child->parent_ = nullptr;
    // A node that never had a timer, update or action leaves the Director alone here.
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
    // Moving the target by the anchor puts the lower-left corner at the position while scale and
    // rotation still work about the anchor. A 100x50 node with anchor (0.5, 0.5) at (10, 20) gets
    // at = (60, 45); unscaled, tx = 60 - 50 = 10 and ty = 45 - 25 = 20.
    if (ignoreAnchor_) at += anchor;
    float cosR = 1, sinR = 0;
    if (rotation_ != 0) {
        const float rad = rotation_ * std::numbers::pi_v<float> / 180;
        cosR = std::cos(rad);
        sinR = std::sin(rad);
    }
    // Scale, then turn clockwise (y is up), about the anchor; then move the anchor to its place.
    AffineTransform m;
    // At 90 degrees and scale 1 this gives a = 0, b = -1, c = 1, d = 0, so the node's x axis
    // points down the parent's space: a clockwise turn.
    m.a = scaleX_ * cosR;
    m.b = -scaleX_ * sinR;
    m.c = scaleY_ * sinR;
    m.d = scaleY_ * cosR;
    // Solves for the translation that takes the anchor exactly to `at`, whatever the scale and
    // rotation.
    m.tx = at.x - (m.a * anchor.x + m.c * anchor.y);
    m.ty = at.y - (m.b * anchor.x + m.d * anchor.y);
    return m;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform m = nodeToParentTransform();
    // Each ancestor's transform applies after what lies below it, so the walk goes upwards.
    // Nothing is cached: the cost grows with the depth of the node.
    for (const Node* p = parent_; p; p = p->parent_) m = p->nodeToParentTransform().after(m);
    return m;
}

AffineTransform Node::worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }

Point Node::convertToNodeSpace(Point worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Point Node::convertToWorldSpace(Point nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

// --- tree ----------------------------------------------------------------------------------

namespace {
// Orders equal z by addition (a reordered child counts as added anew).
uint64_t nextArrival = 0;
} // namespace

// Siblings never tie, since each add or reorder takes a new arrival number. That makes the order
// total, and an unstable sort gives the same result each time.
bool Node::drawsBefore(const Node& a, const Node& b) {
    return a.zOrder_ != b.zOrder_ ? a.zOrder_ < b.zOrder_ : a.arrival_ < b.arrival_;
}

// The copied Ptrs keep the children alive during a walk even if a callback removes them. Reading
// through children() first tidies the vector, so the copy has no null entries.
std::vector<Ptr<Node>> Node::childrenNow() const {
    if (children_.size() == head_) return {};
    const std::span<const Ptr<Node>> now = children();
    return {now.begin(), now.end()};
}

void Node::tidyChildren() const {
    children_.erase(children_.begin(), children_.begin() + static_cast<std::ptrdiff_t>(head_));
    // Empty slots must go before the sort, because its comparison dereferences both entries.
    if (holes_) std::erase(children_, nullptr);
    if (unsorted_)
        std::sort(children_.begin(), children_.end(),
                  [](const Ptr<Node>& a, const Ptr<Node>& b) { return drawsBefore(*a, *b); });
    // forgetChild() indexes children_ by slot_, so the slots must match after every move of the
    // entries.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->slot_ = i;
    head_ = holes_ = 0;
    unsorted_ = false;
}

Node* Node::addChild(Node* child, int z, int tag) {
    assert(child && "addChild needs a node");
    assert(child != this && "a node cannot be its own child");
    assert(!child->parent_ && "this node already has a parent; remove it from there first");
    // With asserts compiled out, a bad call changes nothing and hands its argument back.
    if (!child || child->parent_ || child == this) return child;
    child->zOrder_ = z;
    // Adding without a tag keeps the one the child already has.
    if (tag != kNoTag) child->tag_ = tag;
    child->parent_ = this;
    child->arrival_ = ++nextArrival;
    // The last child is the last in drawing order while sorted; one with a lower z goes before it.
    if (!children_.empty() && children_.back()->zOrder_ > z) unsorted_ = true;
    child->slot_ = children_.size();
    children_.push_back(Ptr<Node>(child));
    // Z-order and arrival must be set by now, as indexTag() compares them to find the first child
    // with a tag.
    indexTag(child);
    // Entering comes last, so that onEnter() sees the child fully linked and may itself change the
    // tree.
    if (running_) child->onEnter();
    return child;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child && child->parent_ == this) detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

// Works from the back of the vector, where a removal just pops a slot. The size is read afresh
// each round, so children added by an onExit() or cleanup() are removed too.
void Node::removeAllChildren(bool cleanup) {
    while (children_.size() > head_) detachChild(children_.back().get(), cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::detachChild(Node* node, bool cleanup) {
    // Held here so a node removed inside its own callback outlives this call.
    Ptr<Node> child(node);
    // Exit and clean-up run while the child still has its parent. Without clean-up its timers and
    // actions stay paused and resume when it next enters.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // onExit may have removed it already (or moved it within the children: its slot follows it).
    if (child->parent_ == this) {
        forgetChild(child.get());
        child->parent_ = nullptr;
    }
}

// Empties the slot without shifting the others, so their slot_ values hold. The tag index is
// updated first, while the child is still listed.
void Node::forgetChild(Node* child) {
    unindexTag(child);
    const size_t slot = child->slot_;
    children_[slot] = nullptr;
    if (slot + 1 == children_.size()) {
        children_.pop_back();
        // Keeps the last slot filled, as addChild() reads back() without a null check. Removing C
        // from [A, empty, C] pops C and then the hole, leaving [A] and holes_ back at 0.
        while (children_.size() > head_ && !children_.back()) {
            children_.pop_back();
            --holes_;
        }
    } else if (slot == head_) {
        // Holes that head_ passes join the empty front and are no longer counted. Removing A from
        // [A, empty, C] moves head_ from 0 to 2 and holes_ from 1 to 0.
        ++head_;
        while (head_ < children_.size() && !children_[head_]) {
            ++head_;
            --holes_;
        }
    } else {
        ++holes_;
    }
    if (head_ == children_.size()) {
        children_.clear();
        head_ = holes_ = 0;
    } else if (head_ > 16 && head_ * 2 > children_.size()) {
        // Children taken from the front: the empty front goes once it is half the vector, so each
        // removal costs constant time on average.
        children_.erase(children_.begin(), children_.begin() + static_cast<std::ptrdiff_t>(head_));
        // With 40 children taken one by one from the front, this first happens at head_ = 21 (42 >
        // 40), and the 19 left are renumbered. Holes may remain among them, hence the null check.
        head_ = 0;
        for (size_t i = 0; i < children_.size(); ++i)
            if (children_[i]) children_[i]->slot_ = i;
    }
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) return;
    // Must come before z and arrival change, since the entry's first child was chosen by the old
    // order. Even with the same z, the child moves behind its equals.
    unindexTag(child);
    child->zOrder_ = z;
    child->arrival_ = ++nextArrival;
    unsorted_ = true;
    indexTag(child);
}

void Node::setTag(int t) {
    if (t == tag_) return;
    // The old tag is the key of the entry to update, so this precedes the assignment.
    if (parent_) parent_->unindexTag(this);
    tag_ = t;
    if (parent_) parent_->indexTag(this);
}

void Node::indexTag(Node* child) const {
    if (!tagsIndexed_ || child->tag_ == kNoTag) return;
    // A new tag starts with count 1; otherwise the count rises, and the child replaces `first` if
    // it draws earlier. With a z 5 child listed, adding one of z 1 under the same tag gives count
    // 2 and makes the new one first.
    const auto [it, added] = tags_->try_emplace(child->tag_, TagEntry{child, 1});
    if (added) return;
    TagEntry& entry = it->second;
    ++entry.count;
    if (drawsBefore(*child, *entry.first)) entry.first = child;
}

void Node::unindexTag(Node* child) const {
    if (!tagsIndexed_ || child->tag_ == kNoTag) return;
    const auto it = tags_->find(child->tag_);
    if (it == tags_->end()) {
        tagsIndexed_ = false;
    } else if (it->second.count == 1) {
        tags_->erase(it);
    } else if (it->second.first == child) {
        // Finding the next child with this tag would take a search, so the index is marked stale
        // and the next lookup rebuilds it.
        tagsIndexed_ = false;
    } else {
        --it->second.count;
    }
}

Node* Node::getChildByTag(int tag) const {
    // Untagged children are not in the index, so this case scans and returns the first of them in
    // drawing order.
    if (tag == kNoTag) {
        for (const Ptr<Node>& child : children())
            if (child->tag_ == tag) return child.get();
        return nullptr;
    }
    if (!tagsIndexed_) {
        if (tags_)
            tags_->clear();
        else
            tags_ = std::make_unique<std::unordered_map<int, TagEntry>>();
        // Walking in drawing order means the first child to insert a tag is the one to return;
        // later ones just raise the count.
        for (const Ptr<Node>& child : children()) {
            if (child->tag_ == kNoTag) continue;
            const auto [it, added] = tags_->try_emplace(child->tag_, TagEntry{child.get(), 1});
            if (!added) ++it->second.count;
        }
        tagsIndexed_ = true;
    }
    const auto it = tags_->find(tag);
    return it == tags_->end() ? nullptr : it->second.first;
}

// --- lifecycle -------------------------------------------------------------------------------

void Node::onEnter() {
    if (running_) return;
    // Set before the children are walked, so a child added by a callback enters at once through
    // addChild(). The loop then skips it, and stops entering children if this node exits
    // meanwhile.
    running_ = true;
    if (usedScheduler_) Director::get().scheduler().resumeTarget(this);
    const std::vector<Ptr<Node>> children = childrenNow();
    for (const Ptr<Node>& child : children)
        if (child->parent_ == this && running_ && !child->running_) child->onEnter();
}

void Node::onExit() {
    if (!running_) return;
    running_ = false;
    if (usedScheduler_) Director::get().scheduler().pauseTarget(this);
    const std::vector<Ptr<Node>> children = childrenNow();
    for (const Ptr<Node>& child : children)
        if (child->parent_ == this && child->running_) child->onExit();
}

void Node::cleanup() {
    if (usedScheduler_) {
        Scheduler& scheduler = Director::get().scheduler();
        scheduler.actionManager().removeAllActions(this);
        scheduler.unscheduleAll(this);
        scheduler.unscheduleUpdate(this);
    }
    const std::vector<Ptr<Node>> children = childrenNow();
    // Unlike entering and leaving, this does not check the parent: a child detached during the
    // walk is still cleaned up.
    for (const Ptr<Node>& child : children) child->cleanup();
}

// --- timers ----------------------------------------------------------------------------------

void Node::scheduleTimer(const TimerKey& key, std::function<void(float)> fn, float interval) {
    // Never reset, so later calls and the destructor know the scheduler may hold this node.
    usedScheduler_ = true;
    // On a node that is not running the timer starts paused, and onEnter() resumes it.
    Director::get().scheduler().schedule(this, key, std::move(fn), interval, !running_);
}

void Node::unscheduleTimer(const TimerKey& key) {
    if (usedScheduler_) Director::get().scheduler().unschedule(this, key);
}

bool Node::isTimerScheduled(const TimerKey& key) const {
    return usedScheduler_ && Director::get().scheduler().isScheduled(this, key);
}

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
    const std::span<const Ptr<Node>> kids = children();
    size_t i = 0;
    // Relies on the children being sorted by z. With z of -1, 0 and 2, the first child is drawn,
    // then this node, then the other two.
    for (; i < kids.size() && kids[i]->zOrder_ < 0; ++i) kids[i]->visit(out, toWorld);
    draw(out, toWorld);
    for (; i < kids.size(); ++i) kids[i]->visit(out, toWorld);
}

// A plain node has no content of its own; it contributes its transform and its children.
void Node::draw(DrawList&, const AffineTransform&) const {}

} // namespace engine
