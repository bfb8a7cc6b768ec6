// Drag stages that push one object, in the real game: each stage's solve as a finger makes it (a
// drag in several move events), its wrong moves, the bounds that decide a pass, and a cancel in
// the middle of every drag, which ends the drag and never passes or costs anything.
#include "StagePlay.h"

#include <string>
#include <vector>

using namespace stagetest;

namespace {

// A finger down at the first point, then one move per frame through the rest; it stays down.
void press(StagePlay& play, const std::vector<Point>& path, int finger = StagePlay::kFinger) {
    play.down(path.front(), finger);
    for (size_t i = 1; i < path.size(); ++i) {
        play.frames(1);
        play.move(path[i], finger);
    }
}

Point plus(Point p, float dx, float dy) { return {p.x + dx, p.y + dy}; }

// Where to take an instruction word: its lower part, since the bar takes touches above y 265.
Point grip(const StagePlay& play, const std::string& word) { return plus(play.atText(word), 0, -5); }

} // namespace

// --- LiftUp -------------------------------------------------------------------------------------

TEST(PushDrag, LiftUpRisesOnlyAboveTheFingersHighestPointAndPassesAbove230) {
    StagePlay play("LiftUp");
    engine::Sprite* lift = play.sprite("lift.png");
    ASSERT_FLOAT_EQ(lift->position().y, 128);

    // One finger from y 100: each row moves it and expects the lift's y after the move.
    struct Step {
        float fingerY, liftY;
    };
    const Step steps[] = {
        {150, 178}, // up 50
        {120, 178}, // down: nothing
        {140, 178}, // up again, but below the 150 reached
        {160, 188}, // only the 10 above it count
        {172, 200}, {202, 230}, // exactly 230: not yet
    };
    play.down({240, 100});
    for (const Step& s : steps) {
        play.frames(1);
        play.move({240, s.fingerY});
        EXPECT_FLOAT_EQ(lift->position().y, s.liftY) << "finger at " << s.fingerY;
        EXPECT_FLOAT_EQ(lift->position().x, 240);
    }
    ASSERT_TRUE(play.isShown());
    play.expectPass([&] { play.move({240, 202.5f}); });
}

TEST(PushDrag, LiftUpWrongMovesAndASecondFingerWhileTheLiftIsHeld) {
    StagePlay play("LiftUp");
    engine::Sprite* lift = play.sprite("lift.png");
    const Point button = play.atImage("lift-btn.png");
    EXPECT_FLOAT_EQ(button.x, 240 - 75 - 35) << "35 points left of the lift";
    play.expectWrong([&] { play.tap(button); }, "the call button");
    play.expectWrong([&] { play.tap({420, 60}); }, "empty space");

    // While the lift is held, other fingers are ignored, on the button or on the lift.
    press(play, {{240, 100}, {240, 140}});
    play.expectNothing([&] { play.tap(button, 2); }, "the button while the lift is held");
    play.expectNothing([&] { press(play, {{240, 150}, {240, 200}}, 3); }, "a second finger on the lift");
    play.up(3);
    EXPECT_FLOAT_EQ(lift->position().y, 168) << "only the first finger pushes";
    play.up();
    EXPECT_FLOAT_EQ(lift->position().y, 168) << "the lift stays where it was left";

    // A second stroke continues from there: the lift's foot is now at 78.
    play.expectWrong([&] { play.tap({240, 70}); }, "below the raised lift");
    press(play, {{240, 100}, {240, 140}, {240, 162}});
    play.expectPass([&] { play.move({240, 163}); });
}

