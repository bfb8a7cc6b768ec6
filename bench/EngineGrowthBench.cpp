// How the engine's bookkeeping grows with the number of nodes: building N nodes that each have a
// timer, a per-frame update and an action; tearing them down again; a layer holding them leaving
// the scene and entering it again; N touch layers registering and unregistering; and, on plain
// children, removing them one by one from the front, adding them with falling z (each goes before
// all the others) and looking each one up by its tag. Each runs
// at 100, 1,000 and 10,000 nodes, and "per_node" is the time per node: it stays flat when a path
// grows linearly, and a path that turns quadratic shows as a per-node time ten times larger at
// each step. Run by hand: build/<type>/bench/EngineGrowthBench (a Release build).
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace engine;

class Ticker : public Node {
public:
    void tick(float) {}
};

// A touch layer with a targeted delegate, as most stages are.
class Claimer : public Layer {
public:
    bool init() override {
        if (!Layer::init()) return false;
        setTouchEnabled(true);
        return true;
    }
    void registerWithTouchDispatcher() override { addTargetedDelegate(0, true); }
    bool touchBegan(Touch*, const TouchEvent&) override { return false; }
};

Scene* startScene() {
    Director::get().end();
    Ptr<Scene> scene = Scene::create();
    Director::get().runWithScene(scene);
    return scene.get();
}

void addScheduledNodes(Node* parent, int n) {
    for (int i = 0; i < n; ++i) {
        Ticker* node = parent->addChild(engine::create<Ticker>());
        node->schedule(&Ticker::tick, 0.1f);
        node->scheduleUpdate();
        node->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    }
}

void perNode(benchmark::State& state) {
    state.SetComplexityN(state.range(0));
    state.counters["per_node"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_BuildScheduledNodes(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Scene* scene = startScene();
    for (auto _ : state) {
        addScheduledNodes(scene, n);
        state.PauseTiming();
        scene->removeAllChildren();
        state.ResumeTiming();
    }
    perNode(state);
    Director::get().end();
}
BENCHMARK(BM_BuildScheduledNodes)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

void BM_TearDownScheduledNodes(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Scene* scene = startScene();
    for (auto _ : state) {
        state.PauseTiming();
        addScheduledNodes(scene, n);
        state.ResumeTiming();
        scene->removeAllChildren();
    }
    perNode(state);
    Director::get().end();
}
BENCHMARK(BM_TearDownScheduledNodes)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

// The layer leaves without clean-up (its timers and actions pause) and comes back (they resume).
void BM_LayerLeavesAndReenters(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Scene* scene = startScene();
    Ptr<Layer> layer = Layer::create();
    scene->addChild(layer);
    addScheduledNodes(layer.get(), n);
    for (auto _ : state) {
        layer->removeFromParent(false);
        scene->addChild(layer);
    }
    perNode(state);
    layer = nullptr;
    Director::get().end();
}
BENCHMARK(BM_LayerLeavesAndReenters)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

void BM_TouchLayersRegisterAndRemove(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Scene* scene = startScene();
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) scene->addChild(engine::create<Claimer>());
        scene->removeAllChildren();
    }
    perNode(state);
    Director::get().end();
}
BENCHMARK(BM_TouchLayersRegisterAndRemove)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

// Plain children of one parent, none running: only the tree's own bookkeeping is timed.
std::vector<Ptr<Node>> plainNodes(int n) {
    std::vector<Ptr<Node>> nodes;
    nodes.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) nodes.push_back(Node::create());
    return nodes;
}

void BM_RemoveChildrenFromTheFront(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<Ptr<Node>> nodes = plainNodes(n);
    Ptr<Node> parent = Node::create();
    for (auto _ : state) {
        state.PauseTiming();
        for (const Ptr<Node>& node : nodes) parent->addChild(node);
        state.ResumeTiming();
        while (!parent->children().empty()) parent->removeChild(parent->children().front().get());
    }
    perNode(state);
}
BENCHMARK(BM_RemoveChildrenFromTheFront)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

// Each child drawn behind all the others added before it; the order is read once at the end, as
// the next frame's drawing would.
void BM_AddChildrenWithFallingZ(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<Ptr<Node>> nodes = plainNodes(n);
    Ptr<Node> parent = Node::create();
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) parent->addChild(nodes[static_cast<size_t>(i)], n - i);
        benchmark::DoNotOptimize(parent->children().front().get());
        state.PauseTiming();
        parent->removeAllChildren();
        state.ResumeTiming();
    }
    perNode(state);
}
BENCHMARK(BM_AddChildrenWithFallingZ)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

void BM_LookUpEachChildByTag(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Ptr<Node> parent = Node::create();
    for (int i = 0; i < n; ++i) parent->addChild(Node::create(), 0, i);
    for (auto _ : state)
        for (int i = 0; i < n; ++i) benchmark::DoNotOptimize(parent->getChildByTag(i));
    perNode(state);
}
BENCHMARK(BM_LookUpEachChildByTag)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

} // namespace

BENCHMARK_MAIN();
