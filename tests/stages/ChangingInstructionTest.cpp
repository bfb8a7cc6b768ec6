// Changing-instruction stages in the real game: each order in turn with its right move and a wrong
// move, every touch heard as a click (a wrong one as a click and the buzz), the waits' countdowns
// (a touch on "Tap later." or "Tap now." starts the count again on the timer's running beat, one
// on "Tap not." delays nothing), and the last tap heard twice.
#include "StagePlay.h"

#include <optional>
#include <string>
#include <vector>

using namespace stagetest;

namespace {

constexpr float kOrderSize = 72;

// What a move does with the big text: a tap inside its lower-left corner, a tap on its right edge
// (just outside it), a tap at a point, or three seconds and a little without a touch.
enum class Do { OnText, BesideText, At, Wait };
struct Action {
    Do what;
    Point at{};
};
constexpr Action kOnText{Do::OnText}, kBesideText{Do::BesideText}, kWait{Do::Wait};
constexpr Action at(float x, float y) { return {Do::At, {x, y}}; }
constexpr Action kAnywhere = at(400, 40);

// The text's real size decides where on and beside it lie.
Point where(const engine::Label* order, const Action& a) {
    const Point c = order->position();
    const engine::Size s = order->contentSize();
    switch (a.what) {
    case Do::OnText: return {c.x - s.width / 2, c.y - s.height / 2};
    case Do::BesideText: return {c.x + s.width / 2, c.y};
    default: return a.at;
    }
}

void act(StagePlay& play, const engine::Label* order, const Action& a) {
    if (a.what == Do::Wait)
        play.wait(3.1);
    else
        play.tap(where(order, a));
}

// One order: what the text shows, a wrong move there (if it has one) and the right move.
struct Step {
    const char* shows;
    std::optional<Action> wrong;
    Action right;
};

// Plays the orders in turn; a wrong move changes nothing, a right one shows the next order.
void playSteps(StagePlay& play, const engine::Label* order, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string("on \"") + s.shows + "\"");
        ASSERT_EQ(order->string(), s.shows);
        EXPECT_LE(order->contentSize().width, 480) << "the order fits across the screen";
        const bool usesText = s.right.what == Do::OnText || s.right.what == Do::BesideText ||
                              (s.wrong && (s.wrong->what == Do::OnText || s.wrong->what == Do::BesideText));
        if (usesText) {
            EXPECT_EQ(order->fontSize(), kOrderSize) << "an order whose size is its hit keeps it";
        }
        if (s.wrong) {
            play.expectWrong([&] { act(play, order, *s.wrong); }, "the wrong move", 1);
            EXPECT_EQ(order->string(), s.shows) << "a wrong move neither goes back nor on";
        }
        if (s.right.what == Do::Wait)
            play.expectNothing([&] { act(play, order, s.right); }, "waiting");
        else
            play.expectRight([&] { act(play, order, s.right); }, "the right move");
    }
}

} // namespace

// --- TypeInstruction ----------------------------------------------------------------------------

const std::vector<Step> kTypeSteps = {
    {"Tap now.", std::nullopt, kAnywhere}, {"Tap here.", kBesideText, kOnText},
    {"Tap there.", kOnText, kBesideText}, // anywhere off the text is right
    {"Tap later.", kAnywhere, kWait},      {"", std::nullopt, kAnywhere},
    {"Tap not.", kAnywhere, kWait},
};

TEST(ChangingInstruction, TypeInstructionDoesWhatTheTextSaysAndTapsALot) {
    StagePlay play("TypeInstruction", {.life = 100});
    engine::Label* order = play.label("Tap now.");
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(play.at(order), Point(240, 128));
    playSteps(play, order, kTypeSteps);
    ASSERT_EQ(order->string(), "Tap a lot.");
    for (int i = 1; i <= 5; ++i)
        play.expectRight([&] { play.tap({40.0f * i, 60}); }, "tap " + std::to_string(i));
    play.expectPass([&] { play.tap({300, 200}); }, 2);
}

// A touch on "Tap later." puts its count back to two more calls after the next one; the timer keeps
// its beat, so the text goes blank 2 to 3 s after the touch. One on "Tap not." delays nothing.
TEST(ChangingInstruction, TypeInstructionWaitsRunOnTheTimersBeat) {
    StagePlay play("TypeInstruction", {.life = 100});
    engine::Label* order = play.label("Tap now.");
    ASSERT_NE(order, nullptr);
    for (const Action& a : {kAnywhere, kOnText, kBesideText}) act(play, order, a);
    ASSERT_EQ(order->string(), "Tap later.");

    play.wait(1.5); // one call has come
    play.expectWrong([&] { play.tap({40, 40}); }, "too early", 1);
    play.wait(2.4);
    EXPECT_EQ(order->string(), "Tap later.") << "without the touch it would be blank by now";
    play.wait(0.2);
    EXPECT_EQ(order->string(), "") << "2.5 s after the touch: the timer was not started again";

    play.tap({40, 40});
    ASSERT_EQ(order->string(), "Tap not.");
    play.wait(1.5);
    play.expectWrong([&] { play.tap({40, 40}); }, "a tap on \"Tap not.\"", 1);
    play.wait(1.4);
    EXPECT_EQ(order->string(), "Tap not.");
    play.wait(0.2);
    EXPECT_EQ(order->string(), "Tap a lot.") << "3 s after the wait began, the touch notwithstanding";
}

// --- OppositeInstruction ------------------------------------------------------------------------

const std::vector<Step> kOppositeSteps = {
    {"Tap later.", std::nullopt, kAnywhere},
    {"Tap now.", kAnywhere, kWait},
    {"", std::nullopt, kAnywhere},
    {"Tap here.", kOnText, kBesideText},
    {"Tap there.", kBesideText, kOnText},
    {"Tap not.", std::nullopt, kAnywhere},
    {"Tap on top.", at(240, 160), at(240, 159.5f)}, // the lower half: y below 160
};

TEST(ChangingInstruction, OppositeInstructionDoesTheOppositeAndEndsOnTheRightHalf) {
    StagePlay play("OppositeInstruction", {.life = 100});
    engine::Label* order = play.label("Tap later.");
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(play.at(order), Point(240, 128));
    playSteps(play, order, kOppositeSteps);

    ASSERT_EQ(order->string(), "Tap on left side.");
    EXPECT_LT(order->fontSize(), kOrderSize) << "too wide at full size: drawn smaller";
    EXPECT_LE(order->contentSize().width, 480);
    play.expectWrong([&] { play.tap({239.5f, 100}); }, "the left half", 1);
    play.expectPass([&] { play.tap({240, 100}); }, 2);
}

TEST(ChangingInstruction, OppositeInstructionTapNowGoesBlankOnTheTimersBeatAfterTheLastTouch) {
    StagePlay play("OppositeInstruction", {.life = 100});
    engine::Label* order = play.label("Tap later.");
    ASSERT_NE(order, nullptr);
    play.tap({40, 40});
    ASSERT_EQ(order->string(), "Tap now.");
    play.wait(1.5);
    play.expectWrong([&] { play.tap({40, 40}); }, "too early", 1);
    play.wait(2.4);
    EXPECT_EQ(order->string(), "Tap now.");
    play.wait(0.2);
    EXPECT_EQ(order->string(), "");
}

// --- by touch and from the desktop --------------------------------------------------------------

TEST(ChangingInstruction, BothSolvedByTouchAndWithTheMouse) {
    StagePlay::expectEachSolved({"TypeInstruction", "OppositeInstruction"});
}
