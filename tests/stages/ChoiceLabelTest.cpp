// Choice-label stages in the real game: where the grids put their choices, the first choice hit
// in list order deciding where hit areas overlap, empty space free or wrong as each stage says,
// the owls' top band, and the right skill's seeded layout.
#include "StagePlay.h"

#include "Util.h"

#include <set>
#include <string>
#include <vector>

using namespace stagetest;

namespace {

struct Placed {
    std::string shows; // a label's text or a sprite's image
    Point at;
};

// Keeps the order of the children, which the tests read as the stage's list order. Nodes that are
// neither labels nor sprites are left out, so callers check the count before they index the
// result.
std::vector<Placed> layoutOf(const StagePlay& play) {
    std::vector<Placed> out;
    for (engine::Node* n : play.children()) {
        if (auto* l = dynamic_cast<engine::Label*>(n)) out.push_back({l->string(), l->position()});
        if (auto* s = dynamic_cast<engine::Sprite*>(n)) out.push_back({s->imageName(), s->position()});
    }
    return out;
}

// A point inside both grown hit areas, between the two centres.
Point inBoth(const engine::Node* upper, const engine::Node* lower, float allowance) {
    // Halfway between the lower edge of the upper area and the upper edge of the lower one. That
    // lies in both only if the areas overlap and the nodes share an x, so callers assert it before
    // tapping. In QuesSoFar "4" and "7" are 106.67 apart and grow by 30 each, so they overlap once
    // the labels are more than 46.67 high.
    const engine::Rect a = Util::hitRect(upper, allowance, allowance),
                       b = Util::hitRect(lower, allowance, allowance);
    return {upper->position().x, (a.minY() + b.maxY()) / 2};
}

} // namespace

TEST(ChoiceLabels, GridsPlaceTheirChoicesInListOrder) {
    const float third = 320.0f / 3;
    struct Grid {
        const char* stage;
        std::vector<Placed> expected;
    };
    // List order differs by stage: QuesSoFar and WhatIsTheCode run row by row from the top,
    // LiftHighestFloor runs down each column before moving right, and WrongOwl starts with the
    // lower row. The rows of QuesSoFar lie at about 163.33 and 56.67, those of WrongOwl at about
    // 63.08 and 186.15.
    const Grid grids[] = {
        {"QuesSoFar",
         {{"4", {120, 2 * third - 50}},
          {"5", {240, 2 * third - 50}},
          {"6", {360, 2 * third - 50}},
          {"7", {120, third - 50}},
          {"8", {240, third - 50}},
          {"9", {360, third - 50}}}},
        {"LiftHighestFloor",
         {{"6", {96, 160}},
          {"7", {96, 80}},
          {"8", {192, 160}},
          {"9", {192, 80}},
          {"10", {288, 160}},
          {"11", {288, 80}},
          {"12", {384, 160}},
          {"13", {384, 80}}}},
        {"WhatIsTheCode",
         {{"387", {96, 192}},
          {"396", {192, 192}},
          {"397", {288, 192}},
          {"379", {384, 192}},
          {"367", {96, 96}},
          {"378", {192, 96}},
          {"387", {288, 96}},
          {"398", {384, 96}}}},
        {"WrongOwl",
         {{"owl-1.png", {80, 320 / 2.6f - 60}},
          {"owl-2.png", {240, 320 / 2.6f - 60}},
          {"owl-1.png", {400, 320 / 2.6f - 60}},
          {"owl-1.png", {80, 2 * 320 / 2.6f - 60}},
          {"owl-1.png", {240, 2 * 320 / 2.6f - 60}},
          {"owl-1.png", {400, 2 * 320 / 2.6f - 60}}}},
    };
    for (const Grid& g : grids) {
        SCOPED_TRACE(g.stage);
        StagePlay play(g.stage);
        const std::vector<Placed> shown = layoutOf(play);
        // Stops here on a different count, because the loop reads both lists with the same index.
        ASSERT_EQ(shown.size(), g.expected.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].shows, g.expected[i].shows) << i;
            EXPECT_NEAR(shown[i].at.x, g.expected[i].at.x, 1e-3) << i;
            EXPECT_NEAR(shown[i].at.y, g.expected[i].at.y, 1e-3) << i;
        }
    }
}

