// Delivers readings to one receiver: the accelerometer-enabled layer that entered the running
// scene last. When any such layer leaves, readings stop until another enters. Readings arrive
// while the engine is paused.
#pragma once

#include "engine/Acceleration.h"

namespace engine {

class Layer;

class Accelerometer {
public:
    void layerEntered(Layer* layer) { receiver_ = layer; }
    void layerLeft(Layer*) { receiver_ = nullptr; }
    // A layer being freed: it can no longer be the receiver.
    void forget(Layer* layer) {
        if (receiver_ == layer) receiver_ = nullptr;
    }
    // As new (the director's end).
    void reset() {
        receiver_ = nullptr;
        last_ = {};
    }
    Layer* receiver() const { return receiver_; }

    // From the platform, once per frame. Keeps the receiver alive while it is called.
    void deliver(const Acceleration& reading);
    const Acceleration& lastReading() const { return last_; }

private:
    Layer* receiver_ = nullptr;
    Acceleration last_;
};

} // namespace engine
