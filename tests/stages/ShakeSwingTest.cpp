// Shake and swing tilt stages in the real game: streams of readings, one per frame, that pass and
// that fall one motion short, each motion's bound on both sides, the clicks each motion plays, the
// box's throws and shuffle, the shrinking fire, the snore, the cork's flight, motions made behind
// the pause overlay, and each stage solved from the keyboard.
#include "DesktopInput.h"
#include "StagePlay.h"

#include "Scenes/PauseLayer.h"
#include "Stages/GetOutOfBox.h"

#include "platform/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace stagetest;
using engine::Acceleration;
using Readings = std::vector<Acceleration>;

namespace {

double above(double bound) { return std::nextafter(bound, std::numeric_limits<double>::infinity()); }
double below(double bound) { return std::nextafter(bound, -std::numeric_limits<double>::infinity()); }
double widened(float bound) { return static_cast<double>(bound); }

// Each reading for one frame, in order.
void feed(StagePlay& play, const Readings& readings) {
    for (const Acceleration& r : readings) play.tilt(r);
}

const Acceleration kShake{1.5, 0, 0};
const Acceleration kRest{-1, 0, 0};

// n readings of that one, then `rest` frames at rest.
Readings repeated(const Acceleration& r, int n, int rest = 0) {
    Readings out(static_cast<size_t>(n), r);
    out.insert(out.end(), static_cast<size_t>(rest), kRest);
    return out;
}

// The box held upside down: n throws, each a fall of x from 0.9 to 0.5 and then a flight's time
// (half a second and a frame) held still.
Readings throws(int n) {
    Readings out;
    for (int i = 0; i < n; ++i) {
        out.push_back({0.9, 0, 0});
        out.insert(out.end(), 31, Acceleration{0.5, 0, 0});
    }
    return out;
}

// Alternating swings, starting past +0.6.
Readings swings(int n) {
    Readings out;
    for (int i = 0; i < n; ++i) out.push_back({i % 2 == 0 ? 0.9 : -0.9, 0, 0});
    return out;
}

} // namespace

