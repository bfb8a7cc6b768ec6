// Ordered-tap stages in the real game, with seeded random layouts: the balloon order with the
// late seventh balloon, the hidden order's mapping and allowance, the high-to-low order ending on
// the instruction word, the button steps with their swaps, the jumping Next, the fruit order, and
// the two clicks of the passes that click again.
#include "StagePlay.h"

#include <string>
#include <vector>

using namespace stagetest;

namespace {

// Returns the stage's direct children that are sprites, in child order, skipping labels and other
// nodes. The balloon tests use that order as the balloon number, so a sprite added to the stage
// ahead of the balloons would shift every index.
std::vector<engine::Sprite*> spritesOf(const StagePlay& play) {
    std::vector<engine::Sprite*> out;
    for (engine::Node* n : play.children())
        if (auto* s = dynamic_cast<engine::Sprite*>(n)) out.push_back(s);
    return out;
}

} // namespace

// --- BalloonLeftToRight -------------------------------------------------------------------------

TEST(OrderedTap, BalloonLayoutAndTheSeventhBalloonsPlace) {
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        StagePlay play("BalloonLeftToRight", seed);
        const std::vector<engine::Sprite*> balloons = spritesOf(play);
        ASSERT_EQ(balloons.size(), 7u);
        // Child order is also left-to-right order for the first six: index i stands at 480 * (i +
        // 1) / 7, so index 0 is at about 68.6 and index 5 at about 411.4. Only height and scale
        // vary with the seed, and the small tolerances absorb single-precision rounding at the
        // ends of their ranges.
        for (int i = 0; i < 6; ++i) {
            const engine::Sprite* b = balloons[static_cast<size_t>(i)];
            EXPECT_FLOAT_EQ(b->position().x, 480.0f * static_cast<float>(i + 1) / 7);
            EXPECT_GE(b->position().y, 48 - 1e-3);
            EXPECT_LE(b->position().y, 204.8 + 1e-3);
            EXPECT_GE(b->scale(), 0.6f - 1e-6);
            EXPECT_LE(b->scale(), 0.84f + 1e-6);
            EXPECT_TRUE(b->isVisible());
        }
        const Point second = balloons[1]->position();
        const engine::Sprite* seventh = balloons[6];
        EXPECT_FALSE(seventh->isVisible());
        EXPECT_FLOAT_EQ(seventh->scale(), 0.6f);
        // The late balloon is placed relative to the second one: 5 points to its left, and well
        // above or below it.
        EXPECT_FLOAT_EQ(seventh->position().x, second.x - 5);
        // A second balloon above y 130 puts the seventh at half its height, so 160 gives 80.
        // Otherwise the seventh goes halfway up to 260 plus 10, so 100 gives 100 + 80 + 10 = 190.
        // A second balloon at exactly 130 takes the upward branch and gives 205.
        EXPECT_FLOAT_EQ(seventh->position().y,
                        second.y > 130 ? 0.5f * second.y : second.y + 0.5f * (260 - second.y) + 10);
    }
}

