// The shared stage mechanics: rub counter, number counter, posture bounds and drag by delta.
// Each table holds the boundary cases the stages depend on.
#include "Data.h"
#include "TestHelpers.h"
#include "Stages/StageMechanics.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Touch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using engine::Point;
using namespace mechanics;

namespace {

using testhelpers::touchAt;

// Takes a scene point, the space node positions are written in, and converts it to the UI
// coordinates the touch is moved in. Passing a scene point straight to moveTo would mix the two
// spaces.
void moveTouch(engine::Touch* touch, Point scene) {
    touch->moveTo(engine::Director::get().convertToUI(scene));
}

} // namespace

// Each qualifying move takes one off the counter, and opacity is 255 times count over start, cut
// to a whole number. From 50, one move leaves 49, so 249.9 becomes 249; from 30 it leaves 29, so
// 246.5 becomes 246. At zero the node is invisible, but the pass comes only at -10, hence 60 and
// 40 moves.
TEST(RubCounter, FadesWithTheCountAndPassesTenMovesAfterInvisible) {
    struct Case {
        int16_t start;
        int moves;
        int opacity;
        bool passes;
    };
    const Case cases[] = {
        {50, 1, 249, false}, {50, 49, 5, false}, {50, 50, 0, false}, {50, 59, 0, false}, {50, 60, 0, true},
        {30, 1, 246, false}, {30, 30, 0, false}, {30, 39, 0, false}, {30, 40, 0, true},
    };
    for (const Case& c : cases) {
        engine::Ptr<engine::Node> rubbed = engine::Node::create();
        int16_t count = c.start;
        bool passed = false;
        // Each call overwrites the verdict, so only the last move's is compared. The row of 59
        // moves pins that -9 is still too early.
        for (int i = 0; i < c.moves; ++i) passed = rubMove(count, c.start, true, rubbed.get());
        EXPECT_EQ(rubbed->opacity(), c.opacity) << c.start << " after " << c.moves;
        EXPECT_EQ(passed, c.passes) << c.start << " after " << c.moves;
    }
}

TEST(RubCounter, AMoveThatDoesNotQualifyChangesNothingButStillJudges) {
    engine::Ptr<engine::Node> rubbed = engine::Node::create();
    int16_t count = 50;
    rubMove(count, 50, true, rubbed.get());
    EXPECT_FALSE(rubMove(count, 50, false, rubbed.get()));
    EXPECT_EQ(count, 49);
    EXPECT_EQ(rubbed->opacity(), 249);

    // Puts the counter at the passing value by hand. The move does not qualify, so it must return
    // true without taking the count to -11.
    count = -10;
    EXPECT_TRUE(rubMove(count, 50, false, rubbed.get())) << "every move judges the counter";
    EXPECT_EQ(count, -10);
}

// Holds a counter as a stage would: four nodes on one layer and the number they share. The raw
// pointers are owned by the layer, so they stay valid only while it lives. GoogleTest builds a new
// fixture for each test, which starts num at 0 again.
class NumberCounterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Data and the audio engine are shared by the whole process. Clearing the one, turning
        // sound on and zeroing the effect counts keeps an earlier test's settings or clicks out of
        // the number that clicks() reports.
        Data::clearForTests();
        Data::get().setSettingSound(true);
        engine::AudioEngine::get().resetCounts();
        layer = engine::Node::create();
        minus = layer->addChild(engine::Label::create(" - ", "Marker Felt", 72));
        number = layer->addChild(engine::Label::create("0", "Marker Felt", 72));
        add = layer->addChild(engine::Label::create(" + ", "Marker Felt", 72));
        ok = layer->addChild(engine::Node::create());
        // A plain node has no text to give it a size, so it needs one set here to have an area
        // that a touch can hit.
        ok->setContentSize({80, 40});
        minus->setPosition(120, 80);
        number->setPosition(192, 80);
        add->setPosition(264, 80);
        ok->setPosition(384, 80);
    }
    void TearDown() override { Data::clearForTests(); }

    // Touches the node at its own position, which serves as a scene point because the layer is
    // never moved. The helper takes add before minus, the reverse of their order from left to
    // right on the layer. Swapping them would turn each step around.
    CounterTouch touchOn(const engine::Node* node, int16_t answer) {
        engine::Ptr<engine::Touch> touch = touchAt(node->position());
        return numberCounterTouch(touch.get(), add, minus, ok, number, num, answer);
    }
    int clicks() const { return testhelpers::effectCount("click.caf"); }

    engine::Ptr<engine::Node> layer;
    engine::Label* minus = nullptr;
    engine::Label* number = nullptr;
    engine::Label* add = nullptr;
    engine::Node* ok = nullptr;
    int16_t num = 0;
};

