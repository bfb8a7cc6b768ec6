// The backend as the layers above it see it, with no SDL header: the headless runner and the
// command line start, step and screenshot the game through this, while SdlRuntime does the work.
// Same options, same rules (one runtime at a time; the constructor throws std::runtime_error
// with a clear message when SDL cannot start or the game's fonts are missing).
#pragma once

#include "backend/sdl/FrameEvents.h"
#include "engine/Geometry.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace backend {

class SdlRuntime;

class Runtime {
public:
    struct Options {
        bool headless = false;
        std::string resourceDir;
        std::string dataDir; // "" for SDL's per-user preference folder
        // The player's mouse, touch-screen, keys and tilt reach the game through the input
        // mapping (a script playing in a window turns this off and sends its own; window events
        // and alert keys always reach it). Headless, SDL's event queue is read only with this on,
        // so that tests can play desktop input as events pushed onto it.
        bool desktopInput = true;
        // In a window, the first screen's pictures: decoded while SDL opens the window.
        std::vector<std::string> firstPictures = {};
    };

    explicit Runtime(const Options& options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // One frame of dt seconds; false once the application has terminated (window closed).
    bool step(float dt);
    // Writes the current frame as a PNG; false (with a message on standard error) when it cannot.
    bool saveScreenshot(const std::string& path);
    // Seconds the last frame spent on the game's own work, up to presenting it (benchmarks).
    double lastFrameWork() const;
    // The same in the main thread's processor time (without time the machine spent elsewhere).
    double lastFrameCpu() const;
    // The desktop's pinned fingers now, in scene points (origin lower left), in the order pinned.
    std::vector<engine::Point> pinnedFingers() const;
    // The processor time the last frame spent after its present (benchmarks).
    double lastAfterPresentCpu() const;
    // Bytes of every texture the game holds in its renderer (benchmarks).
    size_t textureBytes() const;
    // What the last frame in a window did besides stepping and drawing (benchmarks).
    const FrameEvents& lastFrameEvents() const;
    // Seconds on the machine's monotonic clock, for pacing frames in a window (app::FramePacer).
    static double monotonicSeconds();
    static void sleepSeconds(double seconds);

private:
    std::unique_ptr<SdlRuntime> runtime_;
};

} // namespace backend
