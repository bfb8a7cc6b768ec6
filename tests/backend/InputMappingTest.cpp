// Desktop input without a window: the letterbox mapping, the keyboard tilt, pinned fingers, and
// scripted SDL events becoming the touches, readings and lifecycle events the game sees.
#include "backend/sdl/ClockJumpDetector.h"
#include "backend/sdl/InputMapper.h"
#include "backend/sdl/TiltFigure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using backend::InputMapper;
using backend::Letterbox;
using backend::PointerFingers;
using backend::TiltSimulator;
using engine::Point;
using engine::TouchPhase;
using platform::LifecycleEvent;

namespace {

struct Case {
    engine::Size window;
    Point windowPoint;
    Point view;
};

TEST(Letterbox, MapsWindowToViewBothWaysWithBars) {
    const Case cases[] = {
        {{960, 640}, {0, 0}, {0, 0}},
        {{960, 640}, {480, 320}, {240, 160}},
        {{960, 640}, {958, 2}, {479, 1}},
        // wider than 3:2: bars left and right (scale 2, offset x 100)
        {{1160, 640}, {100, 0}, {0, 0}},
        {{1160, 640}, {1060, 640}, {480, 320}},
        // taller: bars above and below (scale 1, offset y 40)
        {{480, 400}, {240, 200}, {240, 160}},
        {{480, 400}, {0, 40}, {0, 0}},
        // not a whole scale
        {{720, 480}, {360, 240}, {240, 160}},
    };
    for (const Case& c : cases) {
        Letterbox box({480, 320}, c.window);
        const Point v = box.windowToView(c.windowPoint);
        EXPECT_FLOAT_EQ(v.x, c.view.x) << c.window.width << "x" << c.window.height;
        EXPECT_FLOAT_EQ(v.y, c.view.y) << c.window.width << "x" << c.window.height;
        const Point back = box.viewToWindow(c.view);
        EXPECT_FLOAT_EQ(back.x, c.windowPoint.x);
        EXPECT_FLOAT_EQ(back.y, c.windowPoint.y);
    }
    Letterbox wide({480, 320}, {1160, 640});
    EXPECT_FALSE(wide.isOnScreen(wide.windowToView({50, 300})));
    EXPECT_TRUE(wide.isOnScreen(wide.windowToView({150, 300})));
    // Scene points are flipped: the scene's lower-left corner is the viewport's lower-left.
    const Point sceneCorner = wide.sceneToWindow({0, 0});
    EXPECT_FLOAT_EQ(sceneCorner.x, 100);
    EXPECT_FLOAT_EQ(sceneCorner.y, 640);
    // A minimised window must not make the mapping divide by zero.
    Letterbox none({480, 320}, {0, 0});
    EXPECT_GT(none.scale(), 0);
}

// Sensor readings arrive as floats, so 1e-6 is as close as they can come.
void expectReading(const engine::Acceleration& a, double x, double y, double z, const std::string& what) {
    EXPECT_NEAR(a.x, x, 1e-6) << what;
    EXPECT_NEAR(a.y, y, 1e-6) << what;
    EXPECT_NEAR(a.z, z, 1e-6) << what;
}

// The keyboard's posture jumps give exactly the readings of the posture table the tests feed.
TEST(TiltSimulator, PosturesReadAsTheTableSays) {
    TiltSimulator tilt;
    expectReading(tilt.step(1.0 / 60), -1, 0, 0, "start");
    for (const engine::PostureInfo& p : engine::kPostures) {
        tilt.jumpTo(p.posture);
        expectReading(tilt.step(1.0 / 60), p.reading.x, p.reading.y, p.reading.z, std::string(p.name));
    }
}

TEST(TiltSimulator, ArrowsTurnSmoothlyAndStopWhenReleased) {
    TiltSimulator tilt;
    tilt.setArrow(TiltSimulator::Arrow::Left, true);
    const engine::Acceleration first = tilt.step(1.0 / 60);
    // 1.5 degrees in one frame: a small step, not a jump.
    EXPECT_NEAR(first.y, std::sin(1.5 * std::numbers::pi / 180), 1e-9);
    for (int i = 1; i < 60; ++i) tilt.step(1.0 / 60);
    expectReading(tilt.restingReading(), 0, 1, 0, "a second of left is portrait");
    tilt.setArrow(TiltSimulator::Arrow::Left, false);
    expectReading(tilt.step(1.0 / 60), 0, 1, 0, "released");

    TiltSimulator tip;
    tip.setArrow(TiltSimulator::Arrow::Up, true);
    for (int i = 0; i < 120; ++i) tip.step(1.0 / 60);
    // Tipping stops at flat; it does not roll over.
    expectReading(tip.restingReading(), 0, 0, -1, "tipped past flat");
}

// Shake and swing stroke the phone up and down along x, from whatever posture it is in, and come
// back to rest; y and z keep the posture's reading.
TEST(TiltSimulator, ShakeAndSwingStrokeAlongXFromAnyPostureAndComeBackToRest) {
    struct Burst {
        const char* what;
        engine::Posture posture;
        bool shake;
        int frames; // until the burst has ended
    };
    const Burst cases[] = {
        {"shake upright", engine::Posture::Upright, true, 31},
        {"shake upside down", engine::Posture::UpsideDown, true, 31},
        {"shake face up", engine::Posture::FaceUp, true, 31},
        {"swing upright", engine::Posture::Upright, false, 121},
        {"swing upside down", engine::Posture::UpsideDown, false, 121},
        {"swing face up", engine::Posture::FaceUp, false, 121},
    };
    for (const Burst& c : cases) {
        TiltSimulator tilt;
        tilt.jumpTo(c.posture);
        const engine::Acceleration rest = engine::postureReading(c.posture);
        c.shake ? tilt.shake() : tilt.swing();
        double most = rest.x, least = rest.x, sharpestFall = 0, previous = rest.x;
        for (int i = 0; i < c.frames; ++i) {
            const engine::Acceleration a = tilt.step(1.0 / 60);
            EXPECT_NEAR(a.y, rest.y, 1e-12) << c.what;
            EXPECT_NEAR(a.z, rest.z, 1e-12) << c.what;
            most = std::max(most, a.x);
            least = std::min(least, a.x);
            if (a.x > 0) sharpestFall = std::max(sharpestFall, previous - a.x);
            previous = a.x;
        }
        EXPECT_FALSE(tilt.isBursting()) << c.what;
        expectReading(tilt.step(1.0 / 60), rest.x, rest.y, rest.z, std::string(c.what) + ": after");
        if (c.shake) {
            EXPECT_GT(most, 1.9) << c.what << ": far past the 1.1 g of a shake";
            if (rest.x > 0) {
                EXPECT_GT(sharpestFall, 1) << c.what << ": x falls fast while above 0";
            }
        } else {
            EXPECT_GT(most, 0.95) << c.what << ": well past +0.6";
            EXPECT_LT(least, -0.95) << c.what << ": well past -0.6";
            EXPECT_LT(sharpestFall, 0.3) << c.what << ": a swing is slow";
        }
    }
}

// Pressed again during a burst, the strokes go on in the same rhythm and the burst lasts longer,
// still ending at rest.
TEST(TiltSimulator, APressDuringABurstKeepsItsRhythmAndMakesItLast) {
    TiltSimulator once, twice;
    once.shake();
    twice.shake();
    for (int i = 0; i < 30; ++i) {
        if (i == 15) twice.shake();
        EXPECT_DOUBLE_EQ(twice.step(1.0 / 60).x, once.step(1.0 / 60).x) << "frame " << i;
    }
    once.step(1.0 / 60);
    EXPECT_FALSE(once.isBursting());
    // Half a second from the second press, on to the next place where a stroke passes rest.
    int more = 0;
    while (twice.isBursting() && more < 60) {
        twice.step(1.0 / 60);
        ++more;
    }
    EXPECT_NEAR(more, 18, 1) << "pressed again at 0.25 s, it lasts until 0.8 s";
    expectReading(twice.step(1.0 / 60), -1, 0, 0, "after the longer shake");
}

TEST(PointerFingers, RightClickPinsAndLiftsAndShiftDragMovesAll) {
    PointerFingers fingers;
    auto pin1 = fingers.rightClick({100, 100}, true);
    ASSERT_EQ(pin1.size(), 1u);
    EXPECT_EQ(pin1[0].phase, TouchPhase::Began);
    auto pin2 = fingers.rightClick({200, 100}, true);
    ASSERT_EQ(pin2.size(), 1u);
    EXPECT_NE(pin1[0].finger, pin2[0].finger);

    auto down = fingers.leftDown({300, 200}, true);
    ASSERT_EQ(down.size(), 1u);
    // Without Shift only the pointer's finger moves.
    auto plain = fingers.pointerMoved({310, 200}, false);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].finger, down[0].finger);
    // With Shift every pinned finger moves by the same amount, in the same event.
    auto group = fingers.pointerMoved({320, 190}, true);
    ASSERT_EQ(group.size(), 3u);
    EXPECT_EQ(group[1].viewLocation, (Point{110, 90}));
    EXPECT_EQ(group[2].viewLocation, (Point{210, 90}));
    for (const auto& c : group) EXPECT_EQ(c.phase, TouchPhase::Moved);
    // Pinned fingers stop at the screen's edge.
    fingers.pointerMoved({320, -500}, true);
    EXPECT_EQ(fingers.pinned()[0].location.y, 0);
    fingers.pointerMoved({320, 190}, false);
    fingers.leftUp({320, 190});

    // A right click near a pinned finger lifts it; its id is never reused.
    auto lift =
        fingers.rightClick({fingers.pinned()[1].location.x + 5, fingers.pinned()[1].location.y}, true);
    ASSERT_EQ(lift.size(), 1u);
    EXPECT_EQ(lift[0].phase, TouchPhase::Ended);
    EXPECT_EQ(lift[0].finger, pin2[0].finger);
    ASSERT_EQ(fingers.pinned().size(), 1u);
    auto again = fingers.rightClick({400, 300}, true);
    EXPECT_NE(again[0].finger, pin2[0].finger);
    // Off the screen, nothing is put down.
    EXPECT_TRUE(fingers.rightClick({-50, 10}, false).empty());
    EXPECT_TRUE(fingers.leftDown({-50, 10}, false).empty());

    auto cancel = fingers.cancelAll();
    EXPECT_EQ(cancel.size(), 2u);
    for (const auto& c : cancel) EXPECT_EQ(c.phase, TouchPhase::Cancelled);
    EXPECT_TRUE(fingers.pinned().empty());
}