TEST_F(NumberCounterTest, StepsWithinZeroToNineAndClicksEveryTime) {
    EXPECT_EQ(touchOn(minus, 8), CounterTouch::Stepped);
    EXPECT_EQ(num, 0) << "minus at 0 stays at 0";
    // Nine taps reach 9 and the tenth meets the upper limit, yet still reports Stepped.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(touchOn(add, 8), CounterTouch::Stepped);
    EXPECT_EQ(num, 9) << "plus at 9 stays at 9";
    EXPECT_EQ(number->string(), "9");
    EXPECT_EQ(touchOn(minus, 8), CounterTouch::Stepped);
    EXPECT_EQ(number->string(), "8");
    // One minus at 0, ten pluses and one minus from 9 make 12, so the two taps that changed
    // nothing clicked as well.
    EXPECT_EQ(clicks(), 12);
}

TEST_F(NumberCounterTest, DoneDecidesOnlyWithTheAnswer) {
    struct Case {
        const char* what;
        int plusTaps;
        bool onNumber; // the touch lands on the shown number instead of done
        CounterTouch expected;
    };
    const Case cases[] = {
        {"done with the answer", 3, false, CounterTouch::Right},
        {"done with another number", 2, false, CounterTouch::Missed},
        {"the number itself", 3, true, CounterTouch::Missed},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so the number left by the case before must be cleared or
        // the plus taps would add to it.
        resetNumberCounter(number, num);
        for (int t = 0; t < c.plusTaps; ++t) touchOn(add, 3);
        EXPECT_EQ(touchOn(c.onNumber ? static_cast<engine::Node*>(number) : ok, 3), c.expected) << c.what;
    }
    // The last case leaves 3 behind, so this reset has something to undo in both the variable and
    // the label.
    resetNumberCounter(number, num);
    EXPECT_EQ(num, 0);
    EXPECT_EQ(number->string(), "0");
}

