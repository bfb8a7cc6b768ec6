// The checkpoint screen in the real game, headless: its layout from the restart point, the stars,
// the reveal's timing, the count-ups' end texts, the skip and the next button's restart point.
// A checkpoint is reached by storing the progress at its entry and entering the stage scene.
#include "automation/Game.h"

#include "Data.h"
#include "Scenes/PauseLayer.h"
#include "Scenes/StageHeader.h"
#include "StageScene.h"
#include "Stages/CheckPoint.h"
#include "ZuboAppDelegate.h"

#include "engine/Director.h"
#include "engine/Label.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

using automation::Game;
using automation::Json;

namespace {

struct Progress {
    int stageIdx = 5;
    int stageNum = 5;
    int failToStageIdx = 0;
    int failToStageNum = 1;
    float iq = 0;
    int maxNumOfStages = 80;
};

Game::Options at(const Progress& p) {
    Game::Options o;
    o.resourceDir = WOBBLECORK_RESOURCE_DIR;
    o.stageIdx = p.stageIdx;
    o.stageNum = p.stageNum;
    o.checkptNum = 0;
    o.iq = p.iq;
    o.store = {{"failToStageIdx", p.failToStageIdx},
               {"failToStageNum", p.failToStageNum},
               {"furthestStageCleared", p.stageNum},
               {"maxNumOfStages", p.maxNumOfStages}};
    return o;
}

CheckPoint* checkpoint(const Game& game) { return dynamic_cast<CheckPoint*>(game.currentStage()); }

// Asks for the stage scene and steps until the checkpoint has entered the running scene, so that
// frame 1 of the caller is the first frame of the checkpoint's timers.
CheckPoint* enter(Game& game) {
    game.delegate().gotoStageScene();
    for (int i = 0; i < 10; ++i) {
        if (CheckPoint* cp = checkpoint(game); cp && cp->isRunning()) return cp;
        game.frames(1);
    }
    return nullptr;
}

// The scale's end labels are the checkpoint's own labels on the scale's line.
std::optional<std::string> scaleLabel(const CheckPoint* cp, bool atEnd) {
    for (const auto& child : cp->children()) {
        auto* label = dynamic_cast<const engine::Label*>(child.get());
        if (label && std::abs(label->position().y - 121.6f) < 0.01f && (label->position().x > 240) == atEnd)
            return label->string();
    }
    return std::nullopt;
}

int litStars(const CheckPoint* cp) {
    int n = 0;
    for (const auto& star : cp->on_stars()) n += star->isVisible() ? 1 : 0;
    return n;
}

} // namespace

