// The game played frame by frame in a window, paced at 60 Hz as a player's is, for the
// benchmarks: every screen, the first group of stages solved, its checkpoint, a fail, and two
// stages of each family entered and passed. Each frame's own work is kept (input sent before a
// frame counts into it, as a player's events are handled inside it), in wall time and in the main
// thread's processor time, with where in the tour it happened and whether it saved the store.
#pragma once

#include "automation/Game.h"
#include "backend/sdl/Runtime.h"

#include "Data.h"
#include "StageScene.h"
#include "ZuboAppDelegate.h"

#include "platform/UserDefaults.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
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

inline double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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

// Plays the game frame by frame and keeps every frame's work.
class Tour {
public:
    struct Frame {
        double work; // seconds
        double cpu; // seconds of the main thread's processor time
        std::string step; // where in the tour
        bool saved; // the store was written during the frame
    };

    explicit Tour(Game& game)
        : game_(game), store_(std::filesystem::path(game.dataDir()) / platform::UserDefaults::kFileName) {}

    void frame(const std::function<void()>& input = {}) {
        const auto stored = storeWritten();
        const auto start = std::chrono::steady_clock::now();
        const double startCpu = threadCpuSeconds();
        if (input) input();
        const double inputWork = secondsSince(start);
        const double inputCpu = threadCpuSeconds() - startCpu;
        game_.frames(1);
        const backend::Runtime& runtime = game_.runtime();
        frames_.push_back({inputWork + runtime.lastFrameWork(), inputCpu + runtime.lastFrameCpu(), step_,
                           storeWritten() != stored});
    }
    void wait(double seconds) {
        for (int i = static_cast<int>(seconds * 60); i > 0; --i) frame();
    }
    void tap(const NodeSelector& selector, int nth = 0) {
        engine::Node* node = game_.find(selector, nth);
        if (!node) {
            failed_ = "no " + selector.describe() + " at " + step_;
            return;
        }
        const engine::Point at = Game::scenePosition(node);
        frame([&] { game_.down(kFinger, at); });
        frame([&] { game_.up(kFinger); });
    }
    void tapImage(const char* image, int nth = 0) { tap(NodeSelector::image(image), nth); }
    void tapText(const char* text) { tap(NodeSelector::text(text)); }
    void at(std::string step) { step_ = std::move(step); }

    // Median and worst work of the frames, or of those that did not write the store; in wall time
    // or (cpu) in the main thread's processor time.
    double median(bool withSaves = true, bool cpu = false) const { return ranked(withSaves, cpu, 0.5); }
    double worst(bool withSaves = true, bool cpu = false) const { return ranked(withSaves, cpu, 1.0); }
    const Frame* worstFrame(bool withSaves = true) const {
        const Frame* worst = nullptr;
        for (const Frame& f : frames_)
            if ((withSaves || !f.saved) && (!worst || f.work > worst->work)) worst = &f;
        return worst;
    }
    // The n slowest frames, slowest first.
    std::vector<Frame> slowest(size_t n) const {
        std::vector<Frame> sorted = frames_;
        std::sort(sorted.begin(), sorted.end(),
                  [](const Frame& a, const Frame& b) { return a.work > b.work; });
        sorted.resize(std::min(n, sorted.size()));
        return sorted;
    }
    size_t frames() const { return frames_.size(); }
    const std::string& failed() const { return failed_; }

private:
    static constexpr int kFinger = 1;

    std::filesystem::file_time_type storeWritten() const {
        std::error_code ec;
        return std::filesystem::last_write_time(store_, ec);
    }
    double ranked(bool withSaves, bool cpu, double q) const {
        std::vector<double> work;
        for (const Frame& f : frames_)
            if (withSaves || !f.saved) work.push_back(cpu ? f.cpu : f.work);
        if (work.empty()) return 0;
        std::sort(work.begin(), work.end());
        return work[std::min(work.size() - 1, static_cast<size_t>(q * static_cast<double>(work.size())))];
    }

