// The game harness boots the real game headless and reads it back: the first screen, Play into
// the first stage, stored progress, alerts, lifecycle events, and booting many times in one
// process. The script runner's exit codes and messages are checked here on the same game.
#include "automation/Game.h"
#include "automation/ScriptRunner.h"

#include "Data.h"
#include "StageScene.h"
#include "ZuboAppDelegate.h"

#include "engine/Director.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using automation::Game;
using automation::Json;
using automation::NodeSelector;
using automation::Script;
using automation::ScriptRunner;

namespace {

// Names the resource folder and nothing else, so the game has no stored progress to read and
// starts as on a first launch.
Game::Options fresh() { return {.resourceDir = WOBBLECORK_RESOURCE_DIR}; }

// What a script run leaves behind: the exit code and the text of both streams. If the source does
// not parse, out stays empty and err holds the parser's message.
struct ScriptRun {
    int code;
    std::string out;
    std::string err;
};

// Parses and runs a script on a game that is already booted. A source that does not parse gets the
// same code as a script that goes wrong while running, but its message comes straight from the
// parser and not through the runner.
ScriptRun runScript(Game& game, const std::string& source) {
    auto parsed = Script::parse(source);
    if (auto* error = std::get_if<automation::ScriptError>(&parsed)) return {ScriptRunner::kScriptError, "", error->describe()};
    std::ostringstream out, err;
    // The name given here is the one the messages carry before the line number, as in
    // "test.wcs:2:".
    ScriptRunner runner(game, "test.wcs", out, err);
    const int code = runner.run(std::get<Script>(parsed));
    return {code, out.str(), err.str()};
}

} // namespace

TEST(RunnerGame, FreshStoreStartsAtTheMainMenuWithTheFirstLaunchRecordSaved) {
    Game game(fresh());
    game.frames(1);
    const Json s = game.state();
    EXPECT_EQ(s["scene"], "MainMenu");
    EXPECT_EQ(s["transition"], false);
    // An empty Json is what the state gives for a stage while no stage is on screen.
    EXPECT_EQ(s["stage"], Json());
    EXPECT_EQ(s["music"], "playing");
    EXPECT_EQ(s["data/maxNumOfStages"], 80);
    EXPECT_EQ(s["saved/stageIdx"], 0);
    EXPECT_EQ(s["saved/life"], 100);
    EXPECT_EQ(s["saved/settingSound"], true);
    EXPECT_EQ(s["frame"], 1);
    EXPECT_NE(game.find(NodeSelector::image("main-play-btn.png")), nullptr);
    // The second argument counts matches from 0. Finding a match 0 but no match 1 means exactly
    // one node shows the button.
    EXPECT_EQ(game.find(NodeSelector::image("main-play-btn.png"), 1), nullptr);
}

TEST(RunnerGame, PlayEntersTheFirstStageAfterTheSlide) {
    Game game(fresh());
    // The tap takes one frame, so the slide is still running when the state is read next. The half
    // second after it is 30 more frames, enough for the slide to end.
    ASSERT_TRUE(game.tapOn(NodeSelector::image("main-play-btn.png")));
    EXPECT_EQ(game.state()["transition"], true);
    EXPECT_EQ(game.state()["sounds/click.caf"], 1);
    game.wait(0.5);
    const Json s = game.state();
    EXPECT_EQ(s["scene"], "StageScene");
    EXPECT_EQ(s["transition"], false);
    EXPECT_EQ(s["entry"], "RedCircle3Times");
    EXPECT_EQ(s["stage"], "RedCircle3Times");
    EXPECT_EQ(s["barVisible"], true);
    EXPECT_EQ(s["data/checkptNum"], 0);
    EXPECT_LT(s["data/life"].asNumber(), 100); // the bar's tick already drains during the slide
    // Must hold before the lines below, which go through the stage scene's pointer.
    ASSERT_NE(game.stageScene(), nullptr);
    EXPECT_EQ(game.currentStage(), game.stageScene()->currStage());

    // Drawing order: the background (z -1) before the driver layer that owns it.
    EXPECT_EQ(s["nodes/0/image"], "bg.jpg");
    EXPECT_EQ(s["nodes/1/kind"], "layer");
    const engine::Point label = Game::scenePosition(game.stageScene()->instructionsLbl());
    EXPECT_FLOAT_EQ(label.x, 240);
    EXPECT_FLOAT_EQ(label.y, 224);
}