TEST(ShakeSwing, AStreamOfMotionsPassesAndOneMotionShortDoesNot) {
    struct Case {
        const char* stage;
        Readings passing; // its last motion passes (with the wait of a delayed pass after it)
        int passClicks; // heard over the whole stream
        Readings short_; // the same, one motion short
        int shortClicks;
    };
    const Case cases[] = {
        // Every counted reading clicks; the fourth passes without a click of its own.
        {"SleepingMan", repeated(kShake, 4), 4, repeated(kShake, 3, 120), 3},
        // Every throw clicks; the pass at the end of the fourth flight is silent.
        {"GetOutOfBox", throws(4), 4, throws(3), 3},
        // The fifth swing clicks, and the pass clicks again.
        {"FanFire", swings(5), 6, swings(4), 4},
        // The fourth shake clicks twice; the cork flies 2.0 s, and the pass is silent.
        {"OpenTheChamphim", repeated(kShake, 4, 121), 5, repeated(kShake, 3, 121), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        {
            StagePlay play(c.stage);
            play.expectPass([&] { feed(play, c.passing); }, c.passClicks);
        }
        StagePlay play(c.stage);
        play.expectRight([&] { feed(play, c.short_); }, "one motion short", c.shortClicks);
    }
}

// One motion, judged by its click: a hair past its bound it counts, at the bound it does not.
TEST(ShakeSwing, EachMotionCountsJustPastItsBoundAndNotAtIt) {
    struct Case {
        const char* stage;
        Readings readings;
        int clicks;
        const char* what;
    };
    std::vector<Case> cases;
    for (const char* stage : {"SleepingMan", "OpenTheChamphim"}) {
        cases.push_back({stage, {{1.1, 0, 0}}, 0, "x at 1.1"});
        cases.push_back({stage, {{above(1.1), 0, 0}}, 1, "x just above 1.1"});
        cases.push_back({stage, {{0, 1.10000001, 0}}, 1, "y 1.10000001, below the float 1.1"});
        cases.push_back({stage, {{0, 0, above(1.1)}}, 1, "z just above 1.1"});
        cases.push_back({stage, {{-1.5, -1.5, -1.5}}, 0, "strongly negative"});
    }
    const Case more[] = {
        {"FanFire", {{widened(0.6f), 0, 0}}, 0, "x at 0.6f"},
        {"FanFire", {{0.6, 0, 0}}, 0, "x at 0.6, below 0.6f"},
        {"FanFire", {{above(0.6f), 0, 0}}, 1, "x just above 0.6f"},
        {"FanFire", {{0.9, 0, 0}, {widened(-0.6f), 0, 0}}, 1, "then x at -0.6f"},
        {"FanFire", {{0.9, 0, 0}, {below(-0.6f), 0, 0}}, 2, "then x just below -0.6f"},
        {"FanFire", {{0.9, 0, 0}, {0.9, 0, 0}}, 1, "two readings past +0.6: one swing"},
        {"FanFire", {{-0.9, 0, 0}}, 0, "the first swing must go past +0.6"},
        {"GetOutOfBox", {{0.8, 0, 0}, {0.5, 0, 0}}, 0, "x from 0.8 to 0.5: 0.8f less 0.5 is 0.3f"},
        {"GetOutOfBox", {{0.9, 0, 0}, {0.5, 0, 0}}, 1, "x from 0.9 to 0.5"},
        {"GetOutOfBox", {{0.9, 0, 0}, {0, 0, 0}}, 0, "down to x 0: not upside down"},
        {"GetOutOfBox", {{0.9, 0, 0}, {1e-9, 0, 0}}, 1, "down to x just above 0"},
        {"GetOutOfBox", {{-0.2, 0, 0}, {-0.6, 0, 0}}, 0, "a fall while upright"},
        {"GetOutOfBox", {{0.9, 0, 0}, {0.5, 0.5, 0}}, 0, "y at 0.5"},
        {"GetOutOfBox", {{0.9, 0, 0}, {0.5, below(0.5), 0}}, 1, "y just inside 0.5"},
        {"GetOutOfBox", {{0.9, 0, 0}, {0.5, 0, -0.5}}, 0, "z at -0.5"},
        {"GetOutOfBox", {{0.9, 0, 0}, {0.5, 0, above(-0.5)}}, 1, "z just inside -0.5"},
        // The first reading is measured against the box's resting 0.5.
        {"GetOutOfBox", {{0.1, 0, 0}}, 1, "the first reading, 0.1, lies 0.4 below 0.5"},
    };
    cases.insert(cases.end(), std::begin(more), std::end(more));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stage) + ": " + c.what);
        StagePlay play(c.stage);
        play.expectRight([&] { feed(play, c.readings); }, c.what, c.clicks);
    }
}

TEST(ShakeSwing, EveryTouchIsAWrongMoveAndTheBarsBandIsNot) {
    struct Case {
        const char* stage;
        const char* image; // the touch lands on it; none: on empty space
    };
    const Case cases[] = {
        {"SleepingMan", "21-sleep.png"},         {"SleepingMan", "21-bucket.png"},
        {"GetOutOfBox", "63-box.png"},           {"GetOutOfBox", nullptr},
        {"FanFire", "33-fireEdit.png"},          {"FanFire", "33-fan.png"},
        {"OpenTheChamphim", "76-champagne.png"}, {"OpenTheChamphim", nullptr},
    };
    for (const Case& c : cases) {
        const std::string what = c.image ? c.image : "empty space";
        SCOPED_TRACE(std::string(c.stage) + ": " + what);
        StagePlay play(c.stage);
        const Point p = c.image ? play.atImage(c.image) : Point{440, 30};
        play.expectWrong([&] { play.tap(p); }, what);
        play.expectNothing([&] { play.tap({p.x, 280}); }, "the bar's band");
    }
}

// --- SleepingMan --------------------------------------------------------------------------------

TEST(ShakeSwing, SleepingManSnoresOneMoreZEverySecondAndStartsAgain) {
    StagePlay play("SleepingMan");
    engine::Label* zzz = nullptr;
    for (engine::Node* n : play.children())
        if (auto* l = dynamic_cast<engine::Label*>(n)) zzz = l;
    ASSERT_NE(zzz, nullptr);
    EXPECT_EQ(zzz->anchorPoint(), (Point{0, 0.5f}));
    EXPECT_FLOAT_EQ(zzz->rotation(), -30);
    const char* snore[] = {"", "z ", "z z ", "z z z ", "", "z "};
    for (const char* shown : snore) {
        play.wait(1);
        EXPECT_EQ(zzz->string(), shown);
    }
}

