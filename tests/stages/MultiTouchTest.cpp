// Multi-touch stages in the real game: lifting with several fingers (the gold bar, the barbell),
// holding several things at once (the candles, the wire's ends, the man and the woman, Shift and
// A) and one hand holding while the other works (the price tag, the circle on its rectangle).
// Fingers land, move and lift together in one touch event where the stage needs it; the last
// tests play every stage with the mouse and keyboard alone.
#include "StagePlay.h"

#include <functional>
#include <string>
#include <vector>

using namespace stagetest;

namespace {

struct Finger {
    int id;
    Point at;
};

void land(StagePlay& play, const std::vector<Finger>& fingers) {
    std::vector<Change> changes;
    for (const Finger& f : fingers) changes.push_back({f.id, Phase::Began, f.at});
    play.touch(changes);
}

// Every one of those fingers moves up by dy, in one event.
void raise(StagePlay& play, std::vector<Finger>& fingers, float dy) {
    std::vector<Change> changes;
    for (Finger& f : fingers) {
        f.at.y += dy;
        changes.push_back({f.id, Phase::Moved, f.at});
    }
    play.touch(changes);
}

void liftAll(StagePlay& play, const std::vector<Finger>& fingers) {
    std::vector<Change> changes;
    for (const Finger& f : fingers) changes.push_back({f.id, Phase::Ended, f.at});
    play.touch(changes);
}

// Fingers 1..n side by side at height y, all on the lifted stone or barbell.
std::vector<Finger> grip(int n, float y) {
    std::vector<Finger> fingers;
    for (int i = 0; i < n; ++i) fingers.push_back({i + 1, {140 + 60 * static_cast<float>(i), y}});
    return fingers;
}

struct Lifted {
    const char* stage;
    const char* image;
    float restY;
};
const Lifted kLifted[] = {{"GoldBar", "stone.png", 80}, {"WeightLifting", "26-weight.png", 64}};

const Lifted& lifted(const std::string& stage) {
    for (const Lifted& l : kLifted)
        if (stage == l.stage) return l;
    return kLifted[0];
}

} // namespace

// --- lifting: GoldBar and WeightLifting ------------------------------------------------------

// The lifting finger may climb this high for the number of fingers on the node, not a point more.
TEST(MultiTouch, LiftedNodesDropAboveTheHeightTheirFingersAllow) {
    struct Case {
        const char* stage;
        int fingers;
        float liftTo;
        bool drops;
    };
    const Case cases[] = {
        {"GoldBar", 1, 128, false},         {"GoldBar", 1, 128.5f, true},
        {"GoldBar", 2, 192, false},         {"GoldBar", 2, 192.5f, true},
        {"GoldBar", 3, 256, false},         {"GoldBar", 3, 256.5f, true},
        {"GoldBar", 4, 256.5f, true},       {"WeightLifting", 1, 96, false},
        {"WeightLifting", 1, 96.5f, true},  {"WeightLifting", 2, 144, false},
        {"WeightLifting", 2, 144.5f, true}, {"WeightLifting", 3, 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stage) + " with " + std::to_string(c.fingers) + " to " +
                     std::to_string(c.liftTo));
        const Lifted& l = lifted(c.stage);
        StagePlay play(c.stage);
        engine::Sprite* node = play.sprite(l.image);
        std::vector<Finger> fingers = grip(c.fingers, l.restY);
        land(play, fingers);
        play.frames(1);
        raise(play, fingers, c.liftTo - l.restY);
        EXPECT_EQ(node->position().y, c.liftTo) << "it follows the lifting finger up first";
        play.wait(1.2);
        // A fall ends exactly at rest, where the next grab needs it.
        EXPECT_EQ(node->position().y, c.drops ? l.restY : c.liftTo);
        EXPECT_EQ(node->position().x, 240);
        EXPECT_EQ(play.wrongMoves(), 0);
    }
}

