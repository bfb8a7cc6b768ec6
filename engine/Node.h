// The scene-graph node: transform, visibility, opacity, colour, z-order, tag, content size and
// children. A parent owns its children (Ptr); a child knows its parent by a plain pointer.
// Adding a child to a running parent makes it enter at once (timers, actions and input start);
// removing it with clean-up stops its timers and actions and ends its input at once.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/TimerKey.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class DrawList;

// Creates a node of type T and runs its init(); the engine's plain constructor.
template <class T, class... Args> Ptr<T> create(Args&&... args) {
    Ptr<T> node = make<T>(std::forward<Args>(args)...);
    node->init();
    return node;
}

class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    static Ptr<Node> create() { return engine::create<Node>(); }

    Node();
    ~Node() override;

    // Called once by engine::create; subclasses call their base's init first.
    virtual bool init() { return true; }

    // --- geometry --------------------------------------------------------------------------
    Point position() const { return position_; }
    void setPosition(Point p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }

    // Default (0.5, 0.5): the node is centred on its position. Ignored for placement when
    // ignoresAnchorPointForPosition() (layers and scenes are placed by their lower-left corner).
    Point anchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(Point p) { anchorPoint_ = p; }
    bool ignoresAnchorPointForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorPointForPosition(bool v) { ignoreAnchor_ = v; }

    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }

    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }

    // The axis-aligned box of the transformed content rectangle, in the parent's space.
    Rect boundingBox() const;

    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    // Node space has its origin at the node's lower-left content corner.
    Point convertToNodeSpace(Point worldPoint) const;
    Point convertToWorldSpace(Point nodePoint) const;

    // --- appearance --------------------------------------------------------------------------
    // A hidden node hides its children; its touch handler still runs.
    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    // The node's own opacity; not multiplied into its children.
    uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    Color3B color() const { return color_; }
    virtual void setColor(Color3B c) { color_ = c; }

    int zOrder() const { return zOrder_; }
    int tag() const { return tag_; }
    void setTag(int t);

    // --- tree ------------------------------------------------------------------------------
    Node* parent() const { return parent_; }
    // In drawing order. Valid until the children next change.
    std::span<const Ptr<Node>> children() const {
        if (holes_ || unsorted_) tidyChildren();
        return {children_.data() + head_, children_.size() - head_};
    }

    // Children draw in z order, equal z in the order added; z below 0 draws behind this node.
    // Adding, removing (from either end), reordering and looking up by tag take constant time
    // however many children there are; the drawing order is settled when next read.
    Node* addChild(Node* child, int z = 0, int tag = kNoTag);
    template <class T> T* addChild(const Ptr<T>& child, int z = 0, int tag = kNoTag) {
        addChild(static_cast<Node*>(child.get()), z, tag);
        return child.get();
    }
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void reorderChild(Node* child, int z);
    Node* getChildByTag(int tag) const;

    // --- lifecycle -------------------------------------------------------------------------
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    // Stops every timer and action of this node and its children.
    virtual void cleanup();

    // --- timers ------------------------------------------------------------------------------
    // Interval timers on member functions; see Scheduler.h for when they fire.
    template <class T> void schedule(void (T::*fn)(float), float interval = 0) {
        scheduleTimer(
            TimerKey::of(fn), [this, fn](float dt) { (static_cast<T*>(this)->*fn)(dt); }, interval);
    }
    template <class T> void schedule(void (T::*fn)(), float interval = 0) {
        scheduleTimer(
            TimerKey::of(fn), [this, fn](float) { (static_cast<T*>(this)->*fn)(); }, interval);
    }
    template <class Fn> void unschedule(Fn fn) { unscheduleTimer(TimerKey::of(fn)); }
    template <class Fn> bool isScheduled(Fn fn) const { return isTimerScheduled(TimerKey::of(fn)); }
    void unscheduleAllSelectors();

    // Per-frame update(dt), before the interval timers of the frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    // --- actions -----------------------------------------------------------------------------
    // Running an action object that already runs on this node does nothing.
    Action* runAction(const Ptr<Action>& action);
    void stopAction(Action* action);
    void stopAllActions();
    int numberOfRunningActions() const;

    // --- drawing -----------------------------------------------------------------------------
    // Appends this subtree's quads to the list; `parentToWorld` maps the parent's space to the screen.
    void visit(DrawList& out, const AffineTransform& parentToWorld) const;
    // Appends this node's own content, in node space mapped by `toWorld`.
    virtual void draw(DrawList& out, const AffineTransform& toWorld) const;

    // A short kind name for tools and tests ("sprite", "label", "bar", "colour", "layer", "node").
    virtual const char* kind() const { return "node"; }

private:
    void scheduleTimer(const TimerKey& key, std::function<void(float)> fn, float interval);
    void unscheduleTimer(const TimerKey& key);
    bool isTimerScheduled(const TimerKey& key) const;
    void detachChild(Node* child, bool cleanup);
    // Takes the child's slot out of children_ (it must be this node's child).
    void forgetChild(Node* child);
    // Drops the empty slots and restores the drawing order, renumbering the slots.
    void tidyChildren() const;
    // A copy of the children in drawing order, for walks during which they may change.
    std::vector<Ptr<Node>> childrenNow() const;
    static bool drawsBefore(const Node& a, const Node& b);
    void indexTag(Node* child) const;
    void unindexTag(Node* child) const;

    Point position_;
    Point anchorPoint_{0.5f, 0.5f};
    bool ignoreAnchor_ = false;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    Size contentSize_;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_ = colors::white;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    bool running_ = false;
    bool usedScheduler_ = false; // timers or actions were ever set up: the destructor clears them
    Node* parent_ = nullptr;
    // The children from head_ on, sorted by (z, arrival) unless unsorted_; a removed child leaves an
    // empty slot (holes_ of them after head_) until the next read tidies them away. The last slot
    // is never empty.
    mutable std::vector<Ptr<Node>> children_;
    mutable size_t head_ = 0;
    mutable size_t holes_ = 0;
    mutable bool unsorted_ = false;
    // Where this node sits in its parent's children_, and when it was added (or last reordered).
    mutable size_t slot_ = 0;
    uint64_t arrival_ = 0;
    // For each tag among the children: the first child in drawing order and how many have it.
    // Built by the first lookup, then kept up to date; dropped when an update would need a search.
    struct TagEntry {
        Node* first;
        size_t count;
    };
    mutable std::unique_ptr<std::unordered_map<int, TagEntry>> tags_; // made by the first lookup
    mutable bool tagsIndexed_ = false;
};

} // namespace engine