TEST(OrderedTap, BalloonsPopLeftToRightWithTheSeventhAfterTheFourth) {
    StagePlay play("BalloonLeftToRight", 1, 100); // five wrong moves
    const std::vector<engine::Sprite*> balloons = spritesOf(play);
    ASSERT_EQ(balloons.size(), 7u);
    auto at = [&](int i) { return play.at(balloons[static_cast<size_t>(i)]); };
    // Taps one balloon and checks that it counted as a right move: one more click, no more wrong
    // moves, and the burst image. The counts are read before the tap so the helper works at any
    // point in the sequence. The last balloon goes through expectPass instead.
    auto pop = [&](int i) {
        const int clicks = play.clicks(), wrong = play.wrongMoves();
        play.tap(at(i));
        EXPECT_EQ(play.clicks(), clicks + 1) << "balloon " << i;
        EXPECT_EQ(play.wrongMoves(), wrong) << "balloon " << i;
        EXPECT_EQ(balloons[static_cast<size_t>(i)]->imageName(), "27-burst.png");
    };

    play.expectWrong([&] { play.tap(at(6)); }, "the hidden seventh before its time");
    // Beside the drawn balloon, within its unscaled image.
    engine::Sprite* first = balloons[0];
    const float half = first->contentSize().width / 2;
    // Guards the next tap: the point 2 inside the unscaled edge must lie outside the drawn
    // balloon, or a hit there would not show that the full image size is used. With a half width
    // of 50 at scale 0.84 the drawing ends at 42 and the tap lands at 48.
    ASSERT_LT(half * first->scale(), half - 2);
    play.tap({at(0).x + half - 2, at(0).y});
    EXPECT_EQ(first->imageName(), "27-burst.png");
    pop(1);
    pop(2);
    play.expectWrong([&] { play.tap(at(4)); }, "the fifth after three pops");
    EXPECT_FALSE(balloons[6]->isVisible());
    pop(3);
    EXPECT_TRUE(balloons[6]->isVisible());
    // Four balloons are gone and the seventh has appeared, so the next one due is index 6,
    // although index 4 is now the leftmost of the first six. The whole order by index is 0, 1, 2,
    // 3, 6, 4, 5.
    play.expectWrong([&] { play.tap(at(4)); }, "the fifth instead of the seventh");
    play.expectWrong([&] { play.tap(at(1)); }, "a burst balloon");
    play.expectWrong([&] { play.tap({470, 250}); }, "empty space");
    pop(6);
    pop(4);
    // The last balloon both counts as a right tap and passes the stage, which makes two clicks.
    play.expectPass([&] { play.tap(at(5)); }, 2);
}

// --- HiddenNumbers ------------------------------------------------------------------------------

TEST(OrderedTap, HiddenNumbersMapsTheOrderToItsShuffledLabels) {
    const char* order[] = {"13", "25", "14", "18", "9", "10"};
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        StagePlay play("HiddenNumbers", seed);
        engine::Label* orderText = play.label("13,25,14,18,9,10");
        ASSERT_NE(orderText, nullptr);
        EXPECT_EQ(play.at(orderText), Point(240, 224));

        // Six columns, each number once, at heights within the band.
        std::vector<bool> column(6, false);
        for (const char* n : order) {
            engine::Label* l = play.label(n);
            ASSERT_NE(l, nullptr) << n;
            // Inverts x = 480 * (c + 1) / 7 to find the column: x 205.71 gives 3, so column 2.
            // Rounding absorbs the float error that plain truncation could turn into the column
            // before.
            const int c = static_cast<int>(std::lround(l->position().x * 7 / 480)) - 1;
            // Has to stop the test here, because c indexes the column flags below.
            ASSERT_TRUE(c >= 0 && c < 6) << n;
            EXPECT_FLOAT_EQ(l->position().x, 480.0f * static_cast<float>(c + 1) / 7) << n;
            EXPECT_FALSE(column[static_cast<size_t>(c)]) << n;
            column[static_cast<size_t>(c)] = true;
            EXPECT_GE(l->position().y, 33.6 - 1e-3);
            EXPECT_LE(l->position().y, 188.2 + 1e-3);
        }

        play.expectWrong([&] { play.tap(play.atText("25")); }, "25 first");
        EXPECT_TRUE(orderText->isVisible()) << "wrong taps leave the order up";
        // Runs through five of the six numbers; the sixth, "10", passes the stage and is tapped
        // separately. The order text must be hidden from the first right tap onwards.
        for (int k = 0; k < 5; ++k) {
            const int clicks = play.clicks();
            play.tap(play.atText(order[k]));
            EXPECT_EQ(play.clicks(), clicks + 1) << order[k];
            EXPECT_FALSE(orderText->isVisible());
            EXPECT_FALSE(play.label(order[k])->isVisible());
        }
        // A tapped number is hidden but can still be looked up by its text, so its old place can
        // be tapped again, and that costs.
        play.expectWrong([&] { play.tap(play.atText("13")); }, "a number already tapped");
        play.expectPass([&] { play.tap(play.atText("10")); }, 2);
    }
}

TEST(OrderedTap, HiddenNumbersCountsTwentyPointsAroundTheNextLabel) {
    StagePlay play("HiddenNumbers");
    engine::Label* first = play.label("13");
    const Point c = play.at(first);
    const float hh = first->contentSize().height / 2;
    // Together with the corner tap below, this fixes which edges of the grown label belong to it:
    // a point exactly 20 above the top edge is outside, while the lower-left corner at the same
    // allowance is inside.
    play.expectWrong([&] { play.tap({c.x, c.y + hh + 20}); }, "20 points above");
    const int clicks = play.clicks();
    play.tap(play.hitCorner(first, 20));
    EXPECT_EQ(play.clicks(), clicks + 1) << "the lower-left corner of the grown label";
    EXPECT_FALSE(first->isVisible());
}

