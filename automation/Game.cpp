// Boots, steps and tears down the game for the runner and the tests, through the application host
// (app/AppHost.h, which gives the boot order): a data folder first (fresh and temporary unless
// given), the store written when the options ask for stored progress once the host holds the
// folder's lock, and the temporary folder removed after the host has torn the game down.
#include "automation/Game.h"

#include "automation/StateReader.h"
#include "automation/StopSignal.h"

#include "app/AppHost.h"

#include "Data.h"
#include "StageScene.h"
#include "ZuboAppDelegate.h"

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "platform/AlertCenter.h"
#include "platform/Application.h"
#include "platform/UserDefaults.h"

#include "backend/sdl/Runtime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace automation {

namespace {

// Set before boot and cleared as the last step of teardown. A refused second Game throws before
// touching it, and since the destructor of an object whose constructor threw does not run, the
// first game's flag stays set.
bool gameRunning = false;

// mkdtemp replaces the six X in the string itself, so `pattern` goes in as the template and comes
// out as the name of the folder made.
std::string makeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wobblecork-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary data folder from " + pattern);
    return pattern;
}

} // namespace

Game::Game(Options options) : options_(std::move(options)) {
    if (gameRunning)
        throw std::logic_error(
            "only one automation::Game at a time: the engine and the platform are process-wide; "
            "let the first one go out of scope before booting another");
    gameRunning = true;
    try {
        // A constructor that throws gets no destructor call, so a half-finished boot is undone
        // here: the temporary folder goes and the flag is cleared before the error travels on.
        boot();
    } catch (...) {
        teardown();
        throw;
    }
}

void Game::boot() {
    // Three cases: no folder given means a temporary one, a given folder is created if needed and
    // kept afterwards, and the player's store without a folder leaves dataDir_ empty so that the
    // host chooses.
    if (options_.dataDir.empty() && !options_.playerStore) {
        dataDir_ = makeTemporaryFolder();
        ownsDataDir_ = true;
    } else if (!options_.dataDir.empty()) {
        dataDir_ = options_.dataDir;
        std::filesystem::create_directories(dataDir_);
    }
    app::AppHost::Options host;
    host.resourceDir = options_.resourceDir;
    host.dataDir = dataDir_;
    host.windowed = options_.windowed;
    // A script sends its own input; only a player's window takes the mouse and the keys.
    host.desktopInput = options_.playerStore || options_.desktopInput;
    host.seed = options_.seed;
    host.network = options_.network;
    // Called while the AppHost below is still being constructed, after it has locked the folder
    // and before it opens the store. It is skipped when dataDir_ is empty, so the player's own
    // store is not rewritten.
    host.prepareStore = [this](const std::string&) {
        writeStore(options_);
        // The folder goes with the game: its saves need not wait for the disk.
        platform::UserDefaults::standard().setDurable(!ownsDataDir_);
    };
    host_ = std::make_unique<app::AppHost>(std::move(host));
    // For the player's store the folder is known only once the host has booted; state() and the
    // check in shot() need the real one.
    dataDir_ = host_->dataDir();
}

Game::~Game() { teardown(); }

ZuboAppDelegate& Game::delegate() const { return host_->delegate(); }
backend::Runtime& Game::runtime() const { return host_->runtime(); }

