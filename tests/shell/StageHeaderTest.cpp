// The heads-up bar: the tick's thresholds with its exact float steps, the IQ labels, the shadow
// drain, who owns a touch (bar, overlay or stage), the hint's two alerts and the overlay's
// switches at their allowance boundaries.
#include "Data.h"
#include "TestHelpers.h"
#include "Scenes/PauseLayer.h"
#include "Scenes/StageHeader.h"
#include "StageScene.h"

#include "automation/Game.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/ImageSource.h"
#include "engine/TextureCache.h"
#include "platform/AlertCenter.h"
#include "platform/Application.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

using engine::Point;

namespace {

using testhelpers::effectCount;

// The bar by itself, with no scene and no running game: the tests call its tick and its shadow
// step by hand, so each call is one step of known length. Data is one object shared by the whole
// process, which is why it is cleared both before and after each test.
class BarUnitTest : public ::testing::Test {
protected:
    // Life, IQ and the number of stages are in place before the bar is created, so the bar starts
    // from a full life and not from cleared values.
    void SetUp() override {
        Data::clearForTests();
        Data::get().setLife(100);
        Data::get().setIq(10);
        Data::get().setMaxNumOfStages(80);
        bar = engine::create<StageHeader>();
    }
    // The bar is let go first, while the director still stands; then the director is ended and
    // Data cleared for the next test.
    void TearDown() override {
        bar = nullptr;
        engine::Director::get().end();
        Data::clearForTests();
    }
    // Keeps the bar alive for the length of a test, since no scene holds it.
    engine::Ptr<StageHeader> bar;
};

// Options for a game standing at an entry of the stage order. idx counts checkpoints as entries
// and num does not: the first stage is entry 0 and stage 1, while entry 7, past the checkpoint at
// entry 5, is stage 7. The checkpoint count is left at 0 even for entries far into the game.
automation::Game::Options atStage(int idx, int num) {
    automation::Game::Options o;
    o.resourceDir = WOBBLECORK_RESOURCE_DIR;
    o.stageIdx = idx;
    o.stageNum = num;
    o.checkptNum = 0;
    return o;
}

} // namespace

// A tick takes about 0.15 of life and judges the bar as the tick before left it. Losing 85 points
// takes 566.7 ticks, so the bar is below 15 after 567 and tick 568 reacts; losing all 100 takes
// 666.7, so tick 668 ends it. Losing 60 takes 400 ticks to the point, so float rounding decides
// whether tick 401 already sees less than 40. Changing the order or the precision of the
// arithmetic can move these numbers by one.
TEST_F(BarUnitTest, FromAFullBarTheHintShowsAtTick401HurryUpAt568AndTheFailAt668) {
    // At 0.004 a tick one point of IQ lasts about 250 ticks, so it is used up long before life is,
    // and the later ticks test the floor at 0.
    Data::get().setIq(1);
    int hintTick = 0, hurryTick = 0, failTick = 0;
    // Each variable keeps the first tick at which its event was seen, 0 meaning not yet. The loop
    // ends with the fail; the limit of 700 stops it if the fail does not come.
    for (int tick = 1; tick <= 700 && !failTick; ++tick) {
        bar->update(0.1f);
        if (!hintTick && bar->hintBtn()->isVisible()) hintTick = tick;
        if (!hurryTick && bar->isHurryShowing()) hurryTick = tick;
        if (Data::get().life() == 0.0f) failTick = tick;
    }
    EXPECT_EQ(hintTick, 401);
    EXPECT_EQ(hurryTick, 568);
    EXPECT_EQ(failTick, 668);
    EXPECT_FALSE(bar->isTimerUpdating()) << "the tick stops itself when life is gone";
    EXPECT_EQ(Data::get().iq(), 0.0f) << "IQ drains 0.004 a tick and never goes below 0";
}

