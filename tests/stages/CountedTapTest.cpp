// Counted-tap stages in the real game: each stage's solve path through the driver, its wrong
// moves, and the traps that make the count lie (a count that skips, a shrinking target, a target
// below the screen, a target that is briefly the wrong colour).
#include "StagePlay.h"

#include "engine/ImageSource.h"
#include "engine/TextureCache.h"

#include <map>
#include <string>

using namespace stagetest;

namespace {

void tapTimes(StagePlay& play, Point p, int n) {
    for (int i = 0; i < n; ++i) play.tap(p);
}

} // namespace

TEST(CountedTap, RedCircle3TimesPassesOnTheThirdTapAndKeepsTheCountThroughWrongTaps) {
    StagePlay play("RedCircle3Times");
    const Point circle = play.atImage("red-circle.png");
    play.tap(circle);
    play.expectWrong([&] { play.tap({40, 40}); }, "empty space");
    play.tap(circle);
    play.expectPass([&] { play.tap(circle); });
}

// --- RedCircle13Times ---------------------------------------------------------------------------

TEST(CountedTap, RedCircle13TimesCountSkipsAtTheEighthTap) {
    StagePlay play("RedCircle13Times");
    const Point circle = play.atImage("red-circle.png");
    engine::Label* count = play.label("13");
    ASSERT_NE(count, nullptr);
    const char* shown[] = {"12", "11", "10", "9", "8", "7", "6", "4", "3", "2", "1", "0", "-1", "-2"};
    for (const char* expected : shown) {
        play.tap(circle);
        EXPECT_EQ(count->string(), expected);
    }
    EXPECT_EQ(play.clicks(), 14);
    EXPECT_EQ(play.wrongMoves(), 0);
}

TEST(CountedTap, RedCircle13TimesJudgesTheTapsAtDone) {
    const std::string table = "Tap the circle exactly 13 times!\n(It's tricky, be careful!)";
    struct Case {
        int taps;
        const char* failure; // nullptr: passes
    };
    const Case cases[] = {
        {0, "Failed, too few taps.\nTap screen to retry."},
        {12, "Failed, too few taps.\nTap screen to retry."}, // the count shows 0
        {13, nullptr}, // the count shows -1
        {14, "Failed, too many taps.\nTap screen to retry."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taps);
        StagePlay play("RedCircle13Times");
        EXPECT_EQ(play.instruction(), table) << "the stage table's text shows first";
        const Point circle = play.atImage("red-circle.png"), done = play.atImage("done-btn.png");
        tapTimes(play, circle, c.taps);
        if (!c.failure) {
            play.expectPass([&] { play.tap(done); });
            continue;
        }
        play.expectWrong([&] { play.tap(done); }, "done");
        EXPECT_EQ(play.instruction(), c.failure);
        for (const char* image : {"red-circle.png", "done-btn.png"})
            EXPECT_FALSE(play.sprite(image)->isVisible());
        EXPECT_FALSE(play.label(std::to_string(13 - c.taps - (c.taps >= 8 ? 1 : 0)))->isVisible());

        // The next touch only restarts, even on the hidden circle: no click, no count, no cost.
        play.expectNothing([&] { play.tap(circle); }, "retry touch");
        EXPECT_EQ(play.instruction(), table) << "a retry writes the same text as the table";
        ASSERT_NE(play.label("13"), nullptr);
        EXPECT_TRUE(play.label("13")->isVisible());
        EXPECT_TRUE(play.sprite("red-circle.png")->isVisible());
        tapTimes(play, circle, 13);
        play.expectPass([&] { play.tap(done); });
    }
}

TEST(CountedTap, RedCircle13TimesDoneCountsTenPointsBeyondItsImageAndOtherTouchesAreFree) {
    StagePlay play("RedCircle13Times");
    engine::Sprite* done = play.sprite("done-btn.png");
    const Point c = play.at(done);
    const float halfW = done->contentSize().width / 2, halfH = done->contentSize().height / 2;
    // Just outside the grown rectangle on its right and upper edges, and on empty space.
    for (Point p :
         {Point{c.x + halfW + 10, c.y}, Point{c.x, c.y + halfH + 10}, Point{40, 40}, Point{240, 240}})
        play.expectNothing([&] { play.tap(p); }, "off the circle and done");
    // Inside it on the left and lower edges: done judges 0 taps.
    play.expectWrong([&] { play.tap(play.hitCorner(done, 10)); }, "done's corner");
    EXPECT_EQ(play.instruction(), "Failed, too few taps.\nTap screen to retry.");
}

