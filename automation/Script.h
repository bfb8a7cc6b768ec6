// The runner's script language, parsed whole before anything runs so that a typo on the last line
// is reported before the game starts. One command per line; a word that starts with '#' starts a
// comment (outside quotes; the '#' inside a path such as alerts/# is a length); touch commands
// joined by ';' on one line form one touch event. A parse error names the line.
// What the commands mean is the runner's business (ScriptRunner.h); this file only reads them.
#pragma once

#include "automation/Json.h"
#include "platform/ApplicationDelegate.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace automation {

// A node as a player sees it: the image it shows (a file name) or the exact text of a label.
struct NodeSelector {
    enum class By { Image, Text };
    By by = By::Image;
    std::string value;

    static NodeSelector image(std::string file) { return {By::Image, std::move(file)}; }
    static NodeSelector text(std::string label) { return {By::Text, std::move(label)}; }
    // As a script writes it: the file name bare, the text in double quotes.
    std::string describe() const;
};

enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Contains };

struct ScriptCommand {
    enum class Kind {
        Wait,
        Frames,
        Down,
        Move,
        Up,
        Cancel,
        Tap,
        Drag,
        Accel,
        TapOn,
        DownOn,
        Alert,
        Event,
        Shot,
        State,
        Expect
    };
    Kind kind = Kind::Frames;
    int frames = 0; // wait (rounded), frames, drag, accel's N (-1: until the next accel)
    std::string finger; // down, move, up, cancel, downon
    double x = 0, y = 0; // down, move, tap, drag's start
    double x2 = 0, y2 = 0; // drag's end
    double ax = 0, ay = 0, az = 0;
    NodeSelector selector; // tapon, downon
    int nth = 0; // tapon, downon; alert's button
    platform::LifecycleEvent event = platform::LifecycleEvent::BecomeActive;
    std::string file; // shot
    std::string path; // expect
    CompareOp op = CompareOp::Equal;
    Json value; // expect

    // down, move, up, cancel, downon: the commands that may share a line as one touch event.
    bool isTouch() const;
};

// One line of the script: a single command, or several touch commands forming one event.
struct ScriptStep {
    int line = 0;
    std::string text; // the line as written, without its comment
    std::vector<ScriptCommand> commands;
};

struct ScriptError {
    int line = 0;
    std::string message;
    std::string describe() const; // "line 3: unknown command 'tapp'"
};

class Script {
public:
    static std::variant<Script, ScriptError> parse(std::string_view source);
    const std::vector<ScriptStep>& steps() const { return steps_; }

    // The text of the commands for --help.
    static const char* reference();

private:
    std::vector<ScriptStep> steps_;
};

std::string_view compareOpName(CompareOp op);

} // namespace automation
