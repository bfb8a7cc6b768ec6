// What a headless run costs: one frame of the stage scene (the engine steps and builds its draw
// list, nothing is rasterised), the start-up from nothing to the main menu, and a minute of game
// time on the stage scene with its speed against real time. Run by hand:
//   build/<type>/bench/RunnerBench   (SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy)
#include "automation/Game.h"

#include "Data.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

namespace {

automation::Game::Options options() { return {.resourceDir = WOBBLECORK_RESOURCE_DIR}; }

// The first stage with its bar, as a player sees it after Play.
void enterFirstStage(automation::Game& game) {
    game.enterStageScene();
    game.frames(1);
}

void BM_StageSceneFrame(benchmark::State& state) {
    automation::Game game(options());
    enterFirstStage(game);
    for (auto _ : state) {
        game.frames(1);
        // Keep the time bar full so the stage never runs out into the fail screen.
        state.PauseTiming();
        Data::get().setLife(100);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StageSceneFrame);

void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        automation::Game game(options());
        benchmark::DoNotOptimize(&game);
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

// A script's "wait 60" on the stage scene; the counter is game time over wall time.
void BM_HeadlessMinuteOnStage(benchmark::State& state) {
    automation::Game game(options());
    enterFirstStage(game);
    double wall = 0;
    for (auto _ : state) {
        Data::get().setLife(100);
        const auto start = std::chrono::steady_clock::now();
        game.wait(60);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["x_real_time"] = 60.0 * static_cast<double>(state.iterations()) / wall;
}
BENCHMARK(BM_HeadlessMinuteOnStage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Headless means no device, whatever the machine has.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
