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

ActionManager::RunningList::Handle* ActionManager::find(const Action* action, const Node* target) {
    const auto it = of_.find(target);
    if (it == of_.end()) return nullptr;
    for (RunningList::Handle& h : it->second)
        if (RunningList::get(h).action.get() == action) return &h;
    return nullptr;
}

void ActionManager::forget(RunningList::Handle h) {
    const Node* target = RunningList::get(h).target;
    if (const auto it = of_.find(target); it != of_.end()) {
        std::erase(it->second, h);
        if (it->second.empty()) of_.erase(it);
    }
    running_.remove(h, [](Running& r) { r.action->stop(); });
}

void ActionManager::addAction(const Ptr<Action>& action, Node* target, bool paused) {
    assert(action && target && "runAction needs an action and a node");
    if (isRunning(action.get(), target)) return;
    // One action object runs on one node at a time: starting it elsewhere moves it here.
    removeAction(action.get(), action->target());
    action->startWithTarget(target);
    of_[target].push_back(running_.add(Running{action, target, paused, false}));
}

void ActionManager::removeAction(Action* action, Node* target) {
    if (!action || !target) return;
    RunningList::Handle* found = find(action, target);
    if (!found) return;
    forget(*found);
}

void ActionManager::removeAllActions(Node* target) {
    const auto it = of_.find(target);
    if (it == of_.end()) return;
    const std::vector<RunningList::Handle> mine = std::move(it->second);
    of_.erase(it);
    running_.removeEach(mine, [](Running& r) { r.action->stop(); });
}

int ActionManager::numberOfRunningActions(const Node* target) const {
    const auto it = of_.find(target);
    return it == of_.end() ? 0 : static_cast<int>(it->second.size());
}

bool ActionManager::isRunning(const Action* action, const Node* target) const {
    return const_cast<ActionManager*>(this)->find(action, target) != nullptr;
}

void ActionManager::pauseTarget(Node* target) {
    if (const auto it = of_.find(target); it != of_.end())
        for (const RunningList::Handle& h : it->second) RunningList::get(h).paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (const auto it = of_.find(target); it != of_.end())
        for (const RunningList::Handle& h : it->second) RunningList::get(h).paused = false;
}

void ActionManager::update(float dt) {
    running_.forEachHandle([&](RunningList::Handle h) {
        Running& r = RunningList::get(h);
        if (r.paused) return;
        Ptr<Node> keep(r.target);
        r.action->step(dt);
        // The step may have stopped this action (the entry is then marked) or restarted it.
        if (!r.removed && r.action->isDone()) forget(h);
    });
}

void ActionManager::removeAll() {
    of_.clear();
    running_.removeAll([](Running& r) { r.action->stop(); });
}

} // namespace engine
