// A full-window node that can take touches and accelerometer readings. Placed by its lower-left
// corner. With touch input on, it registers when it enters the running scene (before its
// children) through registerWithTouchDispatcher(), whose default is a standard delegate at
// priority 0; a layer that claims touches overrides it to call addTargetedDelegate().
#pragma once

#include "engine/Acceleration.h"
#include "engine/Node.h"
#include "engine/TouchDelegate.h"

namespace engine {

class Layer : public Node, public TouchDelegate {
public:
    static Ptr<Layer> create() { return engine::create<Layer>(); }
    ~Layer() override;

    bool init() override;

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);
    bool isAccelerometerEnabled() const { return accelerometerEnabled_; }
    void setAccelerometerEnabled(bool enabled);

    virtual void registerWithTouchDispatcher();
    // For registerWithTouchDispatcher overrides.
    void addTargetedDelegate(int priority, bool swallows);
    void addStandardDelegate(int priority);

    virtual void accelerometer(const Acceleration&) {}

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    Node* touchNode() override { return this; }
    const char* kind() const override { return "layer"; }

private:
    bool touchEnabled_ = false;
    bool accelerometerEnabled_ = false;
    bool registered_ = false;
};

} // namespace engine