// The thresholds are compared with the time bar's percentage, not with the life in Data, which
// stays near 100 here. The percentage is therefore set again before each tick. The steps build on
// one another: Hurry Up! is off, comes on below 15, stays on at 15 and goes off above it.
TEST_F(BarUnitTest, ThresholdsAtExactly40And15) {
    // Shown by hand, so that the tick has something to hide.
    bar->hintBtn()->setVisible(true);
    bar->timeBar()->setPercentage(40);
    bar->update(0.1f);
    EXPECT_FALSE(bar->hintBtn()->isVisible()) << "40 % hides the hint";

    bar->timeBar()->setPercentage(15);
    bar->update(0.1f);
    EXPECT_FALSE(bar->isHurryShowing()) << "15 % neither starts nor withdraws Hurry Up!";
    bar->timeBar()->setPercentage(14.99f);
    bar->update(0.1f);
    EXPECT_TRUE(bar->isHurryShowing());
    bar->timeBar()->setPercentage(15);
    bar->update(0.1f);
    EXPECT_TRUE(bar->isHurryShowing());
    // The tick's own drain would take 15.01 below 15. That Hurry Up! still goes shows the
    // comparison is made before the drain.
    bar->timeBar()->setPercentage(15.01f);
    bar->update(0.1f);
    EXPECT_FALSE(bar->isHurryShowing());
}

TEST(StageHeaderLabels, IqShowsTheWholePartAndTwoTruncatedDecimals) {
    struct Case {
        float iq;
        const char* whole;
        const char* decimals;
    };
    // The decimals are cut, not rounded: 99.999 gives .99 and does not turn into 100. The cut
    // works on the float itself, and 7.1f is slightly less than 7.1, about 7.0999999, so it shows
    // .09.
    const Case cases[] = {
        {0, "IQ: 0", ".00"},       {9.5f, "IQ: 9", ".50"},     {12.345f, "IQ: 12", ".34"},
        {12.05f, "IQ: 12", ".05"}, {99.999f, "IQ: 99", ".99"}, {100, "IQ: 100", ".00"},
        {0.004f, "IQ: 0", ".00"},  {7.1f, "IQ: 7", ".09"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StageHeader::iqWholeText(c.iq), c.whole) << c.iq;
        EXPECT_EQ(StageHeader::iqDecimalText(c.iq), c.decimals) << c.iq;
    }
}

// A wrong move can take life below zero between two ticks. The labels are brought up to date
// directly here, with no tick run, so it is updateLbls itself that has to hold the bar at 0 and
// the boy at x 15.
TEST_F(BarUnitTest, WrongMoveBelowZeroShowsAnEmptyBarAndTheBoyAtTheStart) {
    Data::get().setLife(-5);
    bar->updateLbls();
    EXPECT_EQ(bar->timeBar()->percentage(), 0);
    EXPECT_EQ(bar->boy()->position().x, 15);
}

TEST_F(BarUnitTest, ShadowDrainsTenPointsASecondDownToTheTimeBar) {
    bar->timeBar()->setPercentage(90);
    // The argument is the percentage the shadow starts from, here the life before a loss of ten
    // points.
    bar->showTimeShadow(100);
    EXPECT_TRUE(bar->isShadowing());
    EXPECT_TRUE(bar->timeBarShadow()->isVisible());
    // Each call of 0.1 s takes one point, so ten calls bring the shadow from 100 to 90, level with
    // the time bar but still visible. It is the next call that finds them level, hides the shadow
    // and ends the shadowing.
    for (int step = 1; step <= 10; ++step) {
        bar->shadowDisappear(0.1f);
        EXPECT_FLOAT_EQ(bar->timeBarShadow()->percentage(), 100.0f - static_cast<float>(step)) << step;
    }
    EXPECT_TRUE(bar->timeBarShadow()->isVisible());
    bar->shadowDisappear(0.1f);
    EXPECT_FALSE(bar->timeBarShadow()->isVisible()) << "met the time bar";
    EXPECT_FALSE(bar->isShadowing());
}

TEST_F(BarUnitTest, APassStopsTheShadowAtItsLastValue) {
    bar->timeBar()->setPercentage(50);
    bar->showTimeShadow(60);
    bar->shadowDisappear(0.1f);
    // Clearing the flag does not stop the step at once. The next call sees it, takes itself off
    // the schedule and leaves the shadow visible at 59, which is 60 less the one step already
    // made.
    bar->setIsShadowing(false); // the driver, on a pass
    bar->shadowDisappear(0.1f);
    EXPECT_TRUE(bar->timeBarShadow()->isVisible());
    EXPECT_FLOAT_EQ(bar->timeBarShadow()->percentage(), 59);
    EXPECT_FALSE(bar->isScheduled(&StageHeader::shadowDisappear));
}

TEST_F(BarUnitTest, TheBarKeepsItsOwnCopyOfTheHint) {
    {
        // The string is changed and then destroyed before the hint is read back, so a bar that
        // kept a pointer or a reference to it would fail here.
        std::string table = "Tap the circle";
        bar->setHint(table);
        table = "changed";
    }
    EXPECT_EQ(bar->hintStr(), "Tap the circle");
}

