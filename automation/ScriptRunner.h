// Plays a parsed script against a running Game and decides the exit code: 0 when every
// expectation held, 1 at the first failed expect (or tapon/downon that matched nothing), 2 at a
// script error found while running (a finger used wrongly, an alert pressed while none is open,
// a shot that cannot be saved). Every message names the script and the line.
// Script finger names map to the platform's finger ids in order of first use.
#pragma once

#include "automation/Game.h"
#include "automation/Json.h"
#include "automation/Script.h"

#include <iosfwd>
#include <map>
#include <optional>
#include <string>

namespace automation {

class ScriptRunner {
public:
    enum ExitCode { kPassed = 0, kExpectFailed = 1, kScriptError = 2 };

    // `name` labels the messages ("tests/shell/scripts/start.wcs"); `out` gets the state lines,
    // `err` the failures.
    ScriptRunner(Game& game, std::string name, std::ostream& out, std::ostream& err);

    int run(const Script& script);

    // Whether `seen` OP `expected` holds. Order comparisons need two numbers (or two strings);
    // ~ is a substring of a string, or an element of an array (a string element containing it).
    static bool holds(const Json& seen, CompareOp op, const Json& expected);

private:
    // Each answers an exit code; kPassed to go on.
    int step(const ScriptStep& step);
    int touchEvent(const ScriptStep& step);
    int fail(const ScriptStep& step, const std::string& message);
    int error(const ScriptStep& step, const std::string& message);
    int fingerId(const std::string& name);

    Game& game_;
    std::string name_;
    std::ostream& out_;
    std::ostream& err_;
    std::map<std::string, int> fingers_;
};

} // namespace automation