TEST(PushDrag, LiftUpCancelEndsTheDragSoTheNextTouchCountsAgain) {
    StagePlay play("LiftUp");
    engine::Sprite* lift = play.sprite("lift.png");
    play.expectNothing(
        [&] {
            press(play, {{240, 100}, {240, 130}, {240, 160}});
            play.cancel();
        },
        "a cancelled push");
    EXPECT_FLOAT_EQ(lift->position().y, 188);
    // The cancelled finger no longer holds the lift: a touch off it is judged, and a new push
    // starts from the lift's new place.
    play.expectWrong([&] { play.tap(play.atImage("lift-btn.png")); }, "the button after the cancel");
    press(play, {{240, 150}, {240, 180}, {240, 192}});
    play.expectPass([&] { play.move({240, 193}); });
}

// --- ElephantInFridge ---------------------------------------------------------------------------

TEST(PushDrag, ElephantInFridgePassesOnlyWhenTheWordIsDroppedInsideTheFridge) {
    {
        StagePlay play("ElephantInFridge");
        const Point word = grip(play, "elephant");
        EXPECT_EQ(play.atText("elephant"), (Point{206, 260}));
        // Across the fridge and out again: passing over it is not a drop.
        press(play, {word, {150, 200}, {96, 107}, {60, 80}, {300, 40}});
        play.expectNothing([&] { play.up(); }, "dropped beside the fridge");
        EXPECT_EQ(play.atText("elephant"), (Point{300, 45})) << "the word stays where it was dropped";
        // Taken again from there, and dropped on the fridge.
        press(play, {{300, 40}, {200, 80}, {120, 100}, {96, 107}});
        ASSERT_TRUE(play.isShown()) << "no pass before the release";
        play.expectPass([&] { play.up(); });
    }

    // The word's centre against the fridge's rectangle: its left and lower edges are inside, its
    // right and upper edges are not.
    struct Drop {
        const char* where;
        float dx, dy; // from the fridge's centre, in halves of its size
        bool passes;
    };
    const Drop drops[] = {
        {"left edge", -1, 0, true},
        {"lower edge", 0, -1, true},
        {"lower left corner", -1, -1, true},
        {"right edge", 1, 0, false},
        {"upper edge", 0, 1, false},
        {"just left of it", -1.01f, 0, false},
        {"just inside the right", 0.99f, 0, true},
    };
    for (const Drop& d : drops) {
        SCOPED_TRACE(d.where);
        StagePlay play("ElephantInFridge");
        engine::Sprite* fridge = play.sprite("fridge.png");
        const engine::Size size = fridge->contentSize();
        const Point target = plus(play.at(fridge), d.dx * size.width / 2, d.dy * size.height / 2);
        const Point word = play.atText("elephant");
        const Point from = grip(play, "elephant");
        const Point to = plus(from, target.x - word.x, target.y - word.y);
        press(play, {from, plus(from, -40, -40), to});
        if (d.passes) {
            play.expectPass([&] { play.up(); });
        } else {
            play.expectNothing([&] { play.up(); }, d.where);
            EXPECT_NEAR(play.atText("elephant").x, target.x, 1e-3);
            EXPECT_NEAR(play.atText("elephant").y, target.y, 1e-3);
        }
    }
}

TEST(PushDrag, ElephantInFridgeWrongMovesFreeTouchesAndACancelOverTheFridge) {
    StagePlay play("ElephantInFridge");
    play.expectWrong([&] { play.tap(play.atImage("42-elephant.png")); }, "the elephant picture");
    play.expectWrong([&] { play.tap(play.atImage("fridge.png")); }, "the fridge");
    play.expectNothing([&] { play.tap({420, 40}); }, "empty space");
    play.expectNothing([&] { play.tap(grip(play, "elephant")); }, "a tap on the word");

    // Cancelled with the word's centre over the fridge: no drop, no pass, no cost.
    const Point from = grip(play, "elephant");
    const Point over = plus(from, 96 - 206, 112 - 260);
    play.expectNothing(
        [&] {
            press(play, {from, {150, 180}, over});
            play.cancel();
        },
        "a drag cancelled over the fridge");
    EXPECT_EQ(play.atText("elephant"), (Point{96, 112}));
    // A new touch there and its release is the drop.
    play.expectPass([&] { play.tap(over); });
}

