// The settings and credits screens in the real game, headless: each switch's label, setting,
// click and music, the hit allowances, "Reset Score", the way back, and the credits' any-touch exit.
#include "automation/Game.h"
#include "TestHelpers.h"

#include "Data.h"
#include "Scenes/Settings.h"
#include "StageScene.h"
#include "ZuboAppDelegate.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/ImageSource.h"
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using automation::Game;
using automation::Json;

namespace {

// The stage numbers are the same for each test here, and the index of 7 is not zero on purpose:
// the reset test can then see it go back to 0.
Game::Options withSwitches(bool sound, bool music, bool vibration) {
    Game::Options o;
    o.resourceDir = WOBBLECORK_RESOURCE_DIR;
    o.checkptNum = 1;
    o.stageNum = 7;
    o.stageIdx = 7;
    // Seeds the saved settings before the game starts, so a test can compare what is live after a
    // tap with what was stored.
    o.store = {{"settingSound", sound}, {"settingMusic", music}, {"settingVibration", vibration}};
    return o;
}

// Gives null both when the transition does not finish and when the layer reached is not a
// Settings, so callers assert on the pointer before using it. The pointer belongs to the game and
// must not be used after it.
Settings* openSettings(Game& game) {
    game.wait(0.1);
    game.delegate().gotoSettingsScene();
    if (!game.finishTransition()) return nullptr;
    return dynamic_cast<Settings*>(game.layer());
}

int clicks() { return testhelpers::effectCount("click.caf"); }

} // namespace

