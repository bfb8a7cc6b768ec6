// Tap-pick stages with one right object, in the real game: one table of where a tap passes
// (the centre and the lower-left corner of the grown hit area, which is built on the unscaled
// image), where it is a wrong move (decoys, empty space, just outside the hit area) and where it
// reaches no stage (the bar's band above y 265).
#include "StagePlay.h"

#include <cmath>
#include <string>
#include <vector>

using namespace stagetest;

namespace {

struct Pick {
    const char* stage;
    const char* target; // the right object: an image, or a label's text
    bool isText;
    float ax, ay; // its allowances
    std::vector<const char*> decoys;
    // How far a decoy's drawing may reach into the grown hit area: only the middle tree's 30
    // points may cover the edge of an outer tree's hill, and only a little of it.
    float decoyReach = 0;
};

const Pick kPicks[] = {
    {"BiggerNumber", "26", true, 0, 0, {"38"}},
    {"WhichHotter", "30-candlelit.png", false, 60, 30, {"25-oven.png", "25-kettle.png"}},
    {"BiggerScrew", "61-screw1.png", false, 0, 0, {"61-screw2.png", "61-screw3.png"}},
    {"LiftDown", "lift-btn.png", false, 15, 15, {"lift.png"}},
    {"TickToFail", "41-cross.png", false, 0, 0, {"41-tick.png"}},
    {"FourHoles", "62-tshirt.png", false, 0, 0, {"62-straw.png", "62-socket.png"}},
    {"WhoIsLighter", "71-feather.png", false, 0, 0, {"71-baby.png", "71-lighter.png"}},
    {"WhichTreeIsTaller", "77-tree1a.png", false, 30, 30, {"77-tree3a.png", "77-tree2a.png"}, 10},
};

engine::Node* nodeOf(const StagePlay& play, const char* what, bool isText) {
    return isText ? static_cast<engine::Node*>(play.label(what)) : play.sprite(what);
}

} // namespace

TEST(TapPick, EachStagePassesOnlyWithinItsRightObjectsHitArea) {
    for (const Pick& pick : kPicks) {
        SCOPED_TRACE(pick.stage);
        Point centre, corner;
        {
            StagePlay play(pick.stage, 1, 100); // up to six wrong moves
            engine::Node* target = nodeOf(play, pick.target, pick.isText);
            ASSERT_NE(target, nullptr);
            centre = play.at(target);
            const float hh = target->contentSize().height / 2;
            corner = play.hitCorner(target, pick.ax, pick.ay);

            for (const char* decoy : pick.decoys)
                play.expectWrong([&] { play.tap(play.at(nodeOf(play, decoy, pick.isText))); }, decoy);
            const Point outside[] = {
                {corner.x - 0.5f, centre.y}, {centre.x, centre.y + hh + pick.ay}, {20, 20}};
            for (Point p : outside) play.expectWrong([&] { play.tap(p); }, "outside the hit area");
            play.expectNothing([&] { play.tap({centre.x, 270}); }, "the bar's band");
            play.expectPass([&] { play.tap(centre); });
        }
        StagePlay play(pick.stage);
        play.expectPass([&] { play.tap(corner); });
    }
}

// The art keeps each decoy's drawing outside the right object's grown hit area, so a tap on a
// drawn decoy does not pass (the box is the decoy's drawn size: its image at its scale).
TEST(TapPick, NoDrawnDecoyReachesTheRightObjectsHitArea) {
    for (const Pick& pick : kPicks) {
        SCOPED_TRACE(pick.stage);
        StagePlay play(pick.stage);
        const engine::Node* target = nodeOf(play, pick.target, pick.isText);
        ASSERT_NE(target, nullptr);
        const Point t = play.at(target);
        const float tw = target->contentSize().width / 2 + pick.ax - pick.decoyReach;
        const float th = target->contentSize().height / 2 + pick.ay - pick.decoyReach;
        for (const char* name : pick.decoys) {
            const engine::Node* decoy = nodeOf(play, name, pick.isText);
            ASSERT_NE(decoy, nullptr) << name;
            const Point d = play.at(decoy);
            const float dw = decoy->contentSize().width * std::abs(decoy->scaleX()) / 2;
            const float dh = decoy->contentSize().height * std::abs(decoy->scaleY()) / 2;
            const bool apartInX = d.x + dw <= t.x - tw || d.x - dw >= t.x + tw;
            const bool apartInY = d.y + dh <= t.y - th || d.y - dh >= t.y + th;
            EXPECT_TRUE(apartInX || apartInY)
                << name << " drawn at (" << d.x << ", " << d.y << ") " << 2 * dw << " by " << 2 * dh;
        }
    }
}

// Where the drawing and the hit area differ, the hit area decides.
TEST(TapPick, UnscaledImagesAndAllowancesReachBeyondTheDrawing) {
    {
        // The feather is drawn at 0.7; a tap beside the drawing, on its unscaled image, passes.
        StagePlay play("WhoIsLighter");
        engine::Sprite* feather = play.sprite("71-feather.png");
        const Point c = play.at(feather);
        const float half = feather->contentSize().width / 2;
        ASSERT_LT(half * feather->scale(), half - 5);
        play.expectPass([&] { play.tap({c.x + half - 5, c.y}); });
    }
    {
        // Within 30 points of the middle tree even where that covers an outer tree.
        StagePlay play("WhichTreeIsTaller");
        engine::Sprite* middle = play.sprite("77-tree1a.png");
        engine::Sprite* left = play.sprite("77-tree3a.png");
        const Point p{play.at(middle).x - middle->contentSize().width / 2 - 25, play.at(middle).y};
        ASSERT_LT(p.x, play.at(left).x + left->contentSize().width / 2) << "the point lies on the left tree";
        play.expectPass([&] { play.tap(p); });
    }
    {
        // The call button stands 35 points left of the lift's left edge.
        StagePlay play("LiftDown");
        engine::Sprite* lift = play.sprite("lift.png");
        EXPECT_FLOAT_EQ(play.atImage("lift-btn.png").x, play.at(lift).x - lift->contentSize().width / 2 - 35);
        EXPECT_FLOAT_EQ(play.atImage("lift-btn.png").y, 96);
    }
}

// Each stage's solve, by touch and from the desktop (a left click, as SDL events through the input
// mapping).
TEST(TapPick, EachStageIsSolvedByTouchAndWithTheMouse) {
    std::vector<std::string> stages;
    for (const Pick& pick : kPicks) stages.push_back(pick.stage);
    StagePlay::expectEachSolved(stages);
}