struct Recorder : backend::InputSink {
    std::vector<std::vector<engine::TouchDispatcher::Change>> events;
    std::vector<LifecycleEvent> lifecycles;
    std::vector<bool> alertKeys;
    int help = 0, fullscreen = 0, resized = 0;
    void touches(const std::vector<engine::TouchDispatcher::Change>& c) override { events.push_back(c); }
    void lifecycle(LifecycleEvent e) override { lifecycles.push_back(e); }
    void alertKey(bool enter) override { alertKeys.push_back(enter); }
    void toggleHelp() override { ++help; }
    void toggleFullscreen() override { ++fullscreen; }
    void windowResized() override { ++resized; }
};

SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
SDL_Event keyEvent(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}
SDL_Event windowEvent(Uint8 what, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
}
SDL_Event fingerEvent(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(InputMapper, MouseEventsBecomeTouchesInViewPoints) {
    Recorder sink;
    InputMapper input(sink);
    input.setWindowSize({960, 640});
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 200, 200));
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 200, 200));
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 600, 400));
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_LSHIFT));
    input.handle(mouseMotion(620, 400));
    input.handle(keyEvent(SDL_KEYUP, SDLK_LSHIFT));
    input.handle(mouseMotion(640, 400));
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 640, 400));
    // Mouse events that a touch screen makes up are not a second finger.
    SDL_Event synthetic = mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10);
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    input.handle(synthetic);

    ASSERT_EQ(sink.events.size(), 5u);
    EXPECT_EQ(sink.events[0][0].phase, TouchPhase::Began);
    EXPECT_EQ(sink.events[0][0].viewLocation, (Point{100, 100}));
    EXPECT_EQ(sink.events[1][0].viewLocation, (Point{300, 200}));
    ASSERT_EQ(sink.events[2].size(), 2u); // shift-drag: the pointer and the pin, one event
    EXPECT_EQ(sink.events[2][1].viewLocation, (Point{110, 100}));
    ASSERT_EQ(sink.events[3].size(), 1u);
    EXPECT_EQ(sink.events[4][0].phase, TouchPhase::Ended);
    EXPECT_EQ(sink.events[4][0].viewLocation, (Point{320, 200}));
}