TEST(SettingsSwitches, EachSwitchTurnsItsLabelAndSettingClickingOnlyWithSoundOn) {
    enum Which { Sound, Music, Vibration };
    struct Case {
        const char* name;
        Which which;
        bool sound, music, vibration; // before
        const char* label;
        // Clicks the tap must add, decided by the sound setting as it is after the tap. Turning
        // sound off gives 0 because it is already off by then, turning it on gives 1, and the
        // other switches click just when sound was on.
        int clicks;
        const char* musicAfter;
    };
    const Case cases[] = {
        {"sound off is silent", Sound, true, false, true, "Sound : OFF", 0, "stopped"},
        {"sound on clicks once it is on", Sound, false, false, true, "Sound : ON", 1, "stopped"},
        {"music off stops it", Music, true, true, true, "Music : OFF", 1, "stopped"},
        {"music on starts it", Music, true, false, true, "Music : ON", 1, "playing"},
        {"music on, silently", Music, false, false, true, "Music : ON", 0, "playing"},
        {"vibration off", Vibration, true, false, true, "Vibration : OFF", 1, "stopped"},
        {"vibration on, silently", Vibration, false, false, false, "Vibration : ON", 0, "stopped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game(withSwitches(c.sound, c.music, c.vibration));
        Settings* s = openSettings(game);
        ASSERT_NE(s, nullptr);
        // The label is fetched from the screen of this case's own game; each case builds a new
        // Game, so no switch carries over to the next one.
        engine::Label* label = c.which == Sound ? s->sound() : c.which == Music ? s->music() : s->vibration();
        // Read after the screen is open, so a click made on the way there is not counted.
        const int before = clicks();
        game.tap(label->position());
        EXPECT_EQ(label->string(), c.label);
        EXPECT_EQ(clicks() - before, c.clicks);
        const Data& d = game.data();
        // The three checks together show that the tapped switch flipped and the two others kept
        // their values.
        EXPECT_EQ(d.settingSound(), c.which == Sound ? !c.sound : c.sound);
        EXPECT_EQ(d.settingMusic(), c.which == Music ? !c.music : c.music);
        EXPECT_EQ(d.settingVibration(), c.which == Vibration ? !c.vibration : c.vibration);
        EXPECT_EQ(game.state()["music"], Json(c.musicAfter));
        // Nothing is saved by a switch.
        EXPECT_EQ(game.state()["saved/settingSound"], Json(c.sound));
    }
}

TEST(SettingsSwitches, AllowancesAroundTheLabels) {
    // Points left of the label's left edge; the edge of the grown rectangle is inside.
    struct Case {
        const char* name;
        bool vibration;
        // Distance in points beyond the label's left edge, not from its centre.
        float left;
        bool hits;
    };
    // Each label is tried one point inside and one point outside its allowance, which is 40 for
    // sound and 10 for vibration. Widening or narrowing either allowance by more than a point
    // fails a case.
    const Case cases[] = {
        {"sound, 39 left", false, 39, true},
        {"sound, 41 left", false, 41, false},
        {"vibration, 9 left", true, 9, true},
        {"vibration, 11 left", true, 11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game(withSwitches(true, false, true));
        Settings* s = openSettings(game);
        ASSERT_NE(s, nullptr);
        engine::Label* label = c.vibration ? s->vibration() : s->sound();
        const std::string before = label->string();
        engine::Point p = label->position();
        // The position is the label's centre, so half the width leads to the left edge and c.left
        // goes on from there. For a label 100 wide, 39 left means 89 points left of the centre.
        p.x -= label->contentSize().width / 2 + c.left;
        game.tap(p);
        // A hit changes the label between ON and OFF, so a changed text is the sign that the tap
        // landed.
        EXPECT_EQ(label->string() != before, c.hits);
    }
}

TEST(SettingsScreen, ResetAsksThenYesPlaysFromTheFirstStageWithTwoClicks) {
    Game game(withSwitches(true, false, true));
    Settings* s = openSettings(game);
    ASSERT_NE(s, nullptr);
    // Sound is on in this test, otherwise neither of the two clicks would be counted.
    const int before = clicks();
    game.tap(s->reset()->position());
    EXPECT_EQ(game.state()["alerts/0/title"], Json("Reset Score"));
    // Button 1 is the Yes. The scene changes after the answer, so the transition has to finish
    // before the scene and the clicks are checked.
    ASSERT_TRUE(game.pressAlert(1));
    ASSERT_TRUE(game.finishTransition());
    EXPECT_EQ(clicks() - before, 2);
    EXPECT_EQ(game.state()["scene"], Json("StageScene"));
    // The game was started at index 7, so a 0 here comes from the reset.
    EXPECT_EQ(game.data().stageIdx(), 0);
}

// Back and Reset Score in one touch event: whichever comes first ends the event. The way back
// first: no reset alert opens over the menu. The reset first: its alert is modal from the moment
// it is asked for, so the settings stay under it. Either way the progress stays.
TEST(SettingsScreen, BackAndResetInOneTouchTheFirstWins) {
    for (const bool backFirst : {true, false}) {
        SCOPED_TRACE(backFirst ? "Back, then Reset Score" : "Reset Score, then Back");
        Game game(withSwitches(true, true, true));
        Settings* s = openSettings(game);
        ASSERT_NE(s, nullptr);
        engine::Point first = s->menu()->position(), second = s->reset()->position();
        if (!backFirst) std::swap(first, second);
        ASSERT_TRUE(
            game.touch({{1, engine::TouchPhase::Began, first}, {2, engine::TouchPhase::Began, second}}));
        ASSERT_TRUE(game.finishTransition());
        EXPECT_EQ(game.state()["scene"], Json(backFirst ? "MainMenu" : "Settings"));
        EXPECT_EQ(game.state()["alerts/#"], Json(backFirst ? 0 : 1));
        EXPECT_EQ(game.data().stageIdx(), 7);
    }
}

// The run that a reset starts counts its checkpoints as a first run from the menu's Play does:
// one at the first checkpoint, twelve at the last, so the menu sees a finished game as finished.
TEST(SettingsScreen, AfterAResetTheCheckpointsCountAsInAFirstRun) {
    for (const bool throughReset : {false, true}) {
        SCOPED_TRACE(throughReset ? "after Reset Score" : "a first run from Play");
        Game game(throughReset ? withSwitches(true, true, true)
                               : Game::Options{.resourceDir = WOBBLECORK_RESOURCE_DIR});
        game.wait(0.1);
        if (throughReset) {
            Settings* s = openSettings(game);
            ASSERT_NE(s, nullptr);
            game.tap(s->reset()->position());
            ASSERT_TRUE(game.pressAlert(1));
        } else {
            ASSERT_TRUE(game.tapOn(automation::NodeSelector::image("main-play-btn.png")));
        }
        ASSERT_TRUE(game.finishTransition());
        ASSERT_EQ(game.state()["entry"], Json("RedCircle3Times"));
        for (int i = 0; i < 5; ++i) game.stageScene()->playNextStage();
        ASSERT_EQ(game.state()["entry"], Json("CheckPoint"));
        EXPECT_EQ(game.data().checkptNum(), 1);
    }
}

// The reset alert's Yes starts the first stage at once: its pictures are asked for ahead while
// the alert is open, so that the scene change finds them decoded.
TEST(SettingsScreen, TheResetAlertAsksForTheFirstStagesPicturesAhead) {
    Game game(withSwitches(true, false, true));
    Settings* s = openSettings(game);
    ASSERT_NE(s, nullptr);
    engine::TextureCache& cache = game.director().textureCache();
    testhelpers::PrefetchRecorder asking(cache);
    game.tap(s->reset()->position());
    EXPECT_TRUE(asking.wasAsked("red-circle.png")) << "the first stage's picture";
    EXPECT_TRUE(asking.wasAsked("header-pause-btn.png")) << "the stage scene's bar";
}

TEST(SettingsScreen, BackButtonAndAQuietTouchBetweenTheSwitches) {
    Game game(withSwitches(true, true, true));
    Settings* s = openSettings(game);
    ASSERT_NE(s, nullptr);
    const int before = clicks();
    // A point that belongs to no label: no click, no change of scene and no alert may follow.
    game.tap({30, 200});
    EXPECT_EQ(clicks(), before);
    EXPECT_EQ(game.state()["scene"], Json("Settings"));
    EXPECT_EQ(game.state()["alerts/#"], Json(0));

    game.tap(s->menu()->position());
    ASSERT_TRUE(game.finishTransition());
    EXPECT_EQ(game.state()["scene"], Json("MainMenu"));
    EXPECT_EQ(clicks() - before, 1); // the navigation's own click
}

TEST(CreditScreen, AnyTouchReturnsToTheMainMenu) {
    // Two opposite corners and the middle of the screen. Each point gets its own game, because the
    // first touch already leaves the credits.
    for (const engine::Point p : {engine::Point{2, 2}, engine::Point{240, 160}, engine::Point{478, 318}}) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        Game game(withSwitches(true, true, true));
        game.wait(0.1);
        game.delegate().gotoCreditScene();
        ASSERT_TRUE(game.finishTransition());
        ASSERT_EQ(game.state()["scene"], Json("Credit"));
        game.tap(p);
        ASSERT_TRUE(game.finishTransition());
        EXPECT_EQ(game.state()["scene"], Json("MainMenu"));
    }
}
