// The script language as the runner reads it: what each line becomes, and every way a line can be
// wrong, each named with its line number before anything runs.
#include "automation/Script.h"

#include <gtest/gtest.h>

using automation::CompareOp;
using automation::Json;
using automation::NodeSelector;
using automation::Script;
using automation::ScriptCommand;
using automation::ScriptError;
using Kind = ScriptCommand::Kind;

namespace {

// Returns a value, so it cannot use a fatal check. It records the failure and hands back an empty
// script, and the callers' fatal check on the number of steps then stops the test before it
// indexes into nothing.
Script parsed(const std::string& source) {
    auto result = Script::parse(source);
    if (auto* error = std::get_if<ScriptError>(&result)) ADD_FAILURE() << error->describe();
    return std::get_if<Script>(&result) ? std::get<Script>(result) : Script();
}

} // namespace

TEST(RunnerScript, ReadsEveryCommandWithItsArguments) {
    const Script s = parsed("# start\n"
                            "\n"
                            "wait 0.5   # half a second\n"
                            "frames 3\n"
                            "down a 10 20; down b 30.5 40\n"
                            "tap 240 160\n"
                            "drag 0 0 100 50 0.25\n"
                            "accel -1 0 0.5 4\n"
                            "accel 0 0 -1\n"
                            "tapon main-play-btn.png 2\n"
                            "downon f \"Stage 1/80\"\n"
                            "alert 1\n"
                            "event memory-warning\n"
                            "expect nodes/# >= 3\n"
                            "expect instruction ~ \"tap # here; twice\"\n");
    ASSERT_EQ(s.steps().size(), 13u);
    EXPECT_EQ(s.steps()[0].line, 3);
    // The step keeps its text for messages, without the trailing comment and the spaces before it.
    EXPECT_EQ(s.steps()[0].text, "wait 0.5");
    // Durations become frames while parsing, at 60 a second: 0.5 s is 30.
    EXPECT_EQ(s.steps()[0].commands[0].frames, 30);
    EXPECT_EQ(s.steps()[1].commands[0].frames, 3);

    // Commands joined by a semicolon share one step, which is how they later reach the game as a
    // single touch event.
    const auto& touch = s.steps()[2].commands;
    ASSERT_EQ(touch.size(), 2u);
    EXPECT_EQ(touch[1].kind, Kind::Down);
    EXPECT_EQ(touch[1].finger, "b");
    EXPECT_DOUBLE_EQ(touch[1].x, 30.5);

    EXPECT_EQ(s.steps()[4].commands[0].frames, 15); // 0.25 s of drag
    EXPECT_EQ(s.steps()[5].commands[0].frames, 4);
    EXPECT_EQ(s.steps()[6].commands[0].frames, -1); // until the next accel
    // The quotes decide what a selector looks for: a bare word is an image name, a quoted one is
    // the text that a node shows.
    EXPECT_EQ(s.steps()[7].commands[0].selector.by, NodeSelector::By::Image);
    EXPECT_EQ(s.steps()[7].commands[0].nth, 2);
    EXPECT_EQ(s.steps()[8].commands[0].selector.by, NodeSelector::By::Text);
    EXPECT_EQ(s.steps()[8].commands[0].selector.value, "Stage 1/80");
    EXPECT_EQ(s.steps()[10].commands[0].event, platform::LifecycleEvent::MemoryWarning);

    // The tilde is the contains comparison.
    const ScriptCommand& contains = s.steps()[12].commands[0];
    EXPECT_EQ(contains.op, CompareOp::Contains);
    EXPECT_EQ(contains.value, Json("tap # here; twice")); // '#' and ';' inside quotes are text
}

TEST(RunnerScript, ExpectValuesAreTypedAsWritten) {
    // The type follows from the spelling alone: "3" in quotes is a string and 3 a number. Nothing
    // runs here, so it does not matter whether a value named a exists.
    const Script s =
        parsed("expect a == 3\nexpect a == true\nexpect a == null\nexpect a == \"3\"\nexpect a != -0.5\n");
    ASSERT_EQ(s.steps().size(), 5u);
    EXPECT_TRUE(s.steps()[0].commands[0].value.isNumber());
    EXPECT_TRUE(s.steps()[1].commands[0].value.isBool());
    EXPECT_TRUE(s.steps()[2].commands[0].value.isNull());
    EXPECT_TRUE(s.steps()[3].commands[0].value.isString());
    EXPECT_EQ(s.steps()[4].commands[0].value, Json(-0.5));
}

TEST(RunnerScript, ErrorsNameTheLineAndTheFault) {
    // The line is counted from 1, and says is a fragment of the message rather than the whole of
    // it.
    struct Case {
        const char* source;
        int line;
        const char* says;
    };
    // Near misses get different messages: "frames -1" is a malformed count, because counts take no
    // sign, while "wait -1" is a proper number that is out of range. Quotes turn 10 into text, so
    // it is refused as a coordinate, and nan is refused although C's own number parsing accepts
    // it.
    const Case cases[] = {
        {"wait 1\ntapp 3 4\n", 2, "unknown command 'tapp'"},
        {"wait 1x\n", 1, "malformed number '1x'"},
        {"frames 2.5\n", 1, "malformed count '2.5'"},
        {"frames -1\n", 1, "malformed count '-1'"},
        {"tap 10\n", 1, "'tap' takes 2 arguments, not 1"},
        {"down 1 10 20 30\n", 1, "'down' takes 3 arguments"},
        {"\n\nexpect scene = \"MainMenu\"\n", 3, "unknown comparison '='"},
        {"expect scene == MainMenu\n", 1, "malformed value 'MainMenu'"},
        {"tapon \"Play\n", 1, "not closed"},
        {"down 1 0 0; wait 1\n", 1, "only down, move, up, cancel and downon can be joined"},
        {"down 1 0 0;; up 1\n", 1, "empty command"},
        {"event sleep\n", 1, "unknown event 'sleep'"},
        {"wait -1\n", 1, "out of range"},
        {"accel 0 0 nan\n", 1, "malformed number 'nan'"},
        {"tap \"10\" 20\n", 1, "malformed number '10'"},
        {"tapon \"\"\n", 1, "empty selector"},
    };
    for (const Case& c : cases) {
        auto result = Script::parse(c.source);
        const auto* error = std::get_if<ScriptError>(&result);
        // Fatal because the next lines read through the pointer, which is null when the faulty
        // script was accepted.
        ASSERT_NE(error, nullptr) << c.source;
        EXPECT_EQ(error->line, c.line) << c.source;
        EXPECT_NE(error->message.find(c.says), std::string::npos) << c.source << " said: " << error->message;
    }
}

TEST(RunnerScript, ReferenceListsEveryCommand) {
    const std::string reference = Script::reference();
    for (const char* name : {"wait", "frames", "down", "move", "up", "cancel", "tap", "drag", "accel",
                             "tapon", "downon", "alert", "event", "shot", "state", "expect"}) {
        // The two spaces before and the one after make the name match as a whole word, so "tap" is
        // not found in "tapon", nor "down" in "downon".
        EXPECT_NE(reference.find(std::string("  ") + name + " "), std::string::npos) << name;
    }
}
