// The real game's frames in a real window, paced at 60 Hz as a player's are: every screen, the
// first group of stages solved, its checkpoint, a fail, and two stages of each family entered and
// passed, once with SDL's software renderer and once with OpenGL. The figure per frame is the
// game's own work: from the end of the pacing sleep (input handled, the frame stepped and drawn)
// up to handing it to SDL_RenderPresent; scene changes are frames like any other. Reported:
// the median and the worst frame, where the worst one happened, and the resident memory the game
// added above a bare SDL window with the same renderer.
// Run by hand, in a display (Xvfb :1 & DISPLAY=:1 build/release/bench/GameFrameBench).
#include "automation/Game.h"
#include "backend/sdl/Runtime.h"

#include "Data.h"
#include "StageScene.h"
#include "ZuboAppDelegate.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using automation::Game;
using automation::NodeSelector;

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A bare SDL program's footprint with this renderer: a window, a renderer, one presented frame.
double bareSdlMegabytes() {
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 640,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (renderer) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    const double mb = residentMegabytes();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return mb;
}

// The renderer the game's window got.
std::string rendererName() {
    for (Uint32 id = 1; id < 16; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id))
            if (SDL_Renderer* renderer = SDL_GetRenderer(window)) {
                SDL_RendererInfo info;
                if (SDL_GetRendererInfo(renderer, &info) == 0) return info.name;
            }
    return "?";
}

// Plays the game frame by frame and keeps every frame's work. Input sent before a frame is
// counted into that frame, as a player's events are handled inside it.
class Tour {
public:
    explicit Tour(Game& game) : game_(game) {}

    void frame(const std::function<void()>& input = {}) {
        const auto start = std::chrono::steady_clock::now();
        if (input) input();
        const double inputWork = secondsSince(start);
        game_.frames(1);
        const double work = inputWork + game_.runtime().lastFrameWork();
        work_.push_back(work);
        if (work > worst_) {
            worst_ = work;
            worstAt_ = step_;
        }
        peakMegabytes_ = std::max(peakMegabytes_, residentMegabytes());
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

    double median() {
        std::vector<double> sorted = work_;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
    double worst() const { return worst_; }
    const std::string& worstAt() const { return worstAt_; }
    size_t frames() const { return work_.size(); }
    double peakMegabytes() const { return peakMegabytes_; }
    const std::string& failed() const { return failed_; }

private:
    static constexpr int kFinger = 1;
    Game& game_;
    std::vector<double> work_;
    double worst_ = 0;
    std::string worstAt_;
    std::string step_ = "start";
    std::string failed_;
    double peakMegabytes_ = 0;
};

// The first group solved as a player solves it, its checkpoint, the next stage, and a fail.
void playShellAndFirstGroup(Tour& tour) {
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

// Two stages of each family: the stage scene entered at the stage, then the stage passed.
void playFamilies(Game& game, Tour& tour) {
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
        tour.at(std::string("enter ") + stage);
        tour.frame([&] {
            Data::get().setStageIdx(static_cast<int16_t>(idx));
            Data::get().setStageNum(static_cast<int16_t>(idx - checkpoints + 1));
            Data::get().setLife(100);
            game.delegate().gotoStageScene();
        });
        tour.wait(0.8);
        tour.at(std::string("pass ") + stage);
        tour.frame([&] {
            if (StageScene* scene = game.stageScene()) scene->playNextStage();
        });
        tour.wait(0.5);
    }
}

void runTour(benchmark::State& state, const char* driver) {
    setenv("SDL_RENDER_DRIVER", driver, 1);
    // Naming a driver turns SDL's command batching off unless asked for; a player's has it on.
    setenv("SDL_RENDER_BATCHING", "1", 1);
    for (auto _ : state) {
        const double bare = bareSdlMegabytes();
        Game game({.resourceDir = WOBBLECORK_RESOURCE_DIR, .windowed = true});
        Tour tour(game);
        const std::string renderer = rendererName();
        playShellAndFirstGroup(tour);
        playFamilies(game, tour);
        if (!tour.failed().empty()) {
            state.SkipWithError(tour.failed().c_str());
            break;
        }
        state.counters["median_ms"] = tour.median() * 1000;
        state.counters["worst_ms"] = tour.worst() * 1000;
        state.counters["frames"] = static_cast<double>(tour.frames());
        state.counters["above_bare_MB"] = tour.peakMegabytes() - bare;
        state.SetLabel(renderer + ", worst at " + tour.worstAt());
    }
    unsetenv("SDL_RENDER_DRIVER");
}

void BM_GameFramesSoftware(benchmark::State& state) { runTour(state, "software"); }
BENCHMARK(BM_GameFramesSoftware)->Iterations(1)->Unit(benchmark::kSecond);

void BM_GameFramesOpenGl(benchmark::State& state) { runTour(state, "opengl"); }
BENCHMARK(BM_GameFramesOpenGl)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