TEST(ChoiceLabels, TheFirstChoiceHitInListOrderDecidesWhereHitAreasOverlap) {
    {
        // "4" before "7": a tap in both passes.
        StagePlay play("QuesSoFar");
        // The allowance has to be the one the stage itself uses, 30 here and 20 in the next block,
        // or the point may miss the real overlap.
        const Point p = inBoth(play.label("4"), play.label("7"), 30);
        ASSERT_TRUE(Util::hitRect(play.label("7"), 30, 30).containsPoint(p)) << "the allowances overlap";
        ASSERT_TRUE(Util::hitRect(play.label("4"), 30, 30).containsPoint(p));
        play.expectPass([&] { play.tap(p); });
    }
    {
        // "8" before "9": a tap in both is wrong; "9" alone passes.
        StagePlay play("LiftHighestFloor");
        const Point p = inBoth(play.label("8"), play.label("9"), 20);
        ASSERT_TRUE(Util::hitRect(play.label("8"), 20, 20).containsPoint(p)) << "the allowances overlap";
        ASSERT_TRUE(Util::hitRect(play.label("9"), 20, 20).containsPoint(p));
        play.expectWrong([&] { play.tap(p); }, "8 over 9");
        // The wrong tap has left the stage in play. This point is 10 below the centre of "9" and
        // 90 below that of "8", so it is out of reach of "8" with its allowance of 20.
        play.expectPass([&] { play.tap({192, 70}); });
    }
}