TEST(MultiTouch, AFallTakesItsTimeRefusesAGrabAndEndsExactlyAtRest) {
    StagePlay play("GoldBar");
    engine::Sprite* stone = play.sprite("stone.png");
    play.down({240, 80});
    play.move({240, 208}); // one finger past 128: up to 208, then back down in 0.4 s
    play.frames(12);
    const float halfway = stone->position().y;
    EXPECT_GT(halfway, 80);
    EXPECT_LT(halfway, 208);
    // A finger that lands on the falling stone does not catch it.
    play.down(play.at(stone), 2);
    play.move({240, halfway + 30}, 2);
    EXPECT_EQ(stone->position().y, halfway);
    play.frames(10);
    EXPECT_GT(stone->position().y, 80) << "0.4 s is 24 frames";
    play.frames(4);
    EXPECT_EQ(stone->position().y, 80);

    // Lifting every finger at rest sends the stone on a fall of 0 s, and it can be taken again.
    play.touch({{1, Phase::Ended, {240, 208}}, {2, Phase::Ended, {240, halfway + 30}}});
    play.frames(1);
    EXPECT_EQ(stone->position().y, 80);
    play.down({240, 100}, 3);
    play.move({240, 120}, 3);
    EXPECT_EQ(stone->position().y, 100);
}

// Every finger on the screen counts, the one the bar holds too: lifting the others is not lifting
// every finger, and the node stays up.
TEST(MultiTouch, AFingerOnTheBarsBandKeepsTheLiftGoing) {
    for (const Lifted& l : kLifted) {
        for (const bool band : {false, true}) {
            SCOPED_TRACE(std::string(l.stage) + (band ? " with a finger on the band" : " alone"));
            StagePlay play(l.stage);
            engine::Sprite* node = play.sprite(l.image);
            if (band) play.down({240, 290}, 9);
            play.down({240, l.restY});
            play.move({240, l.restY + 30});
            play.up();
            play.wait(1);
            EXPECT_EQ(node->position().y, band ? l.restY + 30 : l.restY);
        }
    }
}

