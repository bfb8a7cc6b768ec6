// Tilt stages with touch in the real game: the monkey panned into the camera's window and photographed,
// the shoes that only a tipped phone shows, the falling phone caught by turning it over, and the
// left arrow, the turn and the right arrow in that order. The readings go in one per frame; where
// the tick at which something happens matters, the tests run frame by frame until it does.
#include "DesktopInput.h"
#include "StagePlay.h"

#include "Scenes/PauseLayer.h"

#include "engine/ColorLayer.h"

#include <functional>
#include <string>
#include <vector>

using namespace stagetest;
using engine::Acceleration;

namespace {

// Frames, one at a time, until `done` holds; answers how many ran, or -1 after `limit`.
int framesUntil(StagePlay& play, const std::function<bool()>& done, int limit) {
    for (int n = 0; n <= limit; ++n) {
        if (done()) return n;
        play.frames(1);
    }
    return -1;
}

void pause(StagePlay& play) {
    play.tap(play.at(play.game().stageHeader()->pause()));
    ASSERT_TRUE(play.game().director().isPaused());
}

// --- MonkeyPhoto ---------------------------------------------------------------------------------

// The monkey in the middle of the lens's window, and far off to the right of it.
constexpr Acceleration kFramed{-0.43, -0.5, -0.75};
constexpr Acceleration kMonkeyAway{-0.43, 0, -0.75};
const Point kLens{240, 160};

engine::ColorLayer* flashOf(const StagePlay& play) {
    for (engine::Node* n : play.children())
        if (auto* flash = dynamic_cast<engine::ColorLayer*>(n)) return flash;
    return nullptr;
}

// A tap on the lens, then frames until the flash has come and gone, with `duringFlash` the reading
// once it shows. Answers the frames from the tap to the flash.
int takePhoto(StagePlay& play, const Acceleration& duringFlash) {
    engine::ColorLayer* flash = flashOf(play);
    play.tap(kLens);
    const int toFlash = framesUntil(
        play, [&] { return flash->isVisible(); }, 30);
    EXPECT_GT(toFlash, 0) << "no flash";
    play.game().setAcceleration(duringFlash);
    EXPECT_GT(framesUntil(
                  play, [&] { return !flash->isVisible(); }, 30),
              0)
        << "the flash stays";
    play.game().setAcceleration(duringFlash, 0);
    return toFlash + 1;
}

} // namespace

TEST(TiltTouch, MonkeyPhotoPansEachAnimalByItsOwnFactors) {
    StagePlay play("MonkeyPhoto");
    struct Where {
        const char* image;
        Point at;
    };
    struct Case {
        Acceleration reading;
        std::vector<Where> animals;
    };
    // 2 W across per unit of y and H down per unit of z from each animal's own offsets; the ducks
    // sit 0.6 H lower (their offset is -0.85 in single precision).
    const Case cases[] = {
        {kFramed,
         {{"31-monkey.png", {240, 160}},
          {"owl-1.png", {-240, 160}},
          {"42-elephant.png", {-720, 160}},
          {"59-blackDuck.png", {48, -32}},
          {"59-yellowDuck.png", {-528, -32}}}},
        {{0, 0.25, -1},
         {{"31-monkey.png", {960, 240}},
          {"owl-1.png", {480, 240}},
          {"42-elephant.png", {0, 240}},
          {"59-blackDuck.png", {768, 48}},
          {"59-yellowDuck.png", {192, 48}}}},
        {{0.5, -0.125, -0.5},
         {{"31-monkey.png", {600, 80}},
          {"owl-1.png", {120, 80}},
          {"42-elephant.png", {-360, 80}},
          {"59-blackDuck.png", {408, -112}},
          {"59-yellowDuck.png", {-168, -112}}}},
    };
    for (const Case& c : cases) {
        play.tilt(c.reading, 10);
        for (const Where& w : c.animals) {
            EXPECT_NEAR(play.atImage(w.image).x, w.at.x, 1e-3) << w.image << " at y " << c.reading.y;
            EXPECT_NEAR(play.atImage(w.image).y, w.at.y, 1e-3) << w.image << " at z " << c.reading.z;
        }
        EXPECT_EQ(play.atImage("31-lens.png"), kLens) << "the lens stays";
    }
}