// --- LowestNumber -------------------------------------------------------------------------------

TEST(OrderedTap, LowestNumberGoesHighToLowAndEndsOnTheWord) {
    StagePlay play("LowestNumber");
    engine::Label* word = play.label("number");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(play.at(word), Point(268, 260));
    // Empty space is free in this stage at the start, unlike in the balloon and Next stages, where
    // it costs a wrong move.
    play.expectNothing([&] { play.tap({450, 20}); }, "empty space");
    play.expectWrong([&] { play.tap({268, 255}); }, "the word first");
    play.expectWrong([&] { play.tap(play.atText("30")); }, "the lowest number first");
    // Taken while the number is still up, for the tap made once all four numbers are gone and only
    // the word remains to be tapped.
    const Point seventyTwo = play.atText("72");
    for (const char* n : {"72", "45", "31", "30"}) {
        const int clicks = play.clicks();
        play.tap(play.atText(n));
        EXPECT_EQ(play.clicks(), clicks + 1) << n;
        EXPECT_FALSE(play.label(n)->isVisible()) << n;
    }
    play.expectWrong([&] { play.tap(seventyTwo); }, "the place of a number already tapped");
    // 15 points below the word.
    play.expectPass([&] { play.tap({268, 260 - word->contentSize().height / 2 - 15}); });
}

// --- BlueButtonDone -----------------------------------------------------------------------------

TEST(OrderedTap, BlueButtonDoneStepsWithItsSwapsAndEmptiedInstruction) {
    const Point left{72, 160}, right{408, 160}, yellow{240, 160}, blue{240, 64};
    // Each row taps a fixed place, not a button by name, because green and red trade places
    // partway through. The right taps are red twice, green three times, then blue twice; the
    // second blue is the passing tap after the loop.
    struct Step {
        const char* what;
        Point tap;
        bool right;
        Point green, red; // where they stand afterwards
    };
    const Step steps[] = {
        {"blue before its turn", blue, false, left, right},
        {"yellow", yellow, false, left, right},
        {"green first", left, false, left, right},
        {"red 1", right, true, left, right},
        {"red 2", right, true, left, right},
        {"a third red", right, false, left, right},
        {"green 1", left, true, left, right},
        {"green 2 swaps", left, true, right, left},
        {"red, now on the left", left, false, right, left},
        {"green 3 swaps back", right, true, left, right},
        {"green once more", left, false, left, right},
        {"blue 1", blue, true, left, right},
    };
    StagePlay play("BlueButtonDone", 1, 100); // six wrong moves
    const std::string tableText = play.instruction();
    EXPECT_FALSE(tableText.empty());
    // The sprites are looked up once and kept, so each row can follow the same two buttons through
    // both swaps.
    engine::Sprite* green = play.sprite("40-greenbtn.png");
    engine::Sprite* red = play.sprite("40-redbtn.png");
    EXPECT_EQ(play.atText("Done"), blue);
    for (const Step& s : steps) {
        if (s.right) {
            const int clicks = play.clicks(), wrong = play.wrongMoves();
            play.tap(s.tap);
            EXPECT_EQ(play.clicks(), clicks + 1) << s.what;
            EXPECT_EQ(play.wrongMoves(), wrong) << s.what;
        } else {
            play.expectWrong([&] { play.tap(s.tap); }, s.what);
        }
        EXPECT_EQ(green->position(), s.green) << s.what;
        EXPECT_EQ(red->position(), s.red) << s.what;
        // The row's index comes from pointer subtraction, so s must stay a reference into steps; a
        // copy would make it meaningless. Rows 0 to 2 are wrong taps that leave the starting text
        // up, and row 3 is the first red that counts. Adding or removing a row before it means
        // changing the 3.
        EXPECT_EQ(play.instruction(), &s - steps < 3 ? tableText : "") << s.what;
    }
    // 15 points beside the blue button.
    const float hw = play.sprite("40-bluebtn.png")->contentSize().width / 2;
    play.expectPass([&] { play.tap({blue.x - hw - 15, blue.y}); });
}

