// The game under test: boots the real game (the player's start-up, ZuboAppDelegate as delegate,
// the SDL backend) headless in a fresh data folder, steps frames of exactly 1/60 s, plays touches,
// readings, alert presses and lifecycle events, and reads the state back as JSON. The script
// runner and the C++ tests both drive the game through this class.
//
//   #include "automation/Game.h"
//
//   TEST(MainMenu, PlayEntersTheFirstStage) {
//       automation::Game game({.resourceDir = WOBBLECORK_RESOURCE_DIR});
//       game.wait(0.5);
//       EXPECT_EQ(game.state()["scene"], "MainMenu");
//       ASSERT_TRUE(game.tapOn(automation::NodeSelector::image("main-play-btn.png")));
//       game.wait(1);                                       // the 0.4 s slide, and a little more
//       EXPECT_EQ(game.state()["stage"], "RedCircle3Times");
//       EXPECT_EQ(game.state()["data/stageNum"], 1);
//   }
//
//   // Start at a stage: the store holds the first-launch record with these fields changed.
//   automation::Game game({.resourceDir = WOBBLECORK_RESOURCE_DIR, .stageIdx = 6, .stageNum = 6});
//   game.enterStageScene();                                 // as Play does, then the slide ends
//   game.tap({240, 160});
//   game.drag({100, 100}, {300, 100}, 0.5);
//   game.setAcceleration({-1, 0, 0});                        // every frame from now on
//   game.pressAlert(1);                                     // false when no alert is open
//   automation::Json s = game.state();   // paths as in scripts: s["nodes/#"], s["alerts/0/title"]
//   EXPECT_EQ(s["data/iq"], 10);  EXPECT_EQ(game.data().life(), 100);  game.stageHeader()->...
//
// The data folder is locked for as long as the game runs: a game booted on a folder another game (in
// this or another process) holds throws std::runtime_error saying so, before it touches the store.
// Only one Game exists at a time (a second throws std::logic_error); its destructor ends the engine and resets the application, the
// audio counts and Data, so a test may boot, play and tear down the game many times in a process.
// Nothing here sleeps: headless frames run as fast as the engine can step them and are not drawn
// at all (not even into the director's draw list) except for shot().
#pragma once

#include "automation/Json.h"
#include "automation/Script.h"

#include "engine/Acceleration.h"
#include "engine/Geometry.h"
#include "engine/TouchDispatcher.h"
#include "platform/ApplicationDelegate.h"
#include "platform/NetworkMonitor.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Director;
class Layer;
class Node;
} // namespace engine
namespace backend {
class Runtime;
} // namespace backend
namespace app {
class AppHost;
} // namespace app
class Data;
class StageScene;
class StageHeader;
class ZuboAppDelegate;

namespace automation {

class Game {
public:
    struct Options {
        // The game's resources; tests and tools pass WOBBLECORK_RESOURCE_DIR.
        std::string resourceDir = {};
        // The store's folder; empty: a fresh temporary folder, removed when the game ends (or, with
        // playerStore, the player's own per-user folder).
        std::string dataDir = {};
        bool playerStore = false;
        // Stored progress written before launch. Given any of these (or `store`), the store holds the
        // first-launch record with them changed, so the game loads them as a returning player's.
        std::optional<int> stageIdx = {};
        std::optional<int> stageNum = {};
        std::optional<int> checkptNum = {};
        std::optional<float> iq = {};
        std::optional<float> life = {};
        // (Every member has an initialiser so that designated initialisers may leave any out.)
        // Any of the 15 stored keys by name (numbers and booleans), applied after the fields above.
        std::map<std::string, Json> store = {};
        // The store file's exact text (a damaged store, say); replaces everything above.
        std::optional<std::string> storeText = {};
        // The random source's seed (every run of a test sees the same "random" layouts); none: the clock.
        std::optional<uint32_t> seed = 1u;
        // A window that shows every frame, paced in real time (a script played without --headless).
        bool windowed = false;
        // Desktop play: SDL events pushed onto SDL's queue (mouse, keys) reach the game through
        // the input mapping, at the window's real size, and the keyboard tilt gives every frame's
        // reading; setAcceleration and the touch calls are then for other tests.
        bool desktopInput = false;
        // Whether the social network's host answers, as the game sees it; none: the real monitor.
        // Tests and scripts get a fixed answer so that a run never depends on the machine's network.
        std::optional<platform::NetworkStatus> network = platform::NetworkStatus::NotReachable;
    };

    struct TouchChange {
        int finger;
        engine::TouchPhase phase; // Began, Moved, Ended or Cancelled
        engine::Point point; // scene points, origin lower left
    };