void Game::teardown() {
    // The host goes first: its teardown still flushes saves into the folder and holds the lock
    // there. After a failed boot host_ is null and this does nothing.
    host_.reset();
    if (ownsDataDir_) {
        // The error_code form keeps a folder that cannot be removed from throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    gameRunning = false;
}

// Raw text wins over every other option and is written byte for byte, so a test can supply a store
// of its own making. With nothing asked for, the file is left as it is and a given folder keeps
// its progress.
void Game::writeStore(const Options& options) const {
    const std::filesystem::path file = std::filesystem::path(dataDir_) / platform::UserDefaults::kFileName;
    if (options.storeText) {
        std::ofstream(file, std::ios::binary) << *options.storeText;
        return;
    }
    const bool asked = options.stageIdx || options.stageNum || options.checkptNum || options.iq ||
                       options.life || !options.store.empty();
    if (!asked) return;

    // A returning player's store: the first-launch record, with what the test asked for changed.
    Json record = Json::object();
    // Asking for one value writes the full set: with only iq = 130 the store gets iq 130, life
    // 100, stageNum 1 and the rest of these defaults.
    record.set("stageIdx", 0);
    record.set("stageNum", 1);
    record.set("checkptNum", -1);
    record.set("failToStageIdx", 0);
    record.set("failToStageNum", 1);
    record.set("furthestStageCleared", 0);
    record.set("furtherstStageClearedOnLastPurchasePrompt", 0);
    record.set("numOfRatingPrompted", 0);
    record.set("numOfRatingAccepted", 0);
    record.set("maxNumOfStages", 80);
    record.set("iq", 0.0f);
    record.set("life", 100.0f);
    record.set("settingSound", true);
    record.set("settingMusic", true);
    record.set("settingVibration", true);
    if (options.stageIdx) record.set("stageIdx", *options.stageIdx);
    if (options.stageNum) record.set("stageNum", *options.stageNum);
    if (options.checkptNum) record.set("checkptNum", *options.checkptNum);
    if (options.iq) record.set("iq", *options.iq);
    if (options.life) record.set("life", *options.life);
    // Applied last, so a key given here overrides the named option of the same key, and keys
    // outside the defaults can be added.
    for (const auto& [key, value] : options.store) record.set(key, value);

    platform::UserDefaults& store = platform::UserDefaults::standard();
    store.reset();
    store.open(dataDir_);
    // The stored type follows the key as well as the value: iq and life are written as floats even
    // when whole, other numbers are rounded to integers (2.6 becomes 3). Throwing here ends the
    // host's boot and so the Game constructor.
    for (const auto& [key, value] : record.members()) {
        if (value.isBool())
            store.setBool(value.asBool(), key);
        else if (key == "iq" || key == "life")
            store.setFloat(static_cast<float>(value.asNumber()), key);
        else if (value.isNumber())
            store.setInteger(static_cast<int64_t>(std::llround(value.asNumber())), key);
        else
            throw std::invalid_argument("stored value for " + key + " must be a number or a boolean, not " +
                                        value.dump());
    }
    if (!store.synchronize() || !store.flush())
        throw std::runtime_error("cannot write the store in " + dataDir_);
    // Leaves the process-wide store closed again, so that the host's own open() starts from the
    // file just written.
    store.reset();
}

// Without an observer the input is delivered with no clock read at all. Otherwise wall and CPU
// time add up over all inputs since the last frame, until frame() hands them over.
template <class F> auto Game::timedInput(F deliver) {
    if (!frameObserver_) return deliver();
    timespec cpu0{}, cpu1{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu0);
    const auto start = std::chrono::steady_clock::now();
    // Added up as `deliver` returns, whether it answers a value or not.
    struct Done {
        Game& game;
        timespec& cpu0;
        timespec& cpu1;
        std::chrono::steady_clock::time_point start;
        ~Done() {
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu1);
            game.pendingWork_ +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // The nanosecond part may be negative and still sums correctly: from 2 s 900 ms to 3 s
            // 100 ms gives 1 - 0.8 = 0.2 s.
            game.pendingCpu_ += static_cast<double>(cpu1.tv_sec - cpu0.tv_sec) +
                                static_cast<double>(cpu1.tv_nsec - cpu0.tv_nsec) * 1e-9;
        }
    } done{*this, cpu0, cpu1, start};
    return deliver();
}

// --- time --------------------------------------------------------------------------------------

void Game::frame() {
    platform::Application& app = platform::Application::get();
    if (StopSignal::received()) {
        // Stopped from outside: the game ends as a closed window ends it, saving the store, and
        // runs no more frames.
        if (!closed_ && !app.isTerminated()) event(platform::LifecycleEvent::Terminate);
        closed_ = true;
        stopped_ = true;
        return;
    }
    // A positive count runs down to 0, where readings stop; -1 never changes and so repeats the
    // reading on each frame. It is delivered before the host's step, so that step already sees it.
    if (accelFrames_ != 0) {
        reading_.timestamp = time();
        app.handleAcceleration(reading_);
        if (accelFrames_ > 0) --accelFrames_;
    }
    // A script in a window plays in real time: the host paces its frames as a player's.
    if (!host_->frame()) closed_ = true;
    ++frames_;
    if (frameObserver_) {
        // The sums are moved out and zeroed before the observer runs, so input sent from inside
        // the observer counts towards the next frame.
        inputWork_ = pendingWork_;
        inputCpu_ = pendingCpu_;
        pendingWork_ = pendingCpu_ = 0;
        frameObserver_();
    }
}

// Only a stop signal cuts the loop short; zero or a negative n runs nothing.
void Game::frames(int n) {
    for (int i = 0; i < n && !stopped_; ++i) frame();
}

// Rounded to the nearest frame: 0.5 s is 30 frames, 0.01 s is one, 0.005 s is none.
void Game::wait(double seconds) { frames(static_cast<int>(std::llround(seconds * 60))); }

