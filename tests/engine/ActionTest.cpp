// Actions: every kind ends exactly on its target value, a duration of 0 completes on the first
// step, copies run on a second node, and call-backs may stop, start or remove freely.
#include "EngineTest.h"

#include "engine/Actions.h"

#include <cmath>
#include <functional>

using namespace engine;
using namespace enginetest;

namespace {

// Runs the engine's actions frame by frame on nodes and compares the state they leave with
// expected values. The first part is table-driven: a row holds a factory for an action and the
// Pose it must end in, and the test body builds the node, runs the action for its whole duration
// and compares field by field. The easing tests skip the frame loop and call startWithTarget and
// then update by hand, so a curve can be read at a chosen point. The remaining tests cover life
// cycle: counting calls, copying, restarting, stopping, and changing or removing a node from
// inside its own call-back.
struct Pose {
    Point position;
    float rotation, scaleX, scaleY;
    bool visible;
    int opacity;
};
// Aggregate initialisation goes by position, so this order must match the fields of Pose. Swapping
// two of the floats would still compile.
Pose poseOf(const Node& n) {
    return {n.position(), n.rotation(), n.scaleX(), n.scaleY(), n.isVisible(), n.opacity()};
}

struct EndCase {
    const char* name;
    // A factory rather than a finished action, so the action is built inside the test that runs it
    // and no two tests share one.
    std::function<Ptr<Action>()> make;
    Pose end; // starting from position (10, 20), rotation 30, scale 2, visible, opaque
};

class ActionEnds : public EngineTest, public ::testing::WithParamInterface<EndCase> {};

// Steps of 1/60 s never add up to these durations exactly; the end values must be exact anyway.
TEST_P(ActionEnds, EndsExactlyOnItsTargetValue) {
    const EndCase& c = GetParam();
    Scene* scene = runScene();
    Node* node = scene->addChild(Node::create());
    node->setPosition(10, 20);
    node->setRotation(30);
    node->setScale(2);
    // This reference keeps the action alive after the node has finished with it, because elapsed()
    // and duration() are still read at the end.
    Ptr<Action> action = c.make();
    node->runAction(action);
    // The first frame only starts the clock, so one frame more than the duration is needed, and
    // one is spare. For 0.37 s that is 22.2 frames, rounded up to 23, plus 2, so 25. A duration of
    // 0 still gets 2 frames.
    frames(static_cast<int>(std::ceil(action->duration() / kFrame)) + 2);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
    const Pose p = poseOf(*node);
    EXPECT_EQ(p.position, c.end.position);
    EXPECT_EQ(p.rotation, c.end.rotation);
    EXPECT_EQ(p.scaleX, c.end.scaleX);
    EXPECT_EQ(p.scaleY, c.end.scaleY);
    EXPECT_EQ(p.visible, c.end.visible);
    EXPECT_EQ(p.opacity, c.end.opacity);
    // The elapsed time is a sum of float steps, so it gets a small tolerance, unlike the end
    // values above.
    EXPECT_GE(action->elapsed() + 1e-6f, action->duration());
}

// Must agree with the position, rotation and scale set in EndsExactlyOnItsTargetValue. Visible and
// 255 are not set there; they are what a new node starts with.
const Pose kStart{{10, 20}, 30, 2, 2, true, 255};
// Edits a copy of kStart, so a row names only what its action changes. The untouched fields are
// compared too, which catches an action that disturbs something else.
Pose with(std::function<void(Pose&)> f) {
    Pose p = kStart;
    f(p);
    return p;
}

// The name of each row becomes part of the test's name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Actions, ActionEnds,
    ::testing::Values(
        EndCase{"moveTo",
                [] {
                    return MoveTo::create(0.37f, {100.3f, -7.1f});
                },
                with([](Pose& p) {
                    p.position = {100.3f, -7.1f};
                })},
        EndCase{"moveBy",
                [] {
                    // The expected end is computed with the same float addition instead of being
                    // typed as 10.1 and 20.7, so rounding is the same on both sides.
                    return MoveBy::create(0.4f, {0.1f, 0.7f});
                },
                with([](Pose& p) { p.position = Point(10, 20) + Point(0.1f, 0.7f); })},
        EndCase{"rotateTo", [] { return RotateTo::create(0.1f, -5); },
                with([](Pose& p) { p.rotation = -5; })},
        EndCase{"rotateBy", [] { return RotateBy::create(0.7f, 180); },
                with([](Pose& p) { p.rotation = 210; })},
        EndCase{"scaleTo", [] { return ScaleTo::create(0.3f, 0.5f, -1); }, with([](Pose& p) {
                    // Different targets on the two axes, one of them negative, show that x and y
                    // are scaled separately and that a scale may pass through zero.
                    p.scaleX = 0.5f;
                    p.scaleY = -1;
                })},
        EndCase{"scaleBy", [] { return ScaleBy::create(0.3f, 1.5f); },
                with([](Pose& p) { p.scaleX = p.scaleY = 3; })},
        EndCase{"jumpTo",
                [] {
                    return JumpTo::create(1.2f, {300, 128}, 10, 6);
                },
                with([](Pose& p) {
                    p.position = {300, 128};
                })},
        EndCase{"jumpBy",
                [] {
                    // The end is the start plus the offset, (10, 20) + (40, 0) = (50, 20). The 30
                    // must leave nothing behind in y.
                    return JumpBy::create(0.5f, {40, 0}, 30, 1);
                },
                with([](Pose& p) {
                    p.position = {50, 20};
                })},
        EndCase{"blink", [] { return Blink::create(0.5f, 3); }, kStart},
        EndCase{"fadeOut", [] { return FadeOut::create(0.3f); }, with([](Pose& p) { p.opacity = 0; })},
        EndCase{"zeroDurationMove",
                [] {
                    return MoveTo::create(0, {1, 2});
                },
                with([](Pose& p) {
                    p.position = {1, 2};
                })},
        EndCase{"sequence",
                [] {
                    // The second move starts where the first ended, so a first move that stopped
                    // short would carry its error into the end: (10, 20) + (5, 0) + (0, 5) = (15,
                    // 25).
                    return Sequence::create({MoveBy::create(0.1f, {5, 0}), RotateTo::create(0.2f, 0),
                                             MoveBy::create(0.1f, {0, 5})});
                },
                with([](Pose& p) {
                    p.position = {15, 25};
                    p.rotation = 0;
                })},
        EndCase{"spawn",
                [] {
                    // The members differ in length. The test runs only as many frames as
                    // duration() asks for, so the spawn must report the longer 0.3 s, and the
                    // scale must hold its end value while the move goes on.
                    return Spawn::create({MoveTo::create(0.3f, {0, 0}), ScaleTo::create(0.1f, 1)});
                },
                with([](Pose& p) {
                    p.position = {0, 0};
                    p.scaleX = p.scaleY = 1;
                })},
        EndCase{"easeIn",
                [] {
                    // Easing changes the pace and not the distance: 20 - 350 = -330.
                    return EaseIn::create(MoveBy::create(0.3f, {0, -350}), 2);
                },
                with([](Pose& p) {
                    p.position = {10, -330};
                })},
        EndCase{"easeOut", [] { return EaseOut::create(RotateBy::create(0.3f, 75), 0.3f); },
                with([](Pose& p) { p.rotation = 105; })},
        EndCase{"exponentialOut",
                [] {
                    // The plain curve 1 - 2^(-10t) only reaches about 0.999 at t = 1, which would
                    // leave the node near (7.003, 7.013). The end therefore has to be set exactly.
                    return EaseExponentialOut::create(MoveTo::create(0.5f, {7, 7}));
                },
                with([](Pose& p) {
                    p.position = {7, 7};
                })},
        EndCase{"elasticOut", [] { return EaseElasticOut::create(ScaleTo::create(0.6f, 1), 0.3f); },
                with([](Pose& p) { p.scaleX = p.scaleY = 1; })}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Easing, CurvesMeetTheirEnds) {
    Ptr<Node> node = Node::create();
    // The move goes from x = 0 to x = 1, so the node's x is the value of the curve itself. The
    // position is reset before the start because the move begins from wherever the node is.
    const auto valueAt = [&](const Ptr<Action>& ease, float t) {
        node->setPosition(0, 0);
        ease->startWithTarget(node.get());
        ease->update(t);
        return node->position().x;
    };
    const auto move = [] { return MoveTo::create(1, {1, 0}); };
    // Rate 2 squares the time when easing in, 0.5^2 = 0.25, and takes the root when easing out,
    // 0.25^(1/2) = 0.5. The exponential curve gives 1 - 2^(-1) = 0.5 at t = 0.1.
    EXPECT_FLOAT_EQ(valueAt(EaseIn::create(move(), 2), 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(valueAt(EaseOut::create(move(), 2), 0.25f), 0.5f);
    EXPECT_FLOAT_EQ(valueAt(EaseExponentialOut::create(move()), 0.1f), 0.5f);
    EXPECT_EQ(valueAt(EaseExponentialOut::create(move()), 1), 1.0f);
    EXPECT_EQ(valueAt(EaseElasticOut::create(move(), 0.3f), 0), 0.0f);
    // With period 0.3 the plain elastic formula gives about 1.0005 at t = 1, so an exact 1 needs
    // the end handled apart. At t = 0.15 the sine is at its peak and the value is about 1.35.
    EXPECT_EQ(valueAt(EaseElasticOut::create(move(), 0.3f), 1), 1.0f);
    // The elastic curve overshoots on its way, and the node follows the overshoot.
    EXPECT_GT(valueAt(EaseElasticOut::create(move(), 0.3f), 0.15f), 1.0f);
}

// Every curve at its start, its middle and its end; the ends are exact, the middles are the
// curve's own (EaseOut 2 is the square root, the elastic curve is past its target at 0.5).
TEST(Easing, EachCurveAtZeroHalfAndOne) {
    struct Case {
        const char* name;
        std::function<Ptr<Action>(Ptr<Action>)> ease;
        float atHalf;
    };
    const Case cases[] = {
        {"in 2", [](Ptr<Action> a) -> Ptr<Action> { return EaseIn::create(a, 2); }, 0.25f},
        {"out 2", [](Ptr<Action> a) -> Ptr<Action> { return EaseOut::create(a, 2); }, 0.70710678f},
        {"exponential out", [](Ptr<Action> a) -> Ptr<Action> { return EaseExponentialOut::create(a); },
         0.96875f},
        {"elastic out 0.3", [](Ptr<Action> a) -> Ptr<Action> { return EaseElasticOut::create(a, 0.3f); },
         1.015625f},
    };
    Ptr<Node> node = Node::create();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ptr<Action> ease = c.ease(MoveTo::create(1, {1, 0}));
        // Unlike valueAt above, this starts the same ease object three times, so a new start must
        // not be affected by the run before it.
        const auto at = [&](float t) {
            node->setPosition(0, 0);
            ease->startWithTarget(node.get());
            ease->update(t);
            return node->position().x;
        };
        EXPECT_EQ(at(0), 0.0f);
        // The middle goes through powers and a sine, so it is compared with a tolerance. For the
        // elastic curve it is 1 + 2^(-5) * 0.5 = 1.015625.
        EXPECT_NEAR(at(0.5f), c.atHalf, 1e-5f);
        EXPECT_EQ(at(1), 1.0f);
    }
}

using ActionTest = EngineTest;

TEST_F(ActionTest, AZeroDurationActionCompletesOnItsFirstStep) {
    Scene* scene = runScene();
    Node* node = scene->addChild(Node::create());
    int calls = 0;
    node->runAction(CallFunc::create([&] { ++calls; }));
    node->runAction(
        Sequence::create({CallFunc::create([&] { ++calls; }), CallFunc::create([&] { ++calls; })}));
    // One frame must give all three calls: a sequence of instant actions runs through in a single
    // step and does not spend a frame on each member. The later frames check that none is called
    // again.
    frames(1);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
    frames(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(ActionTest, ElapsedIsReadableWhileRunningAndAfterTheEnd) {
    Scene* scene = runScene();
    Node* node = scene->addChild(Node::create());
    Ptr<Action> move = MoveBy::create(0.5f, {10, 0});
    node->runAction(move);
    frames(11); // the clock starts on the first step
    EXPECT_NEAR(move->elapsed(), 10 * kFrame, 1e-5);
    // Ten counted frames are 1/6 s, a third of the 0.5 s, so x is a third of 10, about 3.33.
    EXPECT_EQ(node->position(), Point(10 * kFrame / 0.5f * 10, 0));
    // The clock has to stop at the duration: 51 frames in all would otherwise read about 0.83 s.
    frames(40);
    EXPECT_NEAR(move->elapsed(), 0.5f, 1e-5);
}

TEST_F(ActionTest, ACopyRunsOnASecondNodeIndependently) {
    Scene* scene = runScene();
    Node* a = scene->addChild(Node::create());
    Node* b = scene->addChild(Node::create());
    b->setPosition(100, 0);
    Ptr<Action> original = Sequence::create({MoveBy::create(0.2f, {10, 0}), RotateBy::create(0.1f, 90)});
    a->runAction(original);
    frames(5);
    // The copy is taken while the original is partway through its first move. It must still play
    // from the beginning and from b's own position, so b ends at 100 + 10 = 110.
    b->runAction(original->clone());
    frames(30);
    EXPECT_EQ(a->position(), Point(10, 0));
    EXPECT_EQ(b->position(), Point(110, 0));
    EXPECT_EQ(a->rotation(), 90);
    EXPECT_EQ(b->rotation(), 90);
}

TEST_F(ActionTest, OneActionObjectTwiceInASequenceRunsTwice) {
    Scene* scene = runScene();
    Node* node = scene->addChild(Node::create());
    // The same object stands twice in the list. Its second turn must start from where the first
    // ended, 0 to 5 and then 5 to 10, and must not count as already finished.
    Ptr<Action> step = MoveBy::create(0.1f, {5, 0});
    int calls = 0;
    Ptr<Action> call = CallFunc::create([&] { ++calls; });
    node->runAction(Sequence::create({step, call, step, call}));
    frames(30);
    EXPECT_EQ(node->position(), Point(10, 0));
    EXPECT_EQ(calls, 2);
}

TEST_F(ActionTest, RunningARunningActionAgainDoesNothing) {
    Scene* scene = runScene();
    Node* node = scene->addChild(Node::create());
    Ptr<Action> move = MoveBy::create(0.5f, {30, 0});
    node->runAction(move);
    // 16 frames are 15 counted ones, 0.25 s, so the move is half way at x = 15.
    frames(16);
    const Point mid = node->position();
    node->runAction(move);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    EXPECT_EQ(node->position(), mid);
    frames(30);
    EXPECT_EQ(node->position(), Point(30, 0)); // not restarted from the middle (that would give 45)
    // Once finished it can run again.
    node->runAction(move);
    frames(40);
    EXPECT_EQ(node->position(), Point(60, 0));
}

TEST_F(ActionTest, SeveralActionsRunOnOneNodeAtOnce) {
    Scene* scene = runScene();
    Node* node = scene->addChild(Node::create());
    node->runAction(MoveTo::create(0.2f, {4, 4}));
    node->runAction(RotateTo::create(0.3f, 45));
    node->runAction(FadeOut::create(0.1f));
    // Actions count as running from the moment they are added, before any frame has passed.
    EXPECT_EQ(node->numberOfRunningActions(), 3);
    frames(30);
    EXPECT_EQ(node->position(), Point(4, 4));
    EXPECT_EQ(node->rotation(), 45);
    EXPECT_EQ(node->opacity(), 0);
}

// A rotate-to turns the short way round from wherever a full turn left the node (every frame's
// angle lies on the short arc between the two), and ends on exactly its target.
TEST_F(ActionTest, RotateToTurnsTheShortWayRound) {
    struct Case {
        float from, to, arc; // the short arc, signed
    };
    // The plain difference is not always the arc: 360 to 5 differs by -355 but turns by 5, and
    // -350 to 0 differs by 350 but turns by -10. From 90 to -80 the difference of -170 is already
    // the short way.
    const Case cases[] = {{360, 5, 5}, {0, 350, -10}, {-350, 0, -10}, {90, -80, -170}, {0, 45, 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        Scene* scene = runScene();
        Node* node = scene->addChild(Node::create());
        node->setRotation(c.from);
        node->runAction(RotateTo::create(0.2f, c.to));
        // 0.2 s is 12 frames, with one more to start the clock and one spare.
        for (int i = 0; i < 14; ++i) {
            frames(1);
            // Folds the turn into -180 to 180, so 365 and 5 both read as 5 when starting from 360.
            // The last frame may thus jump to the exact target without seeming to turn the long
            // way.
            const float turned = std::remainder(node->rotation() - c.from, 360.0f);
            EXPECT_LE(std::abs(turned), std::abs(c.arc) + 1e-3f) << "frame " << i;
            // The product is negative only when the node has turned against the sign of the arc.
            EXPECT_GE(turned * c.arc, -1e-3f) << "frame " << i << ": turning the long way";
        }
        // The raw angle is compared here, so 365 would not do for a target of 5.
        EXPECT_EQ(node->rotation(), c.to);
    }
}

TEST_F(ActionTest, StoppingABlinkLeavesTheVisibilityAsItIs) {
    Scene* scene = runScene();
    Node* node = scene->addChild(Node::create());
    Action* blink = node->runAction(Blink::create(1, 2));
    frames(4); // early in the first blink: hidden
    ASSERT_FALSE(node->isVisible());
    node->stopAction(blink);
    // Runs past the point where the blink would have ended. A blink that completes leaves the node
    // visible, so staying hidden shows that stopping does not perform that ending.
    frames(60);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionTest, RepeatForeverKeepsItsRhythm) {
    Scene* scene = runScene();
    Node* node = scene->addChild(Node::create());
    int calls = 0;
    node->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { ++calls; })})));
    // One frame starts the clock, then four rounds of 0.5 s take 30 frames each. If every round
    // spent a frame on its own start, the calls would come at frames 31, 62, 93 and 124, and only
    // three would be counted.
    frames(1 + 30 * 4);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    node->stopAllActions();
    frames(60);
    EXPECT_EQ(calls, 4);
}

