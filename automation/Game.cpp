// Boots, steps and tears down the game for the runner and the tests.
//
// Boot, in this order: a data folder (fresh and temporary unless given) and its lock; the store
// written if the options ask for stored progress; every process-wide service put back as new (director,
// application, alerts, Data, store, console, audio counts, random seed); the SDL backend started
// headless or windowed, which installs fonts, images, audio and the host; then the player's own
// start-up, Application::launch with ZuboAppDelegate. Teardown undoes it in reverse, so that the
// textures the director holds are gone before the renderer that made them.
#include "automation/Game.h"

#include "automation/StateReader.h"

#include "Data.h"
#include "StageScene.h"
#include "ZuboAppDelegate.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "platform/AlertCenter.h"
#include "platform/Application.h"
#include "platform/Random.h"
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

bool gameRunning = false;

std::string makeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wobblecork-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary data folder from " + pattern);
    return pattern;
}

// Every service that lives for the process, back to how a fresh process finds it.
void resetProcessState() {
    engine::Director::get().end();
    // Also clears the alerts, the store, the settings, the console and any injected network answer.
    platform::Application::get().reset();
    Data::clearForTests();
    engine::AudioEngine& audio = engine::AudioEngine::get();
    audio.setBackend(nullptr);
    audio.stopBackgroundMusic();
    audio.resetCounts();
}

} // namespace

Game::Game(Options options) : options_(std::move(options)) {
    if (gameRunning)
        throw std::logic_error(
            "only one automation::Game at a time: the engine and the platform are process-wide; "
            "let the first one go out of scope before booting another");
    gameRunning = true;
    try {
        boot();
    } catch (...) {
        teardown();
        throw;
    }
}

void Game::boot() {
    if (options_.dataDir.empty() && !options_.playerStore) {
        dataDir_ = makeTemporaryFolder();
        ownsDataDir_ = true;
    } else if (!options_.dataDir.empty()) {
        dataDir_ = options_.dataDir;
        std::filesystem::create_directories(dataDir_);
    }

    resetProcessState();
    if (!dataDir_.empty()) {
        lockDataFolder();
        writeStore(options_);
        platform::UserDefaults::standard().open(dataDir_);
    }
    platform::NetworkMonitor::setInjectedStatus(options_.network);
    if (options_.seed)
        platform::Random::setSeed(*options_.seed);
    else
        platform::Random::seedFromClock();

    // A script sends its own input; only a player's window takes the mouse and the keys.
    backend_ = std::make_unique<backend::Runtime>(backend::Runtime::Options{
        !options_.windowed, options_.resourceDir, dataDir_, options_.playerStore || options_.desktopInput});

    // The player's own store lives where the backend's host says (SDL's preference folder).
    if (dataDir_.empty() && platform::Application::get().host()) {
        dataDir_ = platform::Application::get().host()->dataDirectory();
        if (!dataDir_.empty()) lockDataFolder();
    }

    // Headless frames are never shown: the draw list is built only when a shot needs pixels.
    engine::Director::get().setDrawsFrames(options_.windowed);

    delegate_ = std::make_unique<ZuboAppDelegate>();
    platform::Application& app = platform::Application::get();
    app.setDelegate(delegate_.get());
    app.launch();
}

Game::~Game() { teardown(); }

void Game::teardown() {
    // The saves of the game's last frames (the termination save among them) reach the disk
    // before the folder is let go.
    platform::UserDefaults::standard().flush();
    resetProcessState();
    platform::Application::get().setDelegate(nullptr);
    delegate_.reset();
    // After the director let go of every texture: they belong to the backend's renderer.
    backend_.reset();
    platform::Application::get().setHost(nullptr);
    if (ownsDataDir_) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    dataLock_.unlock();
    gameRunning = false;
}

void Game::lockDataFolder() {
    std::string problem;
    if (!dataLock_.lock(dataDir_, problem)) throw std::runtime_error(problem);
}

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
    for (const auto& [key, value] : options.store) record.set(key, value);

    platform::UserDefaults& store = platform::UserDefaults::standard();
    store.reset();
    store.open(dataDir_);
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
    store.reset();
}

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
            game.pendingCpu_ += static_cast<double>(cpu1.tv_sec - cpu0.tv_sec) +
                                static_cast<double>(cpu1.tv_nsec - cpu0.tv_nsec) * 1e-9;
        }
    } done{*this, cpu0, cpu1, start};
    return deliver();
}

// --- time --------------------------------------------------------------------------------------