// The photo is judged at the tick after the flash, where the monkey stands then: the animals go
// on following the tilt while the screen is white. The window's edges are outside it.
TEST(TiltTouch, MonkeyPhotoJudgesWhereTheMonkeyStandsWhenTheFlashEnds) {
    struct Case {
        const char* what;
        Acceleration atTap, duringFlash;
        bool good;
    };
    const Case cases[] = {
        {"in the middle", kFramed, kFramed, true},
        {"just inside the right edge (x 359)", {0, -0.376, -0.75}, {0, -0.376, -0.75}, true},
        {"near the top-left corner", {0, -0.62, -0.99}, {0, -0.62, -0.99}, true},
        {"on the left edge (x 120)", {0, -0.625, -0.75}, {0, -0.625, -0.75}, false},
        {"on the bottom edge (y 80)", {0, -0.5, -0.5}, {0, -0.5, -0.5}, false},
        {"on the top edge (y 240)", {0, -0.5, -1}, {0, -0.5, -1}, false},
        {"tilted in during the flash", kMonkeyAway, kFramed, true},
        {"tilted out during the flash", kFramed, kMonkeyAway, false},
    };
    for (const Case& c : cases) {
        StagePlay play("MonkeyPhoto");
        play.tilt(c.atTap, 3);
        if (c.good)
            play.expectRight([&] { takePhoto(play, c.duringFlash); }, c.what, 2);
        else
            play.expectWrong([&] { takePhoto(play, c.duringFlash); }, c.what);
    }
}

TEST(TiltTouch, MonkeyPhotoGoodPhotoFreezesTheAnimalsAndPassesAboutASecondAfterTheTap) {
    StagePlay play("MonkeyPhoto");
    play.tilt(kFramed, 3);
    play.expectNothing([&] { play.tap({90, 160}); }, "a tap beside the lens");
    const long long tapped = play.game().frameCount();
    play.expectRight([&] { takePhoto(play, kFramed); }, "the photo", 2);

    const Point monkey = play.atImage("31-monkey.png");
    play.expectNothing(
        [&] {
            play.tilt(kMonkeyAway, 10);
            play.tap(kLens);
        },
        "tilting and tapping after the photo");
    EXPECT_EQ(play.atImage("31-monkey.png"), monkey) << "the animals stay where the photo caught them";

    // No click of its own: the photo's two were the pass's.
    play.expectPass(
        [&] {
            framesUntil(
                play, [&] { return !play.isShown(); }, 120);
        },
        0);
    EXPECT_NEAR(static_cast<double>(play.game().frameCount() - tapped), 67, 3) << "eleven ticks of 0.1 s";
}

// A bad photo costs one life and stops the ticks; the next tap starts with the flash again. A tap
// while the photo is being taken neither restarts nor doubles the ticks.
TEST(TiltTouch, MonkeyPhotoBadPhotoStartsOverAtTheNextTap) {
    StagePlay play("MonkeyPhoto");
    play.tilt(kMonkeyAway, 3);
    int toFlash = 0;
    play.expectWrong([&] { toFlash = takePhoto(play, kMonkeyAway); }, "the monkey off the middle");
    play.expectNothing([&] { play.wait(1.5); }, "the ticks stopped");
    EXPECT_FALSE(flashOf(play)->isVisible());

    play.tilt(kFramed, 3);
    engine::ColorLayer* flash = flashOf(play);
    play.tap(kLens);
    play.frames(3);
    play.tap(kLens);
    EXPECT_EQ(framesUntil(
                  play, [&] { return flash->isVisible(); }, 30) +
                  5,
              toFlash)
        << "the first tap's timing";
    EXPECT_EQ(play.clicks(), 0);
    play.game().setAcceleration(kFramed);
    play.expectPass(
        [&] {
            framesUntil(
                play, [&] { return !play.isShown(); }, 120);
        },
        2);
}

