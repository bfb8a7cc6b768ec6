// The last stage in the real game: twenty taps crack an egg, three eggs over, each smaller and
// further right; the boy hatches from the third, the banner shows, the stage passes a second
// later. Nothing is ever a wrong move.
#include "StagePlay.h"

#include "engine/ProgressBar.h"

#include <cmath>

using namespace stagetest;

namespace {

constexpr int kTapsPerCrack = 20;
// Anywhere off the eggs, which a full crack takes as well.
const Point kOffTheEggs{240, 230};

engine::ProgressBar* crackOf(StagePlay& play) {
    for (engine::Node* n : play.children())
        if (auto* bar = dynamic_cast<engine::ProgressBar*>(n)) return bar;
    ADD_FAILURE() << "no crack bar";
    return nullptr;
}

// A point on the drawn egg, a third of the way up (the egg stands on its base).
Point onTheEgg(StagePlay& play) {
    const engine::Rect drawn = play.sprite("80-egg.png")->boundingBox();
    return {drawn.midX(), drawn.minY() + drawn.size.height / 3};
}

} // namespace

TEST(FinalStage, EggCrackHatchesTheBoyFromTheThirdEggAndPassesASecondLater) {
    StagePlay play("EggCrack");
    engine::Sprite* egg = play.sprite("80-egg.png");
    engine::Sprite* eggTop = play.sprite("80-halfegg1.png");
    engine::Sprite* boy = play.sprite("header-bar-boy.png");
    engine::ProgressBar* crack = crackOf(play);
    ASSERT_TRUE(egg && eggTop && boy && crack);
    EXPECT_FALSE(boy->isVisible());

    struct Egg {
        float x, scale;
    };
    const Egg eggs[] = {{105.6f, 1}, {273.6f, 0.7f}, {417.6f, 0.4f}};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(testing::Message() << "egg " << n + 1);
        EXPECT_NEAR(egg->position().x, eggs[n].x, 1e-3);
        EXPECT_FLOAT_EQ(egg->position().y, 32);
        EXPECT_FLOAT_EQ(egg->scale(), eggs[n].scale);

        play.expectNothing([&] { play.tap(kOffTheEggs); }, "a touch off the egg");
        for (int tap = 1; tap <= kTapsPerCrack; ++tap) {
            play.expectRight([&] { play.tap(onTheEgg(play)); }, "a tap on the egg");
            EXPECT_EQ(crack->percentage(), 5.0f * static_cast<float>(tap));
        }
        EXPECT_TRUE(crack->isVisible()) << "the twentieth tap only fills the crack";
        EXPECT_FALSE(eggTop->isVisible());

        play.expectNothing([&] { play.tap(kOffTheEggs); },
                           "the touch that cracks the egg, wherever it lands");
        EXPECT_FALSE(crack->isVisible());
        EXPECT_TRUE(eggTop->isVisible()) << "the top flies off";
        if (n == 2) break;

        play.wait(0.5);
        play.expectNothing([&] { play.tap(onTheEgg(play)); }, "a tap while the next egg jumps");
        EXPECT_EQ(crack->percentage(), 0);
        play.wait(0.55);
        EXPECT_TRUE(crack->isVisible()) << "the next egg is ready a second after the crack";
        EXPECT_FALSE(eggTop->isVisible());
        EXPECT_FLOAT_EQ(crack->scale(), egg->scale());
        EXPECT_FLOAT_EQ(crack->position().x, egg->position().x);
    }

    // The third crack: the boy rises out of the last shell under the banner.
    EXPECT_FALSE(egg->isVisible());
    EXPECT_TRUE(play.sprite("80-halfegg2.png")->isVisible());
    EXPECT_TRUE(boy->isVisible());
    EXPECT_FLOAT_EQ(boy->scaleX(), 1) << "the bar's own boy, at the bar's size";
    EXPECT_FLOAT_EQ(boy->scaleY(), 1);
    engine::Label* banner = play.label("All stages cleared!!");
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->isVisible());
    play.wait(0.85);
    EXPECT_NEAR(play.at(boy).x, eggs[2].x, 1e-3);
    EXPECT_FLOAT_EQ(play.at(boy).y, 64);
    play.expectNothing([&] { play.tap({eggs[2].x, 50}); }, "a touch after the last crack");
    EXPECT_TRUE(play.isShown()) << "still the banner, a little under a second after the crack";
    play.expectPass([&] { play.wait(0.2); });
    EXPECT_EQ(play.wrongMoves(), 0);
}

