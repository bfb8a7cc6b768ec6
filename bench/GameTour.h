// The whole game played frame by frame in a window, paced at 60 Hz as a player's is, for the
// benchmarks: the kept whole-game runner script (first launch to the credits and the menu of a
// finished game), then the screens it never shows (settings and an alert, the pause overlay, a
// fail). Each frame's own work is kept, in wall time and in the main thread's processor time,
// with the input sent before it (a player's events are handled inside the frame), the script
// line it belongs to, and what happened in it: a scene change, a stage built, texts rendered,
// fonts opened, pictures decoded or uploaded, drawing states used for the first time, a save.
#pragma once

#include "automation/Game.h"
#include "automation/Script.h"
#include "automation/ScriptRunner.h"
#include "backend/sdl/Runtime.h"

#include "Data.h"
#include "StageScene.h"

#include "engine/Director.h"
#include "platform/UserDefaults.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace gametour {

using automation::Game;
using automation::NodeSelector;

// The most this process has held resident so far.
inline double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

// The renderer the game's window got.
inline std::string rendererName() {
    for (Uint32 id = 1; id < 16; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id))
            if (SDL_Renderer* renderer = SDL_GetRenderer(window)) {
                SDL_RendererInfo info;
                if (SDL_GetRendererInfo(renderer, &info) == 0) return info.name;
            }
    return "?";
}

// Watches the game's frames and keeps each one's work and what happened in it.
class Tour {
public:
    struct Frame {
        double work; // seconds
        double cpu; // seconds of the main thread's processor time
        std::string step; // where in the tour
        std::string what; // what happened besides stepping and drawing
        double afterPresent; // processor seconds after the present (work done in spare time)
    };

    explicit Tour(Game& game)
        : game_(game), store_(std::filesystem::path(game.dataDir()) / platform::UserDefaults::kFileName) {
        stored_ = storeWritten();
        game_.setFrameObserver([this] { record(); });
    }
    ~Tour() { game_.setFrameObserver({}); }
    Tour(const Tour&) = delete;
    Tour& operator=(const Tour&) = delete;

    void at(std::string step) { step_ = std::move(step); }
    void wait(double seconds) { game_.wait(seconds); }
    void tap(const NodeSelector& selector) {
        if (!game_.tapOn(selector) && failed_.empty()) failed_ = "no " + selector.describe() + " at " + step_;
    }
    void fail(const std::string& why) {
        if (failed_.empty()) failed_ = why + " at " + step_;
    }

    // The q-quantile (0.5 the median, 1 the worst) of the frames' work, in wall or processor time.
    double ranked(double q, bool cpu) const {
        std::vector<double> work;
        for (const Frame& f : frames_) work.push_back(cpu ? f.cpu : f.work);
        if (work.empty()) return 0;
        std::sort(work.begin(), work.end());
        return work[std::min(work.size() - 1, static_cast<size_t>(q * static_cast<double>(work.size())))];
    }
    // The most processor time a frame spent after its present.
    double worstAfterPresent() const {
        double worst = 0;
        for (const Frame& f : frames_) worst = std::max(worst, f.afterPresent);
        return worst;
    }
    // The n slowest frames by processor time, slowest first.
    std::vector<Frame> slowest(size_t n) const {
        std::vector<Frame> sorted = frames_;
        std::sort(sorted.begin(), sorted.end(), [](const Frame& a, const Frame& b) { return a.cpu > b.cpu; });
        sorted.resize(std::min(n, sorted.size()));
        return sorted;
    }
    size_t frames() const { return frames_.size(); }
    // The most the game's textures held at the end of a frame, in MiB.
    double peakTextureMegabytes() const { return static_cast<double>(peakTextures_) / (1 << 20); }
    const std::string& failed() const { return failed_; }

private:
    std::filesystem::file_time_type storeWritten() const {
        std::error_code ec;
        return std::filesystem::last_write_time(store_, ec);
    }

    void record() {
        const backend::Runtime& runtime = game_.runtime();
        std::string what;
        const auto add = [&what](const std::string& s) {
            if (s.empty()) return;
            if (!what.empty()) what += ", ";
            what += s;
        };
        engine::Director& director = engine::Director::get();
        const void* scene = director.runningScene();
        if (scene != scene_ || director.isInTransition() != inTransition_)
            add(director.isInTransition() ? "scene change" : "scene change ends");
        scene_ = scene;
        inTransition_ = director.isInTransition();
        const void* stage = game_.currentStage();
        if (stage && stage != stage_) add("stage built");
        stage_ = stage;
        add(runtime.lastFrameEvents().describe());
        const auto stored = storeWritten();
        if (stored != stored_) add("saved");
        stored_ = stored;
        peakTextures_ = std::max(peakTextures_, runtime.textureBytes());
        frames_.push_back({game_.inputWork() + runtime.lastFrameWork(),
                           game_.inputCpu() + runtime.lastFrameCpu(), step_, what,
                           runtime.lastAfterPresentCpu()});
    }

    Game& game_;
    std::filesystem::path store_;
    std::filesystem::file_time_type stored_;
    const void* scene_ = nullptr;
    const void* stage_ = nullptr;
    bool inTransition_ = false;
    size_t peakTextures_ = 0;
    std::vector<Frame> frames_;
    std::string step_ = "start";
    std::string failed_;
};

// The kept whole-game script, a line at a time, each frame labelled with its line.
inline void playWholeGame(Game& game, Tour& tour) {
    std::ifstream in(WOBBLECORK_WHOLE_GAME_SCRIPT);
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = automation::Script::parse(text.str());
    if (const auto* error = std::get_if<automation::ScriptError>(&parsed)) {
        tour.fail(std::string(WOBBLECORK_WHOLE_GAME_SCRIPT) + ": " + error->describe());
        return;
    }
    std::ostringstream out, err;
    automation::ScriptRunner runner(game, "whole-game.wcs", out, err);
    for (const automation::ScriptStep& step : std::get<automation::Script>(parsed).steps()) {
        auto line = automation::Script::parse(step.text);
        tour.at("whole-game.wcs:" + std::to_string(step.line) + " " + step.text);
        if (runner.run(std::get<automation::Script>(line)) != automation::ScriptRunner::kPassed) {
            tour.fail(err.str());
            return;
        }
    }
}

// What the script never shows: the settings and their reset alert (its Yes starts the game over
// at the first stage), a stage's pause overlay, a fail, and the way back to the menu.
inline void playOtherScreens(Game& game, Tour& tour) {
    tour.at("to settings");
    tour.tap(NodeSelector::image("main-options-btn.png"));
    tour.wait(0.6);
    tour.at("settings' reset alert");
    tour.tap(NodeSelector::text("Reset Score"));
    tour.wait(0.3);
    tour.at("reset, to the first stage");
    if (!game.pressAlert(1)) tour.fail("no reset alert");
    tour.wait(0.8);
    tour.at("pause overlay");
    tour.tap(NodeSelector::image("header-pause-btn.png"));
    tour.wait(0.6);
    tour.at("resume");
    tour.tap(NodeSelector::image("pause-resume-btn.png"));
    tour.wait(0.6);
    tour.at("fail");
    Data::get().setLife(0.5f);
    tour.wait(1.5);
    tour.at("fail to stage");
    tour.tap(NodeSelector::image("fail-bg.jpg"));
    tour.wait(0.8);
    tour.at("pause to menu");
    tour.tap(NodeSelector::image("header-pause-btn.png"));
    tour.wait(0.6);
    tour.tap(NodeSelector::image("pause-main-btn.png"));
    tour.wait(0.8);
}

} // namespace gametour
