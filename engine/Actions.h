// The concrete actions. Each ends exactly on its target value.
//
// [SECTION] move, rotate, scale, jump      MoveTo MoveBy RotateTo RotateBy ScaleTo ScaleBy JumpTo JumpBy
// [SECTION] visibility and opacity          Blink FadeOut (255 x (1 - t), from full)
// [SECTION] composition                     Sequence Spawn RepeatForever DelayTime
// [SECTION] instant                         CallFunc
// [SECTION] easing                          EaseIn (t^rate) EaseOut (t^(1/rate)) EaseExponentialOut
//                                           (1 - 2^(-10t), exactly 1 at 1) EaseElasticOut (period)
// One action object may appear more than once in a sequence. Stopping a blink leaves the
// visibility as it is.
#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace engine {

// --- move, rotate, scale, jump -----------------------------------------------------------------

class MoveTo : public Action {
public:
    static Ptr<MoveTo> create(float duration, Point to);
    Ptr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveTo(float duration, Point to) : Action(duration), end_(to) {}
    Point start_, end_, delta_;
};

class MoveBy : public MoveTo {
public:
    static Ptr<MoveBy> create(float duration, Point delta);
    Ptr<Action> clone() const override;
    void startWithTarget(Node* target) override;

private:
    MoveBy(float duration, Point delta) : MoveTo(duration, {}), by_(delta) {}
    Point by_;
};

// Turns the short way round: from the node's angle brought within half a turn of the target, so a
// node left at 360 turns to 5 by 5 degrees, not by -355. It ends on exactly the target angle.
class RotateTo : public Action {
public:
    static Ptr<RotateTo> create(float duration, float degrees);
    Ptr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateTo(float duration, float degrees) : Action(duration), end_(degrees) {}
    float start_ = 0, end_, delta_ = 0;
};

class RotateBy : public Action {
public:
    static Ptr<RotateBy> create(float duration, float degrees);
    Ptr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateBy(float duration, float degrees) : Action(duration), delta_(degrees) {}
    float start_ = 0, delta_;
};

class ScaleTo : public Action {
public:
    static Ptr<ScaleTo> create(float duration, float scale);
    static Ptr<ScaleTo> create(float duration, float scaleX, float scaleY);
    Ptr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleTo(float duration, float sx, float sy) : Action(duration), endX_(sx), endY_(sy) {}
    float startX_ = 1, startY_ = 1, endX_, endY_, deltaX_ = 0, deltaY_ = 0;
};

class ScaleBy : public ScaleTo {
public:
    static Ptr<ScaleBy> create(float duration, float scale);
    static Ptr<ScaleBy> create(float duration, float scaleX, float scaleY);
    Ptr<Action> clone() const override;
    void startWithTarget(Node* target) override;

private:
    ScaleBy(float duration, float sx, float sy) : ScaleTo(duration, sx, sy), byX_(sx), byY_(sy) {}
    float byX_, byY_;
};

class JumpBy : public Action {
public:
    static Ptr<JumpBy> create(float duration, Point delta, float height, int jumps);
    Ptr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    JumpBy(float duration, Point delta, float height, int jumps)
        : Action(duration), delta_(delta), height_(height), jumps_(jumps) {}
    Point start_, delta_;
    float height_;
    int jumps_;
};

class JumpTo : public JumpBy {
public:
    static Ptr<JumpTo> create(float duration, Point to, float height, int jumps);
    Ptr<Action> clone() const override;
    void startWithTarget(Node* target) override;

private:
    JumpTo(float duration, Point to, float height, int jumps)
        : JumpBy(duration, {}, height, jumps), to_(to) {}
    Point to_;
};

// --- visibility and opacity --------------------------------------------------------------------

// Ends with the visibility the node had when the blink started.
class Blink : public Action {
public:
    static Ptr<Blink> create(float duration, int blinks);
    Ptr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Blink(float duration, int blinks) : Action(duration), blinks_(blinks) {}
    int blinks_;
    bool startVisible_ = true;
};

