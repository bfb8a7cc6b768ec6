// Interval timers and per-frame updates, following the frame table in engine/Scheduler.h: the
// first frame after scheduling starts the clock, a timer fires when its time reaches the interval
// (within a microsecond), at most once a frame, and callbacks may remove their own node.
#include "EngineTest.h"

#include "engine/Actions.h"

using namespace engine;
using namespace enginetest;

namespace {

struct TimerCase {
    const char* name;
    float interval;
    float dt;
    int frames;
    std::vector<int> fireFrames; // 1 = the first frame after scheduling
};

class TimerTable : public EngineTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerTable, FiresOnTheFramesOfTheTable) {
    const TimerCase& c = GetParam();
    Scene* scene = runScene();
    Ptr<Probe> probe = make<Probe>();
    scene->addChild(probe);
    std::vector<int> fired;
    int frame = 0;
    // Captures the frame counter by reference, which is why the loop below counts in the outer
    // variable instead of using frames().
    probe->onTick = [&](float) { fired.push_back(frame); };
    probe->schedule(&Probe::tick, c.interval);
    for (frame = 1; frame <= c.frames; ++frame) director().mainLoop(c.dt);
    EXPECT_EQ(fired, c.fireFrames);
    // Each call is given the time since the clock last started.
    for (float elapsed : probe->calls) EXPECT_GE(elapsed + 1e-6f, c.interval);
}

// In "tenthAt60Hz" frame 1 starts the clock and frames 2 to 7 add up to 0.1 s; the next six end at
// 13. In "justBelowTheInterval" six frames give 0.0996 s, so a seventh is needed, on frame 8. The
// 0.0162 s left over is dropped: carried on, it would bring the next call to frame 14 instead of
// 15. A frame of 0.35 s spans three intervals but makes one call.
INSTANTIATE_TEST_SUITE_P(Scheduler, TimerTable,
                         ::testing::Values(TimerCase{"tenthAt60Hz", 0.1f, kFrame, 13, {7, 13}},
                                           TimerCase{"justBelowTheInterval", 0.1f, 0.0166f, 15, {8, 15}},
                                           TimerCase{"exactlyTheInterval", 0.05f, 0.05f, 4, {2, 3, 4}},
                                           TimerCase{"shorterThanAFrame", 0.005f, kFrame, 4, {2, 3, 4}},
                                           TimerCase{"everyFrame", 0.0f, kFrame, 3, {2, 3}},
                                           TimerCase{"noCatchUpAfterALongFrame", 0.1f, 0.35f, 3, {2, 3}}),
                         [](const auto& p) { return std::string(p.param.name); });

using SchedulerTest = EngineTest;

TEST_F(SchedulerTest, ScheduleAgainChangesOnlyTheInterval) {
    Scene* scene = runScene();
    Probe* probe = scene->addChild(make<Probe>());
    probe->schedule(&Probe::tick, 0.1f);
    frames(3); // clock started, then 2 frames counted
    probe->schedule(&Probe::tick, 0.05f);
    frames(1); // 3 frames = 0.05 s: a fresh timer would only start its clock here
    // The two frames counted under the old interval still count under the new one. With 0.1 s
    // kept, six would have been needed.
    EXPECT_EQ(probe->calls.size(), 1u);
}

TEST_F(SchedulerTest, SelfUnscheduleAndRescheduleGetsAFreshTimer) {
    Scene* scene = runScene();
    Probe* probe = scene->addChild(make<Probe>());
    int frame = 0;
    std::vector<int> fired;
    probe->onTick = [&](float) {
        fired.push_back(frame);
        // Unscheduling first is what discards the old clock. The new timer starts its own on frame
        // 8 and counts frames 9 to 14; a timer left to repeat would have fired on 13.
        probe->unschedule(&Probe::tick);
        probe->schedule(&Probe::tick, 0.1f);
    };
    probe->schedule(&Probe::tick, 0.1f);
    for (frame = 1; frame <= 14; ++frame) director().mainLoop(kFrame);
    EXPECT_EQ(fired, (std::vector<int>{7, 14}));
}

TEST_F(SchedulerTest, UnschedulingWhatIsNotScheduledDoesNothing) {
    Scene* scene = runScene();
    Probe* probe = scene->addChild(make<Probe>());
    probe->schedule(&Probe::tick, 0);
    probe->unschedule(&Probe::other);
    EXPECT_FALSE(probe->isScheduled(&Probe::other));
    EXPECT_TRUE(probe->isScheduled(&Probe::tick));
    frames(2);
    // The timer that was scheduled is undisturbed: one frame to start its clock, one call.
    EXPECT_EQ(probe->calls.size(), 1u);
}

