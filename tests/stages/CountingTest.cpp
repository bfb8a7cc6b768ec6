// Counting stages in the real game: the z's ticking one at a time and the question after the slide,
// the number counter with its answer and its resets, the owls stacked three deep, the twins and
// diamonds that join after the right answer and pass a moment later, and each solved from the
// desktop.
#include "StagePlay.h"

#include <string>
#include <vector>

using namespace stagetest;

namespace {

// Frames between two z's at 60 frames a second. Stepping by frames lets a test stop exactly one
// frame before a tick.
constexpr int kTickFrames = 48; // 0.8 s

// The label a stage shows whose text holds a "z" (the snore), or nullptr.
engine::Label* snore(const StagePlay& play) {
    // Children that are not labels fail the cast and are skipped. The search is case-sensitive and
    // returns the first match in child order.
    for (engine::Node* n : play.children())
        if (auto* l = dynamic_cast<engine::Label*>(n); l && l->string().find('z') != std::string::npos)
            return l;
    return nullptr;
}

void tapTimes(StagePlay& play, Point p, int n) {
    for (int i = 0; i < n; ++i) play.tap(p);
}

} // namespace

// --- SleepingManAgain --------------------------------------------------------------------------

TEST(Counting, SleepingManAgainShowsOneZAtATimeThenAsksAndOnlyEightPasses) {
    StagePlay play("SleepingManAgain");
    // This is the spot where the 8 stands later, so the answer's place must not respond while the
    // z's still come.
    play.expectNothing([&] { play.tap({360, 192}); }, "a tap while the z's come");
    // One frame short of a tick: the single frame that opens each pass of the loop completes the
    // 48.
    play.frames(kTickFrames - 1);
    // Index of the z within the label's text at each tick. It moves two characters at a time and
    // starts over after four, so the fifth z is back at 0.
    const size_t places[] = {0, 2, 4, 6, 0, 2, 4, 6};
    for (size_t tick = 0; tick < 8; ++tick) {
        play.frames(1);
        engine::Label* z = snore(play);
        ASSERT_NE(z, nullptr) << "tick " << tick + 1;
        const std::string& text = z->string();
        EXPECT_EQ(text.find('z'), places[tick]) << "tick " << tick + 1 << ": '" << text << "'";
        // The search resumes one past the z just found, so a second z further along fails the
        // test.
        EXPECT_EQ(text.find('z', places[tick] + 1), std::string::npos)
            << "exactly one z at tick " << tick + 1;
        // After the eighth tick no frames are added, so the tap below falls at the start of the
        // pause.
        play.frames(tick < 7 ? kTickFrames - 1 : 0);
    }
    EXPECT_NE(play.sprite("21-sleep.png"), nullptr);

    // A second's pause, the half-second slide out, then the question.
    play.expectNothing([&] { play.tap({100, 100}); }, "a tap during the pause");
    // 1 s of pause plus 0.5 s of slide brings the test to the moment the question has replaced the
    // picture but is still off to the left.
    play.wait(1.5);
    engine::Layer* stage = play.game().currentStage();
    EXPECT_EQ(play.instruction(), "How many z appears?");
    EXPECT_EQ(play.sprite("21-sleep.png"), nullptr);
    EXPECT_EQ(play.sprite("21-bucket.png"), nullptr);
    EXPECT_LT(stage->position().x, 0) << "sliding in from the left";
    engine::Label* eight = play.label("8");
    ASSERT_NE(eight, nullptr);
    // A position is relative to the parent, so the 8 already has its final one while the layer is
    // still moving.
    EXPECT_EQ(eight->position(), Point(360, 192));
    EXPECT_FLOAT_EQ(eight->rotation(), 0);
    for (const char* n : {"6", "7", "9", "10", "11"}) EXPECT_NE(play.label(n), nullptr) << n;

    play.expectWrong([&] { play.tap({240, 96}); }, "the 10");
    play.expectWrong([&] { play.tap({40, 40}); }, "empty space");
    play.wait(0.5);
    EXPECT_EQ(stage->position(), Point(0, 0));
    // The tap lands 29 points left of the label's own edge, so it passes only if the hit area is
    // wider than the text.
    play.expectPass([&] { play.tap({360 - eight->contentSize().width / 2 - 29, 192}); });
}

