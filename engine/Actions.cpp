// The concrete actions. Each update(1) sets the exact end value instead of adding a last delta,
// so a chain of moves never drifts; eased values past 1 (an elastic overshoot) extrapolate. Composite actions check after every child update whether a
// call-back stopped or restarted them, and then leave at once.
//
// [SECTION] move, rotate, scale, jump
// [SECTION] visibility and opacity
// [SECTION] composition
// [SECTION] instant
// [SECTION] easing
#include "engine/Actions.h"

#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// [SECTION] move, rotate, scale, jump ------------------------------------------------------------

Ptr<MoveTo> MoveTo::create(float duration, Point to) { return Ptr<MoveTo>(new MoveTo(duration, to)); }
Ptr<Action> MoveTo::clone() const { return MoveTo::create(duration_, end_); }
void MoveTo::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Read when the action starts, not when it is created, so one action object can be run again
    // from wherever the node then stands.
    start_ = target->position();
    delta_ = end_ - start_;
}
void MoveTo::update(float t) {
    if (!target_) return;
    target_->setPosition(t == 1 ? end_ : start_ + delta_ * t);
}

Ptr<MoveBy> MoveBy::create(float duration, Point delta) { return Ptr<MoveBy>(new MoveBy(duration, delta)); }
// Copies by_, not end_: each start overwrites end_ with an absolute position.
Ptr<Action> MoveBy::clone() const { return MoveBy::create(duration_, by_); }
void MoveBy::startWithTarget(Node* target) {
    // end_ must be set before the base call, which derives delta_ from it. A restart adds by_ to
    // the current position, so a repeated move keeps travelling.
    end_ = target->position() + by_;
    MoveTo::startWithTarget(target);
}

Ptr<RotateTo> RotateTo::create(float duration, float degrees) {
    return Ptr<RotateTo>(new RotateTo(duration, degrees));
}
Ptr<Action> RotateTo::clone() const { return RotateTo::create(duration_, end_); }
void RotateTo::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // std::remainder gives a turn from -180 to 180. From 350 to 10 it yields 20, and start_
    // becomes -10, the same direction as 350 but a whole turn lower, so halfway the node stands at
    // 0.
    delta_ = std::remainder(end_ - target->rotation(), 360.0f);
    start_ = end_ - delta_;
}
void RotateTo::update(float t) {
    if (target_) target_->setRotation(t == 1 ? end_ : start_ + delta_ * t);
}

Ptr<RotateBy> RotateBy::create(float duration, float degrees) {
    return Ptr<RotateBy>(new RotateBy(duration, degrees));
}
Ptr<Action> RotateBy::clone() const { return RotateBy::create(duration_, delta_); }
void RotateBy::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // The turn is used as given, with no shortening as in RotateTo: 720 makes two full turns.
    start_ = target->rotation();
}
void RotateBy::update(float t) {
    if (target_) target_->setRotation(t == 1 ? start_ + delta_ : start_ + delta_ * t);
}

Ptr<ScaleTo> ScaleTo::create(float duration, float scale) {
    return Ptr<ScaleTo>(new ScaleTo(duration, scale, scale));
}
Ptr<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
    return Ptr<ScaleTo>(new ScaleTo(duration, scaleX, scaleY));
}
Ptr<Action> ScaleTo::clone() const { return ScaleTo::create(duration_, endX_, endY_); }
void ScaleTo::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}
void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(t == 1 ? endX_ : startX_ + deltaX_ * t);
    target_->setScaleY(t == 1 ? endY_ : startY_ + deltaY_ * t);
}

Ptr<ScaleBy> ScaleBy::create(float duration, float scale) {
    return Ptr<ScaleBy>(new ScaleBy(duration, scale, scale));
}
Ptr<ScaleBy> ScaleBy::create(float duration, float scaleX, float scaleY) {
    return Ptr<ScaleBy>(new ScaleBy(duration, scaleX, scaleY));
}
Ptr<Action> ScaleBy::clone() const { return ScaleBy::create(duration_, byX_, byY_); }
void ScaleBy::startWithTarget(Node* target) {
    // The factors multiply the scale found at the start: a node at 2 scaled by 1.5 ends at 3. As
    // in MoveBy, the end values must be ready before the base call computes the deltas from them.
    endX_ = target->scaleX() * byX_;
    endY_ = target->scaleY() * byY_;
    ScaleTo::startWithTarget(target);
}