// --- WhatColorShoes ------------------------------------------------------------------------------

// Screen up and tipped over past flat the shoes rise into view with x; held any other way they go
// far below. The sideways bound is 0.3 in single precision, so a reading of exactly 0.3 is inside.
TEST(TiltTouch, WhatColorShoesShowTheShoesOnlyWhileTipped) {
    StagePlay play("WhatColorShoes");
    const float away = -480;
    EXPECT_EQ(play.atImage("65-shoes.png"), (Point{240, away}));
    struct Case {
        Acceleration reading;
        float y;
    };
    const Case cases[] = {
        {{0.7, 0, -0.7}, 160}, {{-1, 0, 0}, away},     {{0.2, 0.1, -0.9}, 0},
        {{1, 0.3, -0.1}, 256}, {{1, -0.3, -0.1}, 256}, {{1, 0.31, -0.1}, away},
        {{0.7, 0, 0}, away},   {{0.7, 0, -0.01}, 160}, {{0.7, -0.31, -0.5}, away},
    };
    for (const Case& c : cases) {
        play.tilt(c.reading, 1);
        const Point at = play.atImage("65-shoes.png");
        EXPECT_FLOAT_EQ(at.x, 240);
        EXPECT_NEAR(at.y, c.y, 1e-3) << "x " << c.reading.x << " y " << c.reading.y << " z " << c.reading.z;
    }
}

TEST(TiltTouch, WhatColorShoesPassesOnBlueAndEveryOtherTapIsWrong) {
    {
        StagePlay play("WhatColorShoes");
        play.expectPass([&] { play.tap(play.atText("blue")); });
    }
    StagePlay play("WhatColorShoes", {.life = 100});
    play.tilt({0.7, 0, -0.7}, 1);
    const Point shoes = play.atImage("65-shoes.png");
    for (const char* word : {"black", "orange", "green", "yellow", "purple"})
        play.expectWrong([&] { play.tap(play.atText(word)); }, word);
    play.expectWrong([&] { play.tap({shoes.x - 40, shoes.y - 20}); }, "the shoes");
    play.expectWrong([&] { play.tap({40, 40}); }, "empty space");
    play.expectWrong([&] { play.tap({240, 262}); }, "under the instruction line");
    const engine::Label* blue = play.label("blue");
    play.expectPass([&] { play.tap({240 + blue->contentSize().width / 2 + 14, 192}); });
}

// --- DropPhone -----------------------------------------------------------------------------------

namespace {
struct Phone {
    engine::Sprite* falling;
    engine::Sprite* cracked;
    engine::Label* retry;
};
Phone phoneOf(const StagePlay& play) {
    return {play.sprite("iphone.png"), play.sprite("iphone-cracked.png"),
            play.label("[Tap screen to retry]")};
}
} // namespace

// Upside down means x at 0.5 or more; the fall is a second under way.
TEST(TiltTouch, DropPhonePassesWhenTurnedOverWhileFalling) {
    struct Case {
        const char* what;
        Acceleration reading;
        bool passes;
    };
    const Case cases[] = {
        {"upside down", engine::postureReading(Posture::UpsideDown), true},
        {"x exactly 0.5", {0.5, 0, -0.5}, true},
        {"x just below 0.5", {0.4999, 0, -0.8}, false},
        {"upright", engine::postureReading(Posture::Upright), false},
        {"portrait", engine::postureReading(Posture::PortraitLeft), false},
    };
    for (const Case& c : cases) {
        StagePlay play("DropPhone");
        play.wait(1);
        if (c.passes)
            play.expectPass([&] { play.tilt(c.reading, 1); });
        else
            play.expectNothing([&] { play.tilt(c.reading, 10); }, c.what);
    }
}