void Game::frame() {
    platform::Application& app = platform::Application::get();
    if (accelFrames_ != 0) {
        reading_.timestamp = time();
        app.handleAcceleration(reading_);
        if (accelFrames_ > 0) --accelFrames_;
    }
    if (!backend_->step(1.0f / 60.0f)) closed_ = true;
    ++frames_;
    if (frameObserver_) {
        inputWork_ = pendingWork_;
        inputCpu_ = pendingCpu_;
        pendingWork_ = pendingCpu_ = 0;
        frameObserver_();
    }
    if (options_.windowed && !closed_) {
        // A script in a window plays in real time: one frame per 1/60 s of the machine's clock.
        // Once the window is closed the rest of the script runs at once against the final state.
        const double now = backend::Runtime::monotonicSeconds();
        if (nextFrameAt_ == 0 || now - nextFrameAt_ > 0.25) nextFrameAt_ = now;
        nextFrameAt_ += 1.0 / 60.0;
        backend::Runtime::sleepSeconds(nextFrameAt_ - now);
    }
}

void Game::frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}

void Game::wait(double seconds) { frames(static_cast<int>(std::llround(seconds * 60))); }

// --- touches -----------------------------------------------------------------------------------

bool Game::touch(const std::vector<TouchChange>& changes) {
    std::vector<engine::TouchDispatcher::Change> out;
    std::map<int, engine::Point> after = fingers_;
    for (const TouchChange& c : changes) {
        engine::Point p = c.point;
        if (c.phase == engine::TouchPhase::Began) {
            if (after.count(c.finger)) {
                error_ = "finger " + std::to_string(c.finger) + " is already down";
                return false;
            }
            after[c.finger] = p;
        } else {
            auto it = after.find(c.finger);
            if (it == after.end()) {
                error_ = "finger " + std::to_string(c.finger) + " is not down";
                return false;
            }
            if (c.phase == engine::TouchPhase::Moved)
                it->second = p;
            else {
                p = it->second;
                after.erase(it);
            }
        }
        out.push_back({c.finger, c.phase, engine::Director::get().convertToUI(p)});
    }
    fingers_ = std::move(after);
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
    int finger = kTapFinger;
    while (fingers_.count(finger)) ++finger;
    down(finger, p);
    frame();
    up(finger);
}

void Game::drag(engine::Point from, engine::Point to, double seconds) {
    int finger = kTapFinger;
    while (fingers_.count(finger)) ++finger;
    const int n = static_cast<int>(std::llround(seconds * 60));
    down(finger, from);
    for (int i = 1; i <= n; ++i) {
        frame();
        const float t = static_cast<float>(i) / static_cast<float>(n);
        move(finger, from + (to - from) * t);
    }
    frame();
    up(finger);
}

bool Game::tapOn(const NodeSelector& selector, int nth) {
    engine::Node* node = find(selector, nth);
    if (!node) {
        error_ = "no visible node shows " + selector.describe();
        return false;
    }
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

engine::Node* Game::find(const NodeSelector& selector, int nth) const {
    return StateReader::find(selector, nth);
}

engine::Point Game::scenePosition(const engine::Node* node) {
    if (!node) return {};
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
    for (const fs::path& p : {fs::weakly_canonical(target.parent_path(), ec) / target.filename(),
                              fs::weakly_canonical(target, ec)}) {
        if (p.parent_path() == folder &&
            p.filename().string().rfind(platform::UserDefaults::kFileName, 0) == 0)
            return true;
    }
    const fs::path store = fs::path(dataDir) / platform::UserDefaults::kFileName;
    return fs::exists(target, ec) && fs::exists(store, ec) && fs::equivalent(target, store, ec);
}

} // namespace

bool Game::shot(const std::string& file) {
    if (isStoreFile(file, dataDir_)) {
        error_ = file + " is the game's store; a shot never writes over it";
        return false;
    }
    engine::Director& director = engine::Director::get();
    if (!director.drawsFrames()) director.drawScene();
    if (!backend_->saveScreenshot(file)) {
        error_ = "cannot write " + file;
        return false;
    }
    return true;
}

// --- the game objects --------------------------------------------------------------------------

engine::Director& Game::director() const { return engine::Director::get(); }
Data& Game::data() const { return Data::get(); }
engine::Layer* Game::layer() const { return StateReader::screenLayer(); }
StageScene* Game::stageScene() const { return dynamic_cast<StageScene*>(layer()); }
StageHeader* Game::stageHeader() const { return stageScene() ? stageScene()->stageHeader() : nullptr; }
engine::Layer* Game::currentStage() const { return stageScene() ? stageScene()->currStage() : nullptr; }

// --- navigation --------------------------------------------------------------------------------

void Game::play() {
    backend_->run();
    closed_ = true;
}

bool Game::finishTransition(double limitSeconds) {
    const long long limit = std::llround(limitSeconds * 60);
    for (long long i = 0; i < limit && engine::Director::get().isInTransition(); ++i) frame();
    return !engine::Director::get().isInTransition();
}

void Game::enterStageScene() {
    delegate_->gotoStageScene();
    finishTransition();
}

} // namespace automation
