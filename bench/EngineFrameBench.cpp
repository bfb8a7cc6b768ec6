// The engine core without a window: one frame of scheduler and actions for a busy scene, one
// touch through a stack of handlers, and building the draw list of a scene of sprites.
// Run by hand: build/<type>/bench/EngineFrameBench (a Release build).
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/ImageSource.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace engine;

// Every image is 64 by 64 pixels, so sprites have something to draw.
class SolidImages : public ImageSource {
public:
    LoadedImage loadImage(const std::string&) override {
        return {std::make_shared<BackendImage>(), 64, 64, 2};
    }
};

// A node that counts its timer calls (the work of a real stage's timer is its own).
class Ticker : public Node {
public:
    void tick(float) { ++ticks; }
    int ticks = 0;
};

// Declines every touch, as the handlers above a stage do for a tap elsewhere.
class Passer : public Layer {
public:
    bool init() override {
        if (!Layer::init()) return false;
        setTouchEnabled(true);
        return true;
    }
    void registerWithTouchDispatcher() override { addTargetedDelegate(priority, true); }
    bool touchBegan(Touch*, const TouchEvent&) override { return false; }
    int priority = 0;
};

Scene* startScene() {
    Director::get().end();
    Ptr<Scene> scene = Scene::create();
    Director::get().runWithScene(scene);
    return scene.get();
}

void BM_SchedulerFrame1000Nodes(benchmark::State& state) {
    Scene* scene = startScene();
    for (int i = 0; i < 1000; ++i) {
        Ticker* node = scene->addChild(engine::create<Ticker>());
        node->runAction(RepeatForever::create(RotateBy::create(1, 360)));
        node->schedule(&Ticker::tick, 0.1f);
    }
    Scheduler& scheduler = Director::get().scheduler();
    for (auto _ : state) scheduler.tick(1.0f / 60);
    Director::get().end();
}
BENCHMARK(BM_SchedulerFrame1000Nodes)->Unit(benchmark::kMicrosecond);

// One finger down and up, each event asking all 20 targeted delegates; the figure is per event.
void BM_TouchThrough20Handlers(benchmark::State& state) {
    Scene* scene = startScene();
    for (int i = 0; i < 20; ++i) {
        Ptr<Passer> layer = engine::create<Passer>();
        layer->priority = i % 4;
        scene->addChild(layer);
    }
    TouchDispatcher& touches = Director::get().touchDispatcher();
    const std::vector<TouchDispatcher::Change> down{{1, TouchPhase::Began, {100, 100}}};
    const std::vector<TouchDispatcher::Change> up{{1, TouchPhase::Ended, {100, 100}}};
    for (auto _ : state) {
        touches.handle(down);
        touches.handle(up);
    }
    state.SetItemsProcessed(state.iterations() * 2);
    Director::get().end();
}
BENCHMARK(BM_TouchThrough20Handlers)->Unit(benchmark::kNanosecond);

void BM_DrawList100Nodes(benchmark::State& state) {
    Scene* scene = startScene();
    SolidImages images;
    Director::get().textureCache().setImageSource(&images);
    for (int i = 0; i < 100; ++i) {
        Sprite* sprite = scene->addChild(Sprite::create("sprite.png"));
        sprite->setPosition(static_cast<float>(i % 10) * 48, static_cast<float>(i / 10) * 32);
        sprite->setRotation(static_cast<float>(i) * 3.6f);
    }
    for (auto _ : state) {
        Director::get().drawScene();
        benchmark::DoNotOptimize(Director::get().drawList().size());
    }
    Director::get().end();
}
BENCHMARK(BM_DrawList100Nodes)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