Ptr<JumpBy> JumpBy::create(float duration, Point delta, float height, int jumps) {
    return Ptr<JumpBy>(new JumpBy(duration, delta, height, jumps));
}
Ptr<Action> JumpBy::clone() const { return JumpBy::create(duration_, delta_, height_, jumps_); }
void JumpBy::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    start_ = target->position();
}
void JumpBy::update(float t) {
    if (!target_) return;
    if (t == 1) {
        target_->setPosition(start_ + delta_);
        return;
    }
    // Each jump is a parabola of the given height; the jumps together cover the distance.
    const float phase = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // phase * (1 - phase) peaks at a quarter, so the factor 4 makes the top equal height_. With
    // two jumps, t = 0.25 gives phase 0.5 and the full height; t = 0.5 gives phase 0, back on the
    // line. With jumps_ at 0 the path is a straight line.
    const float lift = height_ * 4 * phase * (1 - phase);
    target_->setPosition(start_.x + delta_.x * t, start_.y + delta_.y * t + lift);
}

Ptr<JumpTo> JumpTo::create(float duration, Point to, float height, int jumps) {
    return Ptr<JumpTo>(new JumpTo(duration, to, height, jumps));
}
// Passes to_, because delta_ is empty until the first start and afterwards depends on where that
// start happened.
Ptr<Action> JumpTo::clone() const { return JumpTo::create(duration_, to_, height_, jumps_); }
void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Needs start_, which the base call has just filled in.
    delta_ = to_ - start_;
}

// [SECTION] visibility and opacity ---------------------------------------------------------------

Ptr<Blink> Blink::create(float duration, int blinks) { return Ptr<Blink>(new Blink(duration, blinks)); }
Ptr<Action> Blink::clone() const { return Blink::create(duration_, blinks_); }
void Blink::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    startVisible_ = target->isVisible();
}
void Blink::update(float t) {
    if (!target_) return;
    // This test also keeps a blink count of 0 away from the division below.
    if (t >= 1 || blinks_ <= 0) {
        target_->setVisible(startVisible_);
        return;
    }
    // Each blink is one off-then-on period; the first half of a period shows the other state.
    const float slice = 1.0f / static_cast<float>(blinks_);
    const float m = std::fmod(t, slice);
    // With two blinks a period is 0.5: t = 0.1 shows the other state, t = 0.3 the starting one.
    target_->setVisible(m < slice / 2 ? !startVisible_ : startVisible_);
}

Ptr<FadeOut> FadeOut::create(float duration) { return Ptr<FadeOut>(new FadeOut(duration)); }
Ptr<Action> FadeOut::clone() const { return FadeOut::create(duration_); }
void FadeOut::update(float t) {
    if (!target_) return;
    // The clamp matters under an easing that overshoots: t = 1.2 would give -51, which does not
    // fit the unsigned byte. Halfway, 127.5 rounds to 128.
    const float v = 255.0f * (1.0f - std::clamp(t, 0.0f, 1.0f));
    target_->setOpacity(static_cast<uint8_t>(std::lround(v)));
}

// [SECTION] composition --------------------------------------------------------------------------

Ptr<DelayTime> DelayTime::create(float duration) { return Ptr<DelayTime>(new DelayTime(duration)); }
Ptr<Action> DelayTime::clone() const { return DelayTime::create(duration_); }

namespace {
float totalDuration(const std::vector<Ptr<Action>>& actions) {
    float d = 0;
    for (const Ptr<Action>& a : actions) d += a->duration();
    return d;
}
float longestDuration(const std::vector<Ptr<Action>>& actions) {
    float d = 0;
    for (const Ptr<Action>& a : actions) d = std::max(d, a->duration());
    return d;
}
// Makes one copy per entry, repeats included, unlike Sequence::clone, which keeps repeats shared.
std::vector<Ptr<Action>> cloneAll(const std::vector<Ptr<Action>>& actions) {
    std::vector<Ptr<Action>> copies;
    copies.reserve(actions.size());
    for (const Ptr<Action>& a : actions) copies.push_back(a->clone());
    return copies;
}
} // namespace