TEST(PushDrag, ElephantInFridgeWordDraggedIntoTheBarsBandStaysThere) {
    StagePlay play("ElephantInFridge");
    const Point from = grip(play, "elephant");
    press(play, {from, plus(from, 0, 20), plus(from, 0, 35)});
    play.up();
    EXPECT_EQ(play.atText("elephant"), (Point{206, 295})) << "not held back below the bar";
    play.expectNothing([&] { play.tap({206, 293}); }, "the word under the bar");
    EXPECT_EQ(play.atText("elephant"), (Point{206, 295}));
}

// --- ChickenCrossRoad ---------------------------------------------------------------------------

TEST(PushDrag, ChickenCrossRoadFollowsTheFingerLeftOf240AndPassesPastTheChicken) {
    StagePlay play("ChickenCrossRoad");
    engine::Sprite* road = play.sprite("road.png");
    const float roadW = road->contentSize().width;
    const Point chicken = play.atImage("chicken.png");
    EXPECT_FLOAT_EQ(chicken.x, 240 - roadW / 2 - 30);
    EXPECT_FLOAT_EQ(play.atImage("rice-pile.png").x, 240 - roadW / 2 - 110);
    const float passLeftOf = chicken.x - 20;

    struct Step {
        float fingerX, roadX;
    };
    const Step steps[] = {
        {220, 220}, // the road's centre jumps under the finger
        {260, 220}, // right of 240: the road stays
        {240, 220}, // 240 itself is not left of it
        {200, 200}, // and follows again
        {passLeftOf, passLeftOf}, // level with the bound: not yet
    };
    play.down({225, 60});
    for (const Step& s : steps) {
        play.frames(1);
        play.move({s.fingerX, 60});
        EXPECT_FLOAT_EQ(road->position().x, s.roadX) << "finger at " << s.fingerX;
        EXPECT_FLOAT_EQ(road->position().y, 102.4f);
    }
    ASSERT_TRUE(play.isShown());
    play.expectPass([&] { play.move({passLeftOf - 0.5f, 60}); });
}

TEST(PushDrag, ChickenCrossRoadWrongMovesAndACancelledDrag) {
    StagePlay play("ChickenCrossRoad");
    engine::Sprite* road = play.sprite("road.png");
    play.expectWrong([&] { play.tap(play.atImage("chicken.png")); }, "the chicken");
    play.expectWrong([&] { play.tap(play.atImage("rice-pile.png")); }, "the rice");
    play.expectWrong([&] { play.tap({420, 60}); }, "empty space");
    play.expectNothing([&] { play.tap({240, 290}); }, "the bar's band");

    play.expectNothing(
        [&] {
            press(play, {{240, 100}, {200, 100}, {160, 100}});
            play.cancel();
        },
        "a drag cancelled short of the chicken");
    EXPECT_FLOAT_EQ(road->position().x, 160);
    // Taken again where it lies now, right of its new centre.
    press(play, {{200, 100}, {150, 100}});
    play.expectPass([&] { play.move({100, 100}); });
}

// --- ChickenCrossRice ---------------------------------------------------------------------------

