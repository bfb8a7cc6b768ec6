// The running actions of every node. Several actions run on one node at once, in the order they
// were started. An action callback may stop actions of its own node, start new ones, or remove
// the node: the node stays alive until the step returns.
#pragma once

#include "engine/DeferredList.h"
#include "engine/Ref.h"

#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager(); // out of line: Action is incomplete here
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target`; does nothing when that action object already runs on it.
    void addAction(const Ptr<Action>& action, Node* target, bool paused);
    void removeAction(Action* action, Node* target);
    void removeAllActions(Node* target);
    int numberOfRunningActions(const Node* target) const;
    bool isRunning(const Action* action, const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);
    void removeAll();

private:
    struct Running {
        Ptr<Action> action;
        Node* target;
        bool paused;
        bool removed = false;
    };
    using RunningList = DeferredList<Running>;
    // The entry of `action` on `target` in that node's list, or nullptr.
    RunningList::Handle* find(const Action* action, const Node* target);
    // Takes the entry out of its node's list, marks it and stops its action.
    void forget(RunningList::Handle h);

    RunningList running_;
    // Each node's running actions (live or waiting), in the order started.
    std::unordered_map<const Node*, std::vector<RunningList::Handle>> of_;
};

} // namespace engine