// The lifting stages charge one wrong move per event for touches just under the bar, the candles
// one per touch; either way the other fingers of the event still count.
TEST(MultiTouch, TouchesUnderTheBarCostPerEventOrPerTouch) {
    struct Case {
        const char* stage;
        Point onIt; // a finger on the stone, the barbell or a candle
        int wrongMoves;
    };
    const Case cases[] = {
        {"GoldBar", {240, 80}, 1}, {"WeightLifting", {240, 64}, 1}, {"ThreeCandles", {96, 128}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        StagePlay play(c.stage, 1, 100);
        land(play, {{1, {100, 262}}, {2, {300, 263}}, {3, c.onIt}});
        EXPECT_EQ(play.wrongMoves(), c.wrongMoves);
        if (std::string(c.stage) == "ThreeCandles") {
            EXPECT_TRUE(play.sprite("30-candlelit.png", 0)->isVisible());
        } else {
            play.move({c.onIt.x, c.onIt.y + 20}, 3);
            EXPECT_EQ(play.sprite(lifted(c.stage).image)->position().y, c.onIt.y + 20)
                << "the grab was still tried";
        }
        // Above 265 the bar takes the touch.
        play.down({100, 270}, 4);
        EXPECT_EQ(play.wrongMoves(), c.wrongMoves);
    }
}

TEST(MultiTouch, GoldBarIsTakenByANewFingerOnTheBarWhileThreeHoldTheStoneUp) {
    StagePlay play("GoldBar");
    engine::Sprite* stone = play.sprite("stone.png");
    play.expectNothing([&] { play.tap({105, 35}); }, "a tap on the bar at rest");
    EXPECT_EQ(stone->position().y, 80);

    // Finger 4 rests on the bar from the start; the stone is lifted off it by the other three,
    // in the very frame in which the tap let go of it.
    std::vector<Finger> three = grip(3, 80);
    land(play, {three[0], three[1], three[2], {4, {240, 35}}});
    play.expectNothing([&] { raise(play, three, 120); }, "three fingers lift the stone");
    play.frames(1);
    EXPECT_EQ(stone->position().y, 200);
    play.expectNothing([&] { play.move({250, 35}, 4); }, "the finger that was already on the bar");
    play.expectNothing([&] { play.down({240, 200}, 5); }, "a new finger on the stone");
    play.expectPass([&] { play.down({240, 60}, 6); });
}

// A cancelled finger no longer holds the stone or the barbell, and a cancel never passes.
TEST(MultiTouch, ACancelledLiftingFingerLetsGo) {
    {
        StagePlay play("GoldBar");
        engine::Sprite* stone = play.sprite("stone.png");
        std::vector<Finger> three = grip(3, 80);
        land(play, three);
        raise(play, three, 120);
        play.cancel(3);
        play.expectNothing([&] { play.down({240, 60}, 4); }, "the bar, once a lifting finger was cancelled");
        // The two that stay are judged at their next move: two fingers at 201 are too high.
        three.pop_back();
        raise(play, three, 1);
        play.wait(1);
        EXPECT_EQ(stone->position().y, 80);
    }
    {
        StagePlay play("WeightLifting");
        engine::Sprite* barbell = play.sprite("26-weight.png");
        play.down({240, 64});
        play.move({240, 90});
        play.down({240, 290}, 9); // on the band: the barbell is not every finger's
        play.cancel();
        play.wait(1);
        EXPECT_EQ(barbell->position().y, 64);
    }
}

TEST(MultiTouch, WeightLiftingPassesOnTheMoveAfterTheBarbellIsUpHigh) {
    StagePlay play("WeightLifting");
    engine::Sprite* barbell = play.sprite("26-weight.png");
    // Two fingers from low down reach 192, but the lifting finger is past 144 in that same move.
    std::vector<Finger> two = {{1, {200, 20}}, {2, {280, 20}}};
    land(play, two);
    raise(play, two, 128);
    play.expectNothing([&] { raise(play, two, -1); }, "the move after a drop at 192");
    liftAll(play, two);
    play.wait(1);
    EXPECT_EQ(barbell->position().y, 64);

    std::vector<Finger> three = grip(3, 64);
    land(play, three);
    play.expectNothing([&] { raise(play, three, 128); }, "up to 192");
    EXPECT_EQ(barbell->position().y, 192);
    play.expectPass([&] { play.move({150, 192}); });
}

// --- holding: ThreeCandles, CloseTheCircuit, WhichNearTheEarth, ShiftTheLetterA ---------------

namespace {
// Which candles show lit, left to right.
std::vector<bool> litCandles(const StagePlay& play) {
    std::vector<bool> lit;
    for (int i = 0; i < 4; ++i) {
        const bool isLit = play.sprite("30-candlelit.png", i)->isVisible();
        EXPECT_NE(isLit, play.sprite("30-candle.png", i)->isVisible()) << "candle " << i << " shows once";
        lit.push_back(isLit);
    }
    return lit;
}
const Point kCandles[] = {{96, 128}, {192, 128}, {288, 128}, {384, 128}};
} // namespace

// A candle is held from 30 points beside its picture and 10 above or below it; the 36-wide
// candles stand 96 apart, so the areas meet without overlapping.
TEST(MultiTouch, ThreeCandlesEachFingerHoldsOneCandle) {
    struct Case {
        Point at;
        int candle; // -1: none
    };
    const Case cases[] = {{{96, 128}, 0},    {{143.5f, 128}, 0}, {{144, 128}, 1}, {{47.5f, 128}, -1},
                          {{96, 212.5f}, 0}, {{96, 213}, -1},    {{96, 43}, 0},   {{96, 42.5f}, -1}};
    StagePlay play("ThreeCandles");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
        play.down(c.at);
        std::vector<bool> want(4, false);
        if (c.candle >= 0) want[static_cast<size_t>(c.candle)] = true;
        EXPECT_EQ(litCandles(play), want);
        play.up();
        EXPECT_EQ(litCandles(play), std::vector<bool>(4, false)) << "lifting every finger puts them out";
    }
    EXPECT_EQ(play.clicks(), 0);
}