TEST(InputMapper, TouchScreenFingersAreTouchesOfTheirOwn) {
    Recorder sink;
    InputMapper input(sink);
    input.setWindowSize({1160, 640}); // bars 100 wide on either side
    input.handle(fingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    input.handle(fingerEvent(SDL_FINGERDOWN, 2, 0.01f, 0.5f)); // in a bar: no touch
    input.handle(fingerEvent(SDL_FINGERMOTION, 2, 0.5f, 0.5f));
    input.handle(fingerEvent(SDL_FINGERMOTION, 1, 0.6f, 0.5f));
    input.handle(fingerEvent(SDL_FINGERUP, 1, 0.6f, 0.5f));
    ASSERT_EQ(sink.events.size(), 3u);
    EXPECT_EQ(sink.events[0][0].phase, TouchPhase::Began);
    EXPECT_EQ(sink.events[0][0].viewLocation, (Point{240, 160}));
    EXPECT_EQ(sink.events[1][0].phase, TouchPhase::Moved);
    EXPECT_EQ(sink.events[2][0].phase, TouchPhase::Ended);
    EXPECT_EQ(sink.events[2][0].finger, sink.events[0][0].finger);
}

TEST(InputMapper, WindowAndKeyEventsBecomeLifecycleAndDesktopActions) {
    Recorder sink;
    InputMapper input(sink);
    input.setWindowSize({960, 640});
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100));
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    input.handle(windowEvent(SDL_WINDOWEVENT_RESTORED)); // from maximised: nothing
    input.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    input.handle(windowEvent(SDL_WINDOWEVENT_RESTORED));
    SDL_Event lowMemory{};
    lowMemory.type = SDL_APP_LOWMEMORY;
    input.handle(lowMemory);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input.handle(quit);
    const std::vector<LifecycleEvent> expected = {
        LifecycleEvent::ResignActive,    LifecycleEvent::BecomeActive,  LifecycleEvent::EnterBackground,
        LifecycleEvent::EnterForeground, LifecycleEvent::MemoryWarning, LifecycleEvent::Terminate};
    EXPECT_EQ(sink.lifecycles, expected);
    // The finger that was down when focus went is cancelled first; its release later is nothing.
    ASSERT_EQ(sink.events.size(), 2u);
    EXPECT_EQ(sink.events[1][0].phase, TouchPhase::Cancelled);
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 100));
    EXPECT_EQ(sink.events.size(), 2u);

    input.handle(keyEvent(SDL_KEYDOWN, SDLK_RETURN));
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_F1));
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_F1, true)); // key repeat does not toggle again
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_F11));
    input.handle(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1160, 640));
    EXPECT_EQ(sink.alertKeys, (std::vector<bool>{true, false}));
    EXPECT_EQ(sink.help, 1);
    EXPECT_EQ(sink.fullscreen, 1);
    EXPECT_EQ(sink.resized, 1);
    EXPECT_FLOAT_EQ(input.letterbox().viewport().origin.x, 100);
}

