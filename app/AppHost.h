// The application host: boots the game, runs its frames and tears it down. The player's game
// (main.cpp, through the command line) and the runner (automation::Game) both start the game here.
//
// Boot, in this order: every process-wide service put back as new (director, application, alerts,
// Data, store, console, audio counts); the data folder locked and, when one is given, the store
// prepared (the runner's stored progress) and opened; the network answer and the random seed; the
// SDL backend started headless or windowed, which installs fonts, images, audio and the host; the
// player's own data folder (SDL's preference folder) locked when none was given; then the game's
// start-up, Application::launch with ZuboAppDelegate. Teardown undoes it in reverse, so that the
// textures the director holds are gone before the renderer that made them.
#pragma once

#include "app/FramePacer.h"

#include "platform/DataFolderLock.h"
#include "platform/NetworkMonitor.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace backend {
class Runtime;
} // namespace backend
class ZuboAppDelegate;

namespace app {

class AppHost {
public:
    struct Options {
        std::string resourceDir;
        // The store's folder; empty: the player's per-user folder, as the backend's host says.
        std::string dataDir;
        // A window that shows every frame; otherwise headless, with frames drawn only on demand.
        bool windowed = true;
        // The player's mouse, keys and tilt reach the game (see backend::Runtime::Options).
        bool desktopInput = true;
        // The random source's seed; none: the clock.
        std::optional<uint32_t> seed;
        // Whether the social network's host answers; none: the real monitor.
        std::optional<platform::NetworkStatus> network;
        // Run on a given data folder, once it is locked and before the store opens.
        std::function<void(const std::string& dataDir)> prepareStore;
    };

    // Throws std::runtime_error saying why when the game cannot start (the data folder in use by
    // another game, SDL or the game's fonts missing); what it started is torn down first.
    explicit AppHost(Options options);
    ~AppHost();
    AppHost(const AppHost&) = delete;
    AppHost& operator=(const AppHost&) = delete;

    // One frame of 1/60 s (the caller gives the frame's input first); false once the
    // application has terminated. In a window the frame is paced to real time.
    bool frame();
    // A player's session: frames until the window is closed or the game terminates.
    void run();

    const std::string& dataDir() const { return dataDir_; }
    backend::Runtime& runtime() const { return *backend_; }
    ZuboAppDelegate& delegate() const { return *delegate_; }
    bool isClosed() const { return closed_; }

    // Every process-wide service back to how a fresh process finds it.
    static void resetProcessState();

private:
    void boot();
    void teardown();
    void lockDataFolder();

    Options options_;
    std::string dataDir_;
    // Held from before the store is first touched until the game has ended.
    platform::DataFolderLock dataLock_;
    std::unique_ptr<backend::Runtime> backend_;
    std::unique_ptr<ZuboAppDelegate> delegate_;
    FramePacer pacer_;
    bool closed_ = false;
};

} // namespace app
