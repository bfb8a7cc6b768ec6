// Drag stages with words, socks and queues in the real game: everything into the box (the words
// too, dropped where the finger is), the sentence's "!" to its end, the socks pulled far enough
// apart, the stacked queues; their wrong moves, and a cancelled touch that must end each drag.
#include "StagePlay.h"

#include <functional>
#include <iterator>
#include <string>

using namespace stagetest;

namespace {

// Down, one move straight to `to`, up. A drag by delta follows the finger's movement however far
// it goes in one event, so the thing lands exactly that far away.
void jump(StagePlay& play, Point from, Point to, int finger = StagePlay::kFinger) {
    play.down(from, finger);
    play.frames(1);
    play.move(to, finger);
    play.frames(1);
    play.up(finger);
}

// The instruction words stand at y 260; the bar takes touches above y 265, so a word is taken by
// its lower part.
Point belowWord(StagePlay& play, const std::string& word) {
    const Point at = play.atText(word);
    return {at.x, at.y - 10};
}

// A point inside the mouth of the box, well away from its edges.
Point intoTheBox(StagePlay& play) {
    const Point box = play.atImage("63-box.png");
    return {box.x, box.y + 25};
}

struct Thing {
    const char* name;
    bool isWord;
};
const Thing kEverything[] = {
    {"Put ", true},
    {"everything ", true},
    {"into ", true},
    {"the ", true},
    {"box. ", true},
    {"59-blackDuck.png", false},
    {"59-yellowDuck.png", false},
    {"68-orange.png", false},
    {"28-ball.png", false},
};

engine::Node* nodeOf(StagePlay& play, const Thing& thing) {
    return thing.isWord ? static_cast<engine::Node*>(play.label(thing.name)) : play.sprite(thing.name);
}

Point grabOf(StagePlay& play, const Thing& thing) {
    return thing.isWord ? belowWord(play, thing.name) : play.atImage(thing.name);
}

// The sock that stands at that x (the two share one picture, and the one taken is drawn on top, so
// their drawing order changes).
engine::Sprite* sockAt(StagePlay& play, float x) {
    for (int nth = 0; nth < 2; ++nth)
        if (engine::Sprite* sock = play.sprite("74-socks.png", nth); sock && sock->position().x == x)
            return sock;
    ADD_FAILURE() << "no sock at x " << x;
    return nullptr;
}

} // namespace

// --- PutIntoBox ----------------------------------------------------------------------------------

TEST(SortingDrag, PutIntoBoxTakesAllNineThingsAndPassesAtTheLastDrop) {
    StagePlay play("PutIntoBox");
    const Point box = play.atImage("63-box.png");
    play.expectWrong([&] { play.tap(box); }, "a tap on the box");
    play.expectWrong([&] { play.tap({40, 180}); }, "empty space");

    const int last = static_cast<int>(std::size(kEverything)) - 1;
    for (int i = 0; i <= last; ++i) {
        const Thing& thing = kEverything[i];
        SCOPED_TRACE(thing.name);
        engine::Node* node = nodeOf(play, thing);
        ASSERT_NE(node, nullptr);
        const auto drop = [&] { play.drag(grabOf(play, thing), intoTheBox(play), 8); };
        if (i == last) {
            play.expectPass(drop);
            break;
        }
        play.expectNothing(drop, "a drop");
        play.wait(0.6);
        EXPECT_EQ(node->scale(), 0) << "shrunk into the box";
        EXPECT_EQ(play.at(node), Point(box.x, box.y + 20));
        // What went into the box is no longer there to take, even where it now stands.
        if (i == 0) play.expectWrong([&] { play.tap(play.at(node)); }, "where the dropped word went");
    }
}