TEST(InputMapper, KeysTiltAndAControllerTakesOver) {
    Recorder sink;
    InputMapper input(sink);
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_2));
    expectReading(input.reading(1.0 / 60), 1, 0, 0, "2 is upside down");
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_5));
    expectReading(input.reading(1.0 / 60), 0, 0, -1, "5 is face up");

    SDL_Event sensor{};
    sensor.type = SDL_CONTROLLERSENSORUPDATE;
    sensor.csensor.which = 3;
    sensor.csensor.sensor = SDL_SENSOR_ACCEL;
    sensor.csensor.data[0] = 0;
    sensor.csensor.data[1] = 9.80665f; // held upright, facing the player
    sensor.csensor.data[2] = 0;
    input.handle(sensor);
    expectReading(input.reading(1.0 / 60), -1, 0, 0, "controller upright");
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 3;
    input.handle(removed);
    expectReading(input.reading(1.0 / 60), 0, 0, -1, "back to the keyboard's posture");

    // Focus lost while an arrow is held: the tilt must not keep turning.
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_1));
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_LEFT));
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    expectReading(input.reading(1.0 / 60), -1, 0, 0, "arrow released by focus loss");
}

// Fingers that land in the same instant: marks while Ctrl is held, one touch event when it is let go.
TEST(InputMapper, CtrlRightClicksMarkFingersThatLandTogether) {
    Recorder sink;
    InputMapper input(sink);
    input.setWindowSize({960, 640});
    const auto rightClick = [&](int x, int y) {
        input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, x, y));
        input.handle(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, x, y));
    };
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_LCTRL));
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_RCTRL));
    rightClick(200, 200);
    rightClick(600, 200);
    rightClick(610, 200); // on the second mark: takes it away
    rightClick(800, 400);
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_LCTRL, true));
    input.handle(keyEvent(SDL_KEYUP, SDLK_LCTRL)); // the other Ctrl is still held
    EXPECT_TRUE(sink.events.empty()) << "marks put no finger down";
    EXPECT_EQ(input.pointerFingers().marks(), (std::vector<Point>{{100, 100}, {400, 200}}));

    input.handle(keyEvent(SDL_KEYUP, SDLK_RCTRL));
    ASSERT_EQ(sink.events.size(), 1u);
    ASSERT_EQ(sink.events[0].size(), 2u);
    EXPECT_EQ(sink.events[0][0].viewLocation, (Point{100, 100}));
    EXPECT_EQ(sink.events[0][1].viewLocation, (Point{400, 200}));
    EXPECT_NE(sink.events[0][0].finger, sink.events[0][1].finger);
    for (const auto& c : sink.events[0]) EXPECT_EQ(c.phase, TouchPhase::Began);
    EXPECT_TRUE(input.pointerFingers().marks().empty());

    // They are pinned fingers: a plain right click lifts one.
    rightClick(200, 200);
    ASSERT_EQ(sink.events.size(), 2u);
    EXPECT_EQ(sink.events[1][0].phase, TouchPhase::Ended);
    EXPECT_EQ(sink.events[1][0].finger, sink.events[0][0].finger);

    // Focus lost while marking: the pinned finger is cancelled, the marks never land.
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_LCTRL));
    rightClick(300, 300);
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    ASSERT_EQ(sink.events.size(), 3u);
    ASSERT_EQ(sink.events[2].size(), 1u);
    EXPECT_EQ(sink.events[2][0].phase, TouchPhase::Cancelled);
    input.handle(keyEvent(SDL_KEYUP, SDLK_LCTRL));
    EXPECT_EQ(sink.events.size(), 3u);
    EXPECT_TRUE(input.pointerFingers().marks().empty());
}