    explicit Game(Options options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // --- time ------------------------------------------------------------------------------------
    void frames(int n);
    // Whole frames of 1/60 s: wait(1) is 60 frames.
    void wait(double seconds);
    // Frames run since launch, and their game time (frames / 60).
    long long frameCount() const { return frames_; }
    double time() const { return static_cast<double>(frames_) / 60.0; }

    // --- touches (scene points) ------------------------------------------------------------------
    // One touch event; several fingers may change in it. Answers false (and sends nothing) when a
    // finger goes down twice or moves, lifts or cancels while not down; error() then says why.
    bool touch(const std::vector<TouchChange>& changes);
    bool down(int finger, engine::Point p) { return touch({{finger, engine::TouchPhase::Began, p}}); }
    bool move(int finger, engine::Point p) { return touch({{finger, engine::TouchPhase::Moved, p}}); }
    bool up(int finger);
    bool cancel(int finger);
    bool isDown(int finger) const { return fingers_.count(finger) > 0; }
    // A finger down, one frame, up.
    void tap(engine::Point p);
    // Down at `from`, a move every frame along the line for `seconds`, then up at `to`.
    void drag(engine::Point from, engine::Point to, double seconds);
    // Nodes by what they show (see find); false when nothing matches.
    bool tapOn(const NodeSelector& selector, int nth = 0);
    bool downOn(int finger, const NodeSelector& selector, int nth = 0);

    // --- other input -----------------------------------------------------------------------------
    // The reading delivered before every frame: for `frames` frames, or (-1) until changed.
    void setAcceleration(const engine::Acceleration& reading, int frames = -1);
    void clearAcceleration() { accelFrames_ = 0; }
    // Presses button `index` of the topmost alert; false when none is open or it has no such button.
    bool pressAlert(int index);
    bool hasAlert() const;
    void event(platform::LifecycleEvent event);

    // --- what is shown ---------------------------------------------------------------------------
    // The state, as docs/runner.md describes it, read from the game objects.
    Json state() const;
    // One value of the state by path (as state().at(path)), reading only the part it lies in.
    std::optional<Json> stateAt(std::string_view path) const;
    // The Nth (from 0) visible node showing that image or text, depth first in drawing order, in the
    // running scene (the incoming one during a transition); nullptr when there is none.
    engine::Node* find(const NodeSelector& selector, int nth = 0) const;
    // A node's position in scene points, through its ancestors.
    static engine::Point scenePosition(const engine::Node* node);
    // Draws the current frame and saves it as a PNG; false (error() says why) when it cannot be
    // written whole, or when the file is the game's store (or a copy of it in the data folder).
    bool shot(const std::string& file);

    // --- the game objects, for C++ checks --------------------------------------------------------
    engine::Director& director() const;
    Data& data() const;
    ZuboAppDelegate& delegate() const;
    // The single layer of the shown scene (MainMenu, StageScene, ...), or nullptr.
    engine::Layer* layer() const;
    // The stage driver while the stage scene is shown, its bar, and the stage or checkpoint shown.
    StageScene* stageScene() const;
    StageHeader* stageHeader() const;
    engine::Layer* currentStage() const;
    const std::string& dataDir() const { return dataDir_; }
    // The backend under the game (benchmarks step it and read its frame times).
    backend::Runtime& runtime() const;
    // Called after each frame's step (after a window's pacing sleep), for benchmarks that read
    // the frame's times from runtime(); inputWork() and inputCpu() are then the seconds (wall and
    // this thread's processor time) the game spent on the touches, alert presses and events sent
    // since the frame before, which a player's frame would have handled inside itself.
    void setFrameObserver(std::function<void()> observer) { frameObserver_ = std::move(observer); }
    double inputWork() const { return inputWork_; }
    double inputCpu() const { return inputCpu_; }
    // Whether the application has terminated (the window was closed, or a terminate event).
    bool isClosed() const { return closed_; }
    // Why the last call that answered false failed.
    const std::string& error() const { return error_; }

    // --- navigation shortcuts --------------------------------------------------------------------
    // The delegate's gotoStageScene, then frames until its transition has ended.
    void enterStageScene();
    // A player's session: real-time frames until the window is closed or the game terminates.
    void play();
    // Frames until no transition runs (at most `limitSeconds`); false if one still runs.
    bool finishTransition(double limitSeconds = 2);

private:
    void boot();
    void teardown();
    void frame();
    void writeStore(const Options& options) const;

    Options options_;
    std::string dataDir_;
    bool ownsDataDir_ = false;
    std::unique_ptr<app::AppHost> host_;
    bool closed_ = false;
    bool stopped_ = false; // a stop signal ended the game: no more frames run
    std::map<int, engine::Point> fingers_; // fingers down, at their last scene point
    engine::Acceleration reading_;
    int accelFrames_ = 0; // -1: every frame
    long long frames_ = 0;
    std::string error_;
    std::function<void()> frameObserver_;
    double inputWork_ = 0, inputCpu_ = 0; // of the frame last run
    double pendingWork_ = 0, pendingCpu_ = 0; // since it
    // Adds the time `deliver` takes to the input of the next frame.
    template <class F> auto timedInput(F deliver);
};

} // namespace automation