// The base class is initialised before actions_, so the total is taken before the vector is moved
// away. ends_ holds running sums: durations 1, 0 and 2 give 1, 1 and 3.
Sequence::Sequence(std::vector<Ptr<Action>> actions)
    : Action(totalDuration(actions)), actions_(std::move(actions)) {
    float end = 0;
    for (const Ptr<Action>& a : actions_) {
        end += a->duration();
        ends_.push_back(end);
    }
}
Ptr<Sequence> Sequence::create(std::initializer_list<Ptr<Action>> actions) {
    return create(std::vector<Ptr<Action>>(actions));
}
Ptr<Sequence> Sequence::create(std::vector<Ptr<Action>> actions) {
    // Null entries are dropped here, which lets the rest of the class dereference children without
    // checks. The list may end up empty; update() then does nothing.
    std::erase_if(actions, [](const Ptr<Action>& a) { return !a; });
    return Ptr<Sequence>(new Sequence(std::move(actions)));
}
// A deep copy: an action that appears twice stays one shared copy, as in the original.
Ptr<Action> Sequence::clone() const {
    std::vector<Ptr<Action>> copies;
    for (size_t i = 0; i < actions_.size(); ++i) {
        size_t first = i;
        // Looks for the earliest position holding the same object. That position is below i, so
        // its copy is already in the list.
        for (size_t j = 0; j < i; ++j)
            if (actions_[j] == actions_[i]) {
                first = j;
                break;
            }
        copies.push_back(first == i ? actions_[i]->clone() : copies[first]);
    }
    return create(std::move(copies));
}
void Sequence::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // -1 means no child has started; the first update() starts child 0.
    current_ = -1;
}
void Sequence::stop() {
    // current_ may also be -1 or one past the last child, and neither names a running child. The
    // target test skips a child that has already been stopped.
    if (current_ >= 0 && current_ < static_cast<int>(actions_.size()) && actions_[current_]->target())
        actions_[current_]->stop();
    current_ = -1;
    Action::stop();
}
// Finds the child due at t, finishes every child before it in order, then updates that child with
// its own fraction of time.
void Sequence::update(float t) {
    if (!target_ || actions_.empty()) return;
    const unsigned run = starts_;
    // Both tests are needed: after a stop and a restart target_ is set again, and only the changed
    // starts_ shows that this call belongs to an earlier run.
    const auto stillMine = [&] { return target_ && starts_ == run; };
    const float now = t * duration_;
    // The child that holds `now`; children of no duration at a boundary are passed through.
    int k = static_cast<int>(actions_.size()) - 1;
    // At t = 1 the last child is taken without comparing sums, so rounding cannot pick an earlier
    // one. The strict comparison passes empty children: with ends 1, 1 and 3, now = 1 selects the
    // third child.
    if (t < 1)
        for (int i = 0; i < static_cast<int>(actions_.size()); ++i)
            if (now < ends_[i]) {
                k = i;
                break;
            }
    // A long frame may cross several children. Each one is still started, brought to its end and
    // stopped in turn, so no end value or callback is lost.
    while (current_ < k) {
        if (current_ >= 0) {
            Action* done = actions_[current_].get();
            done->update(1);
            if (!stillMine()) return;
            // Stop comes before the next start because the next entry may be the same object, and
            // stopping it afterwards would end its new run.
            done->stop();
        }
        ++current_;
        actions_[current_]->startWithTarget(target_);
    }
    Action* child = actions_[k].get();
    const float begin = k > 0 ? ends_[k - 1] : 0;
    const float d = child->duration();
    // With durations 1, 0 and 2, now = 2 puts the third child at (2 - 1) / 2 = 0.5. A child of no
    // duration goes straight to 1, which also avoids dividing by zero.
    const float local = t >= 1 || d <= 0 ? 1.0f : std::clamp((now - begin) / d, 0.0f, 1.0f);
    child->update(local);
    if (!stillMine()) return;
    if (t >= 1) {
        child->stop();
        // One past the end marks the sequence as finished, so stop() leaves the children alone.
        current_ = static_cast<int>(actions_.size());
    }
}

Spawn::Spawn(std::vector<Ptr<Action>> actions)
    : Action(longestDuration(actions)), actions_(std::move(actions)) {}
Ptr<Spawn> Spawn::create(std::initializer_list<Ptr<Action>> actions) {
    std::vector<Ptr<Action>> list(actions);
    std::erase_if(list, [](const Ptr<Action>& a) { return !a; });
    return Ptr<Spawn>(new Spawn(std::move(list)));
}
// Uses the constructor directly, since create() has already dropped the null entries.
Ptr<Action> Spawn::clone() const { return Ptr<Spawn>(new Spawn(cloneAll(actions_))); }
void Spawn::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    for (const Ptr<Action>& a : actions_) a->startWithTarget(target);
}
void Spawn::stop() {
    // Children that finished early have no target and must not be stopped twice.
    for (const Ptr<Action>& a : actions_)
        if (a->target()) a->stop();
    Action::stop();
}
void Spawn::update(float t) {
    if (!target_) return;
    const unsigned run = starts_;
    const float now = t * duration_;
    for (const Ptr<Action>& a : actions_) {
        if (!a->target()) continue; // finished earlier
        const float d = a->duration();
        // Children run on the shared clock, each against its own length. With durations 1 and 2, t
        // = 0.75 means now = 1.5: the first child gets 1 and is stopped, the second gets 0.75.
        const float local = t >= 1 || d <= 0 || now >= d ? 1.0f : now / d;
        a->update(local);
        if (!target_ || starts_ != run) return;
        if (local >= 1) a->stop();
    }
}