class FadeOut : public Action {
public:
    static Ptr<FadeOut> create(float duration);
    Ptr<Action> clone() const override;
    void update(float t) override;

private:
    explicit FadeOut(float duration) : Action(duration) {}
};

// --- composition -------------------------------------------------------------------------------

class DelayTime : public Action {
public:
    static Ptr<DelayTime> create(float duration);
    Ptr<Action> clone() const override;
    void update(float) override {}

private:
    explicit DelayTime(float duration) : Action(duration) {}
};

// Runs its actions one after another; its duration is their sum.
class Sequence : public Action {
public:
    static Ptr<Sequence> create(std::initializer_list<Ptr<Action>> actions);
    static Ptr<Sequence> create(std::vector<Ptr<Action>> actions);
    Ptr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    explicit Sequence(std::vector<Ptr<Action>> actions);
    std::vector<Ptr<Action>> actions_;
    std::vector<float> ends_; // cumulative end time of each action
    int current_ = -1;
};

// Runs its actions together; its duration is the longest.
class Spawn : public Action {
public:
    static Ptr<Spawn> create(std::initializer_list<Ptr<Action>> actions);
    Ptr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    explicit Spawn(std::vector<Ptr<Action>> actions);
    std::vector<Ptr<Action>> actions_;
};

class RepeatForever : public Action {
public:
    static Ptr<RepeatForever> create(const Ptr<Action>& action);
    Ptr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float) override {}
    bool isDone() const override { return false; }

private:
    explicit RepeatForever(Ptr<Action> action) : Action(0), inner_(std::move(action)) {}
    Ptr<Action> inner_;
};

// --- instant -----------------------------------------------------------------------------------

// Calls a function once, on its first step. The node form keeps its node alive while the action
// runs (not while it is merely kept for later, so a stage that keeps one never keeps itself).
class CallFunc : public Action {
public:
    static Ptr<CallFunc> create(std::function<void()> fn);
    template <class T> static Ptr<CallFunc> create(T* node, void (T::*method)()) {
        Ptr<CallFunc> a = create([node, method] { (node->*method)(); });
        a->node_ = node;
        return a;
    }
    Ptr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    explicit CallFunc(std::function<void()> fn) : Action(0), fn_(std::move(fn)) {}
    std::function<void()> fn_;
    Ref* node_ = nullptr;
    Ptr<Ref> keepAlive_;
    bool called_ = false;
};

// --- easing ------------------------------------------------------------------------------------

class EaseAction : public Action {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Action* inner() const { return inner_.get(); }

protected:
    explicit EaseAction(Ptr<Action> inner) : Action(inner->duration()), inner_(std::move(inner)) {}
    virtual float ease(float t) const = 0;
    Ptr<Action> inner_;
};

class EaseIn : public EaseAction {
public:
    static Ptr<EaseIn> create(const Ptr<Action>& action, float rate);
    Ptr<Action> clone() const override;

private:
    EaseIn(Ptr<Action> a, float rate) : EaseAction(std::move(a)), rate_(rate) {}
    float ease(float t) const override;
    float rate_;
};

class EaseOut : public EaseAction {
public:
    static Ptr<EaseOut> create(const Ptr<Action>& action, float rate);
    Ptr<Action> clone() const override;

private:
    EaseOut(Ptr<Action> a, float rate) : EaseAction(std::move(a)), rate_(rate) {}
    float ease(float t) const override;
    float rate_;
};

class EaseExponentialOut : public EaseAction {
public:
    static Ptr<EaseExponentialOut> create(const Ptr<Action>& action);
    Ptr<Action> clone() const override;

private:
    explicit EaseExponentialOut(Ptr<Action> a) : EaseAction(std::move(a)) {}
    float ease(float t) const override;
};

class EaseElasticOut : public EaseAction {
public:
    static Ptr<EaseElasticOut> create(const Ptr<Action>& action, float period = 0.3f);
    Ptr<Action> clone() const override;

private:
    EaseElasticOut(Ptr<Action> a, float period) : EaseAction(std::move(a)), period_(period) {}
    float ease(float t) const override;
    float period_;
};

} // namespace engine