TEST(MultiTouch, ThreeCandlesPassesAfterExactlyThreeAreHeld) {
    {
        StagePlay play("ThreeCandles");
        play.expectNothing([&] { land(play, {{1, kCandles[0]}, {2, kCandles[1]}}); }, "two candles");
        play.expectRight([&] { play.down(kCandles[3], 3); }, "a third candle");
        EXPECT_EQ(litCandles(play), (std::vector<bool>{true, true, false, true}));
        liftAll(play, {{1, kCandles[0]}, {2, kCandles[1]}, {3, kCandles[3]}});
        EXPECT_EQ(litCandles(play), (std::vector<bool>{true, true, false, true})) << "lit until the pass";
        play.wait(1.4);
        EXPECT_TRUE(play.isShown());
        play.expectPass([&] { play.wait(0.2); }, 0);
    }
    {
        // Four burn without passing; two lifted in one event leave two, one more leaves three.
        StagePlay play("ThreeCandles");
        play.expectNothing(
            [&] {
                land(play, {{1, kCandles[0]}, {2, kCandles[1]}, {3, kCandles[2]}, {4, kCandles[3]}});
            },
            "four candles");
        play.expectNothing(
            [&] {
                play.touch({{1, Phase::Ended, kCandles[0]}, {2, Phase::Ended, kCandles[1]}});
            },
            "two lifted together");
        EXPECT_EQ(litCandles(play), (std::vector<bool>{false, false, true, true}));
        land(play, {{1, kCandles[0]}, {2, kCandles[1]}});
        play.expectRight([&] { play.up(4); }, "four held, one lifted");
        play.expectPass([&] { play.wait(1.6); }, 0);
    }
    {
        // A cancelled finger's candle goes out without passing; the three left pass at their next event.
        StagePlay play("ThreeCandles");
        land(play, {{1, kCandles[0]}, {2, kCandles[1]}, {3, kCandles[2]}, {4, kCandles[3]}});
        play.expectNothing([&] { play.cancel(4); }, "four held, one cancelled");
        EXPECT_EQ(litCandles(play), (std::vector<bool>{true, true, true, false}));
        play.expectRight([&] { play.move({100, 128}, 1); }, "one of the three moves");
        play.expectPass([&] { play.wait(1.6); }, 0);
    }
}

// The ends' areas are half-open: lower and left edges inside, upper and right edges outside.
TEST(MultiTouch, CloseTheCircuitTakesTouchesOnlyInsideTheEndsAreas) {
    struct Case {
        Point at;
        bool inside;
    };
    const Case cases[] = {{{80, 0}, true},    {{179.5f, 59.5f}, true}, {{180, 30}, false},
                          {{100, 60}, false}, {{300, 0}, true},        {{399.5f, 30}, true},
                          {{400, 30}, false}, {{240, 30}, false},      {{79.5f, 30}, false}};
    StagePlay play("CloseTheCircuit", 1, 100);
    for (const Case& c : cases) {
        const std::string where = std::to_string(c.at.x) + ", " + std::to_string(c.at.y);
        if (c.inside)
            play.expectNothing([&] { play.tap(c.at); }, where);
        else
            play.expectWrong([&] { play.tap(c.at); }, where);
    }
    EXPECT_NE(play.sprite("40-lightOff.png"), nullptr) << "one end at a time lights nothing";
}

TEST(MultiTouch, CloseTheCircuitLightsWhileBothEndsAreHeldAndPassesASecondLater) {
    {
        StagePlay play("CloseTheCircuit");
        engine::Sprite* bulb = play.sprite("40-lightOff.png");
        play.tap({130, 30});
        play.tap({350, 30});
        // A finger held on the left end and cancelled holds it no longer.
        play.down({130, 30});
        play.cancel();
        play.tap({350, 30});
        play.wait(1.5);
        EXPECT_EQ(bulb->imageName(), "40-lightOff.png");
        EXPECT_TRUE(play.isShown());
    }
    {
        StagePlay play("CloseTheCircuit");
        engine::Sprite* bulb = play.sprite("40-lightOff.png");
        // A finger that slid off its end before lifting still holds it.
        play.down({130, 30});
        play.move({130, 150});
        play.up();
        play.tap({350, 30});
        EXPECT_EQ(bulb->imageName(), "40-lightOn.png");
        EXPECT_EQ(bulb->contentSize(), engine::Size(110, 170));
        play.wait(0.9);
        EXPECT_TRUE(play.isShown());
        play.expectPass([&] { play.wait(0.2); });
    }
}

