// The game harness boots the real game headless and reads it back: the first screen, Play into
// the first stage, stored progress, alerts, lifecycle events, and booting many times in one
// process. The script runner's exit codes and messages are checked here on the same game.
#include "automation/CommandLine.h"
#include "automation/Game.h"
#include "automation/ScriptRunner.h"
#include "automation/StopSignal.h"

#include "Data.h"
#include "StageScene.h"
#include "ZuboAppDelegate.h"

#include "engine/Director.h"
#include "platform/DataFolderLock.h"
#include "platform/PropertyList.h"
#include "platform/UserDefaults.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

using automation::Game;
using automation::Json;
using automation::NodeSelector;
using automation::Script;
using automation::ScriptRunner;

namespace {

// Options left out here keep their defaults, and a game built from them boots with the
// first-launch record: stage 0, life 100, sound on. Tests that need stored progress spell out
// their own options instead.
Game::Options fresh() { return {.resourceDir = WOBBLECORK_RESOURCE_DIR}; }

// What one script did: code is the runner's exit code, out what the script printed, err the
// messages. A script that does not parse leaves out empty.
struct ScriptRun {
    int code;
    std::string out;
    std::string err;
};

// A parse error is turned into the same three fields as a finished run, so a case table can check
// both kinds of failure alike. The game belongs to the caller and can still be inspected
// afterwards.
ScriptRun runScript(Game& game, const std::string& source) {
    auto parsed = Script::parse(source);
    if (auto* error = std::get_if<automation::ScriptError>(&parsed))
        return {ScriptRunner::kScriptError, "", error->describe()};
    std::ostringstream out, err;
    // The name is the label that messages put before the line number, as in "test.wcs:2:"; the
    // script itself comes from the parsed source, not from a file of that name.
    ScriptRunner runner(game, "test.wcs", out, err);
    const int code = runner.run(std::get<Script>(parsed));
    return {code, out.str(), err.str()};
}

} // namespace

TEST(RunnerGame, FreshStoreStartsAtTheMainMenuWithTheFirstLaunchRecordSaved) {
    Game game(fresh());
    // One frame is enough for the menu to stand, and it makes the frame counter below read 1.
    game.frames(1);
    const Json s = game.state();
    EXPECT_EQ(s["scene"], "MainMenu");
    EXPECT_EQ(s["transition"], false);
    // A default Json is null, so this says that no stage exists on the menu.
    EXPECT_EQ(s["stage"], Json());
    EXPECT_EQ(s["music"], "playing");
    EXPECT_EQ(s["data/maxNumOfStages"], 80);
    // Paths under "saved" show what the store holds and paths under "data" the game's values in
    // memory. Reading 0, 100 and true here shows that the first launch has already written its
    // record.
    EXPECT_EQ(s["saved/stageIdx"], 0);
    EXPECT_EQ(s["saved/life"], 100);
    EXPECT_EQ(s["saved/settingSound"], true);
    EXPECT_EQ(s["frame"], 1);
    EXPECT_NE(game.find(NodeSelector::image("main-play-btn.png")), nullptr);
    // The index counts matches from 0, so asking for match 1 and getting null proves that a single
    // node shows the play button.
    EXPECT_EQ(game.find(NodeSelector::image("main-play-btn.png"), 1), nullptr);
}

// The tap takes one frame and the slide needs several, so the transition is seen running straight
// after the tap and finished after 0.5 s, which is 30 frames at 60 a second.
TEST(RunnerGame, PlayEntersTheFirstStageAfterTheSlide) {
    Game game(fresh());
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
    // Fatal on purpose: the lines below dereference the stage scene, which would crash the whole
    // test program if it were null.
    ASSERT_NE(game.stageScene(), nullptr);
    EXPECT_EQ(game.currentStage(), game.stageScene()->currStage());

    // Drawing order: the background (z -1) before the driver layer that owns it.
    EXPECT_EQ(s["nodes/0/image"], "bg.jpg");
    EXPECT_EQ(s["nodes/1/kind"], "layer");
    // The label's position is read in scene coordinates, so the numbers hold whatever node the
    // label hangs under.
    const engine::Point label = Game::scenePosition(game.stageScene()->instructionsLbl());
    EXPECT_FLOAT_EQ(label.x, 240);
    EXPECT_FLOAT_EQ(label.y, 224);
}