TEST(FinalStage, EggCrackHitAreaIsTheDrawnEggGrownBy20AndShrinksWithIt) {
    StagePlay play("EggCrack");
    engine::Sprite* egg = play.sprite("80-egg.png");
    engine::ProgressBar* crack = crackOf(play);
    ASSERT_TRUE(egg && crack);
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(testing::Message() << "egg " << n + 1 << " at scale " << egg->scale());
        // At rest the drawn box is the picture at the egg's scale, standing on (x, 32).
        const engine::Rect drawn = egg->boundingBox();
        EXPECT_FLOAT_EQ(drawn.size.width, egg->contentSize().width * egg->scale());
        EXPECT_FLOAT_EQ(drawn.minY(), 32);
        struct Edge {
            const char* what;
            Point at;
            bool counts;
        };
        const Edge edges[] = {
            {"19.5 left of the egg", {drawn.minX() - 19.5f, drawn.midY()}, true},
            {"20.5 left of it", {drawn.minX() - 20.5f, drawn.midY()}, false},
            {"19.5 below its base", {drawn.midX(), drawn.minY() - 19.5f}, true},
            {"20.5 below it", {drawn.midX(), drawn.minY() - 20.5f}, false},
            {"19.5 right of it", {drawn.maxX() + 19.5f, drawn.midY()}, true},
            {"20.5 right of it", {drawn.maxX() + 20.5f, drawn.midY()}, false},
            {"19.5 above its top", {drawn.midX(), drawn.maxY() + 19.5f}, true},
            {"20.5 above it", {drawn.midX(), drawn.maxY() + 20.5f}, false},
        };
        for (const Edge& e : edges) {
            if (e.counts)
                play.expectRight([&] { play.tap(e.at); }, e.what);
            else
                play.expectNothing([&] { play.tap(e.at); }, e.what);
            play.wait(0.4); // the wobble ends, so the next edge is measured on the egg at rest
        }
        EXPECT_EQ(crack->percentage(), 20);
        // The rest of the crack, the crack itself, and the next egg.
        for (int tap = 4; tap < kTapsPerCrack; ++tap) play.tap(onTheEgg(play));
        play.tap(kOffTheEggs);
        play.wait(1.1);
    }
    EXPECT_EQ(play.wrongMoves(), 0);
}

TEST(FinalStage, EggCrackWobblesTheOtherWayAtEveryTap) {
    StagePlay play("EggCrack");
    engine::Sprite* egg = play.sprite("80-egg.png");
    engine::ProgressBar* crack = crackOf(play);
    ASSERT_TRUE(egg && crack);
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(testing::Message() << "egg " << n + 1);
        // Taps that reach 5, 15, ... % turn the egg left first; those that reach 10, 20, ... %
        // right first, never more than 5 degrees, also on the egg that has jumped a full turn.
        // Each tap comes while the last wobble still runs and starts from the egg's angle then.
        for (int tap = 1; tap <= 4; ++tap) {
            SCOPED_TRACE(testing::Message() << tap * 5 << " %");
            play.tap(onTheEgg(play));
            play.frames(4);
            const bool rightFirst = tap % 2 == 0;
            EXPECT_NE(egg->rotation(), 0);
            EXPECT_LE(std::abs(egg->rotation()), 5);
            EXPECT_EQ(egg->rotation() > 0, rightFirst) << egg->rotation();
            EXPECT_EQ(crack->rotation() > 0, rightFirst) << crack->rotation();
        }
        play.wait(0.4);
        EXPECT_EQ(egg->rotation(), 0);
        EXPECT_EQ(crack->rotation(), 0);
        for (int tap = 5; tap <= kTapsPerCrack; ++tap) play.tap(onTheEgg(play));
        play.tap(kOffTheEggs);
        play.wait(1.1);
    }
}

// By touch, and from the desktop: left clicks on each egg and one off it, as SDL events through
// the input mapping.
TEST(FinalStage, EggCrackIsSolvedByTouchAndWithTheMouse) { StagePlay::expectEachSolved({"EggCrack"}); }