TEST(SortingDrag, PutIntoBoxDropsWhereTheFingerIsNotWhereTheThingIs) {
    // The mouth of the 136 by 150 box at (240, 128): x from 202 (inside) to 278 (outside), y from
    // 138 (inside) to 183 (outside). The ball at (72, 64) is taken at its centre or 40 above or below.
    struct Case {
        const char* what;
        float grabDy;
        Point finger;
        bool drops;
    };
    const Case cases[] = {
        {"finger on the mouth's lower left corner", 0, {202, 138}, true},
        {"finger just left of the mouth", 0, {201.5f, 150}, false},
        {"finger just below the mouth", 0, {240, 137.5f}, false},
        {"finger on the mouth's right edge", 0, {278, 150}, false},
        {"finger on the mouth's top edge", 0, {240, 183}, false},
        {"finger just inside the upper right corner", 0, {277.5f, 182.5f}, true},
        {"the ball over the mouth, the finger below it", -40, {240, 120}, false},
        {"the finger in the mouth, the ball below it", 40, {240, 140}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StagePlay play("PutIntoBox");
        ASSERT_EQ(play.sprite("63-box.png")->contentSize(), engine::Size(136, 150));
        engine::Sprite* ball = play.sprite("28-ball.png");
        jump(play, {72, 64 + c.grabDy}, c.finger);
        EXPECT_EQ(play.at(ball), Point(c.finger.x, c.finger.y - c.grabDy))
            << "the ball follows by the finger's movement";
        EXPECT_EQ(ball->numberOfRunningActions() > 0, c.drops);
        play.wait(0.6);
        EXPECT_EQ(ball->scale() == 0, c.drops);
    }
}

TEST(SortingDrag, PutIntoBoxIgnoresASecondFingerWhileAThingIsDragged) {
    StagePlay play("PutIntoBox");
    engine::Sprite* duck = play.sprite("59-yellowDuck.png");
    const Point duckAt = play.at(duck);
    play.down(belowWord(play, "Put "));
    play.frames(1);
    play.expectNothing(
        [&] {
            play.down(duckAt, 2);
            play.frames(1);
            play.move({duckAt.x - 100, duckAt.y + 80}, 2);
            play.frames(1);
            play.up(2);
        },
        "a second finger on the yellow duck");
    EXPECT_EQ(play.at(duck), duckAt) << "the second finger took nothing";
    play.move(intoTheBox(play));
    play.frames(1);
    EXPECT_GT(play.label("Put ")->numberOfRunningActions(), 0) << "the first finger's word still drops";
    play.up();
}

// --- CompleteSentence ----------------------------------------------------------------------------

TEST(SortingDrag, CompleteSentencePassesOnceTheMarkIsRightOf378AndBelow127) {
    struct Case {
        Point mark; // where one move puts the "!" (it starts at (360, 260))
        bool passes;
    };
    const Case cases[] = {
        {{378, 100}, false},    {{378.5f, 100}, true}, // x must be above 378
        {{400, 127}, false},    {{400, 126.5f}, true}, // y must be below 127
        {{378.5f, 200}, false}, {{300, 100}, false}, // only one of the two
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mark.x << ", " << c.mark.y);
        StagePlay play("CompleteSentence");
        engine::Label* mark = play.label("!");
        const Point grab{360, 250};
        play.down(grab);
        play.frames(1);
        const auto move = [&](Point to) { play.move({grab.x + to.x - 360, grab.y + to.y - 260}); };
        if (c.passes) {
            play.expectPass([&] { move(c.mark); });
            continue;
        }
        play.expectNothing([&] { move(c.mark); }, "not yet at the sentence's end");
        EXPECT_EQ(play.at(mark), c.mark);
        // Further on, past both bounds, it passes during the drag, before the finger is lifted.
        play.expectPass([&] { move({390, 110}); });
    }
}

TEST(SortingDrag, CompleteSentenceWrongMovesAndTakingTheMarkAgain) {
    StagePlay play("CompleteSentence");
    play.expectWrong([&] { play.tap(play.atText("Do not come near here")); }, "the sentence");
    play.expectWrong([&] { play.tap({100, 200}); }, "empty space");
    // Let go halfway, the mark stays there and is taken again where it stands.
    play.expectNothing([&] { jump(play, {360, 250}, {330, 180}); }, "halfway");
    EXPECT_EQ(play.atText("!"), Point(330, 190));
    play.expectPass([&] { play.drag({330, 185}, {400, 95}, 10); });
}

// --- TapOnTheSock --------------------------------------------------------------------------------