TEST(PushDrag, ChickenCrossRiceChickenHopsAfterTheRiceAndThePassComesAtTheSecondTick) {
    StagePlay play("ChickenCrossRice", {.life = 100});
    engine::Sprite* rice = play.sprite("rice-pile.png");
    engine::Sprite* chicken = play.sprite("chicken.png");
    const Point start = play.at(rice);
    EXPECT_GE(start.x - rice->contentSize().width / 2, 0) << "the rice starts fully on screen";

    // Taken left of its centre, dragged right (and a little up and down: it moves sideways only)
    // until the finger is level with 390, the road's centre plus 150: not there yet.
    const Point from = plus(start, -20, 0);
    press(play, {from, {150, start.y + 10}, {300, start.y - 10}, {390, start.y}});
    EXPECT_FLOAT_EQ(rice->position().y, start.y);
    EXPECT_FLOAT_EQ(rice->position().x, start.x + 390 - from.x);
    EXPECT_EQ(chicken->numberOfRunningActions(), 0);

    play.move({400, start.y});
    const Point landing{rice->position().x - 60, 128};
    EXPECT_EQ(chicken->numberOfRunningActions(), 1) << "the hop starts at the goal";
    // From the goal on the rice no longer follows, and every touch is free.
    play.move({430, start.y});
    play.up();
    EXPECT_FLOAT_EQ(landing.x, rice->position().x - 60);
    play.expectNothing([&] { play.tap({420, 40}); }, "empty space during the hop");
    play.expectNothing([&] { play.tap(play.at(rice)); }, "the rice during the hop");

    play.wait(1.45);
    ASSERT_TRUE(play.isShown()) << "the hop is over, the pass comes at the second tick";
    EXPECT_NEAR(play.at(chicken).x, landing.x, 1e-3) << "the hop ends 60 left of the rice";
    EXPECT_NEAR(play.at(chicken).y, landing.y, 1e-3);
    EXPECT_FLOAT_EQ(chicken->rotation(), 30);
    play.expectPass([&] { play.wait(0.25); });
}

TEST(PushDrag, ChickenCrossRiceWrongMovesAndACancelledDrag) {
    StagePlay play("ChickenCrossRice");
    engine::Sprite* rice = play.sprite("rice-pile.png");
    play.expectWrong([&] { play.tap(play.atImage("chicken.png")); }, "the chicken");
    play.expectWrong([&] { play.tap(play.atImage("road.png")); }, "the road");
    play.expectWrong([&] { play.tap({420, 40}); }, "empty space");

    const Point start = play.at(rice);
    play.expectNothing(
        [&] {
            press(play, {start, plus(start, 60, 0), plus(start, 150, 0)});
            play.cancel();
        },
        "a drag cancelled short of the goal");
    EXPECT_FLOAT_EQ(rice->position().x, start.x + 150);
    const Point now = play.at(rice);
    play.expectPass([&] {
        press(play, {now, {300, now.y}, {395, now.y}});
        play.up();
        play.wait(1.7);
    });
}

// --- TriangleInArrow ----------------------------------------------------------------------------

TEST(PushDrag, TriangleInArrowPassesOnlyAtAReleaseWithItsCentreAtMinus7OrBeyond) {
    struct Drop {
        float fingerTo; // from x 260, so the arrow's centre ends at fingerTo - 20
        bool passes;
    };
    const Drop drops[] = {{13, true}, {13.5f, false}, {0, true}};
    for (const Drop& d : drops) {
        SCOPED_TRACE(d.fingerTo);
        StagePlay play("TriangleInArrow");
        engine::Sprite* arrow = play.sprite("44-arrow.png");
        press(play, {{260, 128}, {180, 140}, {90, 110}, {d.fingerTo, 128}});
        EXPECT_FLOAT_EQ(arrow->position().x, d.fingerTo - 20);
        EXPECT_FLOAT_EQ(arrow->position().y, 128) << "sideways only";
        ASSERT_TRUE(play.isShown()) << "never a pass during the drag";
        if (d.passes) {
            play.expectPass([&] { play.up(); });
            continue;
        }
        play.expectNothing([&] { play.up(); }, "dropped short");
        // Taken again by its part still on the screen, it reaches the edge.
        play.expectPass([&] {
            press(play, {{40, 128}, {39.5f, 128}});
            play.up();
        });
    }
}

