// See AppHost.h for the boot order; teardown is its reverse.
#include "app/AppHost.h"

#include "Data.h"
#include "PicturePrefetch.h"
#include "ZuboAppDelegate.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "platform/Application.h"
#include "platform/Random.h"
#include "platform/UserDefaults.h"

#include "backend/sdl/Runtime.h"

#include <filesystem>
#include <stdexcept>

namespace app {

void AppHost::resetProcessState() {
    engine::Director::get().end();
    // Also clears the alerts, the store, the settings, the console and any injected network answer.
    platform::Application::get().reset();
    Data::clearForTests();
    engine::AudioEngine& audio = engine::AudioEngine::get();
    audio.setBackend(nullptr);
    audio.stopBackgroundMusic();
    audio.resetCounts();
}

AppHost::AppHost(Options options) : options_(std::move(options)), dataDir_(options_.dataDir) {
    try {
        boot();
    } catch (...) {
        teardown();
        throw;
    }
}

AppHost::~AppHost() { teardown(); }

void AppHost::boot() {
    resetProcessState();
    if (!dataDir_.empty()) {
        lockDataFolder();
        if (options_.prepareStore) options_.prepareStore(dataDir_);
        platform::UserDefaults::standard().open(dataDir_);
    }
    platform::NetworkMonitor::setInjectedStatus(options_.network);
    if (options_.seed)
        platform::Random::setSeed(*options_.seed);
    else
        platform::Random::seedFromClock();

    // The game opens on the main menu: a window decodes its pictures while SDL starts.
    backend_ = std::make_unique<backend::Runtime>(backend::Runtime::Options{
        !options_.windowed, options_.resourceDir, dataDir_, options_.desktopInput,
        options_.windowed ? PicturePrefetch::listedIn(options_.resourceDir, "MainMenu")
                          : std::vector<std::string>{}});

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

void AppHost::teardown() {
    // The saves of the game's last frames (the termination save among them) reach the disk
    // before the folder is let go.
    platform::UserDefaults::standard().flush();
    resetProcessState();
    platform::Application::get().setDelegate(nullptr);
    delegate_.reset();
    // After the director let go of every texture: they belong to the backend's renderer.
    backend_.reset();
    platform::Application::get().setHost(nullptr);
    dataLock_.unlock();
}

void AppHost::lockDataFolder() {
    std::string problem;
    if (!dataLock_.lock(dataDir_, problem)) throw std::runtime_error(problem);
}

bool AppHost::frame() {
    if (!backend_->step(1.0f / 60.0f)) closed_ = true;
    // Once the window is closed whatever follows runs at once against the final state.
    if (options_.windowed && !closed_) pacer_.frameDone();
    return !closed_;
}

void AppHost::run() {
    while (frame()) {}
}

} // namespace app
