// Shared pieces of the engine tests: a fixture that leaves the director as new around each case,
// a frame stepper on the virtual clock, and small recording nodes.
#pragma once

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace enginetest {

// Tests step the director by hand with frames() and feed it input with touch(), then read results
// from memory they own: the flag a Probe sets in its destructor and the log that several Recorders
// append to, so one comparison checks the order of calls across layers. That memory must outlive
// the nodes, which may live until end() in TearDown.
inline constexpr float kFrame = 1.0f / 60;

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Director::get().end(); }
    // Members of a derived fixture are destroyed after TearDown, so a log kept there is still
    // valid while scenes exit here.
    void TearDown() override { engine::Director::get().end(); }

    engine::Director& director() { return engine::Director::get(); }

    // A running scene to hang nodes on.
    engine::Scene* runScene() {
        engine::Ptr<engine::Scene> scene = engine::Scene::create();
        director().runWithScene(scene);
        // The local Ptr is gone after the return, so the raw pointer is good only while the
        // director or the test holds the scene.
        return scene.get();
    }
    // At the default step, frames(24) advances 24/60 = 0.4 seconds.
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) director().mainLoop(dt);
    }
    // Each call hands over a batch of one touch, so two fingers take two calls and never arrive
    // together.
    void touch(int finger, engine::TouchPhase phase, engine::Point scenePoint) {
        director().touchDispatcher().handle({{finger, phase, director().convertToUI(scenePoint)}});
    }
};

// A node whose destruction is observable.
class Probe : public engine::Node {
public:
    explicit Probe(bool* destroyed = nullptr) : destroyed_(destroyed) {}
    ~Probe() override {
        if (destroyed_) *destroyed_ = true;
    }
    void tick(float dt) {
        calls.push_back(dt);
        // The call is recorded first, so onTick already finds its own dt in calls.
        if (onTick) onTick(dt);
    }
    void other(float) {}
    std::vector<float> calls;
    std::function<void(float)> onTick;

private:
    bool* destroyed_;
};

// A layer that records what it is told, in a log shared by several layers.
class Recorder : public engine::Layer {
public:
    Recorder(std::string name, std::vector<std::string>* log, bool claimsTouches, int priority = 0,
             bool allTouches = false)
        : claims(claimsTouches), name_(std::move(name)), log_(log), priority_(priority),
          allTouches_(allTouches) {}

    void registerWithTouchDispatcher() override {
        if (allTouches_)
            addStandardDelegate(priority_);
        else
            addTargetedDelegate(priority_, true);
    }
    bool touchBegan(engine::Touch*, const engine::TouchEvent& e) override {
        record("began", e);
        if (onBegan) onBegan();
        // Read after onBegan has run, so that callback can still change the answer for this very
        // touch.
        return claims;
    }
    void touchMoved(engine::Touch*, const engine::TouchEvent& e) override { record("moved", e); }
    void touchEnded(engine::Touch*, const engine::TouchEvent& e) override { record("ended", e); }
    void touchCancelled(engine::Touch*, const engine::TouchEvent& e) override { record("cancelled", e); }
    void touchesBegan(const engine::TouchSet& s, const engine::TouchEvent& e) override {
        recordSet("began", s, e);
        if (onBegan) onBegan();
    }
    void touchesMoved(const engine::TouchSet& s, const engine::TouchEvent& e) override {
        recordSet("moved", s, e);
    }
    void touchesEnded(const engine::TouchSet& s, const engine::TouchEvent& e) override {
        recordSet("ended", s, e);
    }
    void touchesCancelled(const engine::TouchSet& s, const engine::TouchEvent& e) override {
        recordSet("cancelled", s, e);
    }
    void accelerometer(const engine::Acceleration& a) override {
        readings.push_back(a.x);
        // The reading is stored first, so a callback that removes the layer still counts it.
        if (onReading) onReading();
    }

    bool claims;
    std::function<void()> onBegan;
    std::function<void()> onReading;
    std::vector<double> readings;
    size_t lastAllTouches = 0;
    // Set only by the touches... callbacks; the single-touch ones leave it as it was.
    size_t lastSetSize = 0;

private:
    void record(const char* what, const engine::TouchEvent& e) {
        lastAllTouches = e.allTouches().size();
        log_->push_back(name_ + " " + what);
    }
    void recordSet(const char* what, const engine::TouchSet& s, const engine::TouchEvent& e) {
        lastAllTouches = e.allTouches().size();
        lastSetSize = s.size();
        // The added "s" tells the two kinds of callback apart: layer "a" logs "a began" for a
        // single touch and "a begans" for a set.
        log_->push_back(name_ + " " + what + "s");
    }
    std::string name_;
    std::vector<std::string>* log_;
    int priority_;
    bool allTouches_;
};

inline engine::Ptr<Recorder> makeRecorder(std::string name, std::vector<std::string>* log, bool claims,
                                          int priority = 0, bool allTouches = false) {
    engine::Ptr<Recorder> r = engine::make<Recorder>(std::move(name), log, claims, priority, allTouches);
    r->init();
    r->setTouchEnabled(true);
    return r;
}

} // namespace enginetest