TEST_F(SchedulerTest, TimersAndActionsOfANodeOutsideTheSceneStartWhenItEnters) {
    Scene* scene = runScene();
    Ptr<Probe> probe = make<Probe>();
    probe->schedule(&Probe::tick, 0.1f);
    // As long as the timer's interval, so both are due on the same frame.
    probe->runAction(MoveBy::create(0.1f, {10, 0}));
    frames(20);
    EXPECT_TRUE(probe->calls.empty());
    EXPECT_EQ(probe->position(), Point(0, 0));
    scene->addChild(probe);
    // The twenty frames outside the scene count for nothing. Here one frame starts the clock and
    // five make 5/60 s, just short of 0.1.
    frames(6);
    EXPECT_TRUE(probe->calls.empty());
    frames(1);
    EXPECT_EQ(probe->calls.size(), 1u);
    EXPECT_EQ(probe->position(), Point(10, 0));
}

TEST_F(SchedulerTest, PauseFreezesTimersActionsAndUpdates) {
    Scene* scene = runScene();
    Probe* probe = scene->addChild(make<Probe>());
    probe->schedule(&Probe::tick, 0.1f);
    probe->runAction(MoveBy::create(1, {60, 0}));
    frames(3);
    const Point before = probe->position();
    director().pause();
    // Long enough for several calls if paused frames were counted.
    frames(30);
    EXPECT_TRUE(director().isPaused());
    EXPECT_TRUE(probe->calls.empty());
    EXPECT_EQ(probe->position(), before);
    director().resume();
    // Two frames were counted before the pause and three more make five, so the call comes on the
    // next one. The pause neither resets the clock nor adds to it.
    frames(3);
    EXPECT_TRUE(probe->calls.empty());
    frames(1);
    EXPECT_EQ(probe->calls.size(), 1u);
}

TEST_F(SchedulerTest, ATimerThatRemovesItsNodeKeepsItAliveUntilItReturns) {
    Scene* scene = runScene();
    bool destroyed = false;
    // No Ptr is kept here, so the scene's hold is the lasting one and removing the node would free
    // it in the middle of its own callback.
    Probe* probe = scene->addChild(make<Probe>(&destroyed));
    probe->onTick = [&](float) {
        probe->removeFromParent();
        EXPECT_FALSE(destroyed);
        EXPECT_FALSE(probe->isRunning()); // touches the node: the sanitizer catches a free
    };
    probe->schedule(&Probe::tick, 0);
    frames(2);
    // The hold that kept the node alive during the call is gone by the end of the frame.
    EXPECT_TRUE(destroyed);
    frames(3); // removal with clean-up stopped the timer: nothing calls the freed node
}

TEST_F(SchedulerTest, OneFrameRunsUpdatesThenTimersThenActions) {
    Scene* scene = runScene();
    std::vector<std::string> order;
    struct Updating : Probe {
        std::vector<std::string>* order = nullptr;
        void update(float) override { order->push_back("update"); }
    };
    Ptr<Updating> node = make<Updating>();
    node->order = &order;
    scene->addChild(node);
    node->onTick = [&](float) { order.push_back("timer"); };
    // Action, timer and update are set up in the reverse of the expected order, so the result
    // cannot come from the order of registration. The delay of one frame puts the action on frame
    // 2, together with the timer's first call.
    node->runAction(
        Sequence::create({DelayTime::create(kFrame), CallFunc::create([&] { order.push_back("action"); })}));
    node->schedule(&Probe::tick, 0);
    node->scheduleUpdate();
    frames(2);
    // The first "update" is frame 1 on its own: updates need no frame to start a clock.
    EXPECT_EQ(order, (std::vector<std::string>{"update", "update", "timer", "action"}));
}

TEST_F(SchedulerTest, NextDeltaZeroAndStoppedAnimation) {
    Scene* scene = runScene();
    Probe* probe = scene->addChild(make<Probe>());
    probe->schedule(&Probe::tick, 0);
    frames(1);
    director().setNextDeltaTimeZero(true);
    frames(1);
    frames(1);
    ASSERT_EQ(probe->calls.size(), 2u);
    // The setting applies to one frame. A timer with interval 0 still fires on it and is given a
    // zero delta; the next frame is back to the full step.
    EXPECT_EQ(probe->calls[0], 0.0f);
    EXPECT_FLOAT_EQ(probe->calls[1], kFrame);
    director().stopAnimation();
    frames(5);
    EXPECT_EQ(probe->calls.size(), 2u);
    // The five frames while stopped are not counted, leaving the three before them.
    EXPECT_EQ(director().frameCount(), 3);
    director().startAnimation();
    frames(1);
    // The call comes on the first frame after the restart, so stopping did not make the timer
    // start its clock again.
    EXPECT_EQ(probe->calls.size(), 3u);
}

} // namespace