// A call-back at the end of a sequence: what it does to its own node, and what must hold after.
struct CallbackCase {
    const char* name;
    std::function<void(Node*)> inCallback;
    // How many actions must still be running at the end; a negative number means the node itself
    // must be gone.
    int actionsAfter;
};
class CallbackTable : public EngineTest, public ::testing::WithParamInterface<CallbackCase> {};

TEST_P(CallbackTable, ACallBackMayChangeItsOwnNode) {
    Scene* scene = runScene();
    bool destroyed = false;
    Probe* node = scene->addChild(make<Probe>(&destroyed));
    int calls = 0;
    node->runAction(Sequence::create({DelayTime::create(0.05f), CallFunc::create([&, node] {
                                          ++calls;
                                          GetParam().inCallback(node);
                                          EXPECT_FALSE(destroyed); // alive until the call-back returns
                                          // Writes to the node after the case may have removed it,
                                          // so the node's memory has to stay valid for the rest of
                                          // the call-back.
                                          node->setPosition(1, 1);
                                      }),
                                      MoveBy::create(0.1f, {5, 0})}));
    // A second action on the same node, outside the sequence. stopAllActions must end it as well,
    // and where nothing is stopped it finishes within the 120 frames, leaving a count of 0.
    node->runAction(MoveBy::create(1, {0, 5}));
    frames(120);
    EXPECT_EQ(calls, 1);
    if (GetParam().actionsAfter < 0) {
        EXPECT_TRUE(destroyed);
    } else {
        EXPECT_FALSE(destroyed);
        EXPECT_EQ(node->numberOfRunningActions(), GetParam().actionsAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Actions, CallbackTable,
    ::testing::Values(CallbackCase{"nothing", [](Node*) {}, 0},
                      CallbackCase{"stopsAll", [](Node* n) { n->stopAllActions(); }, 0},
                      CallbackCase{"stopsAllAndStartsOne",
                                   [](Node* n) {
                                       // Stopping comes first so that the new action is not swept
                                       // away with the old ones. It is added while the node's
                                       // actions are being stepped and must be the one left
                                       // running.
                                       n->stopAllActions();
                                       n->runAction(RepeatForever::create(RotateBy::create(1, 10)));
                                   },
                                   1},
                      CallbackCase{"removesItsNode", [](Node* n) { n->removeFromParent(); }, -1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ActionTest, ACallFuncOnAStageMethodKeepsTheStageOnlyWhileRunning) {
    struct Target : Node {
        int hits = 0;
        void hit() { ++hits; }
    };
    Scene* scene = runScene();
    Ptr<Target> target = make<Target>();
    // The action runs on another node, so target never joins the scene, and its reference count
    // shows only the local Ptr and whatever the action holds.
    Node* other = scene->addChild(Node::create());
    Ptr<Action> kept = CallFunc::create(target.get(), &Target::hit);
    EXPECT_EQ(target->referenceCount(), 1); // kept for later: no cycle with a stage that keeps it
    other->runAction(kept);
    frames(1);
    EXPECT_EQ(target->hits, 1);
    // The call takes no time, so the run is over after one frame and must have given back any
    // reference it took, even though kept still exists.
    EXPECT_EQ(target->referenceCount(), 1);
}

} // namespace