// Either Shift slows the arrows to a quarter for aiming, as long as one of them is held; a lost
// focus forgets it with the arrows.
TEST(InputMapper, ShiftTurnsTheArrowsSlowly) {
    Recorder sink;
    InputMapper input(sink);
    const double full = TiltSimulator::kTurnRate / 60, fine = full / 4;
    struct Step {
        std::vector<SDL_Event> events;
        double roll, pitch; // degrees turned in the next frame
        const char* what;
    };
    const Step steps[] = {
        {{keyEvent(SDL_KEYDOWN, SDLK_RIGHT)}, -full, 0, "an arrow"},
        {{keyEvent(SDL_KEYDOWN, SDLK_LSHIFT)}, -fine, 0, "with left Shift"},
        {{keyEvent(SDL_KEYDOWN, SDLK_RSHIFT), keyEvent(SDL_KEYUP, SDLK_LSHIFT)},
         -fine,
         0,
         "right Shift still held"},
        {{keyEvent(SDL_KEYUP, SDLK_RSHIFT)}, -full, 0, "both released"},
        {{keyEvent(SDL_KEYDOWN, SDLK_LSHIFT), keyEvent(SDL_KEYDOWN, SDLK_UP)}, -fine, fine, "tipping too"},
        {{windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), keyEvent(SDL_KEYDOWN, SDLK_RIGHT)},
         -full,
         0,
         "after focus lost"},
    };
    for (const Step& step : steps) {
        for (const SDL_Event& e : step.events) input.handle(e);
        const double roll = input.tilt().roll(), pitch = input.tilt().pitch();
        input.reading(1.0 / 60);
        EXPECT_NEAR(input.tilt().roll() - roll, step.roll, 1e-9) << step.what;
        EXPECT_NEAR(input.tilt().pitch() - pitch, step.pitch, 1e-9) << step.what;
    }
}

TEST(ClockJumpDetector, OnlyJumpsOfMoreThanAMinuteCount) {
    backend::ClockJumpDetector clock;
    EXPECT_FALSE(clock.check(1000, 5));
    EXPECT_FALSE(clock.check(1001, 6));
    EXPECT_FALSE(clock.check(1061, 66.5)); // drift under a minute
    EXPECT_TRUE(clock.check(2000, 67)); // set forward
    EXPECT_FALSE(clock.check(2001, 68)); // once only
    EXPECT_TRUE(clock.check(1000, 69)); // set back
}

} // namespace

// While the help is shown nothing but F1, Escape and F11 gets through; opening it lifts the
// fingers that are down and lets go of held keys, as a lost focus does.
TEST(InputMapper, TheHelpHoldsBackEveryInputUntilF1OrEscapeClosesIt) {
    Recorder sink;
    InputMapper input(sink);
    input.setWindowSize({960, 640});
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 200));
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_LEFT));
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_F1));
    EXPECT_TRUE(input.isHelpShown());
    ASSERT_EQ(sink.events.size(), 2u);
    EXPECT_EQ(sink.events[1][0].phase, TouchPhase::Cancelled) << "the finger down lifts";

    input.handle(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 200, 200));
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 300));
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 400, 300));
    input.handle(fingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_2));
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_RETURN));
    EXPECT_EQ(sink.events.size(), 2u) << "no touch while the help is shown";
    EXPECT_TRUE(sink.alertKeys.empty()) << "no alert key";
    expectReading(input.reading(1.0 / 60), -1, 0, 0, "no posture jump and no held arrow");

    input.handle(keyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_FALSE(input.isHelpShown());
    EXPECT_EQ(sink.help, 2);
    EXPECT_TRUE(sink.alertKeys.empty()) << "Escape closed the help, it pressed no alert button";
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 300));
    EXPECT_EQ(sink.events.size(), 3u) << "touches again once it is closed";
}