TEST(PostureTest, BoundsAreTheFloatWidenedAndComparedStrictly) {
    struct Case {
        const char* what;
        bool got;
        bool expected;
    };
    // The smallest double greater than 0.3f, so a bound even one step too high would show.
    const double justAbove03f = std::nextafter(static_cast<double>(0.3f), 1.0);
    // Two kinds of comparison are pinned. The plain ones widen the float bound and keep the
    // reading a double; the Single ones first round the reading to a float. So 0.30000001, which
    // as a double lies below 0.3f, becomes equal to it and is not below. Likewise -0.80000002 has
    // a magnitude above 0.8f as a double but not as a float.
    const Case cases[] = {
        {"0.3 is not above 0.3 (0.3f is 0.30000001192...)", isAbove(0.3, 0.3f), false},
        {"0.3f itself is not above 0.3f", isAbove(static_cast<double>(0.3f), 0.3f), false},
        {"the next double is above", isAbove(justAbove03f, 0.3f), true},
        {"0.3 is below 0.3", isBelow(0.3, 0.3f), true},
        {"0.9 is not below 0.9 (0.9f is 0.89999997...)", isBelow(0.9, 0.9f), false},
        {"0.9 is above 0.9", isAbove(0.9, 0.9f), true},
        {"0.8 is not above 0.8 (0.8f is 0.80000001...)", isAbove(0.8, 0.8f), false},
        {"0.5 is exact: not above", isAbove(0.5, 0.5f), false},
        {"-1.0 between -1.1 and -0.9", isBetween(-1.0, -1.1f, -0.9f), true},
        {"-0.9 lies inside -0.9f", isBetween(-0.9, -1.1f, -0.9f), true},
        {"-1.1 lies inside -1.1f", isBetween(-1.1, -1.1f, -0.9f), true},
        {"-1.2 is outside", isBetween(-1.2, -1.1f, -0.9f), false},
        {"|-0.29| below 0.3", isMagnitudeBelowSingle(-0.29, 0.3f), true},
        {"|x| = 0.3f not below", isMagnitudeBelowSingle(static_cast<double>(-0.3f), 0.3f), false},
        {"single precision: 0.30000001 rounds to 0.3f, not below", isMagnitudeBelowSingle(0.30000001, 0.3f),
         false},
        {"|-0.85| above 0.8", isMagnitudeAboveSingle(-0.85, 0.8f), true},
        {"single precision: -0.80000002 rounds to 0.8f, not above", isMagnitudeAboveSingle(-0.80000002, 0.8f),
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

// The finger goes from (10, 10) to (30, 5), so the node moves by (20, -5) to (120, 95). The next
// move is (10, 45), of which XOnly applies just the 10. The origin still takes the finger's full
// position, so the unused 45 is dropped and cannot make the node jump in a later drag on both
// axes.
TEST(DragByDelta, FollowsTheFingersMovement) {
    engine::Ptr<engine::Node> node = engine::Node::create();
    node->setPosition(100, 100);
    engine::Ptr<engine::Touch> touch = touchAt({10, 10});
    Point origin;
    startDrag(origin, touch.get());
    moveTouch(touch.get(), {30, 5});
    dragByDelta(node.get(), origin, touch.get());
    EXPECT_EQ(node->position(), (Point{120, 95}));
    moveTouch(touch.get(), {40, 50});
    dragByDelta(node.get(), origin, touch.get(), DragAxes::XOnly);
    EXPECT_EQ(node->position(), (Point{130, 95}));
    EXPECT_EQ(origin, (Point{40, 50}));
}

// The origin stays at the finger's highest y instead of following it down. After 110 the node is
// at 60; 105, 108 and 110 again add nothing, and 115 adds only the 5 above the peak. Were the
// origin to sink to 105, the move to 108 would wrongly lift the node by 3.
TEST(DragByDelta, UpwardOnlyMovesAboveTheHighestPointReached) {
    struct Step {
        float touchY;
        float nodeY;
    };
    // The finger starts at y 100, the node at y 50.
    const Step steps[] = {{110, 60}, {105, 60}, {108, 60}, {110, 60}, {115, 65}, {200, 150}};
    engine::Ptr<engine::Node> node = engine::Node::create();
    node->setPosition(7, 50);
    engine::Ptr<engine::Touch> touch = touchAt({0, 100});
    Point origin;
    startDrag(origin, touch.get());
    for (const Step& s : steps) {
        moveTouch(touch.get(), {0, s.touchY});
        dragUpward(node.get(), origin, touch.get());
        EXPECT_EQ(node->position().y, s.nodeY) << "touch at " << s.touchY;
        EXPECT_EQ(node->position().x, 7);
    }
}

// The bound is strict: a finger at x 240 does not count as below 240. Once below, the node takes
// the finger's x outright, with no drag to start first, and keeps its own y of 80 although the
// finger is at 30.
TEST(DragByDelta, AbsoluteXFollowsOnlyBelowTheBound) {
    engine::Ptr<engine::Node> node = engine::Node::create();
    node->setPosition(240, 80);
    engine::Ptr<engine::Touch> touch = touchAt({240, 10});
    EXPECT_FALSE(followXBelow(node.get(), touch.get(), 240));
    moveTouch(touch.get(), {200, 30});
    EXPECT_TRUE(followXBelow(node.get(), touch.get(), 240));
    EXPECT_EQ(node->position(), (Point{200, 80}));
}

TEST(FollowedFinger, OnlyTheFollowedFingersEndOrCancelLetsItGo) {
    engine::Ptr<engine::Touch> first = touchAt({10, 10});
    // Placed exactly where the first finger is, so position cannot tell the two apart and only the
    // touch's identity can.
    engine::Ptr<engine::Touch> other = engine::make<engine::Touch>(2, first->locationInView());
    FollowedFinger followed;
    EXPECT_FALSE(letGo(followed, first.get())) << "nothing followed yet";
    follow(followed, first.get());
    EXPECT_TRUE(isFollowed(followed, first.get()));
    EXPECT_FALSE(isFollowed(followed, other.get()));
    EXPECT_FALSE(letGo(followed, other.get())) << "another finger's end";
    EXPECT_TRUE(followed.has_value());
    EXPECT_TRUE(letGo(followed, first.get()));
    EXPECT_FALSE(followed.has_value());
}

TEST(FittedString, ShrinksOnlyTheTextThatWouldNotFitAndToTheLargestSizeThatDoes) {
    engine::Ptr<engine::Label> order = engine::Label::create("", "Marker Felt", 72);
    // Exactly as wide as "Tap here." at full size: that still fits.
    const float width = engine::Label::create("Tap here.", "Marker Felt", 72)->contentSize().width;
    struct Case {
        const char* text;
        bool shrinks;
    };
    // The order matters, since one label is reused: the full-size text comes last to prove that
    // the size shrunk for the long text does not stick.
    const Case cases[] = {{"Tap.", false}, {"Tap on left side.", true}, {"Tap here.", false}};
    for (const Case& c : cases) {
        setFittedString(order.get(), c.text, 72, width);
        EXPECT_EQ(order->string(), c.text);
        EXPECT_LE(order->contentSize().width, width) << c.text;
        if (!c.shrinks) {
            EXPECT_EQ(order->fontSize(), 72) << c.text << ": back at full size after a shrunk text";
            continue;
        }
        EXPECT_LT(order->fontSize(), 72) << c.text;
        // Measures the same text one size larger. That it overflows shows the chosen size was not
        // smaller than it had to be.
        engine::Ptr<engine::Label> larger =
            engine::Label::create(c.text, "Marker Felt", order->fontSize() + 1);
        EXPECT_GT(larger->contentSize().width, width) << c.text << ": one size up would not fit";
    }
}

// Angles are in degrees, clockwise from straight up, with the left side negative: a finger to the
// right gives 90, to the left -90, and down and left -135.
TEST(AngleTowardTouch, TurnsUpTowardTheFingerAndPointsNowhereFromTheNodeItself) {
    struct Case {
        Point offset; // finger minus node
        float angle;
    };
    // Exact in single precision: straight up is 0 (not 180), equal offsets up and right are 45.
    const Case cases[] = {{{0, 5}, 0},  {{0, -5}, 180}, {{5, 0}, 90},     {{-5, 0}, -90},
                          {{1, 1}, 45}, {{-1, 1}, -45}, {{-1, -1}, -135}, {{1, -1}, 135}};
    // The half and the small whole offsets are exact in a float, so adding and subtracting them
    // loses nothing and the angles can be compared with equality.
    const Point node{240.5f, 48};
    for (const Case& c : cases) {
        const std::optional<float> angle = angleTowardTouch(node, node + c.offset);
        ASSERT_TRUE(angle.has_value()) << c.offset.x << ", " << c.offset.y;
        EXPECT_EQ(*angle, c.angle) << c.offset.x << ", " << c.offset.y;
    }
    EXPECT_FALSE(angleTowardTouch(node, node).has_value()) << "a finger on the node has no direction";
}

// The lift of the gold bar's stone and the barbell: the grab, and the lifting point taken from
// the first moved touch wherever it lies and any higher moved touch on the node.
TEST(LiftWithSeveralFingers, GrabsAtRestAndRisesByTheLiftingPoint) {
    // Each lift starts at y 80 with the stone also at 80, so the stone's new y equals the lifting
    // point's. A higher finger at (20, 150) is ignored because it is neither first nor on the
    // stone, which leaves 90 from the first. A point at 70 is below the start, so the stone stays
    // at 80.
    struct Case {
        const char* what;
        std::vector<Point> moved; // in the set's order
        float nodeY;
        int fingers; // on the node afterwards, a finger resting at (250, 80) included
    };
    const Case cases[] = {
        {"the first moved finger, off the node", {{20, 100}}, 100, 1},
        {"a higher finger off the node that is not first", {{240, 90}, {20, 150}}, 90, 2},
        {"a higher finger on the node after one off it", {{20, 60}, {300, 95}}, 95, 2},
        {"lower than where the lift started", {{240, 70}}, 80, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Ptr<engine::Node> stone = engine::Node::create();
        stone->setContentSize({200, 70});
        stone->setPosition(240, 80);
        // These pointers keep the touches alive, as the sets below hold only raw ones. Growing the
        // vector moves the pointers but not the touches, so addresses taken earlier stay valid.
        std::vector<engine::Ptr<engine::Touch>> owned = {touchAt({20, 300}), touchAt({240, 80})};
        bool isMoving = false;
        Point origin;
        // The first began touch on the node grabs, not the first of the set.
        EXPECT_TRUE(grabLift(stone.get(), 80, isMoving, origin, {owned[0].get(), owned[1].get()}));
        EXPECT_EQ(origin, (Point{240, 80}));
        EXPECT_FALSE(grabLift(stone.get(), 80, isMoving, origin, {owned[1].get()})) << "a lift already runs";

        owned.push_back(touchAt({250, 80})); // resting on the node, not moving
        // The moved set gives the lifting point, while the fingers are counted over the whole
        // event. The touch that grabbed is put in neither, so the first case counts only the
        // resting finger.
        engine::TouchSet moved, all = {owned.back().get()};
        for (Point p : c.moved) {
            owned.push_back(touchAt(p));
            moved.push_back(owned.back().get());
            all.push_back(owned.back().get());
        }
        const LiftStep step = liftStep(stone.get(), origin, moved, engine::TouchEvent(&all));
        EXPECT_EQ(stone->position().y, c.nodeY);
        EXPECT_EQ(stone->position().x, 240);
        EXPECT_EQ(step.fingers, c.fingers);
    }
    // Not at rest, not even by half a point: no grab.
    engine::Ptr<engine::Node> stone = engine::Node::create();
    stone->setContentSize({200, 70});
    // The touch is on the stone and no lift is running, so the half point is the only reason left
    // to refuse the grab.
    stone->setPosition(240, 80.5f);
    engine::Ptr<engine::Touch> touch = touchAt({240, 80});
    bool isMoving = false;
    Point origin;
    EXPECT_FALSE(grabLift(stone.get(), 80, isMoving, origin, {touch.get()}));
    EXPECT_FALSE(isMoving);
}

// --- posture held --------------------------------------------------------------------------------

namespace {

// Holds a posture as a stage does: its own 0.1 s timer ticks while the readings stay in it, and
// three ticks in a row are a hold.
class PostureHolder : public engine::Node {
public:
    // The helper starts the timer on the first reading in the posture, and stops it and zeroes the
    // count on a reading out of it. Both fields belong to the holder because that state must last
    // between readings.
    void reading(bool inPosture) {
        holdPosture(this, &PostureHolder::onTimer, 0.1f, inPosture, count, counting);
    }
    // Each tick adds one to the count and the third reports the hold. The timer then removes
    // itself, or it would go on ticking after the hold.
    void onTimer() {
        if (!postureHeldTick(count, 3)) return;
        held = true;
        unschedule(&PostureHolder::onTimer);
    }
    int16_t count = 0;
    bool counting = false;
    bool held = false;
};

} // namespace

TEST(PostureHeld, TicksCountWhileTheReadingsStayInAndOneReadingOutStartsOver) {
    engine::Director& director = engine::Director::get();
    // The director is shared, so a scene left running by another test is ended before this one
    // starts, and this one's is ended at the bottom.
    director.end();
    engine::Ptr<engine::Scene> scene = engine::Scene::create();
    director.runWithScene(scene);
    PostureHolder* holder = scene->addChild(engine::create<PostureHolder>());
    // Frames of 1/60 s, each with a reading in the posture, out of it, or none; the count after.
    struct Step {
        const char* what;
        int frames;
        int reading; // 1 in, 0 out, -1 none
        int count;
    };
    // The rows run on from one another. A new timer's first frame only starts its clock, so ticks
    // fall on frames 7, 13 and 19. Thirteen frames give two ticks; after the reset, twelve give
    // one. The five without readings include frame 13, for the second, and the single one after
    // them is frame 18, leaving the third tick for the check below the loop.
    const Step steps[] = {
        {"the first reading starts the clock; a tick every 6 frames", 13, 1, 2},
        {"one reading out", 1, 0, 0},
        {"in again, and its clock starts afresh", 12, 1, 1},
        {"no readings: nothing says the posture was left", 5, -1, 2},
        {"in: later readings leave the running clock alone", 1, 1, 2},
    };
    for (const Step& s : steps) {
        for (int i = 0; i < s.frames; ++i) {
            // The reading comes before the frame runs, so the frame of the first reading already
            // counts as the timer's first, and a reading out stops the timer before it can tick.
            if (s.reading >= 0) holder->reading(s.reading == 1);
            director.mainLoop(1.0f / 60);
        }
        EXPECT_EQ(holder->count, s.count) << s.what;
        EXPECT_EQ(holder->counting, s.reading != 0) << s.what;
        EXPECT_EQ(holder->isScheduled(&PostureHolder::onTimer), s.reading != 0) << s.what;
        EXPECT_FALSE(holder->held) << s.what;
    }
    holder->reading(true);
    director.mainLoop(1.0f / 60);
    EXPECT_TRUE(holder->held) << "the third tick in a row";
    director.end();
}

// --- shakes, swings and drops --------------------------------------------------------------------

TEST(TiltMotions, ShakesSwingsAndDropsAreJudgedOneReadingAtATime) {
    // This value is still less than 1.1f, so it counts as a shake only if the bound is the double
    // 1.1 and not the float.
    const double past11 = std::nextafter(1.1, 2.0);
    EXPECT_FALSE(isShake({1.1, 1.1, 1.1})) << "1.1 on every axis, the double itself";
    for (engine::Acceleration a : {engine::Acceleration{past11, 0, 0}, {0, past11, 0}, {0, 0, past11}})
        EXPECT_TRUE(isShake(a)) << a.x << " " << a.y << " " << a.z;
    EXPECT_FALSE(isShake({-3, -3, -3})) << "only upward past 1.1";

    // A stream of x readings; each row says whether it swings and which way the next must go.
    struct Swing {
        double x;
        bool swings;
        bool isUpAfter;
    };
    const Swing stream[] = {
        {-0.9, false, true}, // the first must go past +0.6
        {0.6, false, true}, // 0.6 lies below 0.6f
        {std::nextafter(static_cast<double>(0.6f), 1.0), true, false},
        {0.9, false, false}, // still on the same side
        {static_cast<double>(-0.6f), false, false},
        {-0.61, true, true},
    };
    // Carried from row to row: true waits for a reading above the bound, false for one below its
    // negative, and a swing flips it. This is why 0.9 straight after a swing upward does not count
    // again.
    bool isUp = true;
    for (const Swing& s : stream) {
        EXPECT_EQ(isSwing(s.x, isUp, 0.6f), s.swings) << s.x;
        EXPECT_EQ(isUp, s.isUpAfter) << s.x;
    }

    struct Drop {
        double x;
        bool drops;
        float lastAfter;
    };
    const Drop drops[] = {
        {0.8, false, 0.8f}, // from 0.5: a rise
        {0.5, false, 0.5f}, // 0.8f less 0.5 is exactly 0.3f: not more
        {0.9, false, 0.9f}, // a rise again
        {0.5, true, 0.5f}, // 0.9f less 0.5 is more
        {-1.0, true, -1.0f}, // every reading is kept, whatever it is
        {0.3, false, 0.3f},
    };
    // Holds the previous reading, not the highest, so a fall spread over several readings is never
    // added up: 0.8 to 0.5 is no drop, and a further fall would be measured from 0.5.
    float last = 0.5f;
    for (const Drop& d : drops) {
        EXPECT_EQ(isDrop(last, d.x, 0.3f), d.drops) << d.x;
        EXPECT_EQ(last, d.lastAfter) << d.x;
    }
}
