// The controls' help in the real game, played as a desktop player plays it: while it is shown the
// game stands still (the time bar drains nothing, no click reaches the stage) and Escape closes it.
#include "DesktopInput.h"
#include "TestHelpers.h"

#include "Data.h"
#include "automation/Game.h"
#include "engine/AudioEngine.h"

#include <gtest/gtest.h>

using automation::Game;
using automation::NodeSelector;

TEST(DesktopHelp, TheGameStandsStillWhileTheHelpIsShown) {
    Game game({.resourceDir = WOBBLECORK_RESOURCE_DIR,
               .stageIdx = 0,
               .stageNum = 1,
               .checkptNum = 0,
               .desktopInput = true});
    game.enterStageScene();
    DesktopInput desk(game);
    const engine::Point circle = Game::scenePosition(game.find(NodeSelector::image("red-circle.png")));

    desk.key(SDLK_F1);
    const float life = game.data().life(), iq = game.data().iq();
    const auto clicks = [] { return testhelpers::effectCount("click.caf"); };
    const int clicksBefore = clicks();
    game.wait(3);
    for (int i = 0; i < 3; ++i) desk.click(circle);
    EXPECT_EQ(game.data().life(), life) << "the bar drained under the help";
    EXPECT_EQ(game.data().iq(), iq);
    EXPECT_EQ(game.state()["stage"], "RedCircle3Times") << "the clicks reached the stage";
    EXPECT_EQ(clicks(), clicksBefore);

    desk.key(SDLK_ESCAPE);
    game.wait(1);
    EXPECT_LT(game.data().life(), life) << "time runs again";
    for (int i = 0; i < 3; ++i) desk.click(circle);
    EXPECT_EQ(game.state()["stage"], "BiggerNumber");
}
