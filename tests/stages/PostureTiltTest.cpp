// Posture tilt stages in the real game: each posture's bounds a hair inside and outside (the
// single-precision bounds widened to double, and the few compared otherwise), the touches that
// cost, the latches and the held count, postures reached behind the pause overlay, and each stage
// solved from the keyboard.
#include "StagePlay.h"

#include "Scenes/PauseLayer.h"
#include "Stages/CheckPoint.h"

#include <cmath>
#include <limits>
#include <string>

using namespace stagetest;
using engine::Acceleration;

namespace {

// The double just above / below a float bound, and the float bound itself, widened.
double above(float bound) {
    return std::nextafter(static_cast<double>(bound), std::numeric_limits<double>::infinity());
}
double below(float bound) {
    return std::nextafter(static_cast<double>(bound), -std::numeric_limits<double>::infinity());
}
double widened(float bound) { return static_cast<double>(bound); }
// The float just inside a bound, for the comparisons made in single precision.
double floatBelow(float bound) { return static_cast<double>(std::nextafter(bound, 0.0f)); }

// The reading fed as the stage needs it to decide, then what the stage needs after it: the wait
// of a delayed pass, the tap that reads the back of the paper.
void feed(StagePlay& play, const Acceleration& reading) {
    const std::string& stage = play.name();
    play.tilt(reading, stage == "BookOnTable" ? 45 : 1); // held well past the sixth 0.1 s tick
    if (stage == "TurnLightOff") play.wait(1.1);
    if (stage == "SaveThePenguin") play.wait(2.1);
    if (stage == "BackOfPaper") play.tap({60, 60});
}

} // namespace