// --- touches -----------------------------------------------------------------------------------

bool Game::touch(const std::vector<TouchChange>& changes) {
    std::vector<engine::TouchDispatcher::Change> out;
    // The event changes the finger map in place; each change keeps what it replaced, so a bad
    // change undoes the event's earlier ones and the cost is that of the event, not of the map.
    struct Undo {
        int finger;
        std::optional<engine::Point> before;
    };
    std::vector<Undo> undo;
    auto rollBack = [&] {
        // Newest first, because one event may change a finger twice. A finger at A moved to B and
        // then to C has recorded A and B; undoing B, then A, ends at A as before the event.
        for (auto u = undo.rbegin(); u != undo.rend(); ++u) {
            if (u->before)
                fingers_[u->finger] = *u->before;
            else
                fingers_.erase(u->finger);
        }
        return false;
    };
    for (const TouchChange& c : changes) {
        engine::Point p = c.point;
        if (c.phase == engine::TouchPhase::Began) {
            if (fingers_.count(c.finger)) {
                error_ = "finger " + std::to_string(c.finger) + " is already down";
                return rollBack();
            }
            undo.push_back({c.finger, std::nullopt});
            fingers_[c.finger] = p;
        } else {
            auto it = fingers_.find(c.finger);
            if (it == fingers_.end()) {
                error_ = "finger " + std::to_string(c.finger) + " is not down";
                return rollBack();
            }
            undo.push_back({c.finger, it->second});
            if (c.phase == engine::TouchPhase::Moved)
                it->second = p;
            else {
                // A lifted or cancelled finger reports the last point it was held at and the
                // caller's point is ignored, which is why up() and cancel() pass an empty one.
                p = it->second;
                fingers_.erase(it);
            }
        }
        // The finger map keeps scene coordinates; the conversion is made only on the way out.
        out.push_back({c.finger, c.phase, engine::Director::get().convertToUI(p)});
    }
    // Sent in one call after every change has passed its check, so the game sees a whole event or
    // nothing of it.
    if (!out.empty()) timedInput([&] { platform::Application::get().handleTouches(out); });
    return true;
}

bool Game::up(int finger) { return touch({{finger, engine::TouchPhase::Ended, {}}}); }
bool Game::cancel(int finger) { return touch({{finger, engine::TouchPhase::Cancelled, {}}}); }

namespace {
// A finger id for the runner's own taps that no script or test finger uses.
constexpr int kTapFinger = 1000000;
} // namespace

void Game::tap(engine::Point p) {
    // Steps past ids already down, so a tap works while other fingers are held and its down()
    // cannot be refused.
    int finger = kTapFinger;
    while (fingers_.count(finger)) ++finger;
    down(finger, p);
    // The game runs one frame with the finger down; what the release causes shows from the
    // following frame.
    frame();
    up(finger);
}

void Game::drag(engine::Point from, engine::Point to, double seconds) {
    int finger = kTapFinger;
    while (fingers_.count(finger)) ++finger;
    // One move per frame: 0.5 s gives 30 steps, the last with t = 1, exactly at `to`. A duration
    // that rounds to 0 skips the loop, and with it the division by n, so the finger lifts at
    // `from`.
    const int n = static_cast<int>(std::llround(seconds * 60));
    down(finger, from);
    for (int i = 1; i <= n; ++i) {
        frame();
        const float t = static_cast<float>(i) / static_cast<float>(n);
        move(finger, from + (to - from) * t);
    }
    // Lets the game run a frame with the finger at its final place before the release.
    frame();
    up(finger);
}

bool Game::tapOn(const NodeSelector& selector, int nth) {
    engine::Node* node = find(selector, nth);
    if (!node) {
        error_ = "no visible node shows " + selector.describe();
        return false;
    }
    // The node's position is also the centre of the hit rectangle in Util, whatever the node's
    // anchor point.
    tap(scenePosition(node));
    return true;
}

bool Game::downOn(int finger, const NodeSelector& selector, int nth) {
    engine::Node* node = find(selector, nth);
    if (!node) {
        error_ = "no visible node shows " + selector.describe();
        return false;
    }
    return down(finger, scenePosition(node));
}

// --- other input -------------------------------------------------------------------------------

void Game::setAcceleration(const engine::Acceleration& reading, int frames) {
    reading_ = reading;
    // Any negative count is stored as -1, for readings without end; 0 stops them. A new call
    // replaces both the reading and what was left of the old count.
    accelFrames_ = frames < 0 ? -1 : frames;
}