TEST(MultiTouch, WhichNearTheEarthTakesTheManAndTheWomanLandingTogether) {
    StagePlay play("WhichNearTheEarth", 1, 100);
    const Point man = play.atImage("72-man.png"), woman = play.atImage("72-woman.png");
    play.expectNothing([&] { play.down(man, 1); }, "the man");
    play.expectNothing([&] { play.down(woman, 2); }, "then the woman");
    play.touch({{1, Phase::Ended, man}, {2, Phase::Ended, woman}});
    play.expectWrong([&] { play.tap(play.atImage("72-sun.png")); }, "the sun");
    play.expectWrong(
        [&] {
            land(play, {{1, play.atImage("72-sun.png")}, {2, play.atImage("72-moon.png")}});
        },
        "the sun and the moon together");
    play.touch(
        {{1, Phase::Ended, play.atImage("72-sun.png")}, {2, Phase::Ended, play.atImage("72-moon.png")}});
    play.down({240, 290}, 9);
    play.expectNothing([&] { land(play, {{1, man}, {2, woman}}); }, "together, with a finger on the band");
    play.touch({{1, Phase::Ended, man}, {2, Phase::Ended, woman}, {9, Phase::Ended, {240, 290}}});
    play.expectPass([&] { land(play, {{1, man}, {2, woman}}); });
}

