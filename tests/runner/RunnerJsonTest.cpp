// The runner's JSON value: paths into the state, the printed form (floats as the game holds
// them), parsing back, and the comparisons that expect uses.
#include "automation/Json.h"
#include "automation/ScriptRunner.h"

#include <gtest/gtest.h>

using automation::CompareOp;
using automation::Json;
using automation::ScriptRunner;

TEST(RunnerJson, PathsReachKeysIndicesAndLengths) {
    Json state = Json::object();
    state.set("scene", "MainMenu");
    Json nodes = Json::array();
    Json node = Json::object();
    node.set("image", "main-play-btn.png");
    nodes.push(node);
    nodes.push(Json::object());
    state.set("nodes", nodes);
    // set returns the value it stored and not the parent, so the chained call puts "iq" inside
    // "data". The length of 1 read from data/# below depends on that.
    state.set("data", Json::object()).set("iq", 12.5f);

    EXPECT_EQ(state.at("scene"), Json("MainMenu"));
    EXPECT_EQ(state.at("nodes/0/image"), Json("main-play-btn.png"));
    EXPECT_EQ(state.at("nodes/#"), Json(2));
    // For an object the length is the number of its members.
    EXPECT_EQ(state.at("data/#"), Json(1));
    EXPECT_EQ(state.at("data/iq"), Json(12.5));
    // In order: an index past the two elements, an index that is no number, a negative one, steps
    // into a string, a number and a length, and an unknown key. Each yields no value at all, which
    // differs from a value of null.
    for (const char* missing :
         {"nodes/2", "nodes/x", "nodes/-1", "scene/0", "data/iq/x", "nodes/#/0", "nope"})
        EXPECT_FALSE(state.at(missing).has_value()) << missing;
    // The empty path names the value itself.
    EXPECT_EQ(state.at(""), state);
}

TEST(RunnerJson, PrintsCompactlyAndParsesBack) {
    Json j = Json::object();
    j.set("life", 99.85f); // a float prints as the float, not its widened double
    j.set("frame", 120);
    j.set("text", "line\n\"two\"");
    j.set("none", nullptr);
    j.set("list", Json::array()).push(true);
    j.set("frame", 121); // replacing keeps the key's place
    // Keys print in the order they were first set, so "frame" keeps second place with its new
    // value. In the raw string \n is a backslash and an n: the line break is escaped and the
    // output stays on one line.
    EXPECT_EQ(j.dump(), R"({"life":99.85,"frame":121,"text":"line\n\"two\"","none":null,"list":[true]})");
    // Holds for the float as well, although 99.85f widened to a double would be about 99.849998.
    EXPECT_EQ(Json::parse(j.dump()), j);
    EXPECT_EQ(Json::parse(" [1, -2.5e1, \"\\u00e9\"] ")->dump(), "[1,-25,\"\xC3\xA9\"]");
    // Among these, "[1] 2" begins with a complete value, so the parser has to refuse whatever
    // follows one.
    for (const char* bad : {"", "[1,]", "{\"a\" 1}", "tru", "\"open", "01x", "[1] 2"})
        EXPECT_FALSE(Json::parse(bad).has_value()) << bad;
}

// JSON text is UTF-8: what a foreign file holds is printed so that the line stays valid, each
// byte that does not begin a well-formed sequence as U+FFFD, and the rest as it is.
TEST(RunnerJson, StringsPrintAsValidUtf8) {
    // A sequence cut short or out of range costs one mark per byte, not one per sequence: the two
    // bytes E2 82 print as two marks. The mark is written as an escape, while well-formed
    // characters go through unchanged.
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\x88", "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\x88\""},
        {"Latin-1 caf\xE9", "\"Latin-1 caf\\ufffd\""},
        {"cut \xE2\x82", "\"cut \\ufffd\\ufffd\""},
        {"overlong \xC0\xAF", "\"overlong \\ufffd\\ufffd\""},
        {"surrogate \xED\xA0\x80", "\"surrogate \\ufffd\\ufffd\\ufffd\""},
        {"past U+10FFFF \xF4\x90\x80\x80", "\"past U+10FFFF \\ufffd\\ufffd\\ufffd\\ufffd\""},
        {"\xFF\xFE", "\"\\ufffd\\ufffd\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Json(c.in).dump(), c.out) << c.in;
        EXPECT_TRUE(Json::parse(Json(c.in).dump()).has_value()) << c.in;
    }
}

TEST(RunnerJson, ComparisonsOfExpect) {
    struct Case {
        Json seen;
        CompareOp op;
        Json expected;
        bool holds;
    };
    // Contains on an array looks inside its elements: part of one element's text is enough, a
    // whole match is not needed.
    Json urls = Json::array();
    urls.push("https://www.example.com/dialog/feed?app_id=1");
    // Numbers compare by value, so 80 equals 80.0 and the float 0.1 equals the double 0.1, but 1
    // does not equal true. Null equals null, yet it has no order: "null less than 4" does not
    // hold.
    const Case cases[] = {
        {Json(80), CompareOp::Equal, Json(80.0), true},
        {Json(0.1f), CompareOp::Equal, Json(0.1), true},
        {Json(1), CompareOp::Equal, Json(true), false},
        {Json(), CompareOp::Equal, Json(), true},
        {Json("a"), CompareOp::NotEqual, Json(), true},
        {Json(3), CompareOp::Less, Json(4), true},
        {Json(4), CompareOp::Less, Json(4), false},
        {Json(4), CompareOp::LessEqual, Json(4), true},
        {Json(5), CompareOp::Greater, Json(4), true},
        {Json(4), CompareOp::GreaterEqual, Json(4.5), false},
        {Json(), CompareOp::Less, Json(4), false},
        {Json("Stage 3/80"), CompareOp::Contains, Json("3/80"), true},
        {Json("Stage 3/80"), CompareOp::Contains, Json("4/80"), false},
        {urls, CompareOp::Contains, Json("app_id=1"), true},
        {urls, CompareOp::Contains, Json("app_id=2"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScriptRunner::holds(c.seen, c.op, c.expected), c.holds)
            << c.seen.dump() << " " << automation::compareOpName(c.op) << " " << c.expected.dump();
}
