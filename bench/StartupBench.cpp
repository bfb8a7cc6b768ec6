// Start-up from a cold process to its first presented frame: this program starts itself again
// as the game (the player's start-up in a window: SDL, fonts, images, the main menu, one frame
// presented) and as a bare SDL program that opens the same window and presents once, the two
// taking turns, and times each from the spawn until the child says its frame is presented. The
// child's resident memory at that moment is reported too. Both children are this same program,
// so loading and linking cost them the same.
// Memory over a playthrough: a child plays the whole game (GameTour.h) in a window, another
// is the bare SDL program presenting frames, with the same renderer; the figure is the most each
// held resident, and the game's excess over the bare program.
// Run by hand, in a display (DISPLAY=:1 build/release/bench/StartupBench).
#include "GameTour.h"

#include "automation/Game.h"

#include "backend/sdl/Runtime.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr const char* kBareChild = "--child-bare-sdl";
constexpr const char* kGameChild = "--child-game";
constexpr const char* kBareFramesChild = "--child-bare-frames";
constexpr const char* kTourChild = "--child-tour";
std::string self;

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The child's side: one line on standard output once the frame is presented, then out at once
// (shutting down is not part of start-up).
[[noreturn]] void presented() {
    std::printf("%.2f\n", residentMegabytes());
    std::fflush(stdout);
    _exit(0);
}

[[noreturn]] void peakReport() {
    std::printf("%.2f\n", gametour::peakResidentMegabytes());
    std::fflush(stdout);
    _exit(0);
}

[[noreturn]] void bareChild(int frames = 1) {
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 640,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (frames == 1) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        presented();
    }
    for (int i = 0; i < frames; ++i) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        SDL_Delay(16);
    }
    peakReport();
}

[[noreturn]] void tourChild() {
    automation::Game game({.resourceDir = WOBBLECORK_RESOURCE_DIR, .windowed = true});
    gametour::Tour tour(game);
    gametour::playWholeGame(game, tour);
    if (tour.failed().empty()) gametour::playOtherScreens(game, tour);
    if (!tour.failed().empty()) {
        std::fprintf(stderr, "%s\n", tour.failed().c_str());
        _exit(1);
    }
    peakReport();
}

[[noreturn]] void gameChild() {
    automation::Game game({.resourceDir = WOBBLECORK_RESOURCE_DIR, .windowed = true});
    game.runtime().step(1.0f / 60);
    presented();
}

struct Launch {
    double seconds = 0;
    double megabytes = 0;
};

Launch launch(const char* mode) {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string arg = mode;
    char* argv[] = {self.data(), arg.data(), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    Launch result;
    if (spawned == 0) {
        char line[64] = {};
        size_t got = 0;
        while (got + 1 < sizeof line) {
            const ssize_t n = read(out[0], line + got, sizeof line - 1 - got);
            if (n <= 0) break;
            got += static_cast<size_t>(n);
            if (std::memchr(line, '\n', got)) break;
        }
        result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        result.megabytes = std::atof(line);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    close(out[0]);
    return result;
}

void BM_ColdStartToFirstFrame(benchmark::State& state) {
    double bare = 0, game = 0, bareMb = 0, gameMb = 0;
    for (auto _ : state) {
        const Launch b = launch(kBareChild);
        const Launch g = launch(kGameChild);
        if (b.seconds == 0 || g.seconds == 0 || g.megabytes == 0) {
            state.SkipWithError("a child did not present its frame (no display?)");
            return;
        }
        bare += b.seconds;
        game += g.seconds;
        bareMb = b.megabytes;
        gameMb = g.megabytes;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = bare / n * 1000;
    state.counters["game_ms"] = game / n * 1000;
    state.counters["ratio"] = game / bare;
    state.counters["bare_MB"] = bareMb;
    state.counters["game_MB"] = gameMb;
}
BENCHMARK(BM_ColdStartToFirstFrame)->Iterations(30)->Unit(benchmark::kMillisecond);

void playthroughMemory(benchmark::State& state, const char* driver) {
    setenv("SDL_RENDER_DRIVER", driver, 1);
    for (auto _ : state) {
        const Launch bare = launch(kBareFramesChild);
        const Launch game = launch(kTourChild);
        if (bare.megabytes == 0 || game.megabytes == 0) {
            state.SkipWithError("a child did not finish (no display?)");
            break;
        }
        state.counters["bare_MB"] = bare.megabytes;
        state.counters["game_MB"] = game.megabytes;
        state.counters["above_bare_MB"] = game.megabytes - bare.megabytes;
    }
    unsetenv("SDL_RENDER_DRIVER");
}
void BM_PlaythroughMemorySoftware(benchmark::State& state) { playthroughMemory(state, "software"); }
BENCHMARK(BM_PlaythroughMemorySoftware)->Iterations(1)->Unit(benchmark::kSecond);
void BM_PlaythroughMemoryOpenGl(benchmark::State& state) { playthroughMemory(state, "opengl"); }
BENCHMARK(BM_PlaythroughMemoryOpenGl)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (argc > 1 && std::strcmp(argv[1], kBareChild) == 0) bareChild();
    if (argc > 1 && std::strcmp(argv[1], kGameChild) == 0) gameChild();
    if (argc > 1 && std::strcmp(argv[1], kBareFramesChild) == 0) bareChild(120);
    if (argc > 1 && std::strcmp(argv[1], kTourChild) == 0) tourChild();
    self = argv[0];
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