TEST(RunnerGame, StoredProgressChoosesTheEntryAndKeepsTheRestOfTheFirstLaunchRecord) {
    // The first group has five stages at entries 0 to 4, so entry 5 is its checkpoint. The store
    // names one setting; the checks on 80 stages and on the sound setting show that the other
    // values are still filled in from the first-launch record.
    Game game({.resourceDir = WOBBLECORK_RESOURCE_DIR, .stageIdx = 5, .stageNum = 5, .checkptNum = 0, .iq = 42.5f,
               .store = {{"settingMusic", false}}});
    EXPECT_EQ(game.state()["music"], "stopped");
    game.enterStageScene();
    const Json s = game.state();
    EXPECT_EQ(s["scene"], "StageScene");
    EXPECT_EQ(s["entry"], "CheckPoint");
    EXPECT_EQ(s["stage"], "CheckPoint");
    EXPECT_EQ(s["barVisible"], false);
    EXPECT_EQ(s["data/iq"], 42.5);
    EXPECT_EQ(s["data/maxNumOfStages"], 80);
    EXPECT_EQ(s["data/settingSound"], true);
}

// The game keeps state for the whole process, so the later rounds are the ones that would show a
// count or a value left over from the round before. Each Game is destroyed at the end of its
// round, before the next one boots.
TEST(RunnerGame, BootsAgainAndAgainFromNothing) {
    for (int round = 0; round < 3; ++round) {
        Game game(fresh());
        EXPECT_EQ(game.frameCount(), 0);
        const Json before = game.state();
        EXPECT_EQ(before["sounds/click.caf"], 0) << round;
        EXPECT_EQ(before["vibrations"], 0) << round;
        EXPECT_EQ(before["alerts/#"], 0) << round;
        EXPECT_EQ(before["data/stageIdx"], 0) << round;
        game.tapOn(NodeSelector::image("main-play-btn.png"));
        game.wait(0.5);
        EXPECT_EQ(game.state()["stage"], "RedCircle3Times") << round;
        // A wrong move, so every round leaves sounds, vibrations and changed progress behind.
        game.tap({20, 20});
        // Exactly one buzz in each round: a count carried over would give 2 in the second round.
        EXPECT_EQ(game.state()["sounds/buzz-short.caf"], 1) << round;
    }
}

TEST(RunnerGame, AlertsAreListedAndPressed) {
    Game game(fresh());
    // With no alert open a press is refused by its return value, and nothing else happens to the
    // test.
    EXPECT_FALSE(game.pressAlert(0));
    game.delegate().resetAlert();
    const Json s = game.state();
    ASSERT_EQ(s["alerts/#"], 1);
    EXPECT_EQ(s["alerts/0/tag"], 872);
    EXPECT_EQ(s["alerts/0/title"], "Reset Score");
    EXPECT_EQ(s["alerts/0/message"], "Your game score will be reset.\nAre you sure?");
    EXPECT_EQ(s["alerts/0/buttons/1"], "Yes");
    // The buttons are 0 "No" and 1 "Yes", so 2 is out of range. The refused press leaves the alert
    // open, which the next line needs.
    EXPECT_FALSE(game.pressAlert(2));
    EXPECT_TRUE(game.pressAlert(0));
    EXPECT_EQ(game.state()["alerts/#"], 0);
    EXPECT_EQ(game.state()["scene"], "MainMenu");
}

TEST(RunnerGame, LifecycleEventsReachTheDelegate) {
    Game game(fresh());
    game.event(platform::LifecycleEvent::ResignActive);
    EXPECT_EQ(game.state()["paused"], true);
    game.event(platform::LifecycleEvent::BecomeActive);
    EXPECT_EQ(game.state()["paused"], false);
}

