// Input for layers: touch registration on enter (before the children enter, so a parent layer is
// registered first and, among equal priorities, asked after its children) and the accelerometer's
// one receiver. Leaving the scene ends both at once.
#include "engine/Layer.h"

#include "engine/Director.h"

namespace engine {

bool Layer::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::get().winSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
        registered_ = true;
    } else if (registered_) {
        Director::get().touchDispatcher().removeDelegate(this);
        registered_ = false;
    }
}

void Layer::setAccelerometerEnabled(bool enabled) {
    if (enabled == accelerometerEnabled_) return;
    accelerometerEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled)
        Director::get().accelerometer().layerEntered(this);
    else
        Director::get().accelerometer().layerLeft(this);
}

void Layer::registerWithTouchDispatcher() { addStandardDelegate(0); }

void Layer::addTargetedDelegate(int priority, bool swallows) {
    Director::get().touchDispatcher().addTargetedDelegate(this, priority, swallows);
    registered_ = true;
}

void Layer::addStandardDelegate(int priority) {
    Director::get().touchDispatcher().addStandardDelegate(this, priority);
    registered_ = true;
}

void Layer::onEnter() {
    if (!isRunning()) {
        if (touchEnabled_) {
            registerWithTouchDispatcher();
            registered_ = true;
        }
        if (accelerometerEnabled_) Director::get().accelerometer().layerEntered(this);
    }
    Node::onEnter();
}

void Layer::onExit() {
    if (isRunning()) {
        if (registered_) {
            Director::get().touchDispatcher().removeDelegate(this);
            registered_ = false;
        }
        if (accelerometerEnabled_) Director::get().accelerometer().layerLeft(this);
    }
    Node::onExit();
}

void Layer::cleanup() {
    if (registered_) {
        Director::get().touchDispatcher().removeDelegate(this);
        registered_ = false;
    }
    Node::cleanup();
}

Layer::~Layer() {
    // A layer freed while still listed (never removed from a running tree) must not be called.
    if (registered_) Director::get().touchDispatcher().removeDelegate(this);
    Director::get().accelerometer().forget(this);
}

} // namespace engine
