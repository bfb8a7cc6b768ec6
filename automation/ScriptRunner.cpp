// Runs script steps: one line at a time, touch lines as one event, expect against a fresh reading
// of the value it names.
// The first failure ends the run; a touch line is checked whole before any of it is sent, so a
// bad line never leaves half an event in the game.
#include "automation/ScriptRunner.h"

#include "automation/StopSignal.h"

#include <ostream>

namespace automation {

// The game and both streams are held by reference, so they have to outlive the runner; the name is
// kept as its own copy.
ScriptRunner::ScriptRunner(Game& game, std::string name, std::ostream& out, std::ostream& err)
    : game_(game), name_(std::move(name)), out_(out), err_(err) {}

int ScriptRunner::run(const Script& script) {
    for (const ScriptStep& s : script.steps()) {
        const int code = step(s);
        // The signal is looked at after each step but before that step's own code, so a run told
        // to stop returns the signal's exit code even if the step failed too.
        if (const int signal = StopSignal::received()) {
            // The frame that sees the signal ends the game as a closed window does (it saves).
            game_.frames(1);
            err_ << name_ << ":" << s.line << ": stopped by " << StopSignal::name(signal) << "\n";
            return StopSignal::exitCode(signal);
        }
        if (code != kPassed) return code;
    }
    return kPassed;
}

int ScriptRunner::fingerId(const std::string& name) {
    auto it = fingers_.find(name);
    if (it != fingers_.end()) return it->second;
    // Names are not erased when a finger goes up, so size plus one is a fresh id: the first name
    // gets 1, the second 2, and a finger that goes down again later keeps its number.
    const int id = static_cast<int>(fingers_.size()) + 1;
    fingers_.emplace(name, id);
    return id;
}

// Writes the whole script line and the reason, then hands back the exit code so a caller can
// return the call itself. error() does the same for script errors.
int ScriptRunner::fail(const ScriptStep& step, const std::string& message) {
    err_ << name_ << ":" << step.line << ": failed: " << step.text << "\n  " << message << "\n";
    return kExpectFailed;
}

int ScriptRunner::error(const ScriptStep& step, const std::string& message) {
    err_ << name_ << ":" << step.line << ": script error: " << step.text << "\n  " << message << "\n";
    return kScriptError;
}

int ScriptRunner::touchEvent(const ScriptStep& step) {
    using Kind = ScriptCommand::Kind;
    std::vector<Game::TouchChange> changes;
    for (const ScriptCommand& c : step.commands) {
        const int finger = fingerId(c.finger);
        // isDown() answers for the state before this event, since nothing is sent until the end,
        // so a second change to the same finger could not be checked against the first. Down and
        // move of finger a on one line is refused here.
        for (const auto& earlier : changes)
            if (earlier.finger == finger)
                return error(step, "finger " + c.finger + " changes twice in one touch event");
        switch (c.kind) {
        case Kind::Down:
        case Kind::DownOn: {
            if (game_.isDown(finger)) return error(step, "finger " + c.finger + " is already down");
            engine::Point p(static_cast<float>(c.x), static_cast<float>(c.y));
            if (c.kind == Kind::DownOn) {
                engine::Node* node = game_.find(c.selector, c.nth);
                // A selector that matches nothing counts as a failed expectation (1), while the
                // wrong use of a finger is a script error (2).
                if (!node)
                    return fail(step, "no visible node shows " + c.selector.describe() + " (match " +
                                          std::to_string(c.nth) + " asked)");
                p = Game::scenePosition(node);
            }
            changes.push_back({finger, engine::TouchPhase::Began, p});
            break;
        }
        case Kind::Move:
            if (!game_.isDown(finger)) return error(step, "finger " + c.finger + " is not down");
            changes.push_back(
                {finger, engine::TouchPhase::Moved, {static_cast<float>(c.x), static_cast<float>(c.y)}});
            break;
        case Kind::Up:
        case Kind::Cancel:
            if (!game_.isDown(finger)) return error(step, "finger " + c.finger + " is not down");
            changes.push_back(
                {finger, c.kind == Kind::Up ? engine::TouchPhase::Ended : engine::TouchPhase::Cancelled, {}});
            break;
        default: return error(step, "not a touch command");
        }
    }
    // The game can still refuse the collected changes as a whole; its reason is then read from
    // game_.error().
    if (!game_.touch(changes)) return error(step, game_.error());
    return kPassed;
}

int ScriptRunner::step(const ScriptStep& step) {
    using Kind = ScriptCommand::Kind;
    // The step must hold at least one command. The first one decides the route: a touch command
    // sends the whole line to touchEvent(), which rejects a non-touch command further along, and
    // otherwise this one command is run.
    const ScriptCommand& c = step.commands.front();
    if (c.isTouch()) return touchEvent(step);

    switch (c.kind) {
    case Kind::Wait:
    case Kind::Frames: game_.frames(c.frames); return kPassed;
    case Kind::Tap: game_.tap({static_cast<float>(c.x), static_cast<float>(c.y)}); return kPassed;
    case Kind::Drag:
        // The divisor is floating point, so 30 frames are passed on as 0.5; integer division would
        // make that 0.
        game_.drag({static_cast<float>(c.x), static_cast<float>(c.y)},
                   {static_cast<float>(c.x2), static_cast<float>(c.y2)}, c.frames / 60.0);
        return kPassed;
    case Kind::Accel: game_.setAcceleration({c.ax, c.ay, c.az, 0}, c.frames); return kPassed;
    case Kind::TapOn:
        if (!game_.tapOn(c.selector, c.nth))
            return fail(step, "no visible node shows " + c.selector.describe() + " (match " +
                                  std::to_string(c.nth) + " asked)");
        return kPassed;
    case Kind::Alert: {
        if (!game_.hasAlert()) return error(step, "no alert is open");
        if (!game_.pressAlert(c.nth)) {
            const Json buttons = game_.state()["alerts/0/buttons"];
            return error(step, "the open alert has no button " + std::to_string(c.nth) +
                                   " (its buttons: " + buttons.dump() + ")");
        }
        return kPassed;
    }
    case Kind::Event: game_.event(c.event); return kPassed;
    case Kind::Shot:
        if (!game_.shot(c.file)) return error(step, "cannot save the frame: " + game_.error());
        return kPassed;
    // Flushed at once, so a program reading the output gets the state before the next step runs.
    case Kind::State: out_ << game_.state().dump() << "\n" << std::flush; return kPassed;
    case Kind::Expect: {
        const std::optional<Json> seen = game_.stateAt(c.path);
        const std::string expected = std::string(compareOpName(c.op)) + " " + c.value.dump();
        // A path with no value fails under every operator, != included, without asking holds(). A
        // field that exists but is null does go to holds(), where null != 3 is true.
        if (!seen) return fail(step, c.path + ": expected " + expected + ", but the state has no such value");
        if (!holds(*seen, c.op, c.value))
            return fail(step, c.path + ": expected " + expected + ", saw " + seen->dump());
        return kPassed;
    }
    default: return error(step, "a touch command out of place");
    }
}

bool ScriptRunner::holds(const Json& seen, CompareOp op, const Json& expected) {
    switch (op) {
    case CompareOp::Equal: return seen == expected;
    case CompareOp::NotEqual: return !(seen == expected);
    case CompareOp::Contains:
        if (seen.isString() && expected.isString())
            return seen.asString().find(expected.asString()) != std::string::npos;
        // With seen ["abc", 3], both "b" and 3 are contained: the string by substring, the number
        // by equality. An empty array contains nothing.
        if (seen.isArray()) {
            for (const Json& e : seen.elements()) {
                if (e == expected) return true;
                if (e.isString() && expected.isString() &&
                    e.asString().find(expected.asString()) != std::string::npos)
                    return true;
            }
        }
        return false;
    default: break;
    }
    int order = 0;
    if (seen.isNumber() && expected.isNumber()) {
        // Equality is asked first, so <= and >= hold whenever == does. For 3 against 5 the order
        // is -1, which satisfies < and <=.
        if (seen == expected)
            order = 0;
        else
            order = seen.asNumber() < expected.asNumber() ? -1 : 1;
    } else if (seen.isString() && expected.isString()) {
        // Strings compare character by character, not as numbers, so "10" is less than "9".
        order = seen.asString().compare(expected.asString());
    } else {
        // Mixed or unordered types satisfy none of the four order operators: null < 5 and null >=
        // 5 are both false.
        return false;
    }
    switch (op) {
    case CompareOp::Less: return order < 0;
    case CompareOp::LessEqual: return order <= 0;
    case CompareOp::Greater: return order > 0;
    case CompareOp::GreaterEqual: return order >= 0;
    default: return false;
    }
}

} // namespace automation
