// The desktop's fingers across stages, played as SDL events through the input mapping: pinned
// fingers and marks lift when the game moves on to the next stage or another screen, before the
// next stage takes input; the help keeps them down; a fast drag is one move a frame.
#include "StagePlay.h"

#include "DesktopInput.h"

#include "engine/Director.h"

using namespace stagetest;

namespace {

const engine::TouchSet& fingersDown() { return engine::Director::get().touchDispatcher().allTouches(); }

// Stage 71 passes with two pins that the player has not lifted: stage 72, which counts the
// fingers on the screen, gets none of them and is solved by its own two.
TEST(DesktopFingers, PinsLeftByAPassedStageLiftBeforeTheNextOne) {
    StagePlay play("WhichNearTheEarth", {.desktop = true});
    DesktopPlayer hands(play.game());
    hands.pinTogether({play.atImage("72-man.png"), play.atImage("72-woman.png")});
    ASSERT_EQ(play.shown(), "ShiftTheLetterA");
    EXPECT_TRUE(hands.pinned().empty());
    EXPECT_TRUE(fingersDown().empty());

    play.frames(30);
    hands.pin({240, 128});
    hands.tap({170, 255});
    EXPECT_EQ(play.shown(), "TapOnTheSock") << "the key and the word, with no finger left over";
}

// Another screen: the last wrong move shows the fail screen, and the pins and the marks go with
// the stage.
TEST(DesktopFingers, PinsAndMarksLiftWhenTheFailScreenComes) {
    StagePlay play("ShiftTheLetterA", {.life = 10, .desktop = true});
    DesktopPlayer hands(play.game());
    DesktopInput desk(play.game());
    hands.pin({240, 128}); // on the key: right, not yet a pass
    hands.pin({60, 60}); // with the key down: not a wrong move either
    hands.unpin({240, 128});
    desk.keyDown(SDLK_LCTRL);
    desk.rightClick({400, 40}); // a mark, Ctrl still held
    hands.tap({30, 30}); // nowhere, with no finger on the key: the last of the life
    play.wait(3);
    ASSERT_EQ(play.game().state()["scene"], "FailScene");
    EXPECT_TRUE(hands.pinned().empty());
    EXPECT_TRUE(fingersDown().empty());
    desk.keyUp(SDLK_LCTRL);
    EXPECT_TRUE(hands.pinned().empty()) << "the mark went with the stage";
}

// The help waits with the pins down: the three candles held before F1 still burn after it.
TEST(DesktopFingers, TheHelpKeepsThePinnedFingersDown) {
    StagePlay play("ThreeCandles", {.desktop = true});
    DesktopPlayer hands(play.game());
    DesktopInput desk(play.game());
    for (Point candle : {Point{96, 128}, Point{288, 128}, Point{384, 128}}) hands.pin(candle);
    desk.key(SDLK_F1);
    play.wait(1);
    desk.key(SDLK_ESCAPE);
    EXPECT_EQ(hands.pinned().size(), 3u);
    play.wait(3);
    EXPECT_EQ(play.shown(), "LiftHighestFloor") << "the candles went out under the help";
}

// A quick drag of the held elephant off it, as a fast mouse sends it: many motion events in one
// frame are one move, so one wrong move a frame, not one per event.
TEST(DesktopFingers, AFastDragIsOneMoveAFrame) {
    StagePlay play("HideTheElephant", {.desktop = true});
    DesktopInput desk(play.game());
    const Point elephant = play.atImage("42-elephant.png");
    desk.moveTo(elephant);
    desk.press(elephant);
    std::vector<Point> burst;
    for (int i = 1; i <= 20; ++i) burst.push_back({elephant.x - 8.0f * static_cast<float>(i), elephant.y});
    play.expectWrong([&] { desk.moveFast(burst); }, "twenty motions off the elephant in one frame");
    burst.clear();
    for (int i = 1; i <= 20; ++i)
        burst.push_back({elephant.x - 160, elephant.y + 4.0f * static_cast<float>(i)});
    play.expectWrong([&] { desk.moveFast(burst); }, "twenty more in the next frame");
    desk.release({elephant.x - 160, elephant.y + 80});
}

} // namespace