TEST(SortingDrag, TapOnTheSockPassesAt130ApartOrAt65Swapped) {
    // The right sock at (288, 96) lies over the left one at (240, 128); (330, 50) is on the right
    // sock only, (200, 180) on the left one only.
    struct Case {
        const char* what;
        Point grab;
        float dx;
        bool passes;
    };
    const Case cases[] = {
        {"right sock pulled 130 from the left", {330, 50}, 82, false},
        {"right sock pulled past 130", {330, 50}, 82.5f, true},
        {"left sock pulled 130 from the right", {200, 180}, -82, false},
        {"left sock pulled past 130", {200, 180}, -82.5f, true},
        {"left sock across to 65 right of the other", {200, 180}, 113, false},
        {"left sock across past 65", {200, 180}, 113.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StagePlay play("TapOnTheSock");
        engine::Sprite* right = sockAt(play, 288);
        engine::Sprite* left = sockAt(play, 240);
        ASSERT_TRUE(right && left);
        engine::Sprite* pulled = c.grab.x > 300 ? right : left;
        const Point before = play.at(pulled);
        // The first touch on a sock only picks it up, and the socks slide along x only.
        play.expectNothing([&] { jump(play, c.grab, {c.grab.x + c.dx, c.grab.y - 30}); }, "the pull");
        EXPECT_EQ(play.at(pulled), Point(before.x + c.dx, before.y));
        if (c.passes)
            play.expectPass([&] { play.tap(play.at(pulled)); });
        else
            play.expectNothing([&] { play.tap(play.at(pulled)); }, "a touch that picks a sock up again");
    }
}

TEST(SortingDrag, TapOnTheSockWrongMovesAndTheOverlapTakesTheLeftSock) {
    StagePlay play("TapOnTheSock", {.life = 100});
    engine::Sprite* right = sockAt(play, 288);
    engine::Sprite* left = sockAt(play, 240);
    ASSERT_TRUE(right && left);
    play.expectWrong([&] { play.tap({60, 200}); }, "neither sock");

    play.down({260, 120}); // on both socks
    play.frames(1);
    play.expectWrong([&] { play.tap({330, 50}, 2); }, "a second finger while a sock is dragged");
    play.move({200, 120});
    play.frames(1);
    play.up();
    EXPECT_EQ(play.at(left), Point(180, 128)) << "where they overlap, the left sock is taken";
    EXPECT_EQ(play.at(right), Point(288, 96));
    EXPECT_GT(left->zOrder(), right->zOrder()) << "the sock taken lies on top";
}

// --- WhichHasLongerQueue -------------------------------------------------------------------------

TEST(SortingDrag, WhichHasLongerQueueLeftSelectIsTheAnswerCountedOrNot) {
    for (const bool counted : {false, true}) {
        SCOPED_TRACE(counted ? "people dragged apart first" : "stacks untouched");
        StagePlay play("WhichHasLongerQueue");
        const Point leftSelect = play.atImage("78-button.png", 0),
                    rightSelect = play.atImage("78-button.png", 1);
        EXPECT_EQ(play.atImage("72-man.png", 3), Point(144, 160));
        EXPECT_EQ(play.atImage("72-woman.png", 2), Point(336, 160));
        if (counted) {
            // A touch on a stack takes its lowest person: the first added of those still there.
            for (int i = 0; i < 3; ++i) {
                const Point to{50.0f + 40 * static_cast<float>(i), 170};
                play.expectNothing([&] { jump(play, {144, 160}, to); }, "a man off the stack");
                EXPECT_EQ(play.atImage("72-man.png", i), to);
                EXPECT_EQ(play.atImage("72-man.png", i + 1), Point(144, 160));
            }
            for (int i = 0; i < 2; ++i) jump(play, {336, 160}, {400.0f + 40 * static_cast<float>(i), 170});
        }
        play.expectWrong([&] { play.tap(rightSelect); }, "the right queue's Select");
        play.expectWrong([&] { play.tap({240, 250}); }, "empty space");
        play.expectPass([&] { play.tap(leftSelect); });
    }
}

TEST(SortingDrag, WhichHasLongerQueueButtonsComeFirstAndOneDragAtATime) {
    StagePlay play("WhichHasLongerQueue");
    const Point leftSelect = play.atImage("78-button.png", 0), rightSelect = play.atImage("78-button.png", 1);
    play.drag({144, 160}, rightSelect, 5);
    play.expectWrong([&] { play.tap(rightSelect); }, "the right Select under a man left on it");

    play.down({336, 160});
    play.frames(1);
    play.expectNothing([&] { play.tap(rightSelect, 2); },
                       "a second finger on the right Select while dragging");
    play.expectNothing([&] { play.tap(leftSelect, 2); }, "a second finger on the left Select while dragging");
    play.move(leftSelect);
    play.frames(1);
    play.up();
    play.expectPass([&] { play.tap(leftSelect); });
}

// --- all four ------------------------------------------------------------------------------------

// A cancel (an alert, a lost focus) ends the drag as a lift would: no stage is left ignoring every
// later touch or counting each one as a wrong move.
TEST(SortingDrag, ACancelledTouchEndsTheDragInEveryDragStage) {
    struct Case {
        const char* stage;
        Point grab;
        std::function<void(StagePlay&)> then;
    };
    const Case cases[] = {
        {"PutIntoBox",
         {115, 250},
         [](StagePlay& play) {
             play.expectNothing([&] { jump(play, {72, 64}, {72, 130}); }, "the ball taken next");
             EXPECT_EQ(play.atImage("28-ball.png"), Point(72, 130));
         }},
        {"CompleteSentence",
         {360, 250},
         [](StagePlay& play) { play.expectPass([&] {
                                   play.drag(play.atText("!"), {395, 110}, 10);
                               }); }},
        {"TapOnTheSock",
         {330, 50},
         [](StagePlay& play) {
             play.expectNothing([&] { play.tap({330, 50}); }, "a sock taken again");
         }},
        {"WhichHasLongerQueue",
         {144, 160},
         [](StagePlay& play) { play.expectPass([&] { play.tap(play.atImage("78-button.png", 0)); }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        StagePlay play(c.stage);
        play.down(c.grab);
        play.frames(1);
        play.move({c.grab.x + 5, c.grab.y - 5});
        play.frames(1);
        play.expectNothing([&] { play.cancel(); }, "the cancel");
        c.then(play);
    }
}

// By touch, and from the desktop: left-button drags and clicks, as SDL events through the input
// mapping.
TEST(SortingDrag, EachStageIsSolvedByTouchAndWithTheMouse) {
    StagePlay::expectEachSolved({"PutIntoBox", "CompleteSentence", "TapOnTheSock", "WhichHasLongerQueue"});
}