TEST(RunnerGame, StoredProgressChoosesTheEntryAndKeepsTheRestOfTheFirstLaunchRecord) {
    // The options change single values of the first-launch record. Keys not named here, such as
    // maxNumOfStages and settingSound, must still read 80 and true below. The value 42.5 has an
    // exact binary form, so the float stored compares equal to the double.
    Game game({.resourceDir = WOBBLECORK_RESOURCE_DIR,
               .stageIdx = 5,
               .stageNum = 5,
               .checkptNum = 0,
               .iq = 42.5f,
               .store = {{"settingMusic", false}}});
    // Checked while the menu is still up: with a fresh store the menu plays music, so "stopped"
    // can only come from the stored settingMusic.
    EXPECT_EQ(game.state()["music"], "stopped");
    // Goes to the stage scene without tapping Play, so the entry depends on the stored progress
    // alone.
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

// Each round builds and destroys a whole game in the same process. Anything kept in process-wide
// objects, such as sound counts, open alerts or stored defaults, has to start over with the next
// game, or the zero checks fail from the second round on.
TEST(RunnerGame, BootsAgainAndAgainFromNothing) {
    for (int round = 0; round < 3; ++round) {
        Game game(fresh());
        EXPECT_EQ(game.frameCount(), 0);
        // Taken before any frame has run, so the zeros below describe the boot itself and not
        // something the first frames tidied up.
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
        // The count is 1 in the second and third round too; a counter carried over from the round
        // before would read 2 and then 3.
        EXPECT_EQ(game.state()["sounds/buzz-short.caf"], 1) << round;
    }
}

TEST(RunnerGame, AlertsAreListedAndPressed) {
    Game game(fresh());
    // Pressing with no alert open is refused with false and leaves the game running.
    EXPECT_FALSE(game.pressAlert(0));
    // Opens the alert through the delegate directly, without going through the options menu as the
    // script cases further down do.
    game.delegate().resetAlert();
    const Json s = game.state();
    ASSERT_EQ(s["alerts/#"], 1);
    EXPECT_EQ(s["alerts/0/tag"], 872);
    EXPECT_EQ(s["alerts/0/title"], "Reset Score");
    EXPECT_EQ(s["alerts/0/message"], "Your game score will be reset.\nAre you sure?");
    EXPECT_EQ(s["alerts/0/buttons/1"], "Yes");
    // Buttons count from 0 and this alert has two, so 2 is out of range. The refusal must leave
    // the alert open, since the next line presses it again and expects success.
    EXPECT_FALSE(game.pressAlert(2));
    // Button 0 is "No": the alert closes and the menu stays. Button 1, "Yes", leads to the stage
    // scene, which one of the script cases below checks.
    EXPECT_TRUE(game.pressAlert(0));
    EXPECT_EQ(game.state()["alerts/#"], 0);
    EXPECT_EQ(game.state()["scene"], "MainMenu");
}

TEST(RunnerGame, LifecycleEventsReachTheDelegate) {
    Game game(fresh());
    // The event is delivered at once: the paused flag is read right after it, with no frame in
    // between.
    game.event(platform::LifecycleEvent::ResignActive);
    EXPECT_EQ(game.state()["paused"], true);
    game.event(platform::LifecycleEvent::BecomeActive);
    EXPECT_EQ(game.state()["paused"], false);
}

// Each finger is either down or up, and a call that does not fit its state returns false. Finger 3
// is refused a lift and a move while up and a second press while down.
TEST(RunnerGame, TouchesNeedTheFingerToBeDownFirst) {
    Game game(fresh());
    EXPECT_FALSE(game.up(3));
    EXPECT_FALSE(game.move(3, {1, 1}));
    EXPECT_TRUE(game.down(3, {1, 1}));
    // The refused second press does not lift the finger, as the next check shows.
    EXPECT_FALSE(game.down(3, {2, 2}));
    EXPECT_TRUE(game.isDown(3));
    // A cancel ends the touch just as a lift does, so the finger is free again afterwards.
    EXPECT_TRUE(game.cancel(3));
    EXPECT_FALSE(game.isDown(3));
}

// Tells the exit codes apart. An expectation that fails, or a tapon that finds no node, gives
// kExpectFailed; a command that cannot be carried out in the game's present state, such as alert
// with none open, gives kScriptError.
TEST(RunnerGame, ScriptOutcomesAndTheirMessages) {
    // A case passes when the code matches and each fragment in says occurs somewhere in the error
    // text. An empty says checks the code alone.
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
        {"tapon no-such-image.png\n",
         ScriptRunner::kExpectFailed,
         {"test.wcs:1:", "no visible node shows no-such-image.png"}},
        {"tapon \"no such text\" 0\n",
         ScriptRunner::kExpectFailed,
         {"no visible node shows \"no such text\""}},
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
    for (const Case& c : cases) {
        // A new game for each case, so that taps, open alerts and scene changes of one script
        // cannot decide the outcome of the next.
        Game game(fresh());
        const ScriptRun run = runScript(game, c.source);
        EXPECT_EQ(run.code, c.code) << c.source << run.err;
        for (const char* text : c.says)
            EXPECT_NE(run.err.find(text), std::string::npos) << c.source << run.err;
    }
}

TEST(RunnerGame, ScriptPlaysTheGameAndPrintsTheState) {
    Game game(fresh());
    // Commands joined by a semicolon reach the game as one touch event, here two fingers going
    // down together. The touches themselves take no frame, which is why the count below comes to
    // 32.
    const ScriptRun run = runScript(game, "tapon main-play-btn.png\n"
                                          "wait 0.5\n"
                                          "expect stage == \"RedCircle3Times\"\n"
                                          "downon f red-circle.png; down g 10 10\n"
                                          "up f; up g\n"
                                          "frames 1\n"
                                          "state\n");
    // The printed state is worth parsing only after a passed run, so a failure stops here and
    // shows the runner's message.
    ASSERT_EQ(run.code, ScriptRunner::kPassed) << run.err;
    const auto state = Json::parse(run.out);
    ASSERT_TRUE(state.has_value()) << run.out;
    EXPECT_EQ(state->at("frame"), Json(32)); // the tap's frame, the wait's 30 and one more
    // Game time is the frame count divided by 60, independent of how fast the test runs.
    EXPECT_EQ(state->at("time"), Json(32 / 60.0));
    EXPECT_EQ(state->at("scene"), Json("StageScene"));
}

// A count limits how many frames get a reading. The first frame runs at time 0, so frame n carries
// (n - 1) / 60.
TEST(RunnerGame, ReadingsArriveBeforeEachFrameForAsLongAsAsked) {
    Game game(fresh());
    const engine::Accelerometer& accelerometer = game.director().accelerometer();
    game.setAcceleration({0.25, -0.5, -1, 0}, 3);
    // Two frames more than there are readings: the last one must stay that of frame 3, stamped 2 /
    // 60, and not move on with the game time.
    game.frames(5);
    // Delivered before frames 1, 2 and 3 only; each reading carries the game time of its frame.
    EXPECT_DOUBLE_EQ(accelerometer.lastReading().timestamp, 2 / 60.0);
    EXPECT_DOUBLE_EQ(accelerometer.lastReading().y, -0.5);
    // Without a count the reading goes on until it is replaced. Five frames have run, so the four
    // that follow are frames 6 to 9, and the ninth is stamped 8 / 60.
    game.setAcceleration({1, 0, 0, 0});
    game.frames(4);
    EXPECT_DOUBLE_EQ(accelerometer.lastReading().timestamp, 8 / 60.0);
    EXPECT_DOUBLE_EQ(accelerometer.lastReading().x, 1);
}

TEST(RunnerGame, TapsAndDragsTakeTheirFrames) {
    Game game(fresh());
    // A tap has one frame between finger down and finger up, so the game sees the touch held for a
    // frame.
    game.tap({10, 10});
    EXPECT_EQ(game.frameCount(), 1);
    game.drag({10, 10}, {100, 10}, 0.5); // 30 moves, each after a frame, and one frame before the lift
    // One frame from the tap, 30 from the drag's moves (0.5 s at 60 a second) and one before the
    // lift make 32.
    EXPECT_EQ(game.frameCount(), 32);
    // An empty list shows that both gestures lifted their finger; a touch left behind would mix
    // with whatever the next gesture sends.
    EXPECT_TRUE(game.director().touchDispatcher().allTouches().empty());
}

TEST(RunnerGame, ShotSavesTheFrameAsPng) {
    Game game(fresh());
    game.frames(1);
    // The picture goes into the game's own data folder, so the test leaves nothing in the working
    // directory.
    const std::string file = game.dataDir() + "/menu.png";
    ASSERT_TRUE(game.shot(file));
    std::ifstream in(file, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    // The first byte of a PNG file is not a letter, so the three letters are compared from the
    // second byte on.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    // A folder that does not exist makes the shot return false; it is neither created nor answered
    // with an exception.
    EXPECT_FALSE(game.shot(game.dataDir() + "/no/such/folder/menu.png"));
}

// Headless frames are never shown, so they build no draw list; a shot draws the menu as it stands.
TEST(RunnerGame, HeadlessFramesDrawNothingUntilAShot) {
    Game game(fresh());
    game.frames(3);
    // The menu has had three frames by now, so an empty list comes from the drawing being left out
    // and not from a scene that has yet to start.
    EXPECT_EQ(game.director().drawList().size(), 0u);
    const std::string file = game.dataDir() + "/menu.png";
    ASSERT_TRUE(game.shot(file));
    EXPECT_GT(game.director().drawList().size(), 1u) << "the menu's background and buttons";
}

namespace {
// Every path into the value, containers and "#" lengths included.
void collectPaths(const Json& value, const std::string& path, std::vector<std::string>& out) {
    // The value's own path goes in before its children. For {"nodes":[{"image":"x"}]} the result
    // is "", "#", "nodes", "nodes/#", "nodes/0", "nodes/0/#" and "nodes/0/image".
    out.push_back(path);
    // Numbers, strings, booleans and null end the recursion: they have neither children nor a
    // length.
    if (!value.isArray() && !value.isObject()) return;
    // The root's path is empty and gets no slash, so its members come out as "nodes" and not
    // "/nodes", which would be a different path.
    const std::string prefix = path.empty() ? "" : path + "/";
    out.push_back(prefix + "#");
    if (value.isArray())
        for (size_t i = 0; i < value.elements().size(); ++i)
            collectPaths(value.elements()[i], prefix + std::to_string(i), out);
    else
        for (const auto& member : value.members()) collectPaths(member.second, prefix + member.first, out);
}
} // namespace

// An expect reads only the value it names; it sees what the whole state shows, on a stage with
// its bar and an alert open as on the menu, and no value where the state has none.
TEST(RunnerGame, ReadingOneValueAnswersAsTheWholeState) {
    Game game(fresh());
    game.wait(0.5);
    // The whole state is taken once and no frame runs while the single values are read, so both
    // ways of reading describe the same moment.
    const auto compareEveryPath = [&](const char* where) {
        SCOPED_TRACE(where);
        const Json whole = game.state();
        std::vector<std::string> paths;
        collectPaths(whole, "", paths);
        // Paths that lead nowhere in different ways: an unknown key, an index past the end, a step
        // into a length or a number, and a bare slash. They are not required to be absent, just to
        // be answered alike by both ways of reading.
        for (const char* absent : {"nope", "data/nope", "nodes/100000", "nodes/#/x", "frame/0", "#/x", "/"})
            paths.push_back(absent);
        for (const std::string& path : paths) {
            const std::optional<Json> one = game.stateAt(path), all = whole.at(path);
            // In a lambda a fatal check leaves the lambda and not the test, so the later scenes
            // are still compared after a mismatch here.
            ASSERT_EQ(one.has_value(), all.has_value()) << path;
            if (one) {
                // Comparing the printed text is stricter than comparing values: the two must also
                // print alike, down to the order of keys.
                EXPECT_EQ(one->dump(), all->dump()) << path;
            }
        }
    };
    compareEveryPath("main menu");
    ASSERT_TRUE(game.tapOn(NodeSelector::image("main-play-btn.png")));
    // A full second, 60 frames, takes the game past the slide and into a running stage with its
    // bar.
    game.wait(1);
    compareEveryPath("first stage");
    game.event(platform::LifecycleEvent::ResignActive);
    compareEveryPath("paused by the system");
}

TEST(RunnerGame, DamagedStoreStartsAsAFirstLaunch) {
    // storeText puts raw text in place as the store file. This one breaks off inside a tag, so it
    // cannot be read as a property list.
    Game game(
        {.resourceDir = WOBBLECORK_RESOURCE_DIR, .storeText = "<plist><dict><key>stageIdx</key><integ"});
    game.frames(1);
    EXPECT_EQ(game.state()["scene"], "MainMenu");
    EXPECT_EQ(game.state()["data/maxNumOfStages"], 80);
    // The first-launch record has replaced the damaged text in the store, not just in memory.
    EXPECT_EQ(game.state()["saved/stageIdx"], 0);
}

namespace {

// A folder of the test's own, removed at the end.
struct Folder {
    // mkdtemp writes the final name over the six X characters in place, so the pattern has to be a
    // writable string of its own. When no folder can be made, path stays empty.
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wobble-runner-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    // Each Folder owns its directory and removes it with its contents, so a Folder is kept as a
    // local and not copied: the copy's end would take the directory away from the other.
    ~Folder() { std::filesystem::remove_all(path); }
    // Reads the file byte for byte. A file that cannot be opened reads as an empty string, so a
    // caller that compares two readings first has to know that one of them is not empty.
    std::string read(const std::string& name) const {
        std::ifstream in(std::filesystem::path(path) / name, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    std::string path;
};

// The game's own command line, in this process; what it wrote to standard error.
int runCommandLine(std::vector<std::string> args, std::string* err = nullptr) {
    // The program name has to go in before the pointers are gathered, because inserting into the
    // vector moves its strings and would leave pointers to them dangling.
    args.insert(args.begin(), "wobblecork");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    // The capture must be ended by GetCapturedStderr before another one can begin, so the text is
    // fetched below even when the caller did not ask for it.
    testing::internal::CaptureStderr();
    const int code =
        automation::runFromCommandLine(static_cast<int>(argv.size()), argv.data(), WOBBLECORK_RESOURCE_DIR);
    const std::string said = testing::internal::GetCapturedStderr();
    if (err) *err = said;
    return code;
}

} // namespace

// A game already runs on the folder (the test holds its lock, as that game would): a second one
// says so and ends before it touches the store. A script in a folder of its own runs as ever.
TEST(RunnerGame, ASecondGameOnALockedDataFolderSaysSoAndLeavesTheStoreAlone) {
    // The script lives apart from the data folder, so that the count of entries in the data folder
    // further down sees the store and nothing of the test's own.
    Folder data, scripts;
    { Game first({.resourceDir = WOBBLECORK_RESOURCE_DIR, .dataDir = data.path, .stageIdx = 7}); }
    const std::string stored = data.read("defaults.plist");
    // Without this check, a store that was never written would compare equal to itself as two
    // empty strings, and the test would prove nothing.
    ASSERT_FALSE(stored.empty());
    const std::string script = scripts.path + "/save.wcs";
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before it runs. Its background event saves, so a second game that got past the lock would
    // write to the store.
    std::ofstream(script) << "event background\nexpect scene == \"MainMenu\"\n";

    // The lock is held by this same process and still turns the second game away, so the holder
    // need not be another process.
    platform::DataFolderLock running;
    std::string problem;
    ASSERT_TRUE(running.lock(data.path, problem)) << problem;
    std::string err;
    EXPECT_EQ(runCommandLine({"--headless", "--script", script, "--data-dir", data.path}, &err), 2);
    EXPECT_NE(err.find("another Wobblecork is already running on the data folder " + data.path),
              std::string::npos)
        << err;
    EXPECT_EQ(data.read("defaults.plist"), stored);
    // A default-built directory iterator marks the end, so the distance is the number of entries:
    // 1, the store itself, even while the lock is held.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path), {}), 1) << "nothing else written";
    // A game built directly reports the locked folder by an exception from its constructor, where
    // the command line reports it by exit code 2.
    EXPECT_THROW(Game({.resourceDir = WOBBLECORK_RESOURCE_DIR, .dataDir = data.path}), std::runtime_error);

    EXPECT_EQ(runCommandLine({"--headless", "--script", script}, &err), 0) << err;
    running.unlock();
    // The very command that was refused above passes once the lock is released, so the lock alone
    // was the reason for the refusal.
    EXPECT_EQ(runCommandLine({"--headless", "--script", script, "--data-dir", data.path}, &err), 0) << err;
}

// What did not happen is never reported as success: each of these ends with exit code 2 and says
// what was wrong; the store is never written over by a shot.
TEST(RunnerGame, BadRunnerInputsAreErrorsThatSayWhatWasWrong) {
    Folder data, scripts;
    { Game first({.resourceDir = WOBBLECORK_RESOURCE_DIR, .dataDir = data.path, .stageIdx = 7}); }
    const std::string stored = data.read("defaults.plist");
    // Writes a script into the scripts folder and returns its path. The stream is a temporary, so
    // the file is closed before the path is used.
    auto script = [&](const std::string& name, const std::string& text) {
        const std::string file = scripts.path + "/" + name;
        std::ofstream(file) << text;
        return file;
    };
    // A script that runs without fault, so that the cases about resources can fail for their
    // resources alone.
    const std::string ok = script("ok.wcs", "frames 1\n");
    const std::string store = data.path + "/defaults.plist";
    // One folder stays empty and the other gets a stage table without pictures, because the two
    // are reported with different messages.
    Folder emptyResources, tableOnly;
    std::ofstream(tableOnly.path + "/Stages.plist") << "<plist><dict/></plist>";
    const std::string endless = scripts.path + "/endless.wcs";
    std::ofstream(endless) << "frames 1\n";
    // 64u << 20 is 67108864 bytes, or 64 MiB, so the file is one byte longer than the longest
    // script read. Growing a file this way fills it with zero bytes without the test having to
    // write them.
    std::filesystem::resize_file(endless, (64u << 20) + 1);
    // Each case is a full set of arguments and a fragment that the error text must contain. The
    // last two name the store once by its plain path and once through "/./", so the check has to
    // recognise the file and not the spelling.
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {"a folder as the script", {"--headless", "--script", scripts.path}, "is a folder, not a file"},
        {"resources that do not exist",
         {"--headless", "--script", ok, "--resources", scripts.path + "/none"},
         "the resource folder " + scripts.path + "/none does not exist"},
        {"resources that are a file", {"--headless", "--script", ok, "--resources", ok}, "is not a folder"},
        {"an empty resource folder",
         {"--headless", "--script", ok, "--resources", emptyResources.path},
         "the resource folder " + emptyResources.path +
             " holds neither the stage table (Stages.plist) nor any picture"},
        {"a resource folder without pictures",
         {"--headless", "--script", ok, "--resources", tableOnly.path},
         "holds no picture"},
        {"a device as the script",
         {"--headless", "--script", "/dev/zero"},
         "is not a regular file or a pipe"},
        {"a script past the longest one read", {"--headless", "--script", endless}, "is longer than 64 MiB"},
        {"a quoted event name",
         {"--headless", "--script", script("quoted.wcs", "event \"terminate\"\n")},
         "quoted.wcs:1: script error: unknown event \"terminate\""},
        {"a shot on a full disk",
         {"--headless", "--script", script("full.wcs", "frames 1\nshot /dev/full\n")},
         "cannot save the frame"},
        {"a shot over the store",
         {"--headless", "--data-dir", data.path, "--script",
          script("store.wcs", "frames 1\nshot " + store + "\n")},
         "is the game's store"},
        {"a shot over the store by another path",
         {"--headless", "--data-dir", data.path, "--script",
          script("store2.wcs", "frames 1\nshot " + data.path + "/./defaults.plist\n")},
         "is the game's store"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string err;
        EXPECT_EQ(runCommandLine(c.args, &err), 2) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        // The program's name may stand in front of a message once, so an error passed through two
        // layers must not be prefixed by both.
        EXPECT_EQ(err.find("wobblecork: wobblecork:"), std::string::npos) << err;
        // Compared after each case, so a change to the store is reported with the case that made
        // it.
        EXPECT_EQ(data.read("defaults.plist"), stored);
    }
}

// SIGTERM or SIGINT during a headless run (a CI limit, `timeout`, Ctrl-C): no further frame runs,
// the game ends as a closed window ends it, so the progress drained so far is saved, and the
// runner ends with 128 + the signal's number, naming the line it stopped in.
TEST(RunnerGame, AStopSignalEndsAHeadlessRunAfterSavingWithItsOwnExitCode) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(automation::StopSignal::name(signal));
        // The order matters: reset clears a stop left by the round before, and install has to come
        // before the raise below, since the default action of both signals would end the test
        // program.
        automation::StopSignal::reset();
        automation::StopSignal::install();
        Game game({.resourceDir = WOBBLECORK_RESOURCE_DIR, .stageIdx = 1, .stageNum = 2, .checkptNum = 0});
        game.enterStageScene();
        game.wait(2);
        const float drained = game.data().life();
        // Life must have dropped below 100 by now; otherwise the saved value checked at the end
        // could just as well be the untouched first-launch one.
        ASSERT_LT(drained, 100);
        std::ostringstream out, err;
        automation::ScriptRunner runner(game, "stop.wcs", out, err);
        auto script = automation::Script::parse("frames 1\nwait 1000\nexpect scene == \"never\"\n");
        ASSERT_TRUE(std::holds_alternative<automation::Script>(script));
        std::raise(signal); // as if it came during the first line
        const long long frames = game.frameCount();
        // SIGTERM is 15 and SIGINT is 2, so the codes are 143 and 130, as a shell reports a
        // program ended by a signal.
        EXPECT_EQ(runner.run(std::get<automation::Script>(script)), 128 + signal);
        EXPECT_NE(
            err.str().find(std::string("stop.wcs:1: stopped by ") + automation::StopSignal::name(signal)),
            std::string::npos)
            << err.str();
        EXPECT_EQ(game.frameCount(), frames) << "no frame after the signal";
        EXPECT_TRUE(game.isClosed());
        // The save made on closing has to be finished before the stored values are read back.
        platform::UserDefaults::standard().flush();
        EXPECT_EQ(game.state()["saved/life"], Json(drained)) << "saved as on closing";
        EXPECT_EQ(game.state()["saved/stageIdx"], Json(1));
    }
    // The stop is process-wide, so it is cleared for the tests that run after this one.
    automation::StopSignal::reset();
}

// "saved" shows the game's 15 keys, each as valid JSON, whatever else the file holds; what else
// it holds stays in the file, except what XML cannot hold (a name that is not UTF-8), which only
// the copy kept aside still holds.
TEST(RunnerGame, SavedShowsTheGamesKeysOnlyAndForeignKeysStayInTheFile) {
    // Forty thousand keys that the game does not know, enough that printing them would swell the
    // state line and losing some would show in the count.
    std::string foreign;
    for (int i = 0; i < 40000; ++i)
        foreign += "<key>foreign" + std::to_string(i) + "</key><integer>1</integer>";
    // The byte E9 is an accented e in Latin-1 but not valid UTF-8. It stands both in the value of
    // a key the game knows and in the name of one it does not, because the two are treated
    // differently.
    const std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                             "<key>stageIdx</key><integer>2</integer><key>stageNum</key><integer>3</integer>"
                             "<key>iq</key><string>caf\xE9</string><key>caf\xE9</key><string>\xFF</string>" +
                             foreign + "</dict></plist>";
    Game game({.resourceDir = WOBBLECORK_RESOURCE_DIR, .storeText = text});
    game.frames(1);
    const std::string line = game.state().dump();
    const auto parsed = Json::parse(line);
    ASSERT_TRUE(parsed);
    const Json saved = (*parsed)["saved"];
    // The file held three of the game's keys, yet 15 are listed: those it lacks appear with a null
    // value.
    ASSERT_EQ(saved.size(), 15u);
    EXPECT_EQ(saved.members()[0].first, "stageIdx");
    EXPECT_EQ(saved["stageIdx"], 2);
    EXPECT_EQ(saved["iq"], "caf\xEF\xBF\xBD") << "a damaged byte shows as U+FFFD";
    EXPECT_EQ(saved["life"], Json()) << "missing";
    // The search covers the whole printed line, so foreign keys must not turn up outside "saved"
    // either.
    EXPECT_EQ(line.find("foreign"), std::string::npos);

    game.event(platform::LifecycleEvent::EnterBackground); // saves
    // The file is read directly below, so the save has to be on disk first.
    platform::UserDefaults::standard().flush();
    const auto store = platform::PropertyList::parse(
        [&] {
            std::ifstream in(game.dataDir() + "/defaults.plist", std::ios::binary);
            return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        }(),
        nullptr);
    ASSERT_TRUE(store);
    // After the save the game's 15 keys are all in the file, where 3 were before, next to the
    // 40000 foreign ones. The key with the damaged name is in neither number.
    EXPECT_EQ(store->asDict().size(), 15u + 40000u) << "the foreign keys are kept";
    EXPECT_EQ(store->find("caf\xE9"), nullptr);
    bool copyKept = false;
    for (const auto& e : std::filesystem::directory_iterator(game.dataDir())) {
        // rfind with position 0 can match at the start of the name only, so this skips entries
        // that do not begin with the prefix.
        if (e.path().filename().string().rfind("defaults.plist.damaged-", 0) != 0) continue;
        std::ifstream in(e.path(), std::ios::binary);
        // The copy has to equal the original text byte for byte, damaged bytes included, since it
        // is the one place that still holds the lost key.
        copyKept = copyKept || std::string((std::istreambuf_iterator<char>(in)), {}) == text;
    }
    EXPECT_TRUE(copyKept);
}

// A save that fails is told to the player once a session, as an alert naming the folder; play goes on.
TEST(RunnerGame, AFailedSaveIsToldToThePlayerOnceASession) {
    Game game({.resourceDir = WOBBLECORK_RESOURCE_DIR, .stageIdx = 2, .stageNum = 3});
    game.frames(1);
    EXPECT_EQ(game.state()["alerts/#"], 0);
    // Stands in for the rename in a save and fails as rename itself would, with -1 and errno set,
    // here to the code for a read-only file system.
    platform::UserDefaults::standard().setRenameForTesting([](const char*, const char*) {
        errno = EROFS;
        return -1;
    });
    // Two failing saves in each of three rounds make six failures, of which just the first may
    // raise an alert.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        game.event(platform::LifecycleEvent::EnterBackground); // saves
        game.event(platform::LifecycleEvent::EnterForeground); // saves again
        // The flush settles the save before the frames run, so its failure is known by the time
        // the alerts are counted.
        platform::UserDefaults::standard().flush();
        game.frames(2);
        if (round == 0) {
            ASSERT_EQ(game.state()["alerts/#"], 1);
            EXPECT_EQ(game.state()["alerts/0/title"], "Progress Not Saved");
            const std::string message = game.state()["alerts/0/message"].asString();
            EXPECT_NE(message.find("cannot be saved in\n" + game.dataDir()), std::string::npos) << message;
            ASSERT_TRUE(game.pressAlert(0));
        }
        // In the first round this shows that the press closed the alert; in the later ones, that
        // further failures opened no new one.
        EXPECT_EQ(game.state()["alerts/#"], 0);
    }
    game.enterStageScene();
    game.wait(1);
    EXPECT_EQ(game.state()["scene"], "StageScene") << "play goes on";
    EXPECT_NE(game.state()["stage"], Json());
}