// --- JumpingNext --------------------------------------------------------------------------------

TEST(OrderedTap, JumpingNextJumpsToTheOtherHalfFiveTimesThenOnlyTheWordPasses) {
    for (uint32_t seed : {1u, 7u}) {
        SCOPED_TRACE(seed);
        StagePlay play("JumpingNext", seed);
        engine::Label* word = play.label("next");
        ASSERT_NE(word, nullptr);
        EXPECT_EQ(play.at(word), Point(210, 260));
        const Point onWord{210, 255};
        play.expectNothing([&] { play.tap(onWord); }, "the word while Next is there");
        play.expectWrong([&] { play.tap({20, 20}); }, "empty space");

        Point last;
        for (int jump = 1; jump <= 5; ++jump) {
            // Held, since the fifth jump takes it off the stage.
            const engine::Ptr<engine::Label> next(play.label("Next"));
            ASSERT_NE(next, nullptr) << "jump " << jump;
            const Point from = play.at(next.get());
            const int clicks = play.clicks();
            play.tap(from);
            EXPECT_EQ(play.clicks(), clicks + 1);
            last = next->position();
            // Next must land in the half opposite to where it was tapped: from x 300 it has to end
            // between 72 and 211.2. A start at exactly 240 counts as the left half, so it goes
            // right. The fifth tap is held to the same ranges, so it must still move Next before
            // removing it.
            if (from.x > 240) {
                EXPECT_GE(last.x, 72 - 1e-3) << "jump " << jump;
                EXPECT_LE(last.x, 211.2 + 1e-3) << "jump " << jump;
            } else {
                EXPECT_GE(last.x, 264 - 1e-3) << "jump " << jump << " (the first goes right)";
                EXPECT_LE(last.x, 403.2 + 1e-3) << "jump " << jump;
            }
            EXPECT_GE(last.y, 26 - 1e-3);
            EXPECT_LE(last.y, 205.4 + 1e-3);
        }
        // Next is removed from the stage, not just hidden: the lookup finds nothing, whereas
        // hidden labels in the other stages are still found.
        EXPECT_EQ(play.label("Next"), nullptr) << "gone after the fifth jump";
        play.expectWrong([&] { play.tap(last); }, "where Next last stood");
        // 20 points beside the word.
        const float hw = word->contentSize().width / 2;
        play.expectPass([&] { play.tap({210 - hw - 20, 255}); });
    }
}

// --- TapThemInOrder -----------------------------------------------------------------------------

TEST(OrderedTap, TapThemInOrderGoesAlphabeticallyRightToLeft) {
    StagePlay play("TapThemInOrder");
    const Point apple = play.atImage("75-apple.png"), bananas = play.atImage("75-bananas.png"),
                cherries = play.atImage("75-cherries.png");
    EXPECT_GT(apple.x, bananas.x);
    EXPECT_GT(bananas.x, cherries.x);
    play.expectWrong([&] { play.tap(cherries); }, "the leftmost first");
    play.expectWrong([&] { play.tap(bananas); }, "bananas before the apple");
    // 30 points beyond the apple's image, outside its drawing at 0.8.
    play.tap({apple.x + play.sprite("75-apple.png")->contentSize().width / 2 + 29, apple.y});
    // The tap 29 points past the right edge of the unscaled image reached the apple, and it was
    // accepted only as the first fruit in the order.
    EXPECT_FALSE(play.sprite("75-apple.png")->isVisible());
    play.tap(bananas);
    // Just the apple and the bananas are counted; the two wrong taps before them added no clicks.
    EXPECT_EQ(play.clicks(), 2);
    play.expectPass([&] { play.tap(cherries); });
}

// Each stage's solve, by touch and from the desktop (left clicks, as SDL events through the input
// mapping).
TEST(OrderedTap, EachStageIsSolvedByTouchAndWithTheMouse) {
    // Names every stage tested above. A stage added to this group needs its name here too, or its
    // solve is not run by touch and mouse.
    StagePlay::expectEachSolved({"BalloonLeftToRight", "HiddenNumbers", "LowestNumber", "BlueButtonDone",
                                 "JumpingNext", "TapThemInOrder"});
}