// Two tilt stages in a row: once the light is out, the readings go to the sleeping man.
TEST(ShakeSwing, AfterTheLightGoesOutTheSleepingManGetsTheReadings) {
    StagePlay play("TurnLightOff");
    play.hold(Posture::UpsideDown);
    play.wait(1.1);
    ASSERT_EQ(play.shown(), "SleepingMan");
    feed(play, repeated(kShake, 4));
    EXPECT_EQ(play.shown(), "LowestNumber");
}

// --- GetOutOfBox --------------------------------------------------------------------------------

TEST(ShakeSwing, GetOutOfBoxThrowsOneThingAtATimeAndMeasuresEveryFallFromTheReadingBefore) {
    StagePlay play("GetOutOfBox");
    auto* stage = dynamic_cast<GetOutOfBox*>(play.game().currentStage());
    ASSERT_NE(stage, nullptr);
    const std::vector<engine::Sprite*> items = stage->items();
    ASSERT_EQ(items.size(), 4u);
    for (engine::Sprite* item : items) EXPECT_FALSE(item->isVisible());

    play.expectRight([&] { feed(play, {{0.9, 0, 0}, {0.5, 0, 0}}); }, "the first throw");
    EXPECT_TRUE(items[0]->isVisible()) << "the thing flies in sight";
    EXPECT_FALSE(items[1]->isVisible());
    play.frames(10);
    const Point flying = play.at(items[0]);
    EXPECT_GT(flying.y, 176);
    EXPECT_FLOAT_EQ(flying.x, 240);

    // During the flight a fall throws nothing, but its readings still count as the one before:
    // the rise to 1.0 makes the next reading, 0.6, a fall once the flight has ended.
    play.expectNothing([&] { feed(play, {{0.9, 0, 0}, {0.5, 0, 0}, {1.0, 0, 0}}); }, "a fall in flight");
    play.frames(20);
    EXPECT_EQ(play.at(items[0]), (Point{240, 400}));
    play.expectRight([&] { feed(play, {{0.6, 0, 0}}); }, "the fall from the reading before");
    EXPECT_TRUE(items[1]->isVisible());
}

TEST(ShakeSwing, GetOutOfBoxShufflesWithTheTwoLowestBitsOfFourDraws) {
    const char* made[] = {"59-blackDuck.png", "59-yellowDuck.png", "68-orange.png", "28-ball.png"};
    std::set<std::string> firstOut;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        StagePlay play("GetOutOfBox", seed);
        auto* stage = dynamic_cast<GetOutOfBox*>(play.game().currentStage());
        ASSERT_NE(stage, nullptr);
        // The same draws again: each place swaps with the place the draw's two lowest bits name.
        std::vector<std::string> expected(std::begin(made), std::end(made));
        platform::Random::setSeed(seed);
        for (size_t i = 0; i < expected.size(); ++i)
            std::swap(expected[i], expected[platform::Random::next() & 3]);
        std::vector<std::string> order;
        for (engine::Sprite* item : stage->items()) order.push_back(item->imageName());
        EXPECT_EQ(order, expected);
        firstOut.insert(order.front());
        // The drawing order is the order they were made.
        std::vector<std::string> drawn;
        for (engine::Node* n : play.children())
            if (auto* s = dynamic_cast<engine::Sprite*>(n); s && s->imageName() != "63-box.png")
                drawn.push_back(s->imageName());
        EXPECT_EQ(drawn, std::vector<std::string>(std::begin(made), std::end(made)));
    }
    EXPECT_EQ(firstOut.size(), 4u) << "each thing comes out first for some seed";
}

// --- FanFire ------------------------------------------------------------------------------------

TEST(ShakeSwing, FanFireShrinksTheFireByFifthsAndSinksItOntoTheWood) {
    StagePlay play("FanFire");
    engine::Sprite* fire = play.sprite("33-fireEdit.png");
    ASSERT_NE(fire, nullptr);
    const float foot = fire->position().y - fire->contentSize().height / 2;
    const float scales[] = {0.8f, 0.6f, 0.4f, 0.2f};
    for (int i = 0; i < 4; ++i) {
        play.tilt({i % 2 == 0 ? 0.9 : -0.9, 0, 0});
        EXPECT_FLOAT_EQ(fire->scale(), scales[i]) << "swing " << i + 1;
        EXPECT_FLOAT_EQ(fire->position().y, 160 - 8.0f * static_cast<float>(i + 1)) << "swing " << i + 1;
        EXPECT_NEAR(fire->position().y - fire->scale() * fire->contentSize().height / 2, foot, 1e-3)
            << "the flames still sit on the wood";
        EXPECT_FLOAT_EQ(fire->position().x, 144);
    }
    play.expectPass([&] { play.tilt({0.9, 0, 0}); }, 2);
}

