// Every stage's solve, in the order the game plays them. Positions come from what the stage shows
// (its pictures and labels) or, where a stage reacts to a place rather than a thing, from the
// stage's own layout; waits are in frames of 1/60 s.
#include "StageSolves.h"

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Node.h"

#include <algorithm>

namespace {

using engine::Point;

constexpr int kSecond = 60;

void tapTimes(Player& p, const automation::NodeSelector& what, int n) {
    for (int i = 0; i < n; ++i) p.tapOn(what);
}

// The visible node showing that which lies furthest along x, one way or the other.
Point outermost(Player& p, const automation::NodeSelector& what, bool right) {
    const std::vector<engine::Node*> nodes = p.all(what);
    if (nodes.empty()) return p.at(what); // fails, naming it
    const auto x = [](const engine::Node* n) { return automation::Game::scenePosition(n).x; };
    const auto it =
        std::max_element(nodes.begin(), nodes.end(), [&](const engine::Node* a, const engine::Node* b) {
            return right ? x(a) < x(b) : x(a) > x(b);
        });
    return automation::Game::scenePosition(*it);
}
Point leftmost(Player& p, const automation::NodeSelector& what) { return outermost(p, what, false); }
Point rightmost(Player& p, const automation::NodeSelector& what) { return outermost(p, what, true); }

Point below(Point p, float dy) { return {p.x, p.y - dy}; }

// The rightmost of the labels the stage itself shows.
Point rightmostLabel(Player& p) {
    Point best{-1, -1};
    if (engine::Layer* stage = p.game().currentStage())
        for (const auto& child : stage->children())
            if (dynamic_cast<engine::Label*>(child.get()) && child->isVisible()) {
                const Point at = automation::Game::scenePosition(child.get());
                if (at.x > best.x) best = at;
            }
    return best;
}

// A finger down on the grip and then to and fro between two places, one move a frame.
void rub(Player& p, Point grip, Point a, Point b, int moves) {
    p.press(grip);
    for (int i = 0; i < moves; ++i) p.moveTo(i % 2 ? b : a);
    p.release(moves % 2 ? a : b);
}

// A player who turned the phone puts it back as it was, upright.
void putBack(Player& p) { p.tiltTo(engine::Posture::Upright); }

// --- stages 1 to 5, checkpoint 1 -----------------------------------------------------------------
void redCircle3Times(Player& p) { tapTimes(p, image("red-circle.png"), 3); }
void biggerNumber(Player& p) { p.tapOn(text("26")); }
void whichHotter(Player& p) { p.tapOn(image("30-candlelit.png")); }
// Left to right as they stand: the seventh balloon turns up left of the fifth after four pops.
void balloonLeftToRight(Player& p) {
    for (int i = 0; i < 7; ++i) p.tap(leftmost(p, image("27-balloon.png")));
}
void quesSoFar(Player& p) { p.tapOn(text("4")); }

// --- stages 6 to 10, checkpoint 2 ----------------------------------------------------------------
void biggerScrew(Player& p) { p.tapOn(image("61-screw1.png")); }
void liftUp(Player& p) { p.drag({240, 128}, {240, 240}); }
void hiddenNumbers(Player& p) {
    for (const char* n : {"13", "25", "14", "18", "9", "10"}) p.tapOn(text(n));
}
// The instruction's own word, taken and lifted anywhere.
void tapAnywhere(Player& p) { p.drag(below(p.at(text("anywhere")), 5), {100, 60}); }
void redCircle13Times(Player& p) {
    tapTimes(p, image("red-circle.png"), 13);
    p.tapOn(image("done-btn.png"));
}

// --- stages 11 to 15, checkpoint 3 ---------------------------------------------------------------
void liftDown(Player& p) { p.tapOn(image("lift-btn.png")); }
// Panned up and across until the monkey stands in the lens's window, then the photo.
void monkeyPhoto(Player& p) {
    const auto inWindow = [&] {
        const Point m = p.at(image("31-monkey.png"));
        return m.x > 150 && m.x < 330 && m.y > 100 && m.y < 220;
    };
    p.turn(Player::Turn::Up, 30);
    p.turn(Player::Turn::Right, 18);
    for (int i = 0; i < 40 && !inWindow(); ++i) p.turn(Player::Turn::Right, 3, true);
    p.tap({240, 160});
    p.waitForPass(2 * kSecond);
    putBack(p);
}
void elephantInFridge(Player& p) { p.drag({206, 255}, {96, 107}); }
// Exactly three candles held, until they have burnt long enough.
void threeCandles(Player& p) {
    for (Point candle : {Point{96, 128}, Point{288, 128}, Point{384, 128}}) p.pin(candle);
    p.waitForPass(3 * kSecond);
    p.unpinAll();
}
void liftHighestFloor(Player& p) { p.tapOn(text("9")); }

// --- stages 16 to 20, checkpoint 4 ---------------------------------------------------------------
// The switch does nothing: the phone upside down puts the light out.
void turnLightOff(Player& p) {
    p.tiltTo(engine::Posture::UpsideDown);
    p.waitForPass(2 * kSecond);
    putBack(p);
}
// A shake wakes him.
void sleepingMan(Player& p) {
    p.shake();
    p.waitForPass(kSecond);
}
void lowestNumber(Player& p) {
    for (const char* n : {"72", "45", "31", "30"}) p.tapOn(text(n));
    p.tap(below(p.at(text("number")), 5));
}
void turnLightOn(Player& p) {
    p.tapOn(image("40-switch.png"));
    p.waitForPass(2 * kSecond);
}
// Eight z's one at a time; the "8" counts once the question has slid in.
void sleepingManAgain(Player& p) {
    p.waitFor(text("8"), 12 * kSecond);
    p.frames(kSecond);
    p.tapOn(text("8"));
}

// --- stages 21 to 25, checkpoint 5 ---------------------------------------------------------------
void chickenCrossRoad(Player& p) { p.drag({220, 100}, {60, 100}); }
void noSmoking(Player& p) { rub(p, {200, 30}, {40, 100}, {90, 180}, 60); }
// Screen up and tipped past flat, the shoes rise into view: blue.
void whatColorShoes(Player& p) {
    p.tiltTo(engine::Posture::UpsideDown);
    p.turn(Player::Turn::Up, 30);
    p.tapOn(text("blue"));
    putBack(p);
}
void numOfOwls(Player& p) {
    tapTimes(p, text(" + "), 8);
    p.tapOn(image("done-btn.png"));
}
void chickenCrossRice(Player& p) {
    const Point rice = p.at(image("rice-pile.png"));
    p.drag(rice, {410, rice.y});
    p.waitForPass(3 * kSecond);
}

// --- stages 26 to 30, checkpoint 6 ---------------------------------------------------------------
void nailDown(Player& p) { tapTimes(p, image("24-nail.png"), 8); }
void rightSkill(Player& p) { p.tap(rightmostLabel(p)); }
void fourOranges(Player& p) { tapTimes(p, image("68-orange.png"), 4); }
void wrongOwl(Player& p) { p.tapOn(image("owl-2.png")); }
void tickToFail(Player& p) { p.tapOn(image("41-cross.png")); }

// --- stages 31 to 35, checkpoint 7 ---------------------------------------------------------------
// The left boy twice, then both boys at once: the left one held by a second finger.
void smarterBoy(Player& p) {
    const Point left = p.at(image("smarter-boy-1.png")), right = p.at(image("smarter-boy-2.png"));
    p.tap(left);
    p.tap(left);
    p.pin(left);
    p.tap(right);
    p.unpin(left);
}
// Three fingers lift the stone together; a fourth takes the bar from under it.
void goldBar(Player& p) {
    for (float x : {170.0f, 240.0f, 310.0f}) p.pin({x, 60});
    p.dragPinned({60, 20}, {60, 150});
    p.tap({240, 50});
    p.unpinAll();
}
// The phone laid face down covers the sun.
void blockTheSun(Player& p) {
    p.tiltTo(engine::Posture::FaceDown);
    p.waitForPass(kSecond);
    putBack(p);
}
// $24 in coins, and the tag torn: held on its left half, pulled on its right.
void priceTag(Player& p) {
    for (Point coin : {Point{420, 48}, Point{420, 48}, Point{180, 48}, Point{180, 48}}) p.tap(coin);
    p.pin({50, 160});
    p.drag({140, 160}, {200, 160});
    p.waitForPass(3 * kSecond);
    p.unpinAll();
}
// Scrolled up until it stops, then three taps.
void redCircle3TimesScroll(Player& p) {
    p.drag({60, 10}, {60, 260});
    tapTimes(p, image("red-circle.png"), 3);
}

// --- stages 36 to 42, checkpoint 8 ---------------------------------------------------------------
// Upside down, the balls go up.
void fourBallsUp(Player& p) {
    p.tiltTo(engine::Posture::UpsideDown);
    p.waitForPass(kSecond);
    putBack(p);
}
void whereIsTheNorth(Player& p) { p.drag({300, 60}, {290, 228}); }
void fixTrafficLight(Player& p) {
    const Point yellow = p.at(image("29-yellowlight.png"));
    p.drag(yellow, {yellow.x - 220, yellow.y});
    p.waitForPass(3 * kSecond);
}
void tapWhenContinueAppears(Player& p) { p.tapOn(text("continue")); }
// Turned over while the phone falls, the phone catches it.
void dropPhone(Player& p) {
    p.frames(kSecond);
    p.tiltTo(engine::Posture::UpsideDown);
    p.waitForPass(kSecond);
    putBack(p);
}
// Two taps turn it green; the third waits until it is red again.
void redCircle3TimesQuick(Player& p) {
    tapTimes(p, image("red-circle.png"), 2);
    p.waitFor(image("red-circle.png"), 3 * kSecond);
    p.tapOn(image("red-circle.png"));
}
// The phone turned over loosens the nut.
void lossenNut(Player& p) {
    p.tiltTo(engine::Posture::UpsideDown);
    p.waitForPass(kSecond);
    putBack(p);
}

// --- stages 43 to 51, checkpoint 9 ---------------------------------------------------------------
void numOfTwins(Player& p) {
    p.tapOn(text("3"));
    p.waitForPass(2 * kSecond);
}
// "Next" sends the player back; the way on is to wait.
void nextToGoBack(Player& p) { p.waitForPass(6 * kSecond); }
// The phone laid still on its back on the table is the book.
void bookOnTable(Player& p) {
    p.tiltTo(engine::Posture::FaceUp);
    p.waitForPass(2 * kSecond);
    putBack(p);
}
void thumbPrint(Player& p) {
    p.drag({470, 50}, {10, 50});
    p.tapOn(image("34-thumbprintEdit.png"), 1);
}
void downloading(Player& p) {
    const Point frame = p.at(image("download-bar-bg.png"));
    p.drag(frame, {frame.x, frame.y - 90});
    p.tapOn(image("download-ok-btn.png"));
    p.waitForPass(kSecond);
}
// Face down the back of the paper shows, and a tap reads it.
void backOfPaper(Player& p) {
    p.tiltTo(engine::Posture::FaceDown);
    p.tap({60, 60});
    putBack(p);
}
// Three fingers lift the barbell high; the next move of a finger passes.
void weightLifting(Player& p) {
    for (float x : {170.0f, 240.0f, 310.0f}) p.pin({x, 64});
    p.dragPinned({60, 20}, {60, 160});
    p.drag({60, 20}, {60, 30}, 2);
    p.unpinAll();
}
void whatIsTheCode(Player& p) { p.tapOn(text("397")); }
// Tipped down on the right, the ice slides off and breaks.
void saveThePenguin(Player& p) {
    p.turn(Player::Turn::Right, 30);
    p.waitForPass(3 * kSecond);
    putBack(p);
}

// --- stages 52 to 59, checkpoint 10 --------------------------------------------------------------
void numOfDiamonds(Player& p) {
    p.tapOn(text("2"));
    p.waitForPass(3 * kSecond);
}
// A finger laid on the elephant until the countdown has run.
void hideTheElephant(Player& p) {
    const Point elephant = p.at(image("42-elephant.png"));
    p.press(elephant);
    p.waitForPass(kSecond);
    p.release(elephant);
}
void triangleInArrow(Player& p) { p.drag({260, 128}, {10, 128}); }
// Each order in turn as it says: now, here, there, later, (blank), not, then a lot.
void typeInstruction(Player& p) {
    p.tap({400, 40});
    p.tap({240, 128});
    p.tap({40, 40});
    p.frames(186);
    p.tap({40, 40});
    p.frames(186);
    for (int i = 0; i < 6; ++i) p.tap({40, 40});
}
void moveThis(Player& p) { p.drag({300, 255}, {340, 255}); }
// The wire's two ends held at once close the circuit.
void closeTheCircuit(Player& p) {
    p.pin({130, 30});
    p.tap({350, 30});
    p.waitForPass(2 * kSecond);
    p.unpinAll();
}
// The stray 1, taken inside its allowance away from the equation, and rubbed out.
void correctTheEquation(Player& p) {
    const engine::Node* one = p.find(text("1"));
    if (!one) return;
    const Point c = automation::Game::scenePosition(one);
    const engine::Size s = one->contentSize();
    rub(p, {c.x - s.width / 2 - 19.5f, c.y - s.height / 2 - 29.5f}, {c.x - 5, c.y}, {c.x + 5, c.y + 10}, 60);
}
void adjustPainting(Player& p) { p.drag(p.at(image("transparent-100px-sq.png")), {240, 200}); }

// --- stages 60 to 69, checkpoint 11 --------------------------------------------------------------
// Each order's opposite: later, now, (blank), here, there, not, on top, then on the left side.
void oppositeInstruction(Player& p) {
    p.tap({40, 40});
    p.frames(186);
    p.tap({40, 40});
    p.tap({40, 40});
    p.tap({240, 128});
    p.tap({40, 40});
    p.tap({240, 60});
    p.tap({400, 200});
}
// Everything, the words too, dropped one by one into the box's mouth.
void putIntoBox(Player& p) {
    const char* words[] = {"Put ", "everything ", "into ", "the ", "box. "};
    const char* things[] = {"59-blackDuck.png", "59-yellowDuck.png", "68-orange.png", "28-ball.png"};
    const auto mouth = [&] { return Point{p.at(image("63-box.png")).x, p.at(image("63-box.png")).y + 25}; };
    for (const char* w : words) {
        p.drag(below(p.at(text(w)), 10), mouth(), 8);
        p.frames(36);
    }
    for (const char* t : things) {
        p.drag(p.at(image(t)), mouth(), 8);
        p.frames(36);
    }
}
// The circle held by one finger, the rectangle pulled off it by another.
void blueCircleInRectangle(Player& p) {
    p.pin({240, 128});
    p.drag({310, 128}, {470, 128});
    p.unpinAll();
}
void fourHoles(Player& p) { p.tapOn(image("62-tshirt.png")); }
// Upside down, four throws tip everything out of the box.
void getOutOfBox(Player& p) {
    p.tiltTo(engine::Posture::UpsideDown);
    for (int i = 0; i < 4; ++i) {
        p.shake();
        p.frames(40);
    }
    p.waitForPass(kSecond);
    putBack(p);
}
void whoIsLighter(Player& p) { p.tapOn(image("71-feather.png")); }
// Red twice, green three times wherever the swaps put it, then blue ("Done") twice.
void blueButtonDone(Player& p) {
    tapTimes(p, image("40-redbtn.png"), 2);
    tapTimes(p, image("40-greenbtn.png"), 3);
    tapTimes(p, image("40-bluebtn.png"), 2);
}
// The left arrow, the phone on its side (and back), the right arrow.
void leftTurnThenRight(Player& p) {
    p.tap(leftmost(p, image("69-arrow-horizontal.png")));
    p.tiltTo(engine::Posture::PortraitLeft);
    putBack(p);
    p.tap(rightmost(p, image("69-arrow-horizontal.png")));
}
void completeSentence(Player& p) { p.drag({360, 250}, {392, 110}); }
// Fanned out with two swings of the phone.
void fanFire(Player& p) {
    p.swing();
    p.frames(88);
    p.swing();
    p.waitForPass(2 * kSecond);
}

// --- stages 70 to 80, checkpoint 12 --------------------------------------------------------------
// "Next" jumps five times and is gone; then the instruction's own word.
void jumpingNext(Player& p) {
    tapTimes(p, text("Next"), 5);
    p.tap(below(p.at(text("next")), 5));
}
// The man and the woman touched in the same instant.
void whichNearTheEarth(Player& p) {
    p.pinTogether({p.at(image("72-man.png")), p.at(image("72-woman.png"))});
    p.unpinAll();
}
// Two fingers: one on the key, one on the word.
void shiftTheLetterA(Player& p) {
    p.pin({240, 128});
    p.tap({170, 255});
    p.unpinAll();
}
void tapOnTheSock(Player& p) {
    p.drag({330, 50}, {430, 50});
    p.tapOn(image("74-socks.png"));
}
void rubOffTheElephant(Player& p) {
    const Point word = p.at(text("elephant"));
    rub(p, {word.x, 250}, {word.x - 20, 280}, {word.x + 20, 290}, 40);
}
// Alphabetically: apple, bananas, cherries.
void tapThemInOrder(Player& p) {
    for (const char* fruit : {"75-apple.png", "75-bananas.png", "75-cherries.png"}) p.tapOn(image(fruit));
}
// A shake of the bottle pops the cork.
void openTheChamphim(Player& p) {
    p.shake();
    p.waitForPass(3 * kSecond);
}
void whichTreeIsTaller(Player& p) { p.tapOn(image("77-tree1a.png")); }
void whichHasLongerQueue(Player& p) { p.tap(leftmost(p, image("78-button.png"))); }
void numOfBanana(Player& p) {
    tapTimes(p, text(" + "), 6);
    p.tapOn(image("done-btn.png"));
}
// Twenty taps crack each of the three eggs, and a touch anywhere breaks the cracked one.
void eggCrack(Player& p) {
    for (int egg = 0; egg < 3; ++egg) {
        for (int i = 0; i < 20; ++i) {
            const engine::Node* shown = p.find(image("80-egg.png"));
            if (!shown) return;
            const engine::Rect drawn = Player::drawnBox(shown);
            p.tap({drawn.midX(), drawn.minY() + drawn.size.height / 3});
        }
        p.tap({240, 230});
        if (egg < 2) p.frames(66);
    }
    p.waitForPass(2 * kSecond);
}

const StageSolve kSolves[] = {
    {"RedCircle3Times", redCircle3Times},
    {"BiggerNumber", biggerNumber},
    {"WhichHotter", whichHotter},
    {"BalloonLeftToRight", balloonLeftToRight},
    {"QuesSoFar", quesSoFar},
    {"BiggerScrew", biggerScrew},
    {"LiftUp", liftUp},
    {"HiddenNumbers", hiddenNumbers},
    {"TapAnywhere", tapAnywhere},
    {"RedCircle13Times", redCircle13Times},
    {"LiftDown", liftDown},
    {"MonkeyPhoto", monkeyPhoto},
    {"ElephantInFridge", elephantInFridge},
    {"ThreeCandles", threeCandles},
    {"LiftHighestFloor", liftHighestFloor},
    {"TurnLightOff", turnLightOff},
    {"SleepingMan", sleepingMan},
    {"LowestNumber", lowestNumber},
    {"TurnLightOn", turnLightOn},
    {"SleepingManAgain", sleepingManAgain},
    {"ChickenCrossRoad", chickenCrossRoad},
    {"NoSmoking", noSmoking},
    {"WhatColorShoes", whatColorShoes},
    {"NumOfOwls", numOfOwls},
    {"ChickenCrossRice", chickenCrossRice},
    {"NailDown", nailDown},
    {"RightSkill", rightSkill},
    {"FourOranges", fourOranges},
    {"WrongOwl", wrongOwl},
    {"TickToFail", tickToFail},
    {"SmarterBoy", smarterBoy},
    {"GoldBar", goldBar},
    {"BlockTheSun", blockTheSun},
    {"PriceTag", priceTag},
    {"RedCircle3TimesScroll", redCircle3TimesScroll},
    {"FourBallsUp", fourBallsUp},
    {"WhereIsTheNorth", whereIsTheNorth},
    {"FixTrafficLight", fixTrafficLight},
    {"TapWhenContinueAppears", tapWhenContinueAppears},
    {"DropPhone", dropPhone},
    {"RedCircle3TimesQuick", redCircle3TimesQuick},
    {"LossenNut", lossenNut},
    {"NumOfTwins", numOfTwins},
    {"NextToGoBack", nextToGoBack},
    {"BookOnTable", bookOnTable},
    {"ThumbPrint", thumbPrint},
    {"Downloading", downloading},
    {"BackOfPaper", backOfPaper},
    {"WeightLifting", weightLifting},
    {"WhatIsTheCode", whatIsTheCode},
    {"SaveThePenguin", saveThePenguin},
    {"NumOfDiamonds", numOfDiamonds},
    {"HideTheElephant", hideTheElephant},
    {"TriangleInArrow", triangleInArrow},
    {"TypeInstruction", typeInstruction},
    {"MoveThis", moveThis},
    {"CloseTheCircuit", closeTheCircuit},
    {"CorrectTheEquation", correctTheEquation},
    {"AdjustPainting", adjustPainting},
    {"OppositeInstruction", oppositeInstruction},
    {"PutIntoBox", putIntoBox},
    {"BlueCircleInRectangle", blueCircleInRectangle},
    {"FourHoles", fourHoles},
    {"GetOutOfBox", getOutOfBox},
    {"WhoIsLighter", whoIsLighter},
    {"BlueButtonDone", blueButtonDone},
    {"LeftTurnThenRight", leftTurnThenRight},
    {"CompleteSentence", completeSentence},
    {"FanFire", fanFire},
    {"JumpingNext", jumpingNext},
    {"WhichNearTheEarth", whichNearTheEarth},
    {"ShiftTheLetterA", shiftTheLetterA},
    {"TapOnTheSock", tapOnTheSock},
    {"RubOffTheElephant", rubOffTheElephant},
    {"TapThemInOrder", tapThemInOrder},
    {"OpenTheChamphim", openTheChamphim},
    {"WhichTreeIsTaller", whichTreeIsTaller},
    {"WhichHasLongerQueue", whichHasLongerQueue},
    {"NumOfBanana", numOfBanana},
    {"EggCrack", eggCrack},
};

} // namespace

const StageSolve* solveOf(std::string_view stage) {
    for (const StageSolve& s : kSolves)
        if (stage == s.stage) return &s;
    return nullptr;
}