// The landing is a wrong move and leaves the cracked phone where the phone came down; a tap from
// then on drops a new phone, unturned from the top, and the retry prompt never shows during a
// fall, whatever its blink was doing when the tap came.
TEST(TiltTouch, DropPhoneLandsCrackedAndATapDropsItAgain) {
    StagePlay play("DropPhone", {.life = 100});
    const Phone phone = phoneOf(play);
    ASSERT_TRUE(phone.falling && phone.cracked && phone.retry);
    const Point start{240, 320 + 65};
    play.expectWrong(
        [&] {
            EXPECT_GT(framesUntil(
                          play, [&] { return phone.cracked->isVisible(); }, 200),
                      0);
        },
        "the landing");
    EXPECT_FALSE(phone.falling->isVisible());
    EXPECT_EQ(play.at(phone.cracked), play.at(phone.falling)) << "cracked where it landed";
    EXPECT_FLOAT_EQ(phone.falling->rotation(), 75);
    play.expectNothing([&] { play.hold(Posture::UpsideDown, 5); }, "turning over after the crash");
    EXPECT_FALSE(phone.retry->isVisible()) << "the prompt waits half a second";

    // Before the prompt shows, then at each phase of its blink.
    for (int phase = 0; phase < 3; ++phase) {
        if (phase > 0) {
            ASSERT_GT(framesUntil(
                          play, [&] { return phone.retry->isVisible(); }, 80),
                      0)
                << "the prompt shows";
            ASSERT_GE(framesUntil(
                          play, [&] { return phone.retry->isVisible() == (phase == 1); }, 60),
                      0);
        }
        play.expectNothing(
            [&] {
                play.down({100, 100});
                EXPECT_TRUE(phone.falling->isVisible());
                EXPECT_FALSE(phone.cracked->isVisible());
                EXPECT_EQ(play.at(phone.falling), start);
                EXPECT_FLOAT_EQ(phone.falling->rotation(), 0);
                play.up();
            },
            "the retry tap");
        int promptShown = 0;
        play.expectWrong(
            [&] {
                const int fall = framesUntil(
                    play,
                    [&] {
                        promptShown += phone.retry->isVisible() ? 1 : 0;
                        return phone.cracked->isVisible();
                    },
                    200);
                EXPECT_NEAR(fall, 180, 2) << "three seconds";
            },
            "the landing after a retry");
        EXPECT_EQ(promptShown, 0) << "the prompt showed during the fall of phase " << phase;
    }
}

TEST(TiltTouch, DropPhoneTapDuringAFallIsWrongAndOneThatEmptiesLifeStopsIt) {
    {
        StagePlay play("DropPhone");
        const Phone phone = phoneOf(play);
        play.wait(0.5);
        play.expectWrong([&] { play.tap({240, 100}); }, "a tap while falling");
        const float y = play.at(phone.falling).y;
        play.wait(0.5);
        EXPECT_LT(play.at(phone.falling).y, y) << "the fall goes on";
    }
    StagePlay play("DropPhone", {.life = 15});
    const Phone phone = phoneOf(play);
    play.wait(0.5);
    play.tap({240, 100});
    EXPECT_TRUE(phone.falling->isVisible());
    // The second empties life: the phone is gone and nothing goes on; a further touch before the
    // bar's tick ends the stage is wrong again.
    play.down({240, 100});
    EXPECT_FALSE(phone.falling->isVisible());
    EXPECT_FALSE(phone.cracked->isVisible());
    play.up();
    play.down({240, 100});
    play.up();
    EXPECT_EQ(play.wrongMoves(), 3);
    play.hold(Posture::UpsideDown, 1);
    EXPECT_EQ(play.clicks(), 0) << "no phone left to catch";
    play.wait(1);
    EXPECT_FALSE(play.isShown()) << "the bar's tick ended the stage";
}