// --- OpenTheChamphim ----------------------------------------------------------------------------

TEST(ShakeSwing, OpenTheChamphimIgnoresEverythingWhileTheCorkFliesAndPassesWhenItIsGone) {
    StagePlay play("OpenTheChamphim");
    engine::Sprite* cork = play.sprite("76-cork.png");
    ASSERT_NE(cork, nullptr);
    play.expectRight([&] { feed(play, repeated(kShake, 4)); }, "four shakes", 5);
    play.expectNothing([&] { play.tap(play.atImage("76-champagne.png")); }, "a touch in flight");
    play.expectNothing([&] { feed(play, repeated(kShake, 3)); }, "shakes in flight");
    play.frames(110); // 1.9 s after the fourth shake, with the four frames above
    EXPECT_TRUE(play.isShown());
    EXPECT_GT(cork->position().x, 470) << "nearly out past the upper right corner";
    EXPECT_GT(cork->position().y, 540);
    play.expectPass([&] { play.frames(10); }, 0);
}

// --- paused -------------------------------------------------------------------------------------

// Motions made behind the pause overlay count: the man wakes and the fire goes out at once (the
// fire into the checkpoint, where the pause ends); a throw and the cork start but fly only once the
// game resumes.
TEST(ShakeSwing, MotionsMadeWhilePausedCount) {
    struct Case {
        const char* stage;
        Readings motions;
        bool passesAtOnce;
        double afterResume; // the wait of a flight
    };
    const Case cases[] = {
        {"SleepingMan", repeated(kShake, 4), true, 0},
        {"FanFire", swings(5), true, 0},
        {"GetOutOfBox", throws(4), false, 0.6},
        {"OpenTheChamphim", repeated(kShake, 4), false, 2.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        StagePlay play(c.stage);
        StageHeader* bar = play.game().stageHeader();
        play.tap(bar->pause()->position());
        ASSERT_TRUE(play.game().director().isPaused());
        if (c.passesAtOnce) {
            play.expectPass([&] { feed(play, c.motions); }, std::string(c.stage) == "FanFire" ? 6 : 4);
            // The fan is the last stage of its group: its checkpoint ends the pause.
            const bool checkpoint = play.shown() == "CheckPoint";
            EXPECT_EQ(checkpoint, std::string(c.stage) == "FanFire");
            EXPECT_EQ(play.game().director().isPaused(), !checkpoint);
            EXPECT_EQ(bar->isPausing(), !checkpoint);
            continue;
        }
        feed(play, c.motions);
        play.wait(1);
        EXPECT_TRUE(play.isShown()) << "the flight waits";
        EXPECT_EQ(play.clicks(), std::string(c.stage) == "GetOutOfBox" ? 1 : 5) << "one throw; four shakes";
        play.tap(bar->pauselayer()->resume()->position());
        if (std::string(c.stage) == "GetOutOfBox") {
            // The rest of the throws, now that things fly.
            play.wait(c.afterResume);
            play.expectPass([&] { feed(play, throws(3)); }, 3);
        } else {
            play.expectPass([&] { play.wait(c.afterResume); }, 0);
        }
    }
}

// --- by touch and from the desktop --------------------------------------------------------------

// Each stage's solve by readings, and with the keys alone, at the pace a person presses them: S
// shakes, W swings, 2 turns the box upside down first. Every press is a real key event through the
// input mapping.
TEST(ShakeSwing, EachStageIsSolvedByTouchAndFromTheKeyboard) {
    StagePlay::expectEachSolved({"SleepingMan", "GetOutOfBox", "FanFire", "OpenTheChamphim"});
}

// The box turned over and the shake key mashed, four times a second: the throws still count one by
// one and tip everything out.
TEST(ShakeSwing, GetOutOfBoxTakesTheShakeKeyMashed) {
    StagePlay play("GetOutOfBox", {.desktop = true});
    DesktopInput desk(play.game());
    desk.key(SDLK_2);
    play.expectPass(
        [&] {
            for (int i = 0; i < 10; ++i) {
                desk.key(SDLK_s);
                if (i + 1 < 10) play.wait(0.25 - 2.0 / 60);
            }
            play.wait(0.6);
        },
        4);
}