// The harness answers false to a touch that does not fit the finger's state: a lift or a move of a
// finger that is up, or a second press of one that is down. The refused press does not lift the
// finger, and a cancel ends the touch as a lift would.
TEST(RunnerGame, TouchesNeedTheFingerToBeDownFirst) {
    Game game(fresh());
    EXPECT_FALSE(game.up(3));
    EXPECT_FALSE(game.move(3, {1, 1}));
    EXPECT_TRUE(game.down(3, {1, 1}));
    EXPECT_FALSE(game.down(3, {2, 2}));
    EXPECT_TRUE(game.isDown(3));
    EXPECT_TRUE(game.cancel(3));
    EXPECT_FALSE(game.isDown(3));
}

// Two kinds of failure are kept apart. kExpectFailed means the game is not as the script says: a
// value differs or does not exist, or no node shows what tapon names. kScriptError means the
// script asks for something that cannot be done, such as pressing a button the alert lacks or
// lifting a finger that is up.
TEST(RunnerGame, ScriptOutcomesAndTheirMessages) {
    struct Case {
        const char* source;
        int code;
        std::vector<const char*> says; // on standard error
    };
    const Case cases[] = {
        {"wait 0.1\nexpect scene == \"MainMenu\"\nexpect nodes/# > 3\n", ScriptRunner::kPassed, {}},
        {"wait 0.1\nexpect data/life == 90\n",
         ScriptRunner::kExpectFailed,
         {"test.wcs:2:", "expect data/life == 90", "data/life: expected == 90, saw 100"}},
        {"expect data/nothing == 1\n", ScriptRunner::kExpectFailed, {"data/nothing", "no such value"}},
        {"tapon no-such-image.png\n", ScriptRunner::kExpectFailed, {"test.wcs:1:", "no visible node shows no-such-image.png"}},
        {"tapon \"no such text\" 0\n", ScriptRunner::kExpectFailed, {"no visible node shows \"no such text\""}},
        {"wait 0.1\n\nalert 0\n", ScriptRunner::kScriptError, {"test.wcs:3:", "no alert is open"}},
        {"tapon main-options-btn.png\nwait 0.5\ntapon \"Reset Score\"\nexpect alerts/0/tag == 872\nalert 2\n",
         ScriptRunner::kScriptError,
         {"test.wcs:5:", "the open alert has no button 2 (its buttons: [\"No\",\"Yes\"])"}},
        {"tapon main-options-btn.png\nwait 0.5\ntapon \"Reset Score\"\nalert 1\nwait 0.5\n"
         "expect scene == \"StageScene\"\nexpect alerts/# == 0\n",
         ScriptRunner::kPassed,
         {}},
        {"up a\n", ScriptRunner::kScriptError, {"test.wcs:1:", "finger a is not down"}},
        {"down a 1 1\ndown a 2 2\n", ScriptRunner::kScriptError, {"test.wcs:2:", "finger a is already down"}},
        {"down a 1 1; move a 2 2\n", ScriptRunner::kScriptError, {"changes twice in one touch event"}},
    };
    // A new game for each case, so that fingers left down and open alerts do not reach the next
    // one.
    for (const Case& c : cases) {
        Game game(fresh());
        const ScriptRun run = runScript(game, c.source);
        EXPECT_EQ(run.code, c.code) << c.source << run.err;
        // Each text has to appear somewhere in the messages; the rest of the wording is free.
        for (const char* text : c.says) EXPECT_NE(run.err.find(text), std::string::npos) << c.source << run.err;
    }
}