// --- the number counter: NumOfOwls (8) and NumOfBanana (6) ---------------------------------------

TEST(Counting, TheNumberCounterPassesOnlyOnDoneAtTheAnswer) {
    struct Case {
        const char* stage;
        int answer;
        const char* decoy; // a picture whose tap is wrong
    };
    // The owls have no decoy because touching one drags it, which is not a wrong move.
    for (const Case& c : {Case{"NumOfOwls", 8, nullptr}, Case{"NumOfBanana", 6, "75-bananas.png"}}) {
        SCOPED_TRACE(c.stage);
        // Each stage takes three or four deliberate wrong moves, so it starts with plenty of life.
        StagePlay play(c.stage, {.life = 100});
        const Point plus = play.atText(" + "), minus = play.atText(" - "),
                    done = play.atImage("done-btn.png");
        engine::Label* number = play.label("0");
        ASSERT_NE(number, nullptr);

        // Minus at 0 is accepted as a right tap, yet the number must not go negative.
        play.expectRight([&] { play.tap(minus); }, "minus at 0");
        EXPECT_EQ(number->string(), "0");
        tapTimes(play, plus, c.answer - 2);
        play.expectWrong([&] { play.tap(done); }, "done below the answer");
        EXPECT_EQ(number->string(), "0") << "a wrong move resets the counter";
        // Counting restarts from the 0 left by the wrong move. Nine taps reach the upper limit,
        // and the tenth is accepted without changing the number.
        tapTimes(play, plus, 9);
        play.expectRight([&] { play.tap(plus); }, "plus at 9");
        EXPECT_EQ(number->string(), "9");
        play.expectWrong([&] { play.tap(play.at(number)); }, "the number itself");
        EXPECT_EQ(number->string(), "0");
        if (c.decoy) play.expectWrong([&] { play.tap(play.atImage(c.decoy)); }, c.decoy);
        play.expectWrong([&] { play.tap({20, 20}); }, "empty space");

        // The wrong moves above left the counter at 0. Going one past the answer and back, 9 then
        // 8 for the owls and 7 then 6 for the bananas, shows that minus really subtracts.
        tapTimes(play, plus, c.answer + 1);
        play.tap(minus);
        EXPECT_EQ(number->string(), std::to_string(c.answer));
        play.expectPass([&] { play.tap(done); });
    }
}

TEST(Counting, NumOfOwlsStacksThreeOwlsAndTheTopOneIsDragged) {
    StagePlay play("NumOfOwls");
    std::vector<engine::Sprite*> owls;
    for (int i = 0; i < 8; ++i) owls.push_back(play.sprite("owl-2.png", i));
    ASSERT_NE(owls[7], nullptr);
    // Owls 6 and 7 lie exactly on owl 1, so eight owls fill only six visible places.
    EXPECT_EQ(owls[6]->position(), owls[1]->position());
    EXPECT_EQ(owls[7]->position(), owls[1]->position());
    for (int i = 0; i < 6; ++i) {
        const float x = owls[static_cast<size_t>(i)]->position().x,
                    y = owls[static_cast<size_t>(i)]->position().y;
        // Each place is a column 68 points wide, and the owl's centre may lie anywhere in a
        // 34-point range. For i = 2 that is from 136 to 170, plus half an owl's width. The height
        // may vary too, from just above 173.3 up to 213.3.
        const float left = 68.0f * static_cast<float>(i) + owls[0]->contentSize().width / 2;
        EXPECT_GE(x, left) << i;
        EXPECT_LT(x, left + 34) << i;
        EXPECT_LE(y, 2 * 320.0f / 3 + 1e-3f) << i;
        EXPECT_GT(y, 2 * 320.0f / 3 - 40) << i;
    }

    // Kept by value, because the owls are dragged away while later drags must still begin at the
    // original spot.
    const Point stack = owls[1]->position();
    play.expectNothing([&] { play.drag(stack, {stack.x + 40, stack.y - 80}, 8); }, "dragging the top owl");
    EXPECT_EQ(owls[7]->position(), Point(stack.x + 40, stack.y - 80));
    EXPECT_EQ(owls[6]->position(), stack) << "the one under it stays";
    // A cancelled touch must leave the stack as it was, so that the following drag picks up owl 6
    // from the same place.
    play.down(stack);
    play.cancel();
    play.expectNothing(
        [&] {
            // Dragged to the left, so that it does not end on top of owl 7.
            play.drag(stack, {stack.x - 40, stack.y - 80}, 8);
        },
        "the next owl after a cancel");
    EXPECT_EQ(owls[6]->position(), Point(stack.x - 40, stack.y - 80));
}