// --- NailDown and FourOranges -------------------------------------------------------------------

TEST(CountedTap, NailDownKeepsItsFullSizeHitAreaWhileItShrinks) {
    StagePlay play("NailDown");
    engine::Sprite* nail = play.sprite("24-nail.png");
    const Point c = play.at(nail);
    tapTimes(play, c, 7);
    EXPECT_NEAR(nail->scale(), 0.51f, 1e-5);
    // Beside the drawn nail, inside its full-size image.
    const float halfW = nail->contentSize().width / 2;
    const Point beside{c.x + halfW - 1, c.y};
    ASSERT_GT(beside.x, c.x + halfW * nail->scale());
    play.expectWrong([&] { play.tap({c.x + halfW, c.y}); }, "just right of the image");
    play.expectPass([&] { play.tap(beside); });
}

TEST(CountedTap, FourOrangesSlicesAreAWrongMoveThatKeepsTheTaps) {
    StagePlay play("FourOranges");
    const Point orange = play.atImage("68-orange.png");
    tapTimes(play, orange, 2);
    play.expectWrong([&] { play.tap(play.atImage("68-sliceOrangeEdit.png")); }, "slices");
    play.tap(orange);
    play.expectPass([&] { play.tap(orange); });
}

// --- RedCircle3TimesScroll ----------------------------------------------------------------------

TEST(CountedTap, RedCircle3TimesScrollMovesUpOnlyAndStopsAt120) {
    StagePlay play("RedCircle3TimesScroll");
    engine::Sprite* red = play.sprite("red-circle.png");
    engine::Sprite* green = play.sprite("green-circle.png");
    ASSERT_FLOAT_EQ(red->position().y, -128);

    // One followed touch: each row moves the finger to y and expects red's y after it.
    struct Step {
        float fingerY, redY;
    };
    const Step steps[] = {
        {5, -128}, // down from 10: nothing
        {60, -78}, // up from the stored 10, not from 5
        {40, -78}, // down
        {55, -78}, // up, but still below the stored 60
        {70, -68}, // above it again
        {260, 122}, // the last step carries it past 120
        {300, 122}, // stopped for good
    };
    play.down({60, 10});
    for (const Step& s : steps) {
        play.move({60, s.fingerY});
        EXPECT_FLOAT_EQ(red->position().y, s.redY) << "finger at " << s.fingerY;
        EXPECT_FLOAT_EQ(green->position().y, s.redY + 256) << "the circles move together";
    }
    play.up();
    EXPECT_EQ(play.wrongMoves(), 0);
    EXPECT_EQ(play.clicks(), 0);

    play.down({60, 10});
    play.move({60, 200});
    play.up();
    EXPECT_FLOAT_EQ(red->position().y, 122) << "a new drag after the stop moves nothing";

    const Point circle = play.at(red);
    tapTimes(play, circle, 2);
    play.expectPass([&] { play.tap(circle); });
}

TEST(CountedTap, RedCircle3TimesScrollWrongMovesAndUnfollowedTouches) {
    StagePlay play("RedCircle3TimesScroll");
    engine::Sprite* red = play.sprite("red-circle.png");
    play.expectWrong([&] { play.tap(play.atImage("green-circle.png")); }, "green");

    // Above y 232 a touch is a wrong move and scrolls nothing.
    play.expectWrong([&] { play.down({60, 240}); }, "top band");
    play.move({60, 250});
    play.up();
    EXPECT_FLOAT_EQ(red->position().y, -128);
    // Above 265 the bar takes it.
    play.expectNothing([&] { play.tap({60, 280}); }, "the bar's band");

    // A cancelled scroll judges nothing, and the next one starts afresh.
    play.down({60, 10});
    play.move({60, 110});
    play.cancel();
    EXPECT_FLOAT_EQ(red->position().y, -28);
    play.down({100, 20});
    play.move({100, 168});
    play.up();
    EXPECT_FLOAT_EQ(red->position().y, 120);

    // A touch that begins on the red circle counts and is not followed.
    const Point circle = play.at(red);
    play.down(circle);
    play.move({circle.x, circle.y + 50});
    play.up();
    EXPECT_FLOAT_EQ(red->position().y, 120);
    EXPECT_EQ(play.clicks(), 1);
    play.tap(circle);
    play.expectPass([&] { play.tap(circle); });
}