TEST(PushDrag, TriangleInArrowIsHitOverItsWholeImageAndCancelsJudgeNothing) {
    StagePlay play("TriangleInArrow");
    engine::Sprite* arrow = play.sprite("44-arrow.png");
    const float halfW = arrow->contentSize().width / 2;
    ASSERT_GT(halfW * 2 * arrow->scale(), 14) << "wide enough to reach x -7 with a part on screen";
    // Drawn at 0.8, hit at full size: inside the image's right edge is the arrow, on it is not.
    play.expectNothing([&] { play.tap({240 + halfW - 1, 128}); }, "beside the drawn arrow");
    play.expectWrong([&] { play.tap({240 + halfW, 128}); }, "the image's right edge");
    play.expectWrong([&] { play.tap({60, 200}); }, "empty space");

    // Another finger off the arrow costs a wrong move while the arrow is dragged.
    press(play, {{300, 128}, {200, 128}});
    play.expectWrong([&] { play.tap({420, 40}, 2); }, "a second finger off the arrow");
    // A cancel with the arrow's centre past -7 passes nothing.
    play.expectNothing(
        [&] {
            play.frames(1);
            play.move({40, 128});
            play.cancel();
        },
        "a drag cancelled past the edge");
    ASSERT_TRUE(play.isShown());
    EXPECT_FLOAT_EQ(arrow->position().x, -20);
    // A touch on the part still on the screen and its release decide.
    play.expectPass([&] { play.tap({40, 128}); });
}

// --- MoveThis -----------------------------------------------------------------------------------

TEST(PushDrag, MoveThisPassesWhenTheWordHasMovedMoreThan30AlongOneAxis) {
    struct Case {
        const char* what;
        std::vector<std::vector<Point>> strokes; // moves from the grip, per stroke
        bool passes; // on the last move
    };
    const Case cases[] = {
        {"31 to the right", {{{10, 0}, {20, 0}, {31, 0}}}, true},
        {"30 down, 29 across", {{{10, -10}, {29, -30}}}, false},
        {"wiggles: 10 across four times", {{{10, 0}, {0, 0}, {10, 0}, {0, 0}}}, true},
        {"two strokes, 20 then 11 down", {{{0, -10}, {0, -20}}, {{0, -5}, {0, -11}}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StagePlay play("MoveThis");
        for (size_t s = 0; s < c.strokes.size(); ++s) {
            const Point from = grip(play, "this");
            std::vector<Point> path = {from};
            for (const Point& d : c.strokes[s]) path.push_back(plus(from, d.x, d.y));
            const bool last = s + 1 == c.strokes.size();
            if (!last || !c.passes) {
                play.expectNothing(
                    [&] {
                        press(play, path);
                        play.up();
                    },
                    "a stroke short of 30");
                continue;
            }
            const Point passing = path.back();
            path.pop_back();
            press(play, path);
            play.expectPass([&] { play.move(passing); });
        }
    }
}

TEST(PushDrag, MoveThisWrongMovesAndACancelledStrokeKeepsItsDistance) {
    StagePlay play("MoveThis");
    play.expectWrong([&] { play.tap(play.atImage("stone.png")); }, "the stone");
    play.expectWrong([&] { play.tap({60, 60}); }, "empty space");
    play.expectNothing([&] { play.tap(plus(play.atText("this"), 0, 8)); }, "the word's top, under the bar");

    const Point from = grip(play, "this");
    play.expectNothing(
        [&] {
            press(play, {from, plus(from, -10, 0), plus(from, -20, 0)});
            play.cancel();
        },
        "a cancelled stroke of 20");
    const Point again = grip(play, "this");
    press(play, {again, plus(again, -5, 0)});
    play.expectPass([&] { play.move(plus(again, -11, 0)); });
}

// --- By touch, and from the desktop: left-button drags, as SDL events ---------------------------

TEST(PushDrag, EachStageIsSolvedWithADragByTouchAndWithTheLeftButton) {
    StagePlay::expectEachSolved({"LiftUp", "ElephantInFridge", "ChickenCrossRoad", "ChickenCrossRice",
                                 "TriangleInArrow", "MoveThis"});
}