// --- in the running game -------------------------------------------------------------------------

TEST(StageHeaderInGame, TheBandAboveY265BelongsToTheBarAndTheRestToTheStage) {
    automation::Game game(atStage(0, 1)); // RedCircle3Times: a tap off the circle is a wrong move
    game.enterStageScene();
    // Sound counts are compared with a reading taken just before, so what entering the scene may
    // have played does not matter.
    const int buzz = effectCount("buzz-short.caf");
    game.tap({240, 265.5f});
    EXPECT_EQ(effectCount("buzz-short.caf"), buzz) << "above 265 the bar claims the touch";
    game.tap({240, 265});
    EXPECT_EQ(effectCount("buzz-short.caf"), buzz + 1) << "at 265 exactly the stage gets it";
}

// A stage keeps ready what may follow it, not the menu: the menu's pictures are asked for ahead
// when the pause overlay, the only way there, opens.
TEST(StageHeaderInGame, TheMenusPicturesAreAskedForWhenThePauseOverlayOpens) {
    automation::Game game(atStage(0, 1));
    engine::TextureCache& cache = game.director().textureCache();
    // Set up before the scene is entered, so that requests made on the way in are recorded too.
    testhelpers::PrefetchRecorder asking(cache);
    game.enterStageScene();
    cache.removeUnusedTextures(); // as a window does once a scene change is over
    game.stageScene()->playNextStage();
    game.wait(1);
    EXPECT_FALSE(asking.wasAsked("main-bg.jpg")) << "while the stages play";
    game.tap(game.stageHeader()->pause()->position());
    EXPECT_TRUE(asking.wasAsked("main-bg.jpg")) << "once paused";
}

// The credits follow the last checkpoint: their picture is asked for ahead while it shows.
TEST(StageHeaderInGame, TheLastCheckpointAsksForTheCreditsAhead) {
    // The stage order ends with a checkpoint, so its last index is the entry the credits come
    // after.
    const int last = static_cast<int>(StageScene::defaultStageOrders().size()) - 1;
    automation::Game game(atStage(last, StageScene::lastStageNum()));
    engine::TextureCache& cache = game.director().textureCache();
    testhelpers::PrefetchRecorder asking(cache);
    game.enterStageScene();
    EXPECT_EQ(game.state()["stage"], automation::Json("CheckPoint"));
    EXPECT_TRUE(asking.wasAsked("credits.jpg"));
}

TEST(StageHeaderInGame, PauseButtonOpensTheOverlayWhichTakesEveryTouchUntilResume) {
    automation::Game game(atStage(0, 1));
    game.enterStageScene();
    StageHeader* bar = game.stageHeader();
    // Compared for exact equality while paused: a single tick during the taps or the second of
    // waiting would show.
    const float lifeBefore = Data::get().life();
    game.tap(bar->pause()->position());
    EXPECT_TRUE(game.director().isPaused());
    EXPECT_TRUE(bar->isPausing());
    EXPECT_TRUE(bar->pauselayer()->isVisible());
    EXPECT_FALSE(bar->isTimerUpdating());

    const int buzz = effectCount("buzz-short.caf");
    // A point off the circle, which the stage would answer with a buzz. The same point is tapped
    // again after Resume and does buzz, so the silence here is the overlay's doing and not the
    // point's.
    game.tap({40, 200});
    game.wait(1);
    EXPECT_EQ(effectCount("buzz-short.caf"), buzz) << "the overlay claims it";
    EXPECT_EQ(Data::get().life(), lifeBefore) << "no tick while paused";

    game.tap(bar->pauselayer()->resume()->position());
    EXPECT_FALSE(game.director().isPaused());
    EXPECT_FALSE(bar->isPausing());
    EXPECT_FALSE(bar->pauselayer()->isVisible());
    // Half a second is long enough for several ticks of 0.1 s.
    game.wait(0.5);
    EXPECT_LT(Data::get().life(), lifeBefore) << "the tick runs again";

    game.tap({40, 200});
    EXPECT_EQ(effectCount("buzz-short.caf"), buzz + 1) << "not paused: the overlay lets the stage have it";
}

