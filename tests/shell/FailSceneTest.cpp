// The fail screen in the real game, headless: it copies the restart point when built, without a
// save, and a touch returns to the stage scene there, clicking twice with sound on.
#include "automation/Game.h"
#include "TestHelpers.h"

#include "Data.h"
#include "ZuboAppDelegate.h"

#include "engine/AudioEngine.h"

#include <gtest/gtest.h>

using automation::Game;
using automation::Json;

TEST(FailScene, BuildingCopiesTheRestartPointAndATouchPlaysFromIt) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "sound on" : "sound off");
        Game::Options o;
        o.resourceDir = WOBBLECORK_RESOURCE_DIR;
        o.stageIdx = 9;
        o.stageNum = 8;
        o.checkptNum = 1;
        o.iq = 33;
        o.store = {{"failToStageIdx", 6}, {"failToStageNum", 6}, {"settingSound", sound}};
        Game game(o);
        game.enterStageScene();
        const float iq = game.data().iq();
        game.delegate().gotoFailScreen();
        EXPECT_EQ(game.data().stageIdx(), 6);
        EXPECT_EQ(game.data().stageNum(), 6);
        EXPECT_EQ(game.data().checkptNum(), 1);
        EXPECT_FLOAT_EQ(game.data().iq(), iq);
        ASSERT_TRUE(game.finishTransition());
        EXPECT_EQ(game.state()["scene"], Json("FailScene"));

        const int before = testhelpers::effectCount("click.caf");
        game.tap({240, 160});
        const int after = testhelpers::effectCount("click.caf");
        EXPECT_EQ(after - before, sound ? 2 : 0);
        ASSERT_TRUE(game.finishTransition());
        EXPECT_EQ(game.state()["scene"], Json("StageScene"));
        EXPECT_EQ(game.state()["stage"], Json("BiggerScrew"));
    }
}