    Game& game_;
    std::filesystem::path store_;
    std::vector<Frame> frames_;
    std::string step_ = "start";
    std::string failed_;
};

// The first group solved as a player solves it, its checkpoint, the next stage, and a fail.
inline void playShellAndFirstGroup(Tour& tour) {
    tour.at("main menu");
    tour.wait(0.5);
    tour.at("to settings");
    tour.tapImage("main-options-btn.png");
    tour.wait(0.6);
    tour.at("settings to menu");
    tour.tapImage("settings-back-to-main-btn.png");
    tour.wait(0.6);
    tour.at("to credits");
    tour.tapImage("main-credits-btn.png");
    tour.wait(0.6);
    tour.at("credits to menu");
    tour.tap(NodeSelector::image("credits.jpg"));
    tour.wait(0.6);
    tour.at("play");
    tour.tapImage("main-play-btn.png");
    tour.wait(0.8);
    tour.at("pass RedCircle3Times");
    for (int i = 0; i < 3; ++i) tour.tapImage("red-circle.png");
    tour.wait(0.3);
    tour.at("pass BiggerNumber");
    tour.tapText("26");
    tour.wait(0.3);
    tour.at("pass WhichHotter");
    tour.tapImage("30-candlelit.png");
    tour.wait(0.3);
    tour.at("pass BalloonLeftToRight");
    for (int i = 0; i < 4; ++i) tour.tapImage("27-balloon.png");
    tour.tapImage("27-balloon.png", 2);
    tour.tapImage("27-balloon.png");
    tour.tapImage("27-balloon.png");
    tour.wait(0.3);
    tour.at("pass QuesSoFar");
    tour.tapText("4");
    tour.wait(6);
    tour.at("checkpoint next");
    tour.tapImage("checkpoint-next-btn.png");
    tour.wait(0.3);
    tour.at("pass BiggerScrew");
    tour.tapImage("61-screw1.png");
    tour.wait(0.5);
    tour.at("fail");
    Data::get().setLife(0.5f);
    tour.wait(1.2);
    tour.at("fail to stage");
    tour.tap(NodeSelector::image("fail-bg.jpg"));
    tour.wait(0.8);
}

// Two stages of each family: each reached from the menu with the progress at it, then passed.
inline void playFamilies(Game& game, Tour& tour) {
    static const char* const kSamples[] = {
        "LowestNumber",
        "WhoIsLighter", // choice labels
        "RedCircle13Times",
        "NailDown", // counted taps
        "NumOfOwls",
        "NumOfBanana", // counting
        "TapAnywhere",
        "HideTheElephant", // instruction words
        "TapThemInOrder",
        "FourHoles", // ordered taps
        "LiftUp",
        "ChickenCrossRoad", // pushes and drags
        "WhichTreeIsTaller",
        "FourOranges", // tap the right picture
    };
    const std::vector<std::string>& orders = StageScene::defaultStageOrders();
    for (const char* stage : kSamples) {
        const auto it = std::find(orders.begin(), orders.end(), stage);
        if (it == orders.end()) continue;
        const int idx = static_cast<int>(it - orders.begin());
        const int checkpoints = static_cast<int>(std::count(orders.begin(), it, std::string("CheckPoint")));
        // The player leaves for the menu (the pause overlay's button) with the progress at the
        // sample, and plays on from there.
        tour.at(std::string("menu before ") + stage);
        tour.frame([&] {
            Data::get().setStageIdx(static_cast<int16_t>(idx));
            Data::get().setStageNum(static_cast<int16_t>(idx - checkpoints + 1));
            Data::get().setLife(100);
            game.delegate().gotoMainMenu();
        });
        tour.wait(0.8);
        tour.at(std::string("enter ") + stage);
        tour.tapImage("main-play-btn.png");
        tour.wait(0.8);
        tour.at(std::string("pass ") + stage);
        tour.frame([&] {
            if (StageScene* scene = game.stageScene()) scene->playNextStage();
        });
        tour.wait(0.5);
    }
}

} // namespace gametour