// --- RedCircle3TimesQuick -----------------------------------------------------------------------

TEST(CountedTap, RedCircle3TimesQuickRefusesTheGreenCircleForTwoSeconds) {
    StagePlay play("RedCircle3TimesQuick");
    engine::Sprite* circle = play.sprite("red-circle.png");
    const Point c = play.at(circle);
    play.expectWrong([&] { play.tap({c.x + 50, c.y}); }, "beside the circle");
    tapTimes(play, c, 2);
    EXPECT_EQ(circle->imageName(), "green-circle.png");
    EXPECT_EQ(circle->contentSize(), engine::Size(100, 100));
    play.expectWrong([&] { play.tap(c); }, "green circle");

    play.game().wait(1.5);
    play.expectWrong([&] { play.tap(c); }, "still green after 1.5 s");
    play.game().wait(0.6);
    EXPECT_EQ(circle->imageName(), "red-circle.png");
    // The green taps did not count: one more red tap is the third.
    play.expectPass([&] { play.tap(c); });
}

TEST(CountedTap, RedCircle3TimesQuickCountdownEndsOnHurryUpAndDecidesNothing) {
    StagePlay play("RedCircle3TimesQuick");
    engine::Label* timer = nullptr;
    for (engine::Node* n : play.children())
        if (auto* l = dynamic_cast<engine::Label*>(n)) timer = l;
    ASSERT_NE(timer, nullptr);
    const Point circle = play.atImage("red-circle.png");
    EXPECT_FLOAT_EQ(play.at(timer).y, circle.y + 50 + 30) << "30 points above the circle's image";

    play.game().wait(4);
    EXPECT_NE(timer->string().find(" s"), std::string::npos) << timer->string();
    play.game().wait(1.5);
    EXPECT_EQ(timer->string(), "Hurry up!!");
    play.game().wait(1);
    EXPECT_EQ(timer->string(), "Hurry up!!");
    EXPECT_EQ(play.wrongMoves(), 0);
    tapTimes(play, circle, 2);
    play.game().wait(2.1);
    play.expectPass([&] { play.tap(circle); });
}

// The circle's picture is set again at every tick of a timer that never stops: the texture cache
// answers each from the picture already loaded, even after unused textures were let go.
TEST(CountedTap, RedCircle3TimesQuickLoadsEachPictureOnce) {
    StagePlay play("RedCircle3TimesQuick");
    engine::TextureCache& cache = play.game().director().textureCache();
    struct Counting : engine::ImageSource {
        engine::ImageSource* real = nullptr;
        std::map<std::string, int> loads;
        engine::LoadedImage loadImage(const std::string& name) override {
            ++loads[name];
            return real->loadImage(name);
        }
    } counting;
    counting.real = cache.imageSource();
    cache.setImageSource(&counting);
    const Point c = play.atImage("red-circle.png");
    tapTimes(play, c, 2);
    for (int tick = 0; tick < 4; ++tick) {
        play.game().wait(2);
        cache.removeUnusedTextures();
    }
    EXPECT_EQ(counting.loads, (std::map<std::string, int>{{"green-circle.png", 1}}));
    cache.setImageSource(counting.real);
}

// Each stage's solve, by touch and from the desktop (left clicks, as SDL events through the input
// mapping).
TEST(CountedTap, EachStageIsSolvedByTouchAndWithTheMouse) {
    StagePlay::expectEachSolved({"RedCircle3Times", "RedCircle13Times", "NailDown", "FourOranges",
                                 "RedCircle3TimesScroll", "RedCircle3TimesQuick"});
}