bool Game::hasAlert() const { return platform::Application::get().alerts().isShowing(); }

bool Game::pressAlert(int index) {
    if (!hasAlert()) {
        error_ = "no alert is open";
        return false;
    }
    if (!timedInput([&] { return platform::Application::get().alerts().press(index); })) {
        error_ = "the open alert has no button " + std::to_string(index);
        return false;
    }
    return true;
}

void Game::event(platform::LifecycleEvent e) {
    timedInput([&] { platform::Application::get().handleLifecycle(e); });
}

// --- what is shown -----------------------------------------------------------------------------

Json Game::state() const { return StateReader::read(frames_, time(), dataDir_); }

std::optional<Json> Game::stateAt(std::string_view path) const {
    return StateReader::at(path, frames_, time(), dataDir_);
}

engine::Node* Game::find(const NodeSelector& selector, int nth) const {
    return StateReader::find(selector, nth);
}

engine::Point Game::scenePosition(const engine::Node* node) {
    if (!node) return {};
    // A position is expressed in the parent's space, so the parent converts it; a node without a
    // parent is already in scene coordinates.
    return node->parent() ? node->parent()->convertToWorldSpace(node->position()) : node->position();
}

namespace {

// Whether `file` names the store, one of its temporary or damaged copies ("defaults.plist..."
// in the data folder), or a link to one of them.
bool isStoreFile(const std::string& file, const std::string& dataDir) {
    namespace fs = std::filesystem;
    if (dataDir.empty() || file.empty()) return false;
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(dataDir, ec);
    const fs::path target = fs::absolute(file, ec);
    // The first form resolves only the folder and keeps the file's own name, catching a link that
    // is itself called defaults.plist. The second follows the last link too, catching shot.png
    // that points at the store.
    for (const fs::path& p : {fs::weakly_canonical(target.parent_path(), ec) / target.filename(),
                              fs::weakly_canonical(target, ec)}) {
        // A match at position 0 is a prefix test: "defaults.plist.x" counts as the store,
        // "my-defaults.plist" does not.
        if (p.parent_path() == folder &&
            p.filename().string().rfind(platform::UserDefaults::kFileName, 0) == 0)
            return true;
    }
    const fs::path store = fs::path(dataDir) / platform::UserDefaults::kFileName;
    // Catches a hard link, which has a path of its own but is the same file. Both must exist
    // before they can be compared.
    return fs::exists(target, ec) && fs::exists(store, ec) && fs::equivalent(target, store, ec);
}

} // namespace

bool Game::shot(const std::string& file) {
    if (isStoreFile(file, dataDir_)) {
        error_ = file + " is the game's store; a shot never writes over it";
        return false;
    }
    engine::Director& director = engine::Director::get();
    // Headless frames build no draw list, so the current scene is drawn now; in a window the last
    // frame's drawing serves.
    if (!director.drawsFrames()) director.drawScene();
    if (!host_->runtime().saveScreenshot(file)) {
        error_ = "cannot write " + file;
        return false;
    }
    return true;
}

// --- the game objects --------------------------------------------------------------------------

engine::Director& Game::director() const { return engine::Director::get(); }
Data& Game::data() const { return Data::get(); }
engine::Layer* Game::layer() const { return StateReader::screenLayer(); }
// Null on any screen other than the stage scene; stageHeader() and currentStage() pass that null
// on, so callers must check.
StageScene* Game::stageScene() const { return dynamic_cast<StageScene*>(layer()); }
StageHeader* Game::stageHeader() const { return stageScene() ? stageScene()->stageHeader() : nullptr; }
engine::Layer* Game::currentStage() const { return stageScene() ? stageScene()->currStage() : nullptr; }

// --- navigation --------------------------------------------------------------------------------

void Game::play() {
    // Runs the host's own loop rather than frame(): frames_ does not advance, the observer is not
    // called, and neither scripted tilt nor the stop signal is looked at.
    host_->run();
    closed_ = true;
}

bool Game::finishTransition(double limitSeconds) {
    const long long limit = std::llround(limitSeconds * 60);
    // The limit also ends the loop after a stop signal, when frame() returns without advancing the
    // transition. The 0.4 s slide takes about 24 frames.
    for (long long i = 0; i < limit && engine::Director::get().isInTransition(); ++i) frame();
    return !engine::Director::get().isInTransition();
}

void Game::enterStageScene() {
    // Uses the delegate's own navigation, so the scene is built and the slide begun before any
    // frame runs; the frames that follow only play the slide out.
    host_->delegate().gotoStageScene();
    finishTransition();
}

} // namespace automation