TEST(StageHeaderInGame, HintNoResumesAndYesCostsFifteenIqAndShowsTheHint) {
    automation::Game game(atStage(0, 1));
    game.enterStageScene();
    StageHeader* bar = game.stageHeader();
    // Just under the 40 that the hint button needs. It takes a tick to show the button, hence the
    // short wait before the check.
    Data::get().setLife(39);
    Data::get().setIq(20);
    game.wait(0.3);
    ASSERT_TRUE(bar->hintBtn()->isVisible());
    ASSERT_FALSE(bar->hintStr().empty()) << "the stage table's hint for the first stage";

    platform::AlertCenter& alerts = platform::Application::get().alerts();
    game.tap(bar->hintBtn()->position());
    ASSERT_NE(alerts.top(), nullptr);
    EXPECT_EQ(alerts.top()->title(), "Confirm to use hint?");
    EXPECT_EQ(alerts.top()->message(), "Use of hint will deduct 15 IQ points.\nConfirm?");
    EXPECT_TRUE(game.director().isPaused());
    // Read while the alert is open and the game paused. IQ drains a little with each tick, so the
    // 20 set above is no longer exact.
    const float iqAsked = Data::get().iq();
    ASSERT_TRUE(game.pressAlert(0));
    EXPECT_FALSE(game.director().isPaused()) << "No resumes";
    EXPECT_EQ(Data::get().iq(), iqAsked);

    game.wait(0.2);
    game.tap(bar->hintBtn()->position());
    // Read again, because IQ drained between the two alerts. The deduction is measured from the
    // moment the second question opened.
    const float iqBefore = Data::get().iq();
    // Yes closes the question and opens the hint as a second alert at once, with no frame between;
    // the game stays paused from one to the other.
    ASSERT_TRUE(game.pressAlert(1));
    ASSERT_NE(alerts.top(), nullptr);
    EXPECT_EQ(alerts.top()->title(), "HINT:");
    EXPECT_EQ(alerts.top()->message(), bar->hintStr());
    EXPECT_FLOAT_EQ(Data::get().iq(), iqBefore - 15);
    EXPECT_TRUE(game.director().isPaused()) << "still paused while the hint is read";
    // Closing the hint itself is what resumes the game and clears the bar's own pausing flag.
    ASSERT_TRUE(game.pressAlert(0));
    EXPECT_FALSE(game.director().isPaused());
    EXPECT_FALSE(bar->isPausing());
}

TEST(StageHeaderInGame, HintAtLowIqLeavesZero) {
    automation::Game game(atStage(0, 1));
    game.enterStageScene();
    Data::get().setLife(30);
    // Less than the price of 15. The hint can still be had; IQ stops at 0 and does not go to -5.
    Data::get().setIq(10);
    game.wait(0.3);
    game.tap(game.stageHeader()->hintBtn()->position());
    ASSERT_TRUE(game.pressAlert(1));
    EXPECT_EQ(Data::get().iq(), 0.0f);
}

TEST(PauseLayerInGame, SwitchesAnswerWithinTheirAllowancesAndNotBeyond) {
    // How far outside its label a switch still answers: ax points to the side and ay points above.
    // Vibration has half the side allowance of the other two.
    struct Case {
        const char* what;
        std::function<engine::Label*(PauseLayer*)> label;
        float ax, ay;
        std::function<bool()> setting;
    };
    const Case cases[] = {
        {"sound", [](PauseLayer* p) { return p->sound(); }, 40, 10,
         [] { return Data::get().settingSound(); }},
        {"music", [](PauseLayer* p) { return p->music(); }, 40, 10,
         [] { return Data::get().settingMusic(); }},
        {"vibration", [](PauseLayer* p) { return p->vibration(); }, 20, 10,
         [] { return Data::get().settingVibration(); }},
    };
    // One game serves all the cases, so settings carry over from tap to tap. The test therefore
    // compares each setting with its value just before the tap and not with a fixed one.
    automation::Game game(atStage(0, 1));
    game.enterStageScene();
    StageHeader* bar = game.stageHeader();
    game.tap(bar->pause()->position());
    ASSERT_TRUE(bar->isPausing());
    for (const Case& c : cases) {
        engine::Label* label = c.label(bar->pauselayer());
        // Dx and dy from the label's box; the box is measured before every tap, since "OFF" is
        // wider than "ON".
        const struct {
            float dx, dy;
            bool toggles;
        } taps[] = {
            {-(c.ax - 1), 0, true},
            {-(c.ax + 1), 0, false},
            {0, c.ay - 1, true},
            {0, c.ay + 1, false},
        };
        for (const auto& t : taps) {
            const Point at = label->position();
            const engine::Size size = label->contentSize();
            // A label's position is its centre, so half its size leads to the edge. A tap with dx
            // is measured from the left edge at mid height, any other from the top edge at mid
            // width.
            const Point p = t.dx != 0 ? Point{at.x - size.width / 2 + t.dx, at.y}
                                      : Point{at.x, at.y + size.height / 2 + t.dy};
            const bool before = c.setting();
            game.tap(p);
            EXPECT_EQ(c.setting() != before, t.toggles) << c.what << " at " << p.x << "," << p.y;
        }
    }
}