Ptr<RepeatForever> RepeatForever::create(const Ptr<Action>& action) {
    return Ptr<RepeatForever>(new RepeatForever(action));
}
Ptr<Action> RepeatForever::clone() const { return RepeatForever::create(inner_->clone()); }
void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}
void RepeatForever::stop() {
    if (inner_->target()) inner_->stop();
    Action::stop();
}
// Overrides step() rather than update(), because with a duration of 0 there is no fraction to pass
// on; the inner action keeps its own time.
void RepeatForever::step(float dt) {
    if (!target_) return;
    const unsigned run = starts_;
    if (firstStep_) {
        firstStep_ = false;
        elapsed_ = 0;
    } else {
        elapsed_ += dt;
    }
    inner_->step(dt);
    if (!target_ || starts_ != run) return;
    if (inner_->isDone()) {
        // The time past the end carries into the next round, so the rounds keep their rhythm.
        const float over = std::max(0.0f, inner_->elapsed() - inner_->duration());
        inner_->stop();
        // Restarts at most once per call, so an inner action of no duration cannot hold up the
        // frame. step(0) serves as the opening step of the new round, and the leftover follows
        // separately: an inner action of length 1 that reached 1.25 resumes at 0.25. The checks
        // are repeated because step(0) may already call out.
        inner_->startWithTarget(target_);
        inner_->step(0);
        if (over > 0 && target_ && starts_ == run) inner_->step(over);
    }
}

// [SECTION] instant ------------------------------------------------------------------------------

Ptr<CallFunc> CallFunc::create(std::function<void()> fn) {
    return Ptr<CallFunc>(new CallFunc(std::move(fn)));
}
Ptr<Action> CallFunc::clone() const {
    Ptr<CallFunc> copy = create(fn_);
    // create(fn_) leaves node_ null; without this line the copy would not keep the node alive
    // while running.
    copy->node_ = node_;
    return copy;
}
void CallFunc::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Cleared on each start, so the function is called again in every round of a repeat.
    called_ = false;
    keepAlive_ = node_;
}
void CallFunc::stop() {
    Action::stop();
    // Let go of last, since this may free the node; the action is already stopped by then.
    keepAlive_ = nullptr;
}
void CallFunc::update(float) {
    if (called_ || !fn_) return;
    // Set before the call, so a call that leads back here does not run the function twice.
    called_ = true;
    // Hold the called node across the call: the call may remove it, and stop() lets go of it.
    Ptr<Ref> keep(node_);
    fn_();
}

// [SECTION] easing -------------------------------------------------------------------------------

void EaseAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}
void EaseAction::stop() {
    if (inner_->target()) inner_->stop();
    Action::stop();
}
void EaseAction::update(float t) {
    // The inner action is driven only by fractions, never by its own step(). At the end it
    // receives exactly 1 whatever the curve returns, so it takes its exact-end branch.
    if (target_) inner_->update(t >= 1 ? 1.0f : ease(t));
}

Ptr<EaseIn> EaseIn::create(const Ptr<Action>& action, float rate) {
    return Ptr<EaseIn>(new EaseIn(action, rate));
}
Ptr<Action> EaseIn::clone() const { return EaseIn::create(inner_->clone(), rate_); }
// A rate above 1 starts slowly: rate 2 turns 0.5 into 0.25.
float EaseIn::ease(float t) const { return std::pow(t, rate_); }

Ptr<EaseOut> EaseOut::create(const Ptr<Action>& action, float rate) {
    return Ptr<EaseOut>(new EaseOut(action, rate));
}
Ptr<Action> EaseOut::clone() const { return EaseOut::create(inner_->clone(), rate_); }
// The inverse curve of EaseIn: rate 2 turns 0.25 into 0.5.
float EaseOut::ease(float t) const { return std::pow(t, 1.0f / rate_); }

Ptr<EaseExponentialOut> EaseExponentialOut::create(const Ptr<Action>& action) {
    return Ptr<EaseExponentialOut>(new EaseExponentialOut(action));
}
Ptr<Action> EaseExponentialOut::clone() const { return EaseExponentialOut::create(inner_->clone()); }
// Half the way is covered by t = 0.1. The formula alone would stop 1/1024 short at t = 1.
float EaseExponentialOut::ease(float t) const { return t >= 1 ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }

Ptr<EaseElasticOut> EaseElasticOut::create(const Ptr<Action>& action, float period) {
    return Ptr<EaseElasticOut>(new EaseElasticOut(action, period));
}
Ptr<Action> EaseElasticOut::clone() const { return EaseElasticOut::create(inner_->clone(), period_); }
float EaseElasticOut::ease(float t) const {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // A quarter-period shift makes the sine -1 at t = 0, so the curve leaves from 0 without a
    // jump. With period 0.3, t = 0.15 puts the sine at 1 and the result near 1.35, the overshoot
    // that then dies away.
    const float s = period_ / 4;
    const float twoPi = 2 * std::numbers::pi_v<float>;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * twoPi / period_) + 1;
}

} // namespace engine