TEST(CheckPointStars, IqPerStageOverOneAndAHalfHeldToOneToFive) {
    struct Case {
        float iq;
        int16_t stageNum;
        int16_t stars;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {22.5f, 10, 2}, // 1.5, a half rounded away from zero
        {37.5f, 10, 3}, // 2.5
        {45, 10, 3},
        {100, 10, 5},
        {0, 10, 1},
        {0.5f, 10, 1},
        // A partly written store: stage number 0 gives an infinity or a NaN, never converted.
        {10, 0, 5},
        {0, 0, 1},
        {-3, 0, 1},
        {10, -1, 1},
        {inf, 10, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckPoint::starsFor(c.iq, c.stageNum), c.stars)
            << "IQ " << c.iq << " at stage " << c.stageNum;
}

TEST(CheckPointLayout, ScaleLabelsAndFingerFollowTheRestartPoint) {
    struct Case {
        const char* name;
        Progress progress;
        std::optional<std::string> startLabel, endLabel;
        float fingerFrom, fingerTo;
        const char* finalCount;
        int stars;
    };
    const Case cases[] = {
        {"first checkpoint of a run", {5, 5, 0, 1, 0, 80}, std::nullopt, "80", 0, 28.125f, "5", 1},
        {"last checkpoint", {91, 80, 80, 70, 900, 80}, "0", std::nullopt, 388.125f, 450, "80", 5},
        {"second checkpoint", {11, 10, 6, 6, 22.5f, 80}, "0", "80", 28.125f, 56.25f, "10", 2},
        {"no stage count stored", {5, 5, 0, 1, 10, 0}, std::nullopt, "80", 0, 28.125f, "5", 1},
        {"no stage number stored", {5, 0, 0, 1, 10, 80}, std::nullopt, "80", 0, 0, "0", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game(at(c.progress));
        CheckPoint* cp = enter(game);
        ASSERT_NE(cp, nullptr);
        EXPECT_EQ(scaleLabel(cp, false), c.startLabel);
        EXPECT_EQ(scaleLabel(cp, true), c.endLabel);
        EXPECT_FLOAT_EQ(cp->finger()->position().x, c.fingerFrom);
        EXPECT_EQ(cp->currStage()->string(), std::to_string(c.progress.failToStageNum - 1));
        EXPECT_EQ(cp->totalStarsToAward(), c.stars);

        game.wait(4);
        EXPECT_FLOAT_EQ(cp->finger()->position().x, c.fingerTo);
        EXPECT_FLOAT_EQ(cp->finger()->position().y, 162);
        EXPECT_EQ(cp->currStage()->string(), c.finalCount);
        EXPECT_FALSE(cp->isScheduled(&CheckPoint::setCurrStageNum));
    }
}

// Frame by frame from the checkpoint's entering (frame 0): frame 1 starts the 0.1 s clock, the
// first call comes at frame 7 and the second at 13; that one starts a fresh 0.5 s timer whose clock
// starts at 14, so the later calls come every 30 frames from 44.
TEST(CheckPointReveal, EachStepShowsItsPartAtItsFrame) {
    Game game(at({.iq = 30}));
    CheckPoint* cp = enter(game);
    ASSERT_NE(cp, nullptr);

    const int stepFrames[] = {7, 13, 44, 74, 104, 134, 164};
    std::vector<int> seen;
    int count = cp->showCount();
    for (int frame = 1; frame <= 200; ++frame) {
        game.frames(1);
        const bool nextShownNow = cp->nextBtn()->isVisible();
        if (cp->showCount() != count) {
            seen.push_back(frame);
            count = cp->showCount();
        }
        // Nothing shows before its step, and every part is there from its step on.
        EXPECT_EQ(cp->finger()->numberOfRunningActions() > 0 || cp->finger()->position().x > 0, frame >= 44)
            << "finger at frame " << frame;
        EXPECT_EQ(cp->yourIQ()->isVisible(), frame >= 74) << "caption at frame " << frame;
        EXPECT_EQ(cp->iq()->isVisible(), frame >= 104) << "IQ at frame " << frame;
        EXPECT_EQ(nextShownNow, frame >= 134) << "next button at frame " << frame;
        EXPECT_EQ(cp->fbLogin()->isVisible(), frame >= 134) << "share icon at frame " << frame;
    }
    EXPECT_EQ(seen, std::vector<int>(std::begin(stepFrames), std::end(stepFrames)));
    EXPECT_EQ(cp->showCount(), 7);
    EXPECT_FALSE(cp->isScheduled(&CheckPoint::showValue));
    EXPECT_FLOAT_EQ(cp->fbLogin()->scale(), 1.0f);
}

TEST(CheckPointReveal, IqCountEndsOnTheRoundedIq) {
    struct Case {
        float iq;
        const char* end;
        int litByCount;
    };
    const Case cases[] = {
        // Two stars at stage 5, one per half of the IQ.
        {12.3f, "12", 2},
        {12.7f, "13", 2},
        {12.5f, "12", 2},
        {0, "0", 0},
        // At an IQ of 1 or less the one star is never reached by the count; only a skip shows it.
        {1, "1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iq);
        Game game(at({.iq = c.iq}));
        CheckPoint* cp = enter(game);
        ASSERT_NE(cp, nullptr);
        game.frames(104);
        ASSERT_TRUE(cp->iq()->isVisible());
        game.frames(2); // the count-up's clock starts, then its first step
        if (c.iq == 0) {
            EXPECT_EQ(cp->iq()->string(), "0");
        }
        game.wait(2);
        EXPECT_EQ(cp->iq()->string(), c.end);
        EXPECT_FALSE(cp->isScheduled(&CheckPoint::setIqLabel));
        EXPECT_EQ(litStars(cp), c.litByCount);
    }
}

TEST(CheckPointReveal, StarsLightAsTheCountPassesEachShareOfTheIq) {
    // IQ 45 at stage 10: three stars, one per 15 points; one count per frame.
    Game game(at({.stageIdx = 11, .stageNum = 10, .failToStageIdx = 6, .failToStageNum = 6, .iq = 45}));
    CheckPoint* cp = enter(game);
    ASSERT_NE(cp, nullptr);
    ASSERT_EQ(cp->on_stars().size(), 3u);
    std::vector<std::string> shownWhenLit;
    int lit = 0;
    int countFrames = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const int32_t before = cp->iqCount();
        game.frames(1);
        if (cp->iqCount() != before) ++countFrames;
        if (litStars(cp) != lit) {
            lit = litStars(cp);
            shownWhenLit.push_back(cp->iq()->string());
        }
    }
    EXPECT_EQ(shownWhenLit, (std::vector<std::string>{"0", "14", "29"}));
    EXPECT_EQ(countFrames, 45);
    EXPECT_EQ(cp->iq()->string(), "45");
}

TEST(CheckPointReveal, StageCountEndsAfterALongFrame) {
    Game game(at({}));
    CheckPoint* cp = enter(game);
    ASSERT_NE(cp, nullptr);
    game.frames(46); // the finger's move and the count have started
    ASSERT_TRUE(cp->isScheduled(&CheckPoint::setCurrStageNum));
    game.director().mainLoop(1.5f);
    game.frames(3);
    EXPECT_EQ(cp->currStage()->string(), "5");
    EXPECT_FALSE(cp->isScheduled(&CheckPoint::setCurrStageNum));
}

TEST(CheckPointSkip, ATapShowsTheEndAndTheNextTapOnNextPlaysOn) {
    struct Case {
        const char* name;
        int tapAtFrame;
        engine::Point tap;
        bool skips;
    };
    const Case cases[] = {
        // Touches arrive once the 0.4 s slide into the stage scene has ended.
        {"before anything moved", 30, {100, 100}, true},     {"while the finger moves", 50, {240, 200}, true},
        {"while the IQ counts", 110, {60, 250}, true},       {"after the reveal", 200, {100, 100}, true},
        {"on the hidden bar's band", 30, {100, 300}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game(at({.iq = 30}));
        CheckPoint* cp = enter(game);
        ASSERT_NE(cp, nullptr);
        game.frames(c.tapAtFrame);
        game.tap(c.tap);
        if (!c.skips) {
            EXPECT_FALSE(cp->nextBtn()->isVisible());
            EXPECT_FALSE(cp->yourIQ()->isVisible());
            EXPECT_TRUE(cp->isScheduled(&CheckPoint::showValue));
            continue;
        }
        EXPECT_FALSE(cp->isScheduled(&CheckPoint::showValue));
        EXPECT_FALSE(cp->isScheduled(&CheckPoint::setCurrStageNum));
        EXPECT_FALSE(cp->isScheduled(&CheckPoint::setIqLabel));
        EXPECT_TRUE(cp->nextBtn()->isVisible());
        EXPECT_TRUE(cp->fbLogin()->isVisible());
        EXPECT_TRUE(cp->yourIQ()->isVisible());
        EXPECT_TRUE(cp->iq()->isVisible());
        EXPECT_EQ(litStars(cp), 4); // 30 / 5 = 6 per stage, over 1.5
        EXPECT_EQ(cp->iq()->string(), "30");
        EXPECT_EQ(cp->currStage()->string(), "5");
        game.wait(1); // a move already running ends on the same place
        EXPECT_FLOAT_EQ(cp->finger()->position().x, 28.125f);
        EXPECT_EQ(game.state()["stage"], Json("CheckPoint"));

        ASSERT_TRUE(game.tapOn(automation::NodeSelector::image("checkpoint-next-btn.png")));
        game.frames(2);
        EXPECT_EQ(game.state()["stage"], Json("BiggerScrew"));
    }
}

TEST(CheckPointNext, StoresTheRestartPointAfterThisCheckpoint) {
    struct Case {
        const char* name;
        Progress progress;
        int failToIdx, failToNum;
        const char* scene;
        Json stage;
    };
    const Case cases[] = {
        {"first checkpoint", {5, 5, 0, 1, 20, 80}, 6, 6, "StageScene", Json("BiggerScrew")},
        {"last checkpoint: one past the list, then the credits",
         {91, 80, 80, 70, 700, 80},
         92,
         81,
         "Credit",
         Json()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game(at(c.progress));
        ASSERT_NE(enter(game), nullptr);
        game.wait(3);
        // Within 30 points left and right of the button's image.
        const engine::Node* next = game.find(automation::NodeSelector::image("checkpoint-next-btn.png"));
        ASSERT_NE(next, nullptr);
        const engine::Point p = next->position();
        game.tap({p.x - next->contentSize().width / 2 - 29, p.y});
        EXPECT_EQ(game.data().failToStageIdx(), c.failToIdx);
        EXPECT_EQ(game.data().failToStageNum(), c.failToNum);
        ASSERT_TRUE(game.finishTransition());
        EXPECT_EQ(game.state()["scene"], Json(c.scene));
        if (!c.stage.isNull()) {
            EXPECT_EQ(game.state()["stage"], c.stage);
        }
    }
}

// With the real font, the caption beside the IQ never meets even a four-digit IQ.
TEST(CheckPointLayout, TheCaptionClearsAFourDigitIq) {
    Game game(at({.iq = 30}));
    CheckPoint* cp = enter(game);
    ASSERT_NE(cp, nullptr);
    cp->iq()->setString("9999");
    const engine::Rect caption = cp->yourIQ()->boundingBox(), iq = cp->iq()->boundingBox();
    EXPECT_LT(caption.origin.x + caption.size.width, iq.origin.x) << "the caption touches the IQ";
}

// The hidden bar on a checkpoint has no buttons: taps where its pause button and its overlay's
// buttons lie pause nothing, and no resume, whoever asks for it, starts the bar's tick behind the
// checkpoint (it would run out into the fail screen and send the player back a group).
TEST(CheckPointBar, TheHiddenBarHasNoButtonsAndNoTick) {
    Game game(at({}));
    CheckPoint* cp = enter(game);
    ASSERT_NE(cp, nullptr);
    StageHeader* bar = game.stageHeader();
    ASSERT_FALSE(bar->isVisible());
    for (const engine::Point p : {bar->pause()->position(), bar->pauselayer()->resume()->position()}) {
        game.tap(p);
        EXPECT_FALSE(bar->isPausing());
        EXPECT_FALSE(game.director().isPaused());
    }
    game.stageScene()->pause();
    game.stageScene()->resume();
    EXPECT_FALSE(bar->isTimerUpdating());
    const float life = game.data().life();
    game.wait(70);
    EXPECT_EQ(game.data().life(), life);
    EXPECT_EQ(game.state()["stage"], Json("CheckPoint"));
}
