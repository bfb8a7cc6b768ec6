// The two ways a node takes touches. A targeted delegate is asked about each touch as it begins and
// answers whether it claims it; the claimer alone then gets that touch's moves and end. An
// standard delegate gets the touches nobody claimed, as sets.
#pragma once

#include "engine/Touch.h"

namespace engine {

class Node;

class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;

    // Targeted delegate.
    virtual bool touchBegan(Touch*, const TouchEvent&) { return false; }
    virtual void touchMoved(Touch*, const TouchEvent&) {}
    virtual void touchEnded(Touch*, const TouchEvent&) {}
    virtual void touchCancelled(Touch*, const TouchEvent&) {}

    // Standard delegate.
    virtual void touchesBegan(const TouchSet&, const TouchEvent&) {}
    virtual void touchesMoved(const TouchSet&, const TouchEvent&) {}
    virtual void touchesEnded(const TouchSet&, const TouchEvent&) {}
    virtual void touchesCancelled(const TouchSet&, const TouchEvent&) {}

    // The node kept alive while it is called.
    virtual Node* touchNode() = 0;
};

} // namespace engine
