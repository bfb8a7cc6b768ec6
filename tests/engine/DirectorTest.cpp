// The director: scene changes and their transitions, touch blocking while they run, pause, the
// accelerometer's one receiver, drawing the transition, and end() leaving everything as new.
#include "EngineTest.h"

#include "engine/Actions.h"
#include "engine/ColorLayer.h"

using namespace engine;
using namespace enginetest;

namespace {

using Log = std::vector<std::string>;

// The log outlives the scenes: end() in TearDown still makes them exit.
class DirectorTest : public EngineTest {
protected:
    Log log;
};

// A scene that logs when it enters and exits, and counts its own timer.
class LoggingScene : public Scene {
public:
    LoggingScene(std::string name, Log* log) : name_(std::move(name)), log_(log) {}
    void onEnter() override {
        log_->push_back(name_ + " enter");
        Scene::onEnter();
    }
    void onExit() override {
        log_->push_back(name_ + " exit");
        Scene::onExit();
    }
    void tick(float) { ++ticks; }
    int ticks = 0;

private:
    std::string name_;
    Log* log_;
};
Ptr<LoggingScene> makeScene(std::string name, Log* log) {
    Ptr<LoggingScene> s = make<LoggingScene>(std::move(name), log);
    s->init();
    s->schedule(&LoggingScene::tick, 0);
    return s;
}

TEST_F(DirectorTest, AReplaceIsInstalledAtTheEndOfTheFrameAndTheLastOneAskedWins) {
    director().runWithScene(makeScene("a", &log));
    Ptr<LoggingScene> b = makeScene("b", &log);
    director().replaceScene(b);
    director().replaceScene(makeScene("c", &log));
    EXPECT_EQ(log, (Log{"a enter"}));
    frames(1);
    EXPECT_EQ(log, (Log{"a enter", "a exit", "c enter"}));
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(b->referenceCount(), 1); // superseded, never entered, not kept
}

struct TransitionCase {
    const char* name;
    Transition transition;
    float duration;
};
class Transitions : public DirectorTest, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(Transitions, IncomingEntersAtTheStartOutgoingRunsToTheEndTouchesWait) {
    const TransitionCase& c = GetParam();
    Ptr<LoggingScene> a = makeScene("a", &log);
    director().runWithScene(a);
    a->addChild(makeRecorder("a-layer", &log, true));
    frames(1);
    director().replaceScene(makeScene("b", &log), c.transition, c.duration);
    // From the moment it is asked for, nothing is delivered.
    touch(1, TouchPhase::Began, {0, 0});
    EXPECT_EQ(log, (Log{"a enter"}));
    frames(1);
    EXPECT_EQ(log, (Log{"a enter", "b enter"}));
    ASSERT_TRUE(director().isInTransition());
    LoggingScene* b = static_cast<LoggingScene*>(director().incomingScene());
    const int frameCount = static_cast<int>(c.duration / kFrame + 0.5f);
    const int aTicksBefore = a->ticks;
    frames(frameCount - 1);
    EXPECT_TRUE(director().isInTransition());
    EXPECT_EQ(a->ticks, aTicksBefore + frameCount - 1); // the outgoing scene keeps running
    EXPECT_GT(b->ticks, 0); // and so does the incoming one
    touch(2, TouchPhase::Began, {0, 0});
    EXPECT_EQ(log.size(), 2u);
    frames(1);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(director().runningScene(), b);
    EXPECT_EQ(log.back(), "a exit");
    EXPECT_EQ(a->numberOfRunningActions(), 0);
    frames(3);
    EXPECT_EQ(a->ticks, aTicksBefore + frameCount); // cleaned up at the end
    b->addChild(makeRecorder("b-layer", &log, true));
    touch(3, TouchPhase::Began, {0, 0});
    EXPECT_EQ(log.back(), "b-layer began");
}

INSTANTIATE_TEST_SUITE_P(Director, Transitions,
                         ::testing::Values(TransitionCase{"slideInRight", Transition::SlideInRight, 0.4f},
                                           TransitionCase{"slideInLeft", Transition::SlideInLeft, 0.4f},
                                           TransitionCase{"rotoZoom", Transition::RotoZoom, 0.5f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(DirectorTest, AReplaceDuringATransitionFirstFinishesIt) {
    director().runWithScene(makeScene("a", &log));
    director().replaceScene(makeScene("b", &log), Transition::RotoZoom, 0.5f);
    frames(3);
    director().replaceScene(makeScene("c", &log), Transition::SlideInLeft, 0.4f);
    EXPECT_EQ(log, (Log{"a enter", "b enter", "a exit"}));
    frames(1);
    EXPECT_EQ(log.back(), "c enter");
    frames(24);
    EXPECT_EQ(log, (Log{"a enter", "b enter", "a exit", "c enter", "b exit"}));
    EXPECT_FALSE(director().touchDispatcher().isSuspended());
}

// The bar of a stage scene that slides away asks for the fail screen from its own tick: the replace
// ends the slide at once and the outgoing scene leaves inside the callback, which then goes on
// using its node and the node's parent. Both live until the frame ends.
TEST_F(DirectorTest, AReplaceInsideACallbackOfTheOutgoingSceneKeepsItsNodesUntilTheFrameEnds) {
    enum class Kind { Timer, Action, Reading };
    for (Kind kind : {Kind::Timer, Kind::Action, Kind::Reading}) {
        SCOPED_TRACE(static_cast<int>(kind));
        director().end();
        bool parentGone = false, nodeGone = false, ran = false;
        Ptr<Scene> outgoing = Scene::create();
        Scene* out = outgoing.get();
        Node* parent = outgoing->addChild(make<Probe>(&parentGone));
        Ptr<Recorder> node = makeRecorder("bar", &log, false);
        parent->addChild(node);
        auto callback = [&, raw = node.get()] {
            if (ran) return;
            ran = true;
            director().replaceScene(Scene::create(), Transition::RotoZoom, 0.5f);
            EXPECT_NE(director().runningScene(), out) << "the slide has ended";
            EXPECT_FALSE(parentGone);
            EXPECT_EQ(raw->parent(), parent); // the sanitizer catches a read of freed memory here
        };
        Probe* ticker = node->addChild(make<Probe>(&nodeGone));
        if (kind == Kind::Timer) {
            ticker->onTick = [&](float) { callback(); };
            ticker->schedule(&Probe::tick, 0);
        } else if (kind == Kind::Reading) {
            node->setAccelerometerEnabled(true);
            node->onReading = callback;
        }
        director().runWithScene(outgoing);
        director().replaceScene(Scene::create(), Transition::SlideInLeft, 0.4f);
        frames(1); // the slide starts; the outgoing scene still runs
        if (kind == Kind::Action)
            ticker->runAction(CallFunc::create(callback)); // its first step is the next frame's
        outgoing = nullptr;
        node = nullptr;
        if (kind == Kind::Reading) director().accelerometer().deliver({1, 0, 0});
        frames(1);
        EXPECT_TRUE(ran);
        EXPECT_TRUE(parentGone) << "freed at the end of the frame";
        EXPECT_TRUE(nodeGone);
    }
}

TEST_F(DirectorTest, SlidesMoveBothScenesAcrossTheScreen) {
    Ptr<Scene> a = Scene::create();
    a->addChild(ColorLayer::create({255, 0, 0, 255}));
    Ptr<Scene> b = Scene::create();
    b->addChild(ColorLayer::create({0, 0, 255, 255}));
    director().runWithScene(a);
    director().replaceScene(b, Transition::SlideInRight, 0.4f);
    frames(1); // the transition starts
    frames(12); // half way
    const auto& commands = director().drawList().commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_NEAR(commands[0].transform.tx, -240, 0.5); // outgoing, moving out to the left
    EXPECT_NEAR(commands[1].transform.tx, 240, 0.5); // incoming, from the right
    frames(12);
    ASSERT_EQ(director().drawList().size(), 1u);
    EXPECT_EQ(director().drawList().commands()[0].transform.tx, 0);
    EXPECT_EQ(director().drawList().commands()[0].color.b, 255);
}

TEST_F(DirectorTest, PauseFreezesTheSceneButNotTouchesReadingsOrDrawing) {
    Scene* scene = runScene();
    Recorder* layer = scene->addChild(makeRecorder("layer", &log, true));
    layer->setAccelerometerEnabled(true);
    layer->addChild(ColorLayer::create({1, 2, 3, 4}));
    director().pause();
    frames(1);
    touch(1, TouchPhase::Began, {0, 0});
    director().accelerometer().deliver({0.5, 0, 0});
    EXPECT_EQ(log, (Log{"layer began"}));
    EXPECT_EQ(layer->readings, (std::vector<double>{0.5}));
    EXPECT_EQ(director().drawList().size(), 1u);
}

// A run that shows no frames turns drawing off: frames leave the draw list as it was, drawScene
// still builds it, and end() turns drawing back on.
TEST_F(DirectorTest, FramesDrawOnlyWhileDrawingIsOn) {
    Scene* scene = runScene();
    scene->addChild(ColorLayer::create({1, 2, 3, 4}));
    director().setDrawsFrames(false);
    frames(2);
    EXPECT_EQ(director().drawList().size(), 0u);
    EXPECT_EQ(director().frameCount(), 2);
    director().drawScene();
    EXPECT_EQ(director().drawList().size(), 1u);
    director().end();
    EXPECT_TRUE(director().drawsFrames());
}

// Which layer hears the accelerometer after a series of arrivals and departures.
struct AccelCase {
    const char* name;
    std::vector<std::string> steps; // "+X" enters, "-X" leaves, "~X" turns input off
    std::string receiver; // "" for nobody
};
class AccelRouting : public DirectorTest, public ::testing::WithParamInterface<AccelCase> {};

TEST_P(AccelRouting, OnlyTheLastTiltLayerToEnterReceivesUntilAnyLeaves) {
    Scene* scene = runScene();
    std::map<std::string, Ptr<Recorder>> layers;
    for (const char* name : {"A", "B", "C"}) {
        layers[name] = makeRecorder(name, &log, false);
        layers[name]->setAccelerometerEnabled(name[0] != 'C'); // C takes no readings
    }
    for (const std::string& step : GetParam().steps) {
        Recorder* l = layers[step.substr(1)].get();
        if (step[0] == '+') scene->addChild(l);
        if (step[0] == '-') l->removeFromParent();
        if (step[0] == '~') l->setAccelerometerEnabled(false);
    }
    director().accelerometer().deliver({1, 0, 0});
    for (auto& [name, layer] : layers)
        EXPECT_EQ(layer->readings.size(), name == GetParam().receiver ? 1u : 0u) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Director, AccelRouting,
    ::testing::Values(AccelCase{"lastEntered", {"+A", "+B"}, "B"},
                      AccelCase{"anyLeavingStopsReadings", {"+A", "+B", "-A"}, ""},
                      AccelCase{"nextEntersAfterLeaving", {"+A", "-A", "+B"}, "B"},
                      AccelCase{"enteringWithoutTiltChangesNothing", {"+A", "+C"}, "A"},
                      AccelCase{"turningOffStops", {"+A", "~A"}, ""},
                      AccelCase{"removedBeforeNextAdded", {"+A", "-A", "+B", "-B", "+A"}, "A"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(DirectorTest, ATiltLayerRemovedInItsOwnReadingStaysAliveAndHearsNoMore) {
    Scene* scene = runScene();
    Ptr<Recorder> layer = makeRecorder("tilt", &log, false);
    layer->setAccelerometerEnabled(true);
    Recorder* raw = scene->addChild(layer);
    layer = nullptr;
    raw->onReading = [&] {
        raw->removeFromParent();
        EXPECT_EQ(raw->readings.size(), 1u); // touches the layer: the sanitizer catches a free
    };
    director().accelerometer().deliver({1, 0, 0});
    director().accelerometer().deliver({1, 0, 0});
    EXPECT_EQ(director().accelerometer().receiver(), nullptr);
}

TEST_F(DirectorTest, EndLeavesEverythingAsNew) {
    Ptr<LoggingScene> a = makeScene("a", &log);
    director().runWithScene(a);
    a->addChild(makeRecorder("layer", &log, true))->setAccelerometerEnabled(true);
    director().replaceScene(makeScene("b", &log), Transition::SlideInLeft, 0.4f);
    frames(2);
    director().pause();
    touch(1, TouchPhase::Began, {0, 0});
    director().end();
    EXPECT_EQ(director().runningScene(), nullptr);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(director().frameCount(), 0);
    EXPECT_EQ(director().accelerometer().receiver(), nullptr);
    EXPECT_TRUE(director().touchDispatcher().allTouches().empty());
    EXPECT_TRUE(director().touchDispatcher().isDelivering());
    EXPECT_EQ(director().textureCache().size(), 0u);
    EXPECT_EQ(a->referenceCount(), 1); // nothing in the engine holds it any more
    const int ticks = a->ticks;
    director().runWithScene(Scene::create());
    frames(3);
    EXPECT_EQ(a->ticks, ticks);
}

} // namespace