TEST(MultiTouch, ShiftTheLetterAPassesWithTheKeyAndTheWordHeldByExactlyTwoFingers) {
    const Point key{240, 128}, word{170, 255}, wordUnderTheBar{170, 268}, elsewhere{400, 60};
    struct Case {
        const char* what;
        Point first, second;
        bool third; // a third finger rests elsewhere
        bool passes;
    };
    const Case cases[] = {
        {"the key, then the word", key, word, false, true},
        {"the word, then the key", word, key, false, true},
        {"the word's upper part first, which the bar holds", wordUnderTheBar, key, false, true},
        {"the key first, then the word's upper part", key, wordUnderTheBar, false, false},
        {"with a third finger on the screen", key, word, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StagePlay play("ShiftTheLetterA");
        play.down(c.first, 1);
        if (c.third) play.down(elsewhere, 3);
        if (c.passes)
            play.expectPass([&] { play.down(c.second, 2); });
        else
            play.expectNothing([&] { play.down(c.second, 2); }, "the second finger");
    }
    {
        StagePlay play("ShiftTheLetterA", 1, 100);
        play.expectNothing([&] { play.tap(word); }, "the word alone");
        play.expectWrong([&] { play.tap(elsewhere); }, "neither");
        play.down(key);
        play.expectNothing([&] { play.tap(elsewhere, 2); }, "elsewhere while the key is held");
        // The key follows its finger; where it goes changes nothing.
        play.move({270, 110});
        EXPECT_EQ(play.atImage("73-keyboardA.png"), (Point{270, 110}));
        // A cancelled finger no longer drags it: a finger that slides onto the key after it does not move it.
        play.down({100, 60}, 2);
        play.cancel();
        play.move({270, 110}, 2);
        play.move({280, 100}, 2);
        EXPECT_EQ(play.atImage("73-keyboardA.png"), (Point{270, 110}));
        play.up(2);
        // The word held under the bar's line: lifting the key finger and putting it back passes.
        play.down(play.atImage("73-keyboardA.png"));
        play.down(wordUnderTheBar, 2);
        play.up();
        play.expectPass([&] { play.down(play.atImage("73-keyboardA.png")); });
    }
}

// --- two hands: PriceTag and BlueCircleInRectangle ------------------------------------------------

namespace {
const Point kCoin1{60, 48}, kCoin2{180, 48}, kCoin5{300, 48}, kCoin10{420, 48};
const Point kTagLeft{50, 160}, kTagRight{140, 160};

void pay(StagePlay& play, const std::vector<Point>& coins) {
    for (const Point& coin : coins) play.expectRight([&] { play.tap(coin); }, "a coin");
}
// Holds the left half, pulls the right one 20 points away, and lets go of both.
void tear(StagePlay& play) {
    land(play, {{1, kTagLeft}, {2, kTagRight}});
    play.move({kTagRight.x + 20, kTagRight.y}, 2);
    play.touch({{1, Phase::Ended, kTagLeft}, {2, Phase::Ended, {kTagRight.x + 20, kTagRight.y}}});
}
} // namespace

TEST(MultiTouch, PriceTagPassesOnceTornAndPaidExactly24InEitherOrder) {
    {
        StagePlay play("PriceTag");
        pay(play, {kCoin10, kCoin10, kCoin2, kCoin2});
        EXPECT_EQ(play.label("$24") != nullptr, true);
        play.wait(2);
        EXPECT_TRUE(play.isShown()) << "paid but not torn";
        tear(play);
        play.wait(1.7);
        EXPECT_TRUE(play.isShown());
        play.expectPass([&] { play.wait(0.2); });
    }
    {
        StagePlay play("PriceTag");
        tear(play);
        pay(play, {kCoin10, kCoin10, kCoin2});
        play.expectPass([&] { play.tap(kCoin2); }, 2);
    }
}

TEST(MultiTouch, PriceTagStartsThePaymentAgainAt25) {
    StagePlay play("PriceTag", 1, 100);
    engine::Label* tooMuch = play.label("Oops, too Much!");
    pay(play, {kCoin10, kCoin10});
    const int clicks = play.clicks();
    play.tap(kCoin5);
    EXPECT_EQ(play.clicks(), clicks + 1);
    EXPECT_EQ(play.wrongMoves(), 1);
    EXPECT_TRUE(tooMuch->isVisible());
    EXPECT_NE(play.label("$0"), nullptr);
    play.wait(1.6);
    EXPECT_FALSE(tooMuch->isVisible());
    // A fresh start: 24 from $0 again, then the tear.
    pay(play, {kCoin10, kCoin5, kCoin5, kCoin2, kCoin1, kCoin1});
    EXPECT_NE(play.label("$24"), nullptr);
    play.tap(kCoin1);
    EXPECT_EQ(play.wrongMoves(), 2) << "$25 again";
    EXPECT_NE(play.label("$0"), nullptr);
    pay(play, {kCoin10, kCoin10, kCoin2, kCoin2});
    tear(play);
    play.expectPass([&] { play.wait(2); });
}

TEST(MultiTouch, PriceTagTearsOnlyWithAFingerOnEachHalf) {
    StagePlay play("PriceTag", 1, 100);
    engine::Sprite* right = play.sprite("price-tag-R.png");
    const Point start = right->position();
    play.expectNothing(
        [&] {
            play.drag(kTagRight, {kTagRight.x + 30, kTagRight.y}, 3);
        },
        "the right half alone");
    EXPECT_EQ(right->position(), start);
    EXPECT_EQ(right->opacity(), 255);
    // Near the instruction, off the coins and the tag: above y 232 a touch costs a life.
    play.expectNothing([&] { play.tap({300, 232}); }, "at 232");
    play.expectWrong([&] { play.tap({300, 233}); }, "above 232");
    play.down(kTagLeft);
    play.expectNothing([&] { play.tap({300, 240}, 2); }, "above 232 while a finger rests on the tag");
    play.up();
    // The coin test looks at the finger that landed first: a finger resting on $2 pays again
    // when another lands anywhere.
    play.down(kCoin2);
    play.tap({300, 120}, 2);
    EXPECT_NE(play.label("$4"), nullptr);
    play.up();
    tear(play);
    EXPECT_NE(right->position(), start);
    play.wait(1.1);
    EXPECT_EQ(right->opacity(), 0);
}

TEST(MultiTouch, BlueCircleInRectangleDragsTheRectangleWhileTheCircleIsHeld) {
    const std::string first = "Tap and hold the blue circle.";
    const std::string second = "Now, move the blue circle out of the red rectangle.";
    StagePlay play("BlueCircleInRectangle");
    engine::Sprite* rect = play.sprite("60-redRectangle.png");
    const Point circle{240, 128}, besideIt{310, 128};

    // The rectangle first: the circle then is not held alone, and nothing happens.
    play.down({160, 128});
    play.down(circle, 2);
    EXPECT_EQ(play.instruction(), first);
    play.touch({{1, Phase::Ended, {160, 128}}, {2, Phase::Ended, circle}});

    play.down(circle);
    EXPECT_EQ(play.instruction(), second);
    // A second finger on the circle is not the dragging finger.
    play.down({250, 130}, 2);
    play.move({300, 130}, 2);
    EXPECT_EQ(rect->position(), (Point{240, 128}));
    play.up(2);
    // A third finger on the screen stops the drag until it lifts.
    play.down(besideIt, 2);
    play.down({400, 250}, 3);
    play.move({besideIt.x + 10, 128}, 2);
    EXPECT_EQ(rect->position(), (Point{240, 128}));
    play.up(3);
    play.move({besideIt.x + 20, 128}, 2);
    EXPECT_EQ(rect->position(), (Point{250, 128}));
    // Let go of the rectangle: back to the middle in 0.1 s, the circle still held.
    play.up(2);
    play.wait(0.15);
    EXPECT_EQ(rect->position(), (Point{240, 128}));
    EXPECT_EQ(play.instruction(), second);

    // Apart when the boxes only meet at an edge: 150 to the right.
    play.down(besideIt, 2);
    for (float dx = 10; dx < 149; dx += 10) play.move({besideIt.x + dx, 128}, 2);
    play.expectNothing([&] { play.move({besideIt.x + 149, 128}, 2); }, "149 points to the right");
    play.expectPass([&] { play.move({besideIt.x + 150, 128}, 2); });
}

// Letting go of the circle, by lifting it or by a cancel, brings the first text back; the
// rectangle stays while its finger stays.
TEST(MultiTouch, BlueCircleInRectangleLetsGoOfTheCircleByALiftOrACancel) {
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "lifted");
        StagePlay play("BlueCircleInRectangle");
        engine::Sprite* rect = play.sprite("60-redRectangle.png");
        play.down({240, 128});
        play.down({310, 128}, 2);
        play.move({330, 128}, 2);
        if (cancel)
            play.cancel();
        else
            play.up();
        EXPECT_EQ(play.instruction(), "Tap and hold the blue circle.");
        play.wait(0.2);
        EXPECT_EQ(rect->position(), (Point{260, 128}));
        // Without the circle held the rectangle does not follow.
        play.move({400, 128}, 2);
        EXPECT_EQ(rect->position(), (Point{260, 128}));
        play.up(2);
        play.wait(0.2);
        EXPECT_EQ(rect->position(), (Point{240, 128}));
        EXPECT_TRUE(play.isShown());
    }
}

// --- by touch, and the mouse and keyboard alone ------------------------------------------------
// Each stage's solve by touch, and with the mouse and keys: pinned fingers (right clicks) stay down, Shift drags them along with the pointer, and fingers
// that must land in the same instant are marked with Ctrl held and land when it is let go.

TEST(MultiTouch, EveryStageIsSolvedByTouchAndWithTheMouseAndKeyboard) {
    StagePlay::expectEachSolved({"GoldBar", "WeightLifting", "ThreeCandles", "CloseTheCircuit",
                                 "WhichNearTheEarth", "ShiftTheLetterA", "PriceTag",
                                 "BlueCircleInRectangle"});
}
