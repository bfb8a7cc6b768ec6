// Drawing cost of the SDL backend: a 100-sprite draw list presented at 960 by 640, with the
// software renderer and with an accelerated one where the machine has one; and start-up to the
// first presented frame against a bare SDL program that opens the same window and presents once;
// a scene turned by a transition in software.
// Run by hand: build/<type>/bench/BackendDrawBench (set SDL_VIDEODRIVER=offscreen on a server).
#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/Runtime.h"
#include "backend/sdl/SdlImage.h"
#include "backend/sdl/SdlRenderer.h"

#include "engine/DrawList.h"
#include "engine/Texture.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

engine::DrawList hundredSprites(const engine::Texture* texture) {
    engine::DrawList list;
    for (int i = 0; i < 100; ++i) {
        engine::DrawCommand c;
        c.kind = engine::DrawCommand::Kind::Image;
        const float angle = static_cast<float>(i) * 0.1f;
        c.transform = {std::cos(angle),
                       -std::sin(angle),
                       std::sin(angle),
                       std::cos(angle),
                       static_cast<float>(40 + (i % 10) * 44),
                       static_cast<float>(30 + (i / 10) * 28)};
        c.rect = {0, 0, 32, 32};
        c.texture = texture;
        c.textureRect = {0, 0, 32, 32};
        c.color = {255, 255, 255, 200};
        list.add(std::move(c));
    }
    return list;
}

void drawLoop(benchmark::State& state, SDL_Renderer* renderer) {
    backend::FontLibrary fonts;
    backend::SdlRenderer drawer(renderer, fonts);
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 64, 64);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    auto alive = std::make_shared<int>(0);
    engine::LoadedImage image{std::make_shared<backend::SdlImage>(t, alive), 64, 64, 2};
    engine::Ptr<engine::Texture> texture = engine::make<engine::Texture>("bench.png", image);
    const engine::DrawList list = hundredSprites(texture.get());
    const backend::Letterbox output({480, 320}, {960, 640});
    for (auto _ : state) {
        drawer.draw(list, output);
        drawer.endFrame();
        SDL_RenderPresent(renderer);
    }
}

void BM_Draw100SpritesSoftware(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    drawLoop(state, renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_Draw100SpritesSoftware)->Unit(benchmark::kMicrosecond);

void BM_Draw100SpritesAccelerated(benchmark::State& state) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 960, 640, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        state.SkipWithError("no accelerated renderer on this machine");
    } else {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(renderer, &info);
        state.SetLabel(info.name);
        drawLoop(state, renderer);
        SDL_DestroyRenderer(renderer);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_Draw100SpritesAccelerated)->Unit(benchmark::kMicrosecond);

// The fail screen's transition in software: a full-screen background and a few pictures, turned
// 100 degrees at 0.8 of their size, drawn as one turned scene (range 1) or as turned quads one by
// one (range 0, as a list without its group is drawn).
void BM_TurnedSceneSoftware(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    backend::FontLibrary fonts;
    backend::SdlRenderer drawer(renderer, fonts);
    auto alive = std::make_shared<int>(0);
    SDL_Texture* bg = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, 960, 640);
    SDL_Texture* pic =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 64, 64);
    engine::Ptr<engine::Texture> background = engine::make<engine::Texture>(
        "bg.jpg", engine::LoadedImage{std::make_shared<backend::SdlImage>(bg, alive, true), 960, 640, 2});
    engine::Ptr<engine::Texture> picture = engine::make<engine::Texture>(
        "pic.png", engine::LoadedImage{std::make_shared<backend::SdlImage>(pic, alive), 64, 64, 2});
    const float rad = 100 * 3.14159265f / 180, scale = 0.8f;
    const engine::AffineTransform turn{
        scale * std::cos(rad), -scale * std::sin(rad), scale * std::sin(rad), scale * std::cos(rad), 0, 0};
    engine::AffineTransform group = turn;
    group.tx = 240 - (turn.a * 240 + turn.c * 160);
    group.ty = 160 - (turn.b * 240 + turn.d * 160);
    engine::DrawList list;
    if (state.range(0)) list.beginGroup(group);
    engine::DrawCommand c;
    c.kind = engine::DrawCommand::Kind::Image;
    c.transform = group;
    c.rect = {0, 0, 480, 320};
    c.texture = background.get();
    c.textureRect = {0, 0, 480, 320};
    c.color = {255, 255, 255, 255};
    list.add(c);
    for (int i = 0; i < 10; ++i) {
        c.transform = group.after({1, 0, 0, 1, static_cast<float>(40 * i), 100});
        c.rect = {0, 0, 32, 32};
        c.texture = picture.get();
        c.textureRect = {0, 0, 32, 32};
        list.add(c);
    }
    if (state.range(0)) list.endGroup();
    const backend::Letterbox output({480, 320}, {960, 640});
    for (auto _ : state) {
        drawer.draw(list, output);
        drawer.endFrame();
        SDL_RenderPresent(renderer);
    }
    background = picture = nullptr;
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_TurnedSceneSoftware)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Start-up is timed up to the first presented frame; shutting down again is left out of both
// figures (the audio device's close alone waits for its mixing thread).
void BM_StartupBareSdl(benchmark::State& state) {
    for (auto _ : state) {
        SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
        SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960,
                                              640, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        state.PauseTiming();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupBareSdl)->Unit(benchmark::kMillisecond);

// The backend's own start-up (fonts, window, renderer, audio) and one presented frame; the
// game's launch is measured by the start-up benchmark of the whole game.
void BM_StartupRuntime(benchmark::State& state) {
    for (auto _ : state) {
        auto runtime = std::make_unique<backend::Runtime>(
            backend::Runtime::Options{.headless = false,
                                      .resourceDir = WOBBLECORK_RESOURCE_DIR,
                                      .dataDir = "/tmp",
                                      .desktopInput = false});
        runtime->step(1.0f / 60);
        state.PauseTiming();
        runtime.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupRuntime)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
