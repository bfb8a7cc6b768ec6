// The root of what the director shows: a full-window node placed by its lower-left corner.
#pragma once

#include "engine/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Ptr<Scene> create() { return engine::create<Scene>(); }
    bool init() override;
    const char* kind() const override { return "scene"; }
};

} // namespace engine
