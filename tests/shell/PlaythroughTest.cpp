// The game played as a player plays it, from the main menu: the first group of stages, its
// checkpoint, the next stage, and a time bar that runs out on a stage left untouched, back to the
// restart point; the last checkpoint into the credits and back to the menu; and the last stage
// through to the end.
#include "automation/Game.h"
#include "engine/Node.h"

#include <gtest/gtest.h>

namespace {

using automation::Game;
using automation::NodeSelector;

void tapImage(Game& game, const char* image, int nth = 0) {
    ASSERT_TRUE(game.tapOn(NodeSelector::image(image), nth)) << "no " << image << " (" << nth << ") to tap";
}

void tapText(Game& game, const char* text) {
    ASSERT_TRUE(game.tapOn(NodeSelector::text(text))) << "no \"" << text << "\" to tap";
}

void expectStage(Game& game, const char* stage, int stageNum) {
    const automation::Json state = game.state();
    EXPECT_EQ(state["stage"], stage);
    EXPECT_EQ(state["data/stageNum"], stageNum);
}

TEST(Playthrough, FirstGroupCheckpointAndBackToTheRestartPoint) {
    Game game({.resourceDir = WOBBLECORK_RESOURCE_DIR});
    game.wait(0.5);
    tapImage(game, "main-play-btn.png");
    game.wait(1);

    expectStage(game, "RedCircle3Times", 1);
    for (int i = 0; i < 3; ++i) tapImage(game, "red-circle.png");
    game.wait(0.2);

    expectStage(game, "BiggerNumber", 2);
    tapText(game, "26");
    game.wait(0.2);

    expectStage(game, "WhichHotter", 3);
    tapImage(game, "30-candlelit.png");
    game.wait(0.2);

    // Balloons are found in the order they were made; burst ones no longer show a balloon. After
    // the fourth pop the seventh balloon turns up, the third of the three left, and goes next.
    expectStage(game, "BalloonLeftToRight", 4);
    for (int i = 0; i < 4; ++i) tapImage(game, "27-balloon.png");
    tapImage(game, "27-balloon.png", 2);
    tapImage(game, "27-balloon.png");
    tapImage(game, "27-balloon.png");
    game.wait(0.2);

    expectStage(game, "QuesSoFar", 5);
    tapText(game, "4");
    game.wait(0.2);

    automation::Json state = game.state();
    EXPECT_EQ(state["stage"], "CheckPoint");
    EXPECT_EQ(state["data/checkptNum"], 1);
    EXPECT_EQ(state["barVisible"], false);
    EXPECT_EQ(state["sounds/buzz-short.caf"], 0) << "no wrong move on the way";
    EXPECT_GT(state["data/iq"].asNumber(), 49);
    EXPECT_EQ(state["saved/stageIdx"], 5);

    game.wait(6); // the whole reveal
    tapImage(game, "checkpoint-next-btn.png");
    game.wait(0.2);
    expectStage(game, "BiggerScrew", 6);
    EXPECT_EQ(game.state()["data/failToStageIdx"], 6);
    tapImage(game, "61-screw1.png");
    game.wait(0.2);

    // The next stage is left untouched, and the bar runs out.
    expectStage(game, "LiftUp", 7);
    game.wait(70);
    state = game.state();
    EXPECT_EQ(state["scene"], "FailScene");
    EXPECT_EQ(state["data/stageIdx"], 6);

    game.tap({240, 160});
    game.wait(1);
    expectStage(game, "BiggerScrew", 6);
    EXPECT_EQ(game.state()["barVisible"], true);
}

TEST(Playthrough, TheLastCheckpointLeadsToTheCreditsAndTheMenu) {
    Game game({.resourceDir = WOBBLECORK_RESOURCE_DIR, .stageIdx = 91, .stageNum = 80, .checkptNum = 11});
    game.enterStageScene();
    EXPECT_EQ(game.state()["stage"], "CheckPoint");
    game.wait(6);
    tapImage(game, "checkpoint-next-btn.png");
    game.wait(1);
    EXPECT_EQ(game.state()["scene"], "Credit");
    game.tap({240, 160});
    game.wait(1);
    EXPECT_EQ(game.state()["scene"], "MainMenu");
}

// A player back at stage 79 after the eleventh checkpoint, its restart point kept (and the game
// rated already, so the menu asks nothing): Play shows stage 79, six bananas; then the last stage,
// whose three eggs hatch the boy; the last checkpoint; the credits; and back on the menu the
// finished game offers only a reset.
TEST(Playthrough, FromStage79ThroughTheLastStageAndTheCreditsToTheMenu) {
    Game game({.resourceDir = WOBBLECORK_RESOURCE_DIR,
               .stageIdx = 89,
               .stageNum = 79,
               .checkptNum = 11,
               .store = {{"failToStageIdx", 80},
                         {"failToStageNum", 70},
                         {"furthestStageCleared", 78},
                         {"numOfRatingAccepted", 3}}});
    game.wait(0.5);
    tapImage(game, "main-play-btn.png");
    game.wait(1);
    expectStage(game, "NumOfBanana", 79);
    for (int i = 0; i < 6; ++i) tapText(game, " + ");
    tapImage(game, "done-btn.png");
    game.wait(0.2);

    expectStage(game, "EggCrack", 80);
    for (int egg = 0; egg < 3; ++egg) {
        for (int tap = 0; tap < 20; ++tap) {
            const engine::Node* shown = game.find(NodeSelector::image("80-egg.png"));
            ASSERT_NE(shown, nullptr) << "egg " << egg + 1;
            const engine::Rect drawn = shown->boundingBox();
            game.tap({drawn.midX(), drawn.minY() + drawn.size.height / 3});
        }
        game.tap({240, 230}); // a whole crack breaks the egg wherever the touch lands
        game.wait(egg < 2 ? 1.1 : 0.5);
    }
    EXPECT_NE(game.find(NodeSelector::text("All stages cleared!!")), nullptr);
    game.wait(0.7);

    automation::Json state = game.state();
    EXPECT_EQ(state["stage"], "CheckPoint");
    EXPECT_EQ(state["data/stageIdx"], 91);
    EXPECT_EQ(state["data/checkptNum"], 12);
    EXPECT_EQ(state["data/furthestStageCleared"], 80);
    EXPECT_EQ(state["sounds/buzz-short.caf"], 0) << "no wrong move on the way";

    game.wait(6);
    tapImage(game, "checkpoint-next-btn.png");
    game.wait(1);
    EXPECT_EQ(game.state()["scene"], "Credit");
    game.tap({240, 160});
    game.wait(1);
    EXPECT_EQ(game.state()["scene"], "MainMenu");

    tapImage(game, "main-play-btn.png");
    game.wait(0.5);
    state = game.state();
    EXPECT_EQ(state["scene"], "MainMenu") << "a finished game is not played again";
    EXPECT_EQ(state["alerts/0/title"], "Reset Score");
}

} // namespace