TEST(RunnerGame, ScriptPlaysTheGameAndPrintsTheState) {
    Game game(fresh());
    const ScriptRun run = runScript(game, "tapon main-play-btn.png\n"
                                    "wait 0.5\n"
                                    "expect stage == \"RedCircle3Times\"\n"
                                    "downon f red-circle.png; down g 10 10\n"
                                    "up f; up g\n"
                                    "frames 1\n"
                                    "state\n");
    ASSERT_EQ(run.code, ScriptRunner::kPassed) << run.err;
    // The state command is the one thing in this script that prints, so the whole output has to
    // parse as a single JSON value.
    const auto state = Json::parse(run.out);
    ASSERT_TRUE(state.has_value()) << run.out;
    EXPECT_EQ(state->at("frame"), Json(32)); // the tap's frame, the wait's 30 and one more
    // Game time is the frame count over 60, compared exactly, so it has to be worked out by the
    // same division. The touch commands add no frames of their own.
    EXPECT_EQ(state->at("time"), Json(32 / 60.0));
    EXPECT_EQ(state->at("scene"), Json("StageScene"));
}

TEST(RunnerGame, ReadingsArriveBeforeEachFrameForAsLongAsAsked) {
    Game game(fresh());
    const engine::Accelerometer& accelerometer = game.director().accelerometer();
    // The second argument is the number of frames that get a reading. Without it, as in the later
    // call, the readings go on until the test ends.
    game.setAcceleration({0.25, -0.5, -1, 0}, 3);
    game.frames(5);
    // Delivered before frames 1, 2 and 3 only; each reading carries the game time of its frame.
    EXPECT_DOUBLE_EQ(accelerometer.lastReading().timestamp, 2 / 60.0);
    EXPECT_DOUBLE_EQ(accelerometer.lastReading().y, -0.5);
    game.setAcceleration({1, 0, 0, 0});
    game.frames(4);
    // Nine frames have run by now. The ninth begins after eight full frames, so its reading
    // carries 8/60; in the same way the third frame's reading above carries 2/60.
    EXPECT_DOUBLE_EQ(accelerometer.lastReading().timestamp, 8 / 60.0);
    EXPECT_DOUBLE_EQ(accelerometer.lastReading().x, 1);
}

TEST(RunnerGame, TapsAndDragsTakeTheirFrames) {
    Game game(fresh());
    game.tap({10, 10});
    EXPECT_EQ(game.frameCount(), 1);
    game.drag({10, 10}, {100, 10}, 0.5); // 30 moves, each after a frame, and one frame before the lift
    // One frame for the tap, 30 for the moves of half a second and one before the lift: 1 + 30 + 1
    // = 32.
    EXPECT_EQ(game.frameCount(), 32);
    EXPECT_TRUE(game.director().touchDispatcher().allTouches().empty());
}

TEST(RunnerGame, ShotSavesTheFrameAsPng) {
    Game game(fresh());
    game.frames(1);
    const std::string file = game.dataDir() + "/menu.png";
    ASSERT_TRUE(game.shot(file));
    std::ifstream in(file, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    // A PNG file begins with an eight-byte signature whose second to fourth bytes spell the
    // format's name; the first byte is not a letter and is skipped.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    // A missing folder is not created for the picture; the shot reports failure instead.
    EXPECT_FALSE(game.shot(game.dataDir() + "/no/such/folder/menu.png"));
}

// Headless frames are never shown, so they build no draw list; a shot draws the menu as it stands.
TEST(RunnerGame, HeadlessFramesDrawNothingUntilAShot) {
    Game game(fresh());
    game.frames(3);
    EXPECT_EQ(game.director().drawList().size(), 0u);
    const std::string file = game.dataDir() + "/menu.png";
    ASSERT_TRUE(game.shot(file));
    EXPECT_GT(game.director().drawList().size(), 1u) << "the menu's background and buttons";
}

TEST(RunnerGame, DamagedStoreStartsAsAFirstLaunch) {
    // The text breaks off inside a tag, so it cannot be read as a property list. The values
    // checked below are those of a first launch, and the record is written to the store again.
    Game game({.resourceDir = WOBBLECORK_RESOURCE_DIR, .storeText = "<plist><dict><key>stageIdx</key><integ"});
    game.frames(1);
    EXPECT_EQ(game.state()["scene"], "MainMenu");
    EXPECT_EQ(game.state()["data/maxNumOfStages"], 80);
    EXPECT_EQ(game.state()["saved/stageIdx"], 0);
}
