// Touch routing, following the frame table in engine/TouchDispatcher.h: who is asked in which
// order, what the standard delegates are left, and what changes made during a delivery do.
#include "EngineTest.h"

using namespace engine;
using namespace enginetest;

namespace {

using Log = std::vector<std::string>;
using TouchTest = EngineTest;

struct OrderCase {
    const char* name;
    std::vector<int> priorities; // registered in this order as handlers "0", "1", ...
    Log asked; // nobody claims
};
class AskOrder : public EngineTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(AskOrder, TargetedDelegatesAreAskedByPriorityThenLastRegisteredFirst) {
    Scene* scene = runScene();
    Log log;
    for (size_t i = 0; i < GetParam().priorities.size(); ++i)
        scene->addChild(makeRecorder(std::to_string(i), &log, false, GetParam().priorities[i]));
    touch(1, TouchPhase::Began, {10, 10});
    EXPECT_EQ(log, GetParam().asked);
}

INSTANTIATE_TEST_SUITE_P(
    Touch, AskOrder,
    ::testing::Values(OrderCase{"byPriority", {1, -1, 0}, {"1 began", "2 began", "0 began"}},
                      OrderCase{"equalLastFirst", {0, 0, 0}, {"2 began", "1 began", "0 began"}},
                      OrderCase{"mixed", {0, -1, 0, -1}, {"3 began", "1 began", "2 began", "0 began"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TouchTest, ALayerRegistersBeforeItsChildren) {
    Log log;
    Ptr<Scene> scene = Scene::create();
    Recorder* parent = scene->addChild(makeRecorder("parent", &log, false));
    parent->addChild(makeRecorder("child", &log, false));
    director().runWithScene(scene);
    touch(1, TouchPhase::Began, {0, 0});
    EXPECT_EQ(log, (Log{"child began", "parent began"}));
}

TEST_F(TouchTest, AClaimedTouchGoesToItsClaimerOnlyAndTheRestToStandardDelegates) {
    Scene* scene = runScene();
    Log log;
    Recorder* sets = scene->addChild(makeRecorder("sets", &log, false, 0, true));
    Recorder* claimer = scene->addChild(makeRecorder("claimer", &log, true));
    touch(1, TouchPhase::Began, {0, 0});
    EXPECT_EQ(log, (Log{"claimer began"})); // swallowed, and an empty leftover calls nobody
    log.clear();
    // A second finger nobody claims goes to the standard delegate, and the event's set of all
    // touches has both fingers.
    claimer->claims = false;
    scene->addChild(makeRecorder("refuser", &log, false));
    touch(2, TouchPhase::Began, {5, 5});
    EXPECT_EQ(log, (Log{"refuser began", "claimer began", "sets begans"}));
    EXPECT_EQ(sets->lastSetSize, 1u);
    EXPECT_EQ(sets->lastAllTouches, 2u);
    log.clear();
    touch(1, TouchPhase::Moved, {1, 1});
    touch(2, TouchPhase::Moved, {6, 6});
    touch(1, TouchPhase::Ended, {1, 1});
    EXPECT_EQ(log, (Log{"claimer moved", "sets moveds", "claimer ended"}));
    EXPECT_EQ(claimer->lastAllTouches, 2u); // the ending finger is still in the set
    log.clear();
    touch(2, TouchPhase::Cancelled, {6, 6});
    EXPECT_EQ(log, (Log{"sets cancelleds"}));
    EXPECT_EQ(sets->lastAllTouches, 1u);
    EXPECT_TRUE(director().touchDispatcher().allTouches().empty());
}

TEST_F(TouchTest, AHandlerAddedDuringADeliveryFirstSeesTheNextEvent) {
    Scene* scene = runScene();
    Log log;
    Recorder* first = scene->addChild(makeRecorder("first", &log, true));
    first->onBegan = [&] {
        first->removeFromParent(); // the stage passes: the driver puts the next one in its place
        scene->addChild(makeRecorder("next", &log, true));
        scene->addChild(makeRecorder("nextSets", &log, false, 0, true));
    };
    touch(1, TouchPhase::Began, {0, 0});
    EXPECT_EQ(log, (Log{"first began"}));
    log.clear();
    // The claim was answered by a handler removed meanwhile, so it is dropped: a targeted
    // stage never hears of this finger, a stage with a standard delegate gets its moves and end.
    touch(1, TouchPhase::Moved, {1, 0});
    touch(1, TouchPhase::Ended, {1, 0});
    EXPECT_EQ(log, (Log{"nextSets moveds", "nextSets endeds"}));
    log.clear();
    touch(2, TouchPhase::Began, {0, 0});
    EXPECT_EQ(log, (Log{"next began"}));
}

TEST_F(TouchTest, AHandlerRemovedDuringADeliveryGetsNothingMoreAtOnce) {
    Scene* scene = runScene();
    Log log;
    Recorder* low = scene->addChild(makeRecorder("low", &log, false, 1));
    Recorder* high = scene->addChild(makeRecorder("high", &log, false, 0));
    Recorder* sets = scene->addChild(makeRecorder("sets", &log, false, 0, true));
    high->onBegan = [&] {
        if (!low) return;
        low->removeFromParent();
        low = nullptr;
        sets->setTouchEnabled(false);
    };
    // Two fingers in one event: after the first, neither removed handler is asked again.
    director().touchDispatcher().handle({{1, TouchPhase::Began, {0, 0}}, {2, TouchPhase::Began, {9, 9}}});
    EXPECT_EQ(log, (Log{"high began", "high began"}));
}

// Once a handler asks for another scene, the rest of that event stays out of the leaving scene:
// other fingers, other handlers, later phases (began is delivered before ended).
TEST_F(TouchTest, AfterASceneChangeIsAskedTheEventReachesNoHandlerOfTheLeavingScene) {
    using Change = TouchDispatcher::Change;
    const struct {
        const char* name;
        bool askerClaims;
        bool askerTakesAllTouches;
        std::vector<Change> event;
        Log heard;
    } cases[] = {
        {"a second finger for the same claimer",
         true,
         false,
         {{1, TouchPhase::Began, {0, 0}}, {2, TouchPhase::Began, {5, 5}}},
         {"asker began"}},
        {"an unclaimed finger for the handlers after it",
         false,
         false,
         {{1, TouchPhase::Began, {0, 0}}},
         {"asker began"}},
        {"a finger that ends in the same event",
         true,
         false,
         {{1, TouchPhase::Began, {0, 0}}, {9, TouchPhase::Ended, {0, 0}}},
         {"asker began"}},
        {"an all-touches handler after an all-touches asker",
         false,
         true,
         {{1, TouchPhase::Began, {0, 0}}},
         {"holder began", "asker begans"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        director().end();
        Scene* scene = runScene();
        Log log;
        scene->addChild(makeRecorder("sets", &log, false, 0, true));
        Recorder* holder = scene->addChild(makeRecorder("holder", &log, true, 1));
        Recorder* asker =
            scene->addChild(makeRecorder("asker", &log, c.askerClaims, 0, c.askerTakesAllTouches));
        asker->claims = false;
        touch(9, TouchPhase::Began, {0, 0}); // held by the holder from here on
        asker->claims = c.askerClaims;
        holder->claims = false;
        log.clear();
        asker->onBegan = [&] { director().replaceScene(Scene::create(), Transition::SlideInLeft, 0.4f); };
        director().touchDispatcher().handle(c.event);
        EXPECT_EQ(log, c.heard);
    }
}

TEST_F(TouchTest, AStageRemovedInItsOwnTouchStaysAliveUntilItReturns) {
    Scene* scene = runScene();
    Log log;
    bool destroyed = false;
    struct Dying : Recorder {
        using Recorder::Recorder;
        bool* flag = nullptr;
        ~Dying() override { *flag = true; }
    };
    Ptr<Dying> stage = make<Dying>("stage", &log, true);
    stage->init();
    stage->setTouchEnabled(true);
    stage->flag = &destroyed;
    Dying* raw = scene->addChild(stage);
    stage = nullptr;
    raw->onBegan = [&] {
        raw->removeFromParent();
        EXPECT_FALSE(destroyed);
        raw->setVisible(false); // touches the stage: the sanitizer catches a free
    };
    touch(1, TouchPhase::Began, {0, 0});
    EXPECT_TRUE(destroyed);
    touch(1, TouchPhase::Ended, {0, 0});
}

TEST_F(TouchTest, AHiddenLayerStillTakesTouches) {
    Scene* scene = runScene();
    Log log;
    scene->addChild(makeRecorder("hidden", &log, false))->setVisible(false);
    touch(1, TouchPhase::Began, {0, 0});
    EXPECT_EQ(log, (Log{"hidden began"}));
}

TEST_F(TouchTest, TouchesHaveRunUniqueIdsAndSceneLocations) {
    Scene* scene = runScene();
    Log log;
    struct Where : Recorder {
        using Recorder::Recorder;
        std::vector<int> ids;
        Point at, before;
        bool touchBegan(Touch* t, const TouchEvent&) override {
            ids.push_back(t->id());
            at = t->location();
            return true;
        }
        void touchMoved(Touch* t, const TouchEvent&) override {
            at = t->location();
            before = t->previousLocation();
        }
    };
    Ptr<Where> w = make<Where>("w", &log, true);
    w->init();
    w->setTouchEnabled(true);
    scene->addChild(w);
    touch(7, TouchPhase::Began, {100, 300});
    EXPECT_EQ(w->at, Point(100, 300));
    touch(7, TouchPhase::Moved, {110, 280});
    EXPECT_EQ(w->at, Point(110, 280));
    EXPECT_EQ(w->before, Point(100, 300));
    touch(7, TouchPhase::Ended, {110, 280});
    touch(7, TouchPhase::Began, {0, 0}); // the platform reuses its finger number
    ASSERT_EQ(w->ids.size(), 2u);
    EXPECT_NE(w->ids[0], w->ids[1]);
}

TEST_F(TouchTest, CancelAllCancelsEveryFingerDown) {
    Scene* scene = runScene();
    Log log;
    scene->addChild(makeRecorder("claimer", &log, true));
    scene->addChild(makeRecorder("sets", &log, false, 0, true));
    touch(1, TouchPhase::Began, {0, 0});
    director().touchDispatcher().setEnabled(false); // an alert: nothing is delivered
    touch(2, TouchPhase::Began, {0, 0});
    director().touchDispatcher().setEnabled(true);
    log.clear();
    director().touchDispatcher().cancelAll();
    EXPECT_EQ(log, (Log{"claimer cancelled", "sets cancelleds"}));
    EXPECT_TRUE(director().touchDispatcher().allTouches().empty());
}

} // namespace
