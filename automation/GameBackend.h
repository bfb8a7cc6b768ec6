// The runner's one seam to the SDL backend: starts it headless or windowed with the game's
// resource and data folders, feeds a window's events in, shows paced frames, saves screenshots.
// Nothing here includes an SDL header; the backend installs its services (fonts, images, audio,
// the host) into the engine and the application when it starts and removes them when destroyed.
#pragma once

#include <memory>
#include <string>

namespace automation {

class GameBackend {
public:
    struct Options {
        bool headless = true;
        std::string resourceDir;
        std::string dataDir;
    };

    explicit GameBackend(Options options);
    ~GameBackend();
    GameBackend(const GameBackend&) = delete;
    GameBackend& operator=(const GameBackend&) = delete;

    bool start();
    const std::string& error() const { return error_; }

    // Windowed only: the window's events become the player's input (touches, tilt, lifecycle).
    void pumpEvents();
    // Windowed only: draws the frame the director built and waits for the next 1/60 s.
    void presentPaced();
    // Rasterises the director's current draw list (and the overlay) and writes it as a PNG.
    bool saveScreenshot(const std::string& file, std::string* why);
    // Whether the player closed the window.
    bool quitRequested() const;

private:
    struct Impl;
    Options options_;
    std::unique_ptr<Impl> impl_;
    std::string error_;
};

} // namespace automation