// Full screen takes its size when the window says so, not when F11 is pressed: until the late
// size-change arrives, the pointer maps by the old size; after it, by the new one.
TEST(InputMapper, FullScreenMapsThePointerByTheSizeTheWindowReportsLate) {
    Recorder sink;
    InputMapper input(sink);
    input.setWindowSize({960, 640});
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_F11));
    EXPECT_EQ(sink.fullscreen, 1);
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 480, 320));
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 480, 320));
    input.handle(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1920, 1080));
    // 1920x1080 shows the 480x320 points at 3.375, 1620 wide, with bars of 150 each side.
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 960, 540));
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 960, 540));
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 150, 0));
    ASSERT_EQ(sink.events.size(), 5u);
    EXPECT_EQ(sink.events[0][0].viewLocation, (Point{240, 160})) << "before the size arrives";
    EXPECT_EQ(sink.events[2][0].viewLocation, (Point{240, 160})) << "the middle of the new size";
    EXPECT_EQ(sink.events[4][0].viewLocation, (Point{0, 0})) << "the picture's corner after its bar";
}

namespace {

struct Seen {
    TouchPhase phase;
    int finger; // 1 the left button's finger, 2 and up the pins in the order put down
    Point view;
};

// The touch events the sink got, each as a list, with fingers renamed in the order they first
// appear (so the cases need not know the mapper's ids).
std::vector<std::vector<Seen>> seen(const Recorder& sink) {
    std::vector<int> ids;
    std::vector<std::vector<Seen>> events;
    for (const auto& event : sink.events) {
        std::vector<Seen> changes;
        for (const auto& c : event) {
            auto at = std::find(ids.begin(), ids.end(), c.finger);
            if (at == ids.end()) at = ids.insert(ids.end(), c.finger);
            changes.push_back({c.phase, static_cast<int>(at - ids.begin()) + 1, c.viewLocation});
        }
        events.push_back(changes);
    }
    return events;
}

std::string describe(const std::vector<std::vector<Seen>>& events) {
    const char* names[] = {"began", "moved", "stationary", "ended", "cancelled"};
    std::string out;
    for (const auto& event : events) {
        out += "[";
        for (const Seen& s : event) {
            out += std::string(names[static_cast<int>(s.phase)]) + " " + std::to_string(s.finger) + " " +
                   std::to_string(static_cast<int>(s.view.x)) + "," +
                   std::to_string(static_cast<int>(s.view.y)) + "; ";
        }
        out += "] ";
    }
    return out;
}

} // namespace