TEST(PostureTilt, EachPostureTakesReadingsJustInsideItsBoundsAndNoneJustOutside) {
    struct Case {
        const char* stage;
        Acceleration reading;
        bool inside;
        const char* what;
    };
    const Case cases[] = {
        {"TurnLightOff", {above(0.8f), 0, 0}, true, "x just above 0.8f"},
        {"TurnLightOff", {widened(0.8f), 0, 0}, false, "x at 0.8f"},
        {"TurnLightOff", {0.8, 0, 0}, false, "x at 0.8, below 0.8f"},
        {"TurnLightOff", {1, floatBelow(0.3f), 0}, true, "y a float inside 0.3"},
        {"TurnLightOff", {1, -0.30000001, 0}, false, "y -0.30000001: rounds to -0.3f"},
        {"TurnLightOff", {1, 0, floatBelow(0.3f)}, true, "z a float inside 0.3"},
        {"TurnLightOff", {1, 0, 0.30000001}, false, "z 0.30000001: rounds to 0.3f"},
        {"BlockTheSun", {0.3, -0.3, 1}, true, "x and y at 0.3, inside 0.3f"},
        {"BlockTheSun", {widened(0.3f), 0, 1}, false, "x at 0.3f"},
        {"BlockTheSun", {0.35, 0, 1}, false, "x at 0.35"},
        {"BlockTheSun", {0, widened(-0.3f), 1}, false, "y at -0.3f"},
        {"BlockTheSun", {0, 0, above(0.8f)}, true, "z just above 0.8f"},
        {"BlockTheSun", {0, 0, 0.8}, false, "z at 0.8"},
        {"FourBallsUp", {above(0.5f), 0, 0}, true, "x just above 0.5"},
        {"FourBallsUp", {0.5, 0, 0}, false, "x at 0.5"},
        {"LossenNut", {0.6, 0, 0}, true, "x at 0.6 itself"},
        {"LossenNut", {std::nextafter(0.6, 0.0), 0, 0}, false, "x just below 0.6"},
        {"BookOnTable", {0, 0, -0.9}, true, "z at -0.9, inside -0.9f"},
        {"BookOnTable", {0, 0, widened(-0.9f)}, false, "z at -0.9f"},
        {"BookOnTable", {0, 0, -1.1}, true, "z at -1.1, inside -1.1f"},
        {"BookOnTable", {0, 0, widened(-1.1f)}, false, "z at -1.1f"},
        {"BookOnTable", {below(0.3f), 0, -1}, true, "x just inside 0.3f"},
        {"BookOnTable", {0, widened(-0.3f), -1}, false, "y at -0.3f"},
        {"BackOfPaper", {0, 0, above(0.8f)}, true, "z just above 0.8f"},
        {"BackOfPaper", {0, 0, 0.8}, false, "z at 0.8"},
        {"BackOfPaper", {0, 0, 1.2}, true, "z at 1.2, inside 1.2f"},
        {"BackOfPaper", {0, 0, widened(1.2f)}, false, "z at 1.2f"},
        {"SaveThePenguin", {0, std::nextafter(-0.5, -1.0), 0}, true, "y just below -0.5"},
        {"SaveThePenguin", {0, -0.5, 0}, false, "y at -0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stage) + ": " + c.what);
        StagePlay play(c.stage);
        auto move = [&] { feed(play, c.reading); };
        if (c.inside)
            play.expectPass(move);
        else if (play.name() == "BackOfPaper")
            play.expectWrong(move, c.what);
        else
            play.expectNothing(move, c.what);
    }
}

TEST(PostureTilt, TouchesOnTheStageAreWrongMovesAndTheBarsBandIsNot) {
    struct Case {
        const char* stage;
        const char* image; // the touch lands on it; none: on empty space
        bool wrong;
    };
    const Case cases[] = {
        {"TurnLightOff", "40-lightOn.png", true}, {"TurnLightOff", "40-switch.png", true},
        {"TurnLightOff", nullptr, false},         {"BlockTheSun", "59-umbrella.png", true},
        {"BlockTheSun", nullptr, true},           {"FourBallsUp", "28-ball.png", true},
        {"FourBallsUp", nullptr, true},           {"LossenNut", "23-nut.png", true},
        {"BookOnTable", "26-book.png", true},     {"BackOfPaper", "45-paper.png", true},
        {"SaveThePenguin", "43-ice.png", true},   {"SaveThePenguin", nullptr, true},
    };
    for (const Case& c : cases) {
        const std::string what = c.image ? c.image : "empty space";
        SCOPED_TRACE(std::string(c.stage) + ": " + what);
        StagePlay play(c.stage);
        const Point p = c.image ? play.atImage(c.image) : Point{30, 30};
        if (c.wrong)
            play.expectWrong([&] { play.tap(p); }, what);
        else
            play.expectNothing([&] { play.tap(p); }, what);
        play.expectNothing([&] { play.tap({p.x, 280}); }, "the bar's band");
    }
}

// --- TurnLightOff -------------------------------------------------------------------------------

TEST(PostureTilt, TurnLightOffGoesDarkAtOnceAndPassesASecondLaterWhateverFollows) {
    StagePlay play("TurnLightOff", {.life = 100});
    engine::Sprite* bulb = play.sprite("40-lightOn.png");
    ASSERT_NE(bulb, nullptr);
    const engine::Size lit = bulb->contentSize();
    play.hold(Posture::UpsideDown);
    EXPECT_EQ(bulb->imageName(), "40-lightOff.png");
    EXPECT_EQ(bulb->contentSize(), lit);

    // Back upright, and touches on the bulb and the switch: still wrong, and the pass still comes.
    play.game().setAcceleration(engine::postureReading(Posture::Upright));
    play.expectWrong([&] { play.tap(play.at(bulb)); }, "the dark bulb");
    play.expectWrong([&] { play.tap(play.atImage("40-switch.png")); }, "the switch");
    play.frames(50);
    EXPECT_TRUE(play.isShown()) << "before the second is up";
    EXPECT_EQ(bulb->imageName(), "40-lightOff.png");
    play.expectPass([&] { play.frames(10); });
}

// --- BookOnTable --------------------------------------------------------------------------------

TEST(PostureTilt, BookOnTableNeedsSixTicksInARowAndTouchesDoNotStopThem) {
    StagePlay play("BookOnTable", {.life = 100});
    // Five ticks of 0.1 s (the first frame only starts the clock), then one reading off.
    play.hold(Posture::FaceUp, 33);
    ASSERT_TRUE(play.isShown());
    play.hold(Posture::Upright);
    play.hold(Posture::FaceUp, 33);
    EXPECT_TRUE(play.isShown()) << "the count started again from 0";
    // A flat phone read every frame while the player taps the book: the count goes on.
    play.game().setAcceleration(engine::postureReading(Posture::FaceUp));
    play.expectWrong([&] { play.tap(play.atImage("26-book.png")); }, "the book");
    play.frames(1);
    play.expectPass([&] { play.frames(4); });
}

// --- BackOfPaper --------------------------------------------------------------------------------

TEST(PostureTilt, BackOfPaperShowsTheCodeOnlyWhileFaceDownAndATapThenPasses) {
    StagePlay play("BackOfPaper", {.life = 100});
    engine::Label* code = play.label("397");
    engine::Label* prompt = play.label("Tap screen to pass this stage.");
    ASSERT_NE(code, nullptr);
    ASSERT_NE(prompt, nullptr);
    EXPECT_FALSE(code->isVisible());
    EXPECT_FALSE(prompt->isVisible());
    EXPECT_FLOAT_EQ(play.sprite("45-paper.png")->rotation(), -90);

    play.hold(Posture::FaceDown);
    EXPECT_TRUE(code->isVisible());
    EXPECT_TRUE(prompt->isVisible());
    play.hold(Posture::FaceUp);
    EXPECT_FALSE(code->isVisible()) << "face up again, the back hides";
    EXPECT_FALSE(prompt->isVisible());
    play.expectWrong([&] { play.tap(play.at(prompt)); }, "a tap face up");
    play.hold(Posture::FaceDown);
    play.expectPass([&] { play.tap(play.at(code)); });
}

// --- SaveThePenguin -----------------------------------------------------------------------------

TEST(PostureTilt, SaveThePenguinSlidesOnceStartedBreaksTheIceAndPassesTwoSecondsLater) {
    StagePlay play("SaveThePenguin", {.life = 100});
    engine::Sprite* penguin = play.sprite("43-penguin.png");
    engine::Sprite* ice = play.sprite("43-ice.png");
    engine::Sprite* crushed = play.sprite("43-iceCrushed.png");
    ASSERT_TRUE(penguin && ice && crushed);
    EXPECT_EQ(ice->opacity(), 200);
    EXPECT_FALSE(crushed->isVisible());

    play.tilt({-0.7, -0.7, 0});
    // Levelled at once: the slide goes on, and touches cost all the way.
    play.game().setAcceleration(engine::postureReading(Posture::Upright));
    play.frames(30);
    EXPECT_GT(ice->position().x, 144);
    EXPECT_EQ(penguin->position(), ice->position()) << "they slide together";
    play.expectWrong([&] { play.tap(play.at(ice)); }, "the sliding ice");
    play.frames(30);
    EXPECT_EQ(penguin->position(), (Point{384, 128}));
    EXPECT_FALSE(ice->isVisible());
    EXPECT_TRUE(crushed->isVisible());
    play.expectWrong([&] { play.tap(play.at(penguin)); }, "the freed penguin");
    play.frames(50);
    EXPECT_TRUE(play.isShown());
    play.expectPass([&] { play.frames(10); });
}

// --- paused -------------------------------------------------------------------------------------

// A posture reached behind the pause overlay is taken at once. Stages that pass on the reading
// play the next entry: a stage, while the game stays paused; or a checkpoint, which has no bar to
// resume from, so the pause ends there and the checkpoint takes its touches at once, with no tick
// behind it. Delayed passes wait for the engine to run.
TEST(PostureTilt, APostureReachedWhilePausedIsTakenAtOnce) {
    struct Case {
        const char* stage;
        Posture posture;
    };
    const Case cases[] = {{"BlockTheSun", Posture::FaceDown},
                          {"FourBallsUp", Posture::UpsideDown},
                          {"LossenNut", Posture::UpsideDown}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        StagePlay play(c.stage);
        StageHeader* bar = play.game().stageHeader();
        play.tap(bar->pause()->position());
        ASSERT_TRUE(play.game().director().isPaused());
        play.expectPass([&] { play.hold(c.posture); });
        const bool checkpoint = play.shown() == "CheckPoint";
        EXPECT_EQ(checkpoint, std::string(c.stage) == "LossenNut");
        if (checkpoint) {
            EXPECT_FALSE(bar->isVisible());
            EXPECT_FALSE(play.game().director().isPaused());
            EXPECT_FALSE(bar->isPausing());
            EXPECT_FALSE(bar->pauselayer()->isVisible());
            EXPECT_FALSE(bar->isTimerUpdating());
            const float life = play.data().life();
            play.tap({100, 100}); // the whole reveal at once
            play.wait(1);
            EXPECT_EQ(play.data().life(), life) << "no tick behind the checkpoint";
            ASSERT_TRUE(play.game().tapOn(automation::NodeSelector::image("checkpoint-next-btn.png")));
            play.frames(2);
            EXPECT_EQ(play.game().state()["entry"], std::string("NumOfTwins"));
            continue;
        }
        EXPECT_TRUE(play.game().director().isPaused()) << "the game stays paused";
        EXPECT_TRUE(bar->isPausing());
        EXPECT_TRUE(bar->pauselayer()->isVisible());
        play.tap(bar->pauselayer()->resume()->position());
        EXPECT_FALSE(play.game().director().isPaused());
        EXPECT_FALSE(bar->isPausing());
        const float life = play.data().life();
        play.wait(0.5);
        EXPECT_LT(play.data().life(), life) << "the next entry's bar runs";
    }
}

TEST(PostureTilt, WhilePausedTheLightGoesOffAndTheSlideStartsButTheirTimeWaits) {
    {
        StagePlay play("TurnLightOff");
        StageHeader* bar = play.game().stageHeader();
        play.tap(bar->pause()->position());
        play.hold(Posture::UpsideDown);
        EXPECT_EQ(play.sprite("40-lightOn.png"), nullptr) << "the light is off";
        play.wait(3);
        EXPECT_TRUE(play.isShown());
        play.tap(bar->pauselayer()->resume()->position());
        play.frames(55);
        EXPECT_TRUE(play.isShown()) << "the second runs from the resume";
        play.expectPass([&] { play.frames(10); });
    }
    {
        // The slide starts behind the overlay and waits; coming back to the game (the window
        // regains focus) runs the engine under the overlay, which stays up: the pass plays the
        // checkpoint, where the pause ends. Taps where the hidden bar's and overlay's buttons
        // would be press nothing, and no tick starts to run out behind the checkpoint.
        StagePlay play("SaveThePenguin");
        StageHeader* bar = play.game().stageHeader();
        play.tap(bar->pause()->position());
        play.tilt({0, -1, 0});
        play.wait(3);
        EXPECT_FLOAT_EQ(play.atImage("43-ice.png").x, 144) << "the slide waits";
        play.game().event(platform::LifecycleEvent::ResignActive);
        play.game().event(platform::LifecycleEvent::BecomeActive);
        EXPECT_FALSE(play.game().director().isPaused());
        EXPECT_TRUE(bar->isPausing());
        play.expectPass([&] { play.wait(2.1); });
        ASSERT_EQ(play.shown(), "CheckPoint");
        auto* cp = dynamic_cast<CheckPoint*>(play.game().currentStage());
        ASSERT_NE(cp, nullptr);
        EXPECT_FALSE(bar->isPausing());
        EXPECT_FALSE(bar->isTimerUpdating());
        const int16_t restartIdx = play.data().failToStageIdx();
        for (const Point at : {bar->pause()->position(), bar->pauselayer()->resume()->position()}) {
            play.tap(at);
            EXPECT_FALSE(bar->isPausing());
            EXPECT_FALSE(play.game().director().isPaused());
            EXPECT_FALSE(bar->isTimerUpdating());
        }
        play.wait(70); // longer than a full bar lasts
        EXPECT_EQ(play.game().state()["scene"], std::string("StageScene")) << "no fail, no menu";
        EXPECT_EQ(play.shown(), "CheckPoint");
        EXPECT_EQ(play.data().failToStageIdx(), restartIdx);
        EXPECT_TRUE(cp->nextBtn()->isVisible()) << "the checkpoint has its touches";
    }
}

// --- by touch and from the desktop --------------------------------------------------------------

// Each stage's solve by touch and readings, and with the keys alone, as SDL events through the
// input mapping and the keyboard tilt: the posture keys, an arrow held, and a click where the stage
// wants one.
TEST(PostureTilt, EachStageIsSolvedByTouchAndFromTheKeyboard) {
    StagePlay::expectEachSolved({"TurnLightOff", "BlockTheSun", "FourBallsUp", "LossenNut", "BookOnTable",
                                 "BackOfPaper", "SaveThePenguin"});
}