// --- LeftTurnThenRight ---------------------------------------------------------------------------

// Steps: L the left arrow, R the right arrow, l the left arrow 29 points above its picture,
// x just beside the left arrow, E empty space, P and Q portrait either way, B back upright.
TEST(TiltTouch, LeftTurnThenRightTakesItsThreeStepsOnlyInOrder) {
    struct Case {
        const char* steps;
        int clicks, wrong;
        bool passes;
    };
    const Case cases[] = {
        {"LPR", 3, 0, true},     {"LPBR", 3, 0, true}, {"lQR", 3, 0, true}, {"LPPBPR", 3, 0, true},
        {"PLR", 1, 1, false},    {"LR", 1, 1, false},  {"LL", 1, 1, false}, {"LE", 1, 1, false},
        {"xELPLER", 3, 4, true}, {"RPL", 1, 1, false},
    };
    for (const Case& c : cases) {
        StagePlay play("LeftTurnThenRight", {.life = 100});
        const engine::Sprite* left = play.sprite("69-arrow-horizontal.png", 0);
        const Point l = play.at(left), r = play.atImage("69-arrow-horizontal.png", 1);
        const engine::Size size = left->contentSize();
        for (const char* s = c.steps; *s && play.isShown(); ++s) {
            switch (*s) {
            case 'L': play.tap(l); break;
            case 'R': play.tap(r); break;
            case 'l': play.tap({l.x, l.y + size.height / 2 + 29}); break;
            case 'x': play.tap({l.x - size.width / 2 - 1, l.y}); break;
            case 'E': play.tap({240, 40}); break;
            case 'P': play.hold(Posture::PortraitLeft, 2); break;
            case 'Q': play.hold(Posture::PortraitRight, 2); break;
            case 'B': play.hold(Posture::Upright, 2); break;
            }
        }
        EXPECT_EQ(play.clicks(), c.clicks) << c.steps;
        EXPECT_EQ(play.wrongMoves(), c.wrong) << c.steps;
        EXPECT_EQ(play.isShown(), !c.passes) << c.steps;
    }
}

// Portrait is |x| and |z| below 0.3 and |y| above 0.8, the last compared in single precision:
// 0.800000015 lies above 0.8f as a double but rounds to it as a float.
TEST(TiltTouch, LeftTurnThenRightPortraitBounds) {
    struct Case {
        Acceleration reading;
        bool portrait;
    };
    const Case cases[] = {
        {{0, 0.81, 0}, true},          {{0, -0.81, 0}, true},       {{0, 0.8000000001, 0}, false},
        {{0, -0.800000015, 0}, false}, {{0.3, 0.9, 0}, true},       {{0.31, 0.9, 0}, false},
        {{0, -0.9, -0.31}, false},     {{-0.29, -0.9, 0.29}, true},
    };
    for (const Case& c : cases) {
        StagePlay play("LeftTurnThenRight");
        play.tap(play.atImage("69-arrow-horizontal.png", 0));
        play.tilt(c.reading, 1);
        EXPECT_EQ(play.clicks(), c.portrait ? 2 : 1)
            << "x " << c.reading.x << " y " << c.reading.y << " z " << c.reading.z;
    }
}

// --- while paused ----------------------------------------------------------------------------------