// A frame's events: each finger moves once to where it got last, between the touches that begin
// or end around it; the next frame moves again.
TEST(InputMapper, AFrameOfMotionsIsOneMovePerFingerInItsPlace) {
    using P = TouchPhase;
    const SDL_Event shiftDown = keyEvent(SDL_KEYDOWN, SDLK_LSHIFT);
    const SDL_Event left = mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100);
    const SDL_Event leftUp = mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 180, 100);
    const SDL_Event pin = mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 400, 400);
    struct Case {
        const char* what;
        std::vector<std::vector<SDL_Event>> frames;
        std::vector<std::vector<Seen>> expected;
    };
    const Case cases[] = {
        {"a burst of motions",
         {{left}, {mouseMotion(110, 100), mouseMotion(130, 100), mouseMotion(160, 120)}},
         {{{P::Began, 1, {50, 50}}}, {{P::Moved, 1, {80, 60}}}}},
        {"began, motions and ended in one frame",
         {{left, mouseMotion(120, 100), mouseMotion(140, 100), leftUp}},
         {{{P::Began, 1, {50, 50}}}, {{P::Moved, 1, {70, 50}}}, {{P::Ended, 1, {90, 50}}}}},
        {"every frame moves anew",
         {{left, mouseMotion(120, 100)}, {mouseMotion(140, 100), mouseMotion(150, 100)}},
         {{{P::Began, 1, {50, 50}}}, {{P::Moved, 1, {60, 50}}}, {{P::Moved, 1, {75, 50}}}}},
        {"a pin put down amid the motions keeps its place",
         {{left, mouseMotion(120, 100), mouseMotion(130, 100), pin, mouseMotion(140, 100),
           mouseMotion(150, 100)}},
         {{{P::Began, 1, {50, 50}}},
          {{P::Moved, 1, {65, 50}}},
          {{P::Began, 2, {200, 200}}},
          {{P::Moved, 1, {75, 50}}}}},
        {"a Shift drag moves the pins along in the same one event",
         {{pin, left, shiftDown}, {mouseMotion(110, 100), mouseMotion(120, 110), mouseMotion(130, 120)}},
         {{{P::Began, 1, {200, 200}}},
          {{P::Began, 2, {50, 50}}},
          {{P::Moved, 2, {65, 60}}, {P::Moved, 1, {215, 210}}}}},
        {"a lost focus cancels after the moves before it",
         {{left, mouseMotion(120, 100), mouseMotion(130, 100), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
           mouseMotion(160, 100)}},
         {{{P::Began, 1, {50, 50}}}, {{P::Moved, 1, {65, 50}}}, {{P::Cancelled, 1, {65, 50}}}}},
        {"touch-screen fingers likewise",
         {{fingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.5f)},
          {fingerEvent(SDL_FINGERMOTION, 1, 0.55f, 0.5f), fingerEvent(SDL_FINGERMOTION, 1, 0.6f, 0.5f),
           fingerEvent(SDL_FINGERUP, 1, 0.6f, 0.5f)}},
         {{{P::Began, 1, {240, 160}}}, {{P::Moved, 1, {288, 160}}}, {{P::Ended, 1, {288, 160}}}}},
    };
    for (const Case& c : cases) {
        Recorder sink;
        InputMapper input(sink);
        input.setWindowSize({960, 640});
        for (const auto& frame : c.frames) input.handleFrame(frame);
        const auto got = seen(sink);
        EXPECT_EQ(describe(got), describe(c.expected)) << c.what;
    }
    // Delivered one by one (not as a frame), every motion is a move of its own.
    Recorder sink;
    InputMapper input(sink);
    input.setWindowSize({960, 640});
    for (const SDL_Event& e : {left, mouseMotion(110, 100), mouseMotion(120, 100)}) input.handle(e);
    EXPECT_EQ(seen(sink).size(), 3u);
}

// F1 lifts the finger under the mouse button and leaves the pins and marks where they are; the
// game moving on lifts the pins (as ends) and takes the marks away, and leaves the button's finger.
TEST(InputMapper, TheHelpKeepsThePinsAndTheNextPlaceLiftsThem) {
    Recorder sink;
    InputMapper input(sink);
    input.setWindowSize({960, 640});
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 200, 200));
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 600, 200));
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_LCTRL));
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 800, 500));
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 400, 400));
    sink.events.clear();

    input.handle(keyEvent(SDL_KEYDOWN, SDLK_F1));
    ASSERT_EQ(sink.events.size(), 1u);
    ASSERT_EQ(sink.events[0].size(), 1u);
    EXPECT_EQ(sink.events[0][0].phase, TouchPhase::Cancelled);
    EXPECT_EQ(sink.events[0][0].viewLocation, (Point{200, 200})) << "the mouse button's finger";
    EXPECT_EQ(input.pointerFingers().pinned().size(), 2u);
    EXPECT_EQ(input.pointerFingers().marks(), (std::vector<Point>{{400, 250}}));
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_F1));
    EXPECT_EQ(sink.events.size(), 1u) << "closing the help changes no finger";

    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 400, 400));
    sink.events.clear();
    input.liftPinned();
    ASSERT_EQ(sink.events.size(), 1u);
    ASSERT_EQ(sink.events[0].size(), 2u) << "both pins in one event";
    EXPECT_EQ(sink.events[0][0].viewLocation, (Point{100, 100}));
    EXPECT_EQ(sink.events[0][1].viewLocation, (Point{300, 100}));
    for (const auto& c : sink.events[0]) EXPECT_EQ(c.phase, TouchPhase::Ended);
    EXPECT_TRUE(input.pointerFingers().pinned().empty());
    EXPECT_TRUE(input.pointerFingers().marks().empty());
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 400, 400));
    ASSERT_EQ(sink.events.size(), 2u);
    EXPECT_EQ(sink.events[1][0].phase, TouchPhase::Ended) << "the button's finger is still down";
}