TEST(ChoiceLabels, RightAndWrongChoicesAndEmptySpace) {
    struct Touch {
        Point p;
        enum { Nothing, Wrong } outcome;
        const char* what;
    };
    struct Case {
        const char* stage;
        std::vector<Touch> touches;
        Point right;
    };
    // About 63.08, the height of the lower row, where the odd owl is the middle one.
    const float lowOwl = 320 / 2.6f - 60;
    // In QuesSoFar the right tap is 20 off the centre of "4" on both axes, so it need not be
    // exact. In WrongOwl a tap above y 232 and below 266 is wrong even where there is no owl,
    // while 232 itself and 266 do nothing. In WhatIsTheCode empty space is wrong too, and in the
    // first two stages it is free.
    const Case cases[] = {
        {"QuesSoFar",
         {{{240, 2 * 320.0f / 3 - 50}, Touch::Wrong, "5"},
          {{360, 320.0f / 3 - 50}, Touch::Wrong, "9"},
          {{470, 250}, Touch::Nothing, "empty space"},
          {{180, 110}, Touch::Nothing, "between the choices"}},
         {120 - 20, 2 * 320.0f / 3 - 50 + 20}},
        {"LiftHighestFloor",
         {{{384, 80}, Touch::Wrong, "13, the highest"},
          {{96, 160}, Touch::Wrong, "6"},
          {{470, 250}, Touch::Nothing, "empty space"},
          {{240, 40}, Touch::Nothing, "between the choices"}},
         {192, 80}},
        {"WrongOwl",
         {{{80, lowOwl}, Touch::Wrong, "an owl like the others"},
          {{240, 2 * 320 / 2.6f - 60}, Touch::Wrong, "the owl above"},
          {{475, 125}, Touch::Nothing, "between the owls"},
          {{470, 232}, Touch::Nothing, "at y 232, no owl"},
          {{470, 232.5f}, Touch::Wrong, "above y 232, no owl"},
          {{470, 265}, Touch::Wrong, "the top of the band"},
          {{300, 266}, Touch::Nothing, "the bar's band"}},
         {240, lowOwl}},
        {"WhatIsTheCode",
         {{{96, 192}, Touch::Wrong, "387 above"},
          {{288, 96}, Touch::Wrong, "387 below"},
          {{384, 192}, Touch::Wrong, "379"},
          {{470, 250}, Touch::Wrong, "empty space"}},
         {288, 192}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        StagePlay play(c.stage);
        for (const Touch& t : c.touches) {
            if (t.outcome == Touch::Wrong)
                play.expectWrong([&] { play.tap(t.p); }, t.what);
            else
                play.expectNothing([&] { play.tap(t.p); }, t.what);
        }
        // Played on the same stage after the other touches, so it also shows that none of them
        // passed the stage or spoiled it.
        play.expectPass([&] { play.tap(c.right); });
    }
}

TEST(ChoiceLabels, WhatIsTheCodeTestsTheRightCodeWithoutAllowance) {
    StagePlay play("WhatIsTheCode");
    engine::Label* code = play.label("397");
    const Point c = play.at(code);
    const float hw = code->contentSize().width / 2;
    // The right edge lies just outside the label's own rectangle, so even a small allowance would
    // turn this tap into a pass. The left edge belongs to the rectangle, and the tap there passes.
    play.expectWrong([&] { play.tap({c.x + hw, c.y}); }, "the right edge of 397");
    play.expectPass([&] { play.tap({c.x - hw, c.y}); });
}

TEST(ChoiceLabels, RightSkillShufflesTheWordsAndOnlyTheRightmostPasses) {
    const std::set<std::string> words = {"Cook", "Dance", "Skip", "Sing", "Sleep", "Walk"};
    std::set<std::vector<std::string>> orders;
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        // A fixed seed makes each layout repeatable, so a failure can be replayed from the seed in
        // the trace.
        StagePlay play("RightSkill", seed, 100);
        const std::vector<Placed> shown = layoutOf(play);
        ASSERT_EQ(shown.size(), 6u);
        std::vector<std::string> order;
        for (size_t k = 0; k < shown.size(); ++k) {
            order.push_back(shown[k].shows);
            // Six words divide the width into sevenths, from about 68.57 to 411.43, in list order.
            // The last entry is therefore the rightmost word, whichever word the shuffle put
            // there.
            EXPECT_NEAR(shown[k].at.x, 480.0f * static_cast<float>(k + 1) / 7, 1e-3);
            // The range holds 70 possible heights: 69 steps of 2.56 make 176.64, and 38.4 + 176.64
            // is 215.04. The margin of 0.001 absorbs float rounding.
            EXPECT_GE(shown[k].at.y, 38.4 - 1e-3);
            EXPECT_LE(shown[k].at.y, 215.04 + 1e-3);
            // Heights in steps of 2.56 from 38.4.
            const double steps = (shown[k].at.y - 38.4) / 2.56;
            EXPECT_NEAR(steps, std::round(steps), 1e-3);
        }
        // Six entries forming the same set as the six expected words leave no room for a repeat or
        // a gap.
        EXPECT_EQ(std::set<std::string>(order.begin(), order.end()), words) << "each word once";
        orders.insert(order);

        // Stops one short of the end, because tapping the last word would pass the stage before
        // the remaining checks.
        for (size_t k = 0; k + 1 < shown.size(); ++k)
            play.expectWrong([&] { play.tap(shown[k].at); }, shown[k].shows);
        play.expectWrong([&] { play.tap({470, 250}); }, "empty space");
        EXPECT_EQ(layoutOf(play)[5].at, shown[5].at) << "wrong moves keep the layout";
        // Just within 20 points below the rightmost word.
        engine::Label* right = play.label(shown[5].shows);
        // The right word has an allowance of 20, so 19.5 below its lower edge still hits. The
        // label's real height is used, as it depends on the font.
        play.expectPass([&] {
            play.tap({shown[5].at.x, shown[5].at.y - right->contentSize().height / 2 - 19.5f});
        });
    }
    // Asks only for two different orders among the four seeds, since separate seeds may happen to
    // give the same one.
    EXPECT_GT(orders.size(), 1u) << "the order changes with the source";
}

// Each stage's solve, by touch and from the desktop (a left click, as SDL events through the input
// mapping).
TEST(ChoiceLabels, EachStageIsSolvedByTouchAndWithTheMouse) {
    StagePlay::expectEachSolved({"QuesSoFar", "LiftHighestFloor", "RightSkill", "WrongOwl", "WhatIsTheCode"});
}