// The pause freezes timers and actions, not the readings: the animals and the shoes follow them, a
// turn counts, and the frozen falling phone can still be turned over.
TEST(TiltTouch, ReadingsStillActWhileThePauseOverlayIsUp) {
    {
        StagePlay play("MonkeyPhoto");
        pause(play);
        play.tilt(kFramed, 2);
        EXPECT_EQ(play.atImage("31-monkey.png"), kLens);
    }
    {
        StagePlay play("WhatColorShoes");
        pause(play);
        play.tilt({0.7, 0, -0.7}, 2);
        EXPECT_EQ(play.atImage("65-shoes.png"), (Point{240, 160}));
    }
    {
        StagePlay play("LeftTurnThenRight");
        play.tap(play.atImage("69-arrow-horizontal.png", 0));
        pause(play);
        play.hold(Posture::PortraitLeft, 2);
        EXPECT_EQ(play.clicks(), 2) << "the turn counts";
        play.tap(play.at(play.game().stageHeader()->pauselayer()->resume()));
        play.expectPass([&] { play.tap(play.atImage("69-arrow-horizontal.png", 1)); });
    }
    StagePlay play("DropPhone");
    play.wait(1);
    pause(play);
    const Point frozen = play.atImage("iphone.png");
    play.wait(3);
    EXPECT_EQ(play.atImage("iphone.png"), frozen) << "the fall waits";
    play.expectPass([&] { play.hold(Posture::UpsideDown, 1); });
    EXPECT_TRUE(play.game().director().isPaused());
}

// --- by touch and from the desktop -----------------------------------------------------------------

// Each stage's solve by touch and readings, and with the keys and the mouse: Up tips the phone
// towards flat and Right turns it, the last stretch with Shift held a quarter as fast, slow enough
// to stop the monkey inside the window; 2 turns the phone upside down; 3 turns it on its side.
TEST(TiltTouch, EachStageIsSolvedByTouchAndWithTheKeysAndTheMouse) {
    StagePlay::expectEachSolved({"MonkeyPhoto", "WhatColorShoes", "DropPhone", "LeftTurnThenRight"});
}

// Up tips the phone towards flat and Right turns it: the monkey comes in from the right. The last
// stretch with Shift held turns a quarter as fast, slow enough to stop inside the window.
TEST(TiltTouch, MonkeyPhotoIsSolvedWithTheArrowKeysAndTheMouse) {
    StagePlay play("MonkeyPhoto", {.desktop = true});
    DesktopInput desk(play.game());
    const auto inWindow = [&] {
        const Point m = play.atImage("31-monkey.png");
        return m.x > 120 && m.x < 360 && m.y > 80 && m.y < 240;
    };
    desk.holdKey(SDLK_UP, 0.5);
    desk.holdKey(SDLK_RIGHT, 0.3);
    EXPECT_FALSE(inWindow()) << "still to the right at " << play.atImage("31-monkey.png").x;
    desk.keyDown(SDLK_LSHIFT);
    desk.holdKey(SDLK_RIGHT, 1);
    desk.keyUp(SDLK_LSHIFT);
    ASSERT_TRUE(inWindow()) << play.atImage("31-monkey.png").x << ", " << play.atImage("31-monkey.png").y;
    play.expectPass(
        [&] {
            desk.click(kLens);
            play.wait(1.3);
        },
        2);
}

// 2 turns the phone upside down, and Up then tips it towards flat: the shoes rise into view.
TEST(TiltTouch, WhatColorShoesIsSolvedWithTheKeysAndTheMouse) {
    StagePlay play("WhatColorShoes", {.desktop = true});
    DesktopInput desk(play.game());
    desk.key(SDLK_2);
    desk.holdKey(SDLK_UP, 0.5);
    const Point shoes = play.atImage("65-shoes.png");
    EXPECT_GT(shoes.y, 100);
    EXPECT_LT(shoes.y, 220);
    play.expectPass([&] { desk.click(play.atText("blue")); });
}

// Let the first phone land, click to drop another, and press 2 while it falls.
TEST(TiltTouch, DropPhoneIsSolvedWithTheKeysAndTheMouse) {
    StagePlay play("DropPhone", {.desktop = true});
    DesktopInput desk(play.game());
    play.expectWrong([&] { play.wait(3.2); }, "the landing");
    desk.click({240, 160});
    play.wait(1);
    play.expectPass([&] { desk.key(SDLK_2); });
}
