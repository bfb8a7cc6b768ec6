// The real game's frames in a real window, paced at 60 Hz as a player's are: the whole game from
// a first launch to the credits (the kept whole-game runner script), then the screens the script
// never shows (settings, the pause overlay, alerts, a fail), once with SDL's software renderer and
// once with OpenGL. The figure per frame is the game's own work, from the end of the pacing sleep
// (input handled, the frame stepped and drawn) up to handing it to SDL_RenderPresent (the
// renderer's queue flushed), in wall time and in the main thread's processor time (on a shared
// machine the wall time also holds whatever the machine ran instead, llvmpipe's own threads
// among it). Work a frame does after its present (in the frame's spare time) is reported apart,
// as its worst. Reported: median, p99 and worst of each; the ten slowest frames (by processor time)
// are listed on standard error with their script line and what happened in them.
// Run by hand, in a display (Xvfb :1 & DISPLAY=:1 build/release/bench/GameFrameBench).
#include "GameTour.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using automation::Game;
using namespace gametour;

void runTour(benchmark::State& state, const char* driver) {
    setenv("SDL_RENDER_DRIVER", driver, 1);
    for (auto _ : state) {
        Game game({.resourceDir = WOBBLECORK_RESOURCE_DIR, .windowed = true});
        const std::string renderer = rendererName();
        // The first presented frame ends start-up (StartupBench times it); the tour starts after.
        game.frames(1);
        Tour tour(game);
        playWholeGame(game, tour);
        if (tour.failed().empty()) playOtherScreens(game, tour);
        if (!tour.failed().empty()) {
            state.SkipWithError(tour.failed().c_str());
            break;
        }
        for (const auto& [name, cpu] : {std::pair{"", false}, std::pair{"cpu_", true}}) {
            const std::string n = name;
            state.counters[n + "median_ms"] = tour.ranked(0.5, cpu) * 1000;
            state.counters[n + "p99_ms"] = tour.ranked(0.99, cpu) * 1000;
            state.counters[n + "worst_ms"] = tour.ranked(1, cpu) * 1000;
        }
        state.counters["frames"] = static_cast<double>(tour.frames());
        state.counters["textures_MB"] = tour.peakTextureMegabytes();
        state.counters["cpu_after_present_worst_ms"] = tour.worstAfterPresent() * 1000;
        state.SetLabel(renderer);
        std::fprintf(stderr, "%s: the slowest frames (cpu, wall)\n", renderer.c_str());
        for (const Tour::Frame& f : tour.slowest(10))
            std::fprintf(stderr, "  %6.2f %6.2f ms  %s  [%s]\n", f.cpu * 1000, f.work * 1000, f.step.c_str(),
                         f.what.c_str());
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
