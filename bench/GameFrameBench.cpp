// The real game's frames in a real window, paced at 60 Hz as a player's are: every screen, the
// first group of stages solved, its checkpoint, a fail, and two stages of each family entered and
// passed, once with SDL's software renderer and once with OpenGL. The figure per frame is the
// game's own work: from the end of the pacing sleep (input handled, the frame stepped and drawn)
// up to handing it to SDL_RenderPresent (the renderer's queue flushed), in wall time and in the
// main thread's processor time (on a shared machine the wall time also holds whatever the
// machine ran instead, llvmpipe's own threads among it); scene changes are frames like any other.
// SDL's command batching is left as naming a driver sets it (off), as the game's figures have
// always been taken. Reported:
// the median and the worst frame, the worst of the frames that did not save the store, and where
// that one happened; the slowest frames are listed on standard error. (Memory over the same tour
// is measured against a bare SDL program by StartupBench, in separate processes.)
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
        // The first presented frame ends start-up (StartupBench times it); the tour starts after.
        game.frames(1);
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
        // The store's save (an fsync) is the one piece of work still on the main thread.
        state.counters["worst_nosave_ms"] = tour.worst(false) * 1000;
        state.counters["cpu_median_ms"] = tour.median(true, true) * 1000;
        state.counters["cpu_worst_ms"] = tour.worst(true, true) * 1000;
        state.counters["cpu_worst_nosave_ms"] = tour.worst(false, true) * 1000;
        state.counters["frames"] = static_cast<double>(tour.frames());
        const Tour::Frame* worst = tour.worstFrame(false);
        state.SetLabel(renderer + ", worst without a save at " + (worst ? worst->step : "-"));
        std::fprintf(stderr, "%s: the slowest frames\n", renderer.c_str());
        for (const Tour::Frame& f : tour.slowest(8))
            std::fprintf(stderr, "  %7.3f ms  %s%s\n", f.work * 1000, f.step.c_str(),
                         f.saved ? " (saved the store)" : "");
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
