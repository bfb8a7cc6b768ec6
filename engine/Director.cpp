// The director: the frame loop, scene changes and their transitions, pause, and drawing.
// See Director.h for the order of one frame. A scene change asked for during a frame waits for
// step 3 of it; touches stop from the moment it is asked for until it is complete.
#include "engine/Director.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kTimeTolerance = 1e-6f;

// Scale and turn (clockwise, degrees) about `centre`, then shift.
AffineTransform placeScene(Point centre, float scale, float degrees, Point shift) {
    const float rad = degrees * std::numbers::pi_v<float> / 180;
    AffineTransform m;
    m.a = scale * std::cos(rad);
    m.b = -scale * std::sin(rad);
    m.c = scale * std::sin(rad);
    m.d = scale * std::cos(rad);
    m.tx = centre.x + shift.x - (m.a * centre.x + m.c * centre.y);
    m.ty = centre.y + shift.y - (m.b * centre.x + m.d * centre.y);
    return m;
}
} // namespace

Director& Director::get() {
    static Director* director = new Director; // never destroyed: nodes may outlive static teardown
    return *director;
}

FontMetrics& Director::fontMetrics() { return fontMetrics_ ? *fontMetrics_ : fallbackMetrics_; }

Scene* Director::currentScene() const { return incoming_ ? incoming_.get() : running_.get(); }

// --- scenes ------------------------------------------------------------------------------------

void Director::runWithScene(const Ptr<Scene>& scene) {
    if (running_ || incoming_) {
        replaceScene(scene);
        return;
    }
    running_ = scene;
    if (running_) running_->onEnter();
}

void Director::replaceScene(const Ptr<Scene>& scene, Transition transition, float duration) {
    if (!scene) return;
    // One transition at a time: the running one ends now, as if its time were up.
    if (incoming_) finishTransition();
    pending_ = scene;
    pendingTransition_ = transition;
    pendingDuration_ = duration;
    touchDispatcher_.setSuspended(true);
}

void Director::installPending() {
    if (!pending_) return;
    Ptr<Scene> next = std::move(pending_);
    pending_ = nullptr;
    if (pendingTransition_ == Transition::None || pendingDuration_ <= 0 || !running_) {
        // The old scene leaves before the new one enters, so the new scene's layers are the last
        // to enter (the accelerometer's receiver, the touch handlers).
        Ptr<Scene> old = std::move(running_);
        running_ = next;
        retire(std::move(old));
        running_->onEnter();
        touchDispatcher_.setSuspended(pending_ != nullptr);
        return;
    }
    incoming_ = next;
    transition_ = pendingTransition_;
    transitionDuration_ = pendingDuration_;
    transitionElapsed_ = 0;
    incoming_->onEnter();
}

void Director::stepTransition(float dt) {
    if (!incoming_) return;
    transitionElapsed_ += dt;
    if (transitionElapsed_ + kTimeTolerance >= transitionDuration_) finishTransition();
}

void Director::finishTransition() {
    Ptr<Scene> old = std::move(running_);
    running_ = std::move(incoming_);
    incoming_ = nullptr;
    transition_ = Transition::None;
    transitionElapsed_ = 0;
    retire(std::move(old));
    touchDispatcher_.setSuspended(pending_ != nullptr);
}

void Director::retire(Ptr<Scene> scene) {
    if (!scene) return;
    scene->onExit();
    scene->cleanup();
    retired_.push_back(std::move(scene));
}

AffineTransform Director::transitionTransform(bool incoming, float t) const {
    const Size win = winSize();
    const Point centre{win.width / 2, win.height / 2};
    switch (transition_) {
    case Transition::SlideInRight:
        return placeScene(centre, 1, 0, {incoming ? win.width * (1 - t) : -win.width * t, 0});
    case Transition::SlideInLeft:
        return placeScene(centre, 1, 0, {incoming ? -win.width * (1 - t) : win.width * t, 0});
    case Transition::RotoZoom: {
        // First half: the old scene spins away to nothing; second half: the new one spins in.
        if (!incoming)
            return t < 0.5f ? placeScene(centre, 1 - 2 * t, 720 * 2 * t, {}) : placeScene(centre, 0, 0, {});
        if (t < 0.5f) return placeScene(centre, 0, 0, {});
        const float u = 2 * t - 1;
        return placeScene(centre, u, 720 * (1 - u), {});
    }
    case Transition::None: break;
    }
    return AffineTransform::identity();
}

// --- time --------------------------------------------------------------------------------------

void Director::pause() { paused_ = true; }

void Director::resume() { paused_ = false; }

void Director::mainLoop(float dt) {
    if (!animating_) return;
    if (nextDeltaZero_) {
        dt = 0;
        nextDeltaZero_ = false;
    }
    if (!paused_) scheduler_.tick(dt);
    if (!paused_) stepTransition(dt);
    installPending();
    // Step 4: every callback of the frame has returned. Moved out first, since freeing a scene
    // may release nodes whose destructors reach the director.
    std::vector<Ptr<Scene>> retired = std::move(retired_);
    retired_.clear();
    retired.clear();
    ++frames_;
    time_ += dt;
    if (drawsFrames_) drawScene();
}

// --- drawing -----------------------------------------------------------------------------------

void Director::drawScene() {
    drawList_.clear();
    if (incoming_) {
        const float t =
            transitionDuration_ > 0 ? std::clamp(transitionElapsed_ / transitionDuration_, 0.0f, 1.0f) : 1;
        const AffineTransform out = transitionTransform(false, t);
        const AffineTransform in = transitionTransform(true, t);
        if (running_ && (out.a != 0 || out.b != 0)) {
            drawList_.beginGroup(out);
            running_->visit(drawList_, out);
            drawList_.endGroup();
        }
        if (in.a != 0 || in.b != 0) {
            drawList_.beginGroup(in);
            incoming_->visit(drawList_, in);
            drawList_.endGroup();
        }
    } else if (running_) {
        running_->visit(drawList_, AffineTransform::identity());
    }
    if (overlay_) overlay_->visit(drawList_, AffineTransform::identity());
}

// --- misc --------------------------------------------------------------------------------------

void Director::purgeCachedData() { textureCache_.removeUnusedTextures(); }

void Director::end() {
    Ptr<Scene> running = std::move(running_);
    Ptr<Scene> incoming = std::move(incoming_);
    running_ = incoming_ = pending_ = nullptr;
    for (Scene* scene : {incoming.get(), running.get()})
        if (scene) {
            scene->onExit();
            scene->cleanup();
        }
    touchDispatcher_.cancelAll();
    touchDispatcher_.removeAllDelegates();
    touchDispatcher_.setEnabled(true);
    touchDispatcher_.setSuspended(false);
    scheduler_.removeAll();
    accelerometer_.reset();
    running = incoming = nullptr;
    std::vector<Ptr<Scene>> retired = std::move(retired_);
    retired_.clear();
    retired.clear();
    textureCache_.removeAllTextures();
    textureCache_.setImageSource(nullptr);
    textAhead_.clear();
    fontMetrics_ = nullptr;
    pendingTransition_ = transition_ = Transition::None;
    pendingDuration_ = transitionDuration_ = transitionElapsed_ = 0;
    paused_ = false;
    animating_ = true;
    nextDeltaZero_ = false;
    drawsFrames_ = true;
    frames_ = 0;
    time_ = 0;
    drawList_.clear();
    overlay_ = nullptr;
}

} // namespace engine