// --- NumOfTwins and NumOfDiamonds --------------------------------------------------------------

struct Joining {
    const char* stage;
    const char* right;
    std::vector<const char*> others;
    const char* piece;
    int passFrames; // from the right tap to the pass
    // Entry i belongs to the piece that play.sprite returns for index i. The rotations need at
    // least as many entries, since the check loop runs over this list's size and indexes both.
    std::vector<Point> joined; // where the pieces lie once joined
    std::vector<float> turned; // and their rotations
};

// The joined layout shows why each answer is right. Six babies form three pairs, the second of
// each pair 30 points right of and below the first. Five triangles form two diamonds, each an
// upright one and one turned by 180 degrees at the same point, with the fifth left alone.
const Joining kJoinings[] = {
    {"NumOfTwins",
     "3",
     {"2", "4", "5", "6"},
     "30-baby.png",
     60,
     {{480.0f / 7, 176},
      {480.0f / 7 + 30, 146},
      {3 * 480.0f / 7, 176},
      {3 * 480.0f / 7 + 30, 146},
      {5 * 480.0f / 7, 176},
      {5 * 480.0f / 7 + 30, 146}},
     {0, 0, 0, 0, 0, 0}},
    {"NumOfDiamonds",
     "2",
     {"0", "3", "4", "5"},
     "35-triangle.png",
     120,
     {{160, 160}, {160, 160}, {280, 160}, {280, 160}, {400, 160}},
     {0, 180, 0, 180, 0}},
};

TEST(Counting, TheRightCountJoinsThePiecesAndPassesAMomentLater) {
    for (const Joining& j : kJoinings) {
        SCOPED_TRACE(j.stage);
        StagePlay play(j.stage, {.life = 100});
        engine::Label* right = play.label(j.right);
        ASSERT_NE(right, nullptr);
        const Point at = play.at(right);
        const float hw = right->contentSize().width / 2, hh = right->contentSize().height / 2;
        for (const char* other : j.others) play.expectWrong([&] { play.tap(play.atText(other)); }, other);
        play.expectWrong([&] { play.tap(play.atImage(j.piece)); }, "a picture");
        // The upper edge of the grown area is outside it, while the lower left corner tapped below
        // is inside, so the two taps together fix the 20-point allowance.
        play.expectWrong([&] { play.tap({at.x, at.y + hh + 20}); }, "just above the grown label");

        // The whole joining runs inside the check, because the pass arrives during the frames
        // stepped at its end and not at the tap itself.
        play.expectPass([&] {
            play.tap({at.x - hw - 20, at.y - hh - 20});
            for (const char* other : j.others) EXPECT_FALSE(play.label(other)->isVisible()) << other;
            play.expectNothing([&] { play.tap({20, 20}); }, "a tap while the pieces join");
            // Stops four frames early, after 56 of 60 for the twins, when the pieces must already
            // be at rest. The six frames at the end then carry the stage two past the pass.
            play.frames(j.passFrames - 4);
            for (size_t i = 0; i < j.joined.size(); ++i) {
                engine::Sprite* piece = play.sprite(j.piece, static_cast<int>(i));
                EXPECT_NEAR(piece->position().x, j.joined[i].x, 1e-3) << i;
                EXPECT_NEAR(piece->position().y, j.joined[i].y, 1e-3) << i;
                EXPECT_FLOAT_EQ(piece->rotation(), j.turned[i]) << i;
            }
            ASSERT_TRUE(play.isShown()) << "passed early";
            play.frames(6);
        });
    }
}

// --- by touch and from the desktop -------------------------------------------------------------

TEST(Counting, EachCountingStageIsSolvedByTouchAndWithTheMouse) {
    // The stages are listed by name, so a counting stage added above is solved here only once it
    // is named too.
    StagePlay::expectEachSolved(
        {"SleepingManAgain", "NumOfOwls", "NumOfBanana", "NumOfTwins", "NumOfDiamonds"});
}
