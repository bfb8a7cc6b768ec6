// What a headless run costs: one frame of the stage scene (the engine steps, nothing is
// rasterised), the start-up from nothing to the main menu, a minute of game time on the stage
// scene, and a long script (the first group solved, then the bar left to run out again and again,
// each fail followed by a fresh stage scene), each with its speed against real time; and the
// whole game's script (first launch to the credits), in this process and as a whole
// `wobblecork --headless` process from exec to exit, the figure a script user waits for. Run by hand:
//   build/<type>/bench/RunnerBench   (SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy)
#include "automation/Game.h"
#include "automation/Script.h"
#include "automation/ScriptRunner.h"

#include "Data.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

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

std::string longScript() {
    std::string script =
        "wait 0.5\ntapon main-play-btn.png\nwait 1\n"
        "tapon red-circle.png\ntapon red-circle.png\ntapon red-circle.png\nwait 0.2\n"
        "tapon \"26\"\nwait 0.2\ntapon 30-candlelit.png\nwait 0.2\n"
        "tapon 27-balloon.png\ntapon 27-balloon.png\ntapon 27-balloon.png\ntapon 27-balloon.png\n"
        "tapon 27-balloon.png 2\ntapon 27-balloon.png\ntapon 27-balloon.png\nwait 0.2\n"
        "tapon \"4\"\nwait 6\ntapon checkpoint-next-btn.png\nwait 0.2\n"
        "tapon 61-screw1.png\nwait 0.2\nexpect stage == \"LiftUp\"\n";
    // The bar runs out on the untouched stage; the fail screen goes back to the restart point, the
    // stage after the checkpoint, and the bar runs out there again.
    for (int i = 0; i < 5; ++i)
        script += "wait 70\nexpect scene == \"FailScene\"\ntapon fail-bg.jpg\nwait 1\n";
    return script + "expect stage == \"BiggerScrew\"\n";
}

// Plays `source` once per iteration on a fresh game; answers the game time of one run (0 when the
// script does not parse or fails, which skips the benchmark with the reason).
double runScript(benchmark::State& state, const std::string& source, const std::string& name) {
    const auto parsed = automation::Script::parse(source);
    const auto* script = std::get_if<automation::Script>(&parsed);
    if (!script) {
        state.SkipWithError(("the script " + name + " does not parse").c_str());
        return 0;
    }
    double wall = 0, gameTime = 0;
    for (auto _ : state) {
        automation::Game game(options());
        std::ostringstream out, err;
        automation::ScriptRunner runner(game, name, out, err);
        const auto start = std::chrono::steady_clock::now();
        const int code = runner.run(*script);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameTime += game.time();
        if (code != automation::ScriptRunner::kPassed) {
            state.SkipWithError(err.str().c_str());
            return 0;
        }
    }
    const double perRun = gameTime / static_cast<double>(state.iterations());
    state.counters["game_s"] = perRun;
    state.counters["x_real_time"] = gameTime / wall;
    return perRun;
}

void BM_LongScript(benchmark::State& state) { runScript(state, longScript(), "long.wcs"); }
BENCHMARK(BM_LongScript)->Unit(benchmark::kMillisecond);

const char* const kWholeGame = WOBBLECORK_SCRIPTS_DIR "/whole-game.wcs";
// Game time of the whole-game script, from its first run in this process.
double wholeGameSeconds = 0;

void BM_WholeGameScript(benchmark::State& state) {
    std::ifstream in(kWholeGame);
    std::stringstream source;
    source << in.rdbuf();
    wholeGameSeconds = runScript(state, source.str(), "whole-game.wcs");
}
BENCHMARK(BM_WholeGameScript)->Unit(benchmark::kMillisecond);

// The program itself, started and reaped: loading its libraries, SDL, the fonts, the game, the
// script, the teardown. Also reports the child's processor time (user and system).
void BM_WholeGameProcess(benchmark::State& state) {
    if (wholeGameSeconds <= 0) {
        state.SkipWithError("run BM_WholeGameScript first (it measures the script's game time)");
        return;
    }
    std::string program = WOBBLECORK_PROGRAM, headless = "--headless", seed = "--seed", one = "1",
                scriptOption = "--script", script = kWholeGame;
    char* argv[] = {program.data(),      headless.data(), seed.data(), one.data(),
                    scriptOption.data(), script.data(),   nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    double wall = 0, cpu = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        if (posix_spawn(&child, argv[0], &quiet, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start " WOBBLECORK_PROGRAM);
            break;
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the whole-game script failed in the program");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
    const double runs = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = 1000 * cpu / runs;
    state.counters["x_real_time"] = wholeGameSeconds * runs / wall;
}
BENCHMARK(BM_WholeGameProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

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
