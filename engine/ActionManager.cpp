// The running actions of every node, stepped once per frame in the order they were started.
// An action started during the frame's step waits for the next frame. A step runs with its node
// held, so a call-back may stop its own node's actions, start new ones, or remove the node.
#include "engine/ActionManager.h"

#include "engine/Action.h"
#include "engine/Node.h"

#include <cassert>

namespace engine {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

void ActionManager::addAction(const Ptr<Action>& action, Node* target, bool paused) {
    assert(action && target && "runAction needs an action and a node");
    if (isRunning(action.get(), target)) return;
    // One action object runs on one node at a time: starting it elsewhere moves it here.
    removeAction(action.get(), action->target());
    action->startWithTarget(target);
    running_.add(Running{action, target, paused, false});
}

void ActionManager::removeAction(Action* action, Node* target) {
    if (!action || !target) return;
    running_.removeIf([&](const Running& r) { return r.action.get() == action && r.target == target; },
                      [](Running& r) { r.action->stop(); });
}

void ActionManager::removeAllActions(Node* target) {
    running_.removeIf([&](const Running& r) { return r.target == target; }, [](Running& r) { r.action->stop(); });
}

int ActionManager::numberOfRunningActions(const Node* target) const {
    int n = 0;
    const_cast<DeferredList<Running>&>(running_).forAll([&](const Running& r) { n += r.target == target; });
    return n;
}

bool ActionManager::isRunning(const Action* action, const Node* target) const {
    return running_.find([&](const Running& r) { return r.action.get() == action && r.target == target; }) !=
           nullptr;
}

void ActionManager::pauseTarget(Node* target) {
    running_.forAll([&](Running& r) { if (r.target == target) r.paused = true; });
}

void ActionManager::resumeTarget(Node* target) {
    running_.forAll([&](Running& r) { if (r.target == target) r.paused = false; });
}

void ActionManager::update(float dt) {
    running_.forEach([&](Running& r) {
        if (r.paused) return;
        Ptr<Node> keep(r.target);
        r.action->step(dt);
        // The step may have stopped this action (the entry is then marked) or restarted it.
        if (!r.removed && r.action->isDone()) {
            r.removed = true;
            r.action->stop();
        }
    });
}

void ActionManager::removeAll() {
    running_.removeIf([](const Running&) { return true; }, [](Running& r) { r.action->stop(); });
}

} // namespace engine
