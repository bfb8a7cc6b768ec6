// Reads the runner's state from the game objects: the director, the stage driver and its bar,
// Data and the store file, alerts, audio and application records, the console, and the shown
// scene's nodes. Reads only; it never changes the game, so asking for the state between two
// frames cannot change what the next frame does.
// Nodes are listed depth first in drawing order: children below z 0, the node itself, the rest.
#pragma once

#include "automation/Json.h"
#include "automation/Script.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Layer;
class Node;
class Scene;
} // namespace engine

namespace automation {

class StateReader {
public:
    // The whole state; dataDir is where the store file lives.
    static Json read(long long frame, double time, const std::string& dataDir);
    // One value of the state by path, as read(...).at(path) answers, reading only the top-level
    // field the path lies in.
    static std::optional<Json> at(std::string_view path, long long frame, double time,
                                  const std::string& dataDir);

    // The class name of a screen layer ("MainMenu", "StageScene", ...), or "" for another layer.
    static std::string screenName(const engine::Layer* layer);
    // The single layer child of the scene a player sees as current, or nullptr.
    static engine::Layer* screenLayer();
    // The scene whose nodes the state lists: the incoming one during a transition.
    static engine::Scene* shownScene();

    // Visits the scene's nodes depth first in drawing order (the scene itself not included).
    static void visitInDrawingOrder(const engine::Node* root,
                                    const std::function<void(const engine::Node&)>& fn);
    // Shown when it and every ancestor is visible.
    static bool isShown(const engine::Node& node);
    static bool matches(const engine::Node& node, const NodeSelector& selector);
    static engine::Node* find(const NodeSelector& selector, int nth);
    static Json nodes(const engine::Scene* scene);

    // The store file parsed, or null when it does not exist or cannot be read.
    static Json savedStore(const std::string& dataDir);

private:
    // The state's fields in their order; `only` non-empty: just that top-level field.
    static Json readFields(long long frame, double time, const std::string& dataDir, std::string_view only);
};

} // namespace automation