// The tilt's phone figure: shown for the keyboard's tilt away from upright or while a key moves
// it, never for a motion controller's.
TEST(InputMapper, TheTiltFigureShowsTheKeyboardsTiltOnly) {
    SDL_Event sensor{};
    sensor.type = SDL_CONTROLLERSENSORUPDATE;
    sensor.csensor.sensor = SDL_SENSOR_ACCEL;
    sensor.csensor.data[0] = 9.80665f; // portrait
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        int frames;
        bool shown;
    };
    const Case cases[] = {
        {"upright at the start", {}, 1, false},
        {"upside down", {keyEvent(SDL_KEYDOWN, SDLK_2)}, 1, true},
        {"face down", {keyEvent(SDL_KEYDOWN, SDLK_6)}, 1, true},
        {"back to upright", {keyEvent(SDL_KEYDOWN, SDLK_6), keyEvent(SDL_KEYDOWN, SDLK_1)}, 1, false},
        {"an arrow turned it a little",
         {keyEvent(SDL_KEYDOWN, SDLK_LEFT), keyEvent(SDL_KEYUP, SDLK_LEFT)},
         0,
         false},
        {"an arrow held", {keyEvent(SDL_KEYDOWN, SDLK_LEFT)}, 0, true},
        {"a shake from upright", {keyEvent(SDL_KEYDOWN, SDLK_s)}, 1, true},
        {"after the shake", {keyEvent(SDL_KEYDOWN, SDLK_s)}, 40, false},
        {"a controller tilts it", {keyEvent(SDL_KEYDOWN, SDLK_2), sensor}, 1, false},
        {"a controller while an arrow is held", {sensor, keyEvent(SDL_KEYDOWN, SDLK_UP)}, 5, false},
    };
    for (const Case& c : cases) {
        Recorder sink;
        InputMapper input(sink);
        for (const SDL_Event& e : c.events) input.handle(e);
        for (int i = 0; i < c.frames; ++i) input.reading(1.0 / 60);
        EXPECT_EQ(input.isTiltFigureShown(), c.shown) << c.what;
    }
}

// The figure as drawn: from the front landscape is wide and portrait tall, and the home button
// goes round with the turn; from the side the edge stands upright with its screen towards the
// player (right), and lies flat with the screen up (face up) or down (face down).
TEST(TiltFigure, TurnsWithTheRollAndTipsWithThePitch) {
    struct Case {
        const char* what;
        double roll, pitch;
        bool wide; // the front view wider than tall on screen
        int buttonSide; // +1 right of the front view's centre, -1 left, 0 above or below it
        bool edgeUpright; // the side view taller than wide
        Point screenTowards; // from the side view's centre to its screen band, roughly
    };
    const Case cases[] = {
        {"upright", 0, 0, true, 1, true, {1, 0}},
        {"upside down", 180, 0, true, -1, true, {1, 0}},
        {"portrait left", 90, 0, false, 0, true, {1, 0}},
        {"face up", 0, 90, true, 1, false, {0, -1}},
        {"face down", 0, -90, true, 1, false, {0, 1}},
        {"tipped most of the way to face down", 0, -73, true, 1, false, {0, 1}},
    };
    const auto extent = [](const backend::TiltFigure::Quad& q) {
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const Point& p : q) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        return std::array<float, 4>{minX, maxX, minY, maxY};
    };
    const auto middle = [](const backend::TiltFigure::Quad& q) {
        return Point{(q[0].x + q[1].x + q[2].x + q[3].x) / 4, (q[0].y + q[1].y + q[2].y + q[3].y) / 4};
    };
    for (const Case& c : cases) {
        const backend::TiltFigure::Shape s = backend::TiltFigure::shape(c.roll, c.pitch);
        const auto front = extent(s.body), side = extent(s.side);
        EXPECT_EQ(front[1] - front[0] > front[3] - front[2], c.wide) << c.what;
        const float dx = s.button.x - backend::TiltFigure::kFront.x;
        EXPECT_EQ(dx > 5 ? 1 : dx < -5 ? -1 : 0, c.buttonSide) << c.what;
        EXPECT_EQ(side[3] - side[2] > side[1] - side[0], c.edgeUpright) << c.what;
        const Point towards = middle(s.sideScreen) - middle(s.side);
        EXPECT_GT(towards.x * c.screenTowards.x + towards.y * c.screenTowards.y, 1) << c.what;
        // In the corner, inside the screen.
        for (const auto& e : {front, side}) {
            EXPECT_LE(e[1], 480) << c.what;
            EXPECT_LE(e[3], 320) << c.what;
        }
    }
}
