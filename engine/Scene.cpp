// A scene is placed by its lower-left corner and fills the window.
#include "engine/Scene.h"

#include "engine/Director.h"

namespace engine {

bool Scene::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::get().winSize());
    return true;
}

} // namespace engine