TEST(PauseLayerInGame, SoundOnClicksAndSoundOffIsSilent) {
    automation::Game game(atStage(0, 1));
    game.enterStageScene();
    StageHeader* bar = game.stageHeader();
    game.tap(bar->pause()->position());
    const int clicks = effectCount("click.caf");
    // The click follows the setting as it is after the switch: turning sound off is silent,
    // turning it on is heard.
    game.tap(bar->pauselayer()->sound()->position());
    EXPECT_FALSE(Data::get().settingSound());
    EXPECT_EQ(bar->pauselayer()->sound()->string(), "Sound : OFF");
    EXPECT_EQ(effectCount("click.caf"), clicks);
    game.tap(bar->pauselayer()->sound()->position());
    EXPECT_TRUE(Data::get().settingSound());
    EXPECT_EQ(effectCount("click.caf"), clicks + 1);
}

// Two fingers in one touch event: the first starts the slide to the main menu, the second would
// restart the tick in the scene that is leaving. With a few ticks of life left the tick would run
// out during the slide and ask for the fail screen from inside the outgoing scene.
TEST(StageHeaderInGame, ASceneLeavingForTheMenuTakesNoSecondButtonAndKeepsItsTickStopped) {
    using Change = automation::Game::TouchChange;
    automation::Game game(atStage(0, 1));
    game.enterStageScene();
    StageHeader* bar = game.stageHeader();
    game.tap(bar->pause()->position());
    ASSERT_TRUE(bar->isPausing());
    Data::get().setLife(0.3f); // two ticks
    Data::get().setIq(20);
    // Both presses go in one call and so in one touch event, handled in the order listed: the menu
    // button first, then Resume.
    ASSERT_TRUE(game.touch({Change{1, engine::TouchPhase::Began, bar->pauselayer()->menu()->position()},
                            Change{2, engine::TouchPhase::Began, bar->pauselayer()->resume()->position()}}));
    game.wait(1);

    EXPECT_EQ(game.state()["scene"].asString(), "MainMenu");
    EXPECT_FALSE(game.hasAlert());
    // Exact equality with the value set above: one tick would already have taken about half of it.
    EXPECT_EQ(Data::get().life(), 0.3f) << "no tick ran in the leaving scene";
    EXPECT_EQ(Data::get().iq(), 20.0f);
}

// The hint and, in the same touch event, the hidden overlay's menu button: the hint's alert is
// modal from the moment it is asked for, so the second finger acts on nothing under it.
TEST(StageHeaderInGame, TheHintsAlertTakesTheScreenBeforeTheRestOfItsTouch) {
    using Change = automation::Game::TouchChange;
    automation::Game game(atStage(0, 1));
    game.enterStageScene();
    StageHeader* bar = game.stageHeader();
    // Under 40, so the next tick shows the hint button.
    Data::get().setLife(39);
    game.wait(0.2);
    ASSERT_TRUE(bar->hintBtn()->isVisible());
    // Set after the wait, not with the life above: the ticks in between would have drained it and
    // the exact comparison at the end would fail.
    Data::get().setIq(20);
    // The menu button belongs to the overlay, which is hidden at this point. Its position is still
    // known, and the second finger lands there in the same event as the press on the hint.
    ASSERT_TRUE(game.touch({Change{1, engine::TouchPhase::Began, bar->hintBtn()->position()},
                            Change{2, engine::TouchPhase::Began, bar->pauselayer()->menu()->position()}}));
    game.frames(1);

    EXPECT_EQ(game.state()["scene"].asString(), "StageScene");
    EXPECT_FALSE(game.state()["transition"].asBool());
    // The hint's question is the one alert open, and the state shows no slide begun behind it.
    EXPECT_EQ(game.state()["alerts/#"], automation::Json(1));
    EXPECT_EQ(Data::get().iq(), 20.0f) << "nothing paid before the alert is answered";
}
