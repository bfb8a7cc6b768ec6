// Drag stages that turn and rearrange, in the real game with the real pictures: the arrow judged
// at the release against 15 and 45 degrees, the traffic lamps and their snap, the scroll to the
// second thumbprint, the download bar that hides the OK button, and the painting's upright window.
// Each stage is also solved once with the mouse, as SDL events through the input mapping.
#include "StagePlay.h"

#include "engine/ProgressBar.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

using namespace stagetest;

namespace {

// The point at that distance from `from` in that direction (degrees clockwise from straight up).
Point toward(Point from, float degrees, float distance) {
    const double rad = degrees * std::numbers::pi / 180;
    return {from.x + static_cast<float>(distance * std::sin(rad)),
            from.y + static_cast<float>(distance * std::cos(rad))};
}

engine::Sprite* square(const StagePlay& play) {
    engine::Sprite* painting = play.sprite("54-painting.png");
    EXPECT_NE(painting, nullptr);
    return painting ? dynamic_cast<engine::Sprite*>(painting->children().front().get()) : nullptr;
}

// --- Downloading -----------------------------------------------------------------------------------

engine::ProgressBar* progressBarOf(const StagePlay& play) {
    for (engine::Node* n : play.children())
        if (auto* bar = dynamic_cast<engine::ProgressBar*>(n)) return bar;
    return nullptr;
}

engine::Label* percentageOf(const StagePlay& play) {
    engine::Label* shown = nullptr;
    for (engine::Node* n : play.children())
        if (auto* l = dynamic_cast<engine::Label*>(n); l && l->string().ends_with("%")) shown = l;
    return shown;
}

// The frame dragged straight down off the dialog.
void uncoverOk(StagePlay& play) {
    const Point frame = play.atImage("download-bar-bg.png");
    play.expectNothing([&] { play.drag(frame, {frame.x, frame.y - 90}); }, "dragging the bar away");
}

} // namespace

// --- WhereIsTheNorth ---------------------------------------------------------------------------------

TEST(TurnDrag, WhereIsTheNorthJudgesTheDirectionTheLastMoveLeftAtTheRelease) {
    struct Case {
        const char* what;
        Point offset; // the last move, from the arrow's centre
        bool passes;
        std::optional<float> exactly = std::nullopt; // the angle it gives, to the last bit
    };
    const Point u = toward({0, 0}, 14.95f, 100), v = toward({0, 0}, 15.05f, 100);
    const Point w = toward({0, 0}, 44.95f, 100), x = toward({0, 0}, 45.05f, 100);
    const Case cases[] = {
        {"just short of 15", u, false},
        {"exactly 15", {5.894882f, 22}, false, 15.0f},
        {"just past 15", v, true},
        {"north-north-east (26.57)", {50, 100}, true},
        {"just short of 45", w, true},
        {"exactly 45, up and right at equal distances", {50, 50}, false, 45.0f},
        {"just past 45", x, false},
        {"straight up (0)", {0, 100}, false},
        {"up and to the left", {-30, 100}, false},
        {"below the arrow, pointing down", {30, -100}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StagePlay play("WhereIsTheNorth");
        engine::Sprite* arrow = play.sprite("69-arrow.png");
        const Point centre = play.at(arrow);
        const Point to = centre + c.offset;
        // The finger begins anywhere (here on empty space) and ends wherever it last moved.
        play.down({40, 40});
        play.frames(1);
        play.move(to);
        const float angle = arrow->rotation();
        EXPECT_NEAR(angle, std::atan2(c.offset.x, c.offset.y) * 180 / std::numbers::pi, 1e-3);
        if (c.exactly) {
            EXPECT_EQ(angle, *c.exactly);
        }
        if (c.passes)
            play.expectPass([&] { play.up(); });
        else
            play.expectNothing([&] { play.up(); }, "a release out of range");
    }
}

TEST(TurnDrag, WhereIsTheNorthKeepsItsDirectionThroughACentreMoveACancelAndASecondFinger) {
    StagePlay play("WhereIsTheNorth");
    engine::Sprite* arrow = play.sprite("69-arrow.png");
    const Point centre = play.at(arrow);
    EXPECT_FLOAT_EQ(arrow->rotation(), 90) << "the arrow starts pointing east";
    // The stored direction starts at 0 whatever the arrow shows: a tap alone never passes.
    play.expectNothing([&] { play.tap(centre); }, "a tap before any move");

    play.down({100, 60});
    play.move(centre + Point{50, 100});
    // Exactly onto the centre the finger points nowhere: the arrow keeps its direction.
    play.move(centre);
    EXPECT_NEAR(arrow->rotation(), 26.565f, 1e-3);
    // A cancel is not a release: nothing is judged.
    play.expectNothing([&] { play.cancel(); }, "a cancelled finger in range");

    // Any release judges the direction left by the last move, a second finger's tap too.
    play.down({100, 60});
    play.move(centre + Point{50, 100});
    play.expectPass([&] { play.tap({400, 40}, 2); });
}

// --- FixTrafficLight ---------------------------------------------------------------------------------

TEST(TurnDrag, FixTrafficLightSnapsIntoRedYellowGreenOnceTheYellowIsLeftOfTheGreen) {
    struct Case {
        const char* what;
        const char* lamp; // the lamp dragged
        float by; // how far, in x
    };
    const Case cases[] = {
        {"the yellow left until it just touches the green's left side", "29-yellowlight.png", -200},
        {"the green right until it just touches the yellow's right side", "29-greenlight.png", 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StagePlay play("FixTrafficLight");
        engine::Sprite* red = play.sprite("29-redlight.png");
        engine::Sprite* green = play.sprite("29-greenlight.png");
        engine::Sprite* yellow = play.sprite("29-yellowlight.png");
        const float w = red->contentSize().width;
        ASSERT_EQ(w, green->contentSize().width);
        ASSERT_EQ(w, yellow->contentSize().width);
        EXPECT_EQ(play.at(red), (Point{240 - w, 128}));
        EXPECT_EQ(play.at(green), (Point{240, 128}));
        EXPECT_EQ(play.at(yellow), (Point{240 + w, 128}));

        const Point from = play.atImage(c.lamp);
        // One point short of the goal the lamps stay put; the finger's y does not matter.
        play.down(from);
        play.frames(1);
        play.move({from.x + c.by - (c.by < 0 ? -1 : 1), from.y + 30});
        play.frames(1);
        EXPECT_EQ(yellow->numberOfRunningActions() + green->numberOfRunningActions(), 0) << "one point short";
        EXPECT_EQ(play.at(c.lamp == std::string("29-yellowlight.png") ? yellow : green).y, 128) << "x only";
        play.move({from.x + c.by, from.y + 30});
        play.up();

        play.wait(1);
        EXPECT_EQ(play.at(red), (Point{240 - w, 128}));
        EXPECT_EQ(play.at(yellow), (Point{240, 128})) << "the yellow glides to the middle";
        EXPECT_EQ(play.at(green), (Point{240 + w, 128})) << "the green glides to the right";
        // Touches during the snap cost nothing, on the lamps or off them.
        play.expectNothing([&] { play.tap(play.at(red)); }, "the red during the snap");
        play.expectNothing([&] { play.tap(play.at(yellow)); }, "the yellow during the snap");
        EXPECT_TRUE(play.isShown()) << "the pass waits for the timer's second tick";
        play.wait(0.45);
        EXPECT_TRUE(play.isShown()) << "still before 1.6 s";
        play.expectPass([&] { play.wait(0.25); });
    }
}

TEST(TurnDrag, FixTrafficLightFingerOffTheLampsIsWrongAndLetsGoOfTheDraggedLamp) {
    StagePlay play("FixTrafficLight");
    engine::Sprite* yellow = play.sprite("29-yellowlight.png");
    engine::Sprite* green = play.sprite("29-greenlight.png");
    const Point start = play.at(yellow);
    play.expectWrong([&] { play.tap(play.atImage("29-redlight.png")); }, "the red lamp");
    play.expectWrong([&] { play.tap({240, 230}); }, "empty space above the lamps");

    play.down(start);
    play.move({start.x - 50, start.y});
    EXPECT_EQ(play.at(yellow).x, start.x - 50);
    EXPECT_EQ(yellow->zOrder(), 101) << "the dragged lamp is drawn above the other";
    EXPECT_EQ(green->zOrder(), 100);
    play.expectWrong([&] { play.tap({40, 40}, 2); }, "a second finger on empty space");
    play.move({start.x - 120, start.y});
    EXPECT_EQ(play.at(yellow).x, start.x - 50) << "the first finger no longer drags the yellow";
    play.up();

    // A new touch on the yellow takes it again, and reaches the goal.
    const Point now = play.at(yellow);
    play.drag(now, {now.x - 150, now.y}, 5);
    play.expectPass([&] { play.wait(1.7); });
}

// --- ThumbPrint ------------------------------------------------------------------------------------

TEST(TurnDrag, ThumbPrintScrollsTheSecondPrintInAndOnlyThatOnePasses) {
    StagePlay play("ThumbPrint");
    engine::Sprite* decoy = play.sprite("34-thumbprintEdit.png", 0);
    engine::Sprite* goal = play.sprite("34-thumbprintEdit.png", 1);
    EXPECT_EQ(play.at(decoy), (Point{240, 128}));
    EXPECT_EQ(play.at(goal), (Point{720, 128})) << "one screen to the right";
    play.expectWrong([&] { play.tap(play.at(decoy)); }, "the decoy print");
    // A drag that begins on the decoy is a wrong move, not a scroll.
    play.expectWrong([&] { play.drag(play.at(decoy), {40, 128}); }, "a drag from the decoy");
    EXPECT_EQ(play.at(goal).x, 720);

    play.expectNothing([&] { play.drag({470, 50}, {10, 50}); }, "the scroll");
    EXPECT_EQ(play.at(goal), (Point{260, 128}));
    EXPECT_EQ(play.at(decoy), (Point{-220, 128}));
    play.expectPass([&] { play.tap(play.at(goal)); });
}

TEST(TurnDrag, ThumbPrintStartsAScrollOnlyBelowTheTopBandAndWithOneFingerAtATime) {
    struct Case {
        Point at;
        bool scrolls; // else a wrong move
    };
    // At y 260 and above a touch on neither print is a wrong move; just below it scrolls.
    const Case cases[] = {{{40, 262}, false}, {{40, 260}, false}, {{40, 259.5f}, true}, {{470, 255}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.y);
        StagePlay play("ThumbPrint");
        engine::Sprite* goal = play.sprite("34-thumbprintEdit.png", 1);
        if (c.scrolls) {
            play.expectNothing([&] { play.drag(c.at, {c.at.x - 30, c.at.y - 100}); }, "a scroll");
            EXPECT_EQ(play.at(goal), (Point{690, 128})) << "only sideways";
        } else {
            play.expectWrong([&] { play.drag(c.at, {c.at.x - 30, c.at.y}); }, "the top band");
            EXPECT_EQ(play.at(goal).x, 720);
        }
    }

    StagePlay play("ThumbPrint", {.life = 100});
    engine::Sprite* goal = play.sprite("34-thumbprintEdit.png", 1);
    play.down({470, 40});
    play.move({460, 40});
    EXPECT_EQ(play.at(goal).x, 710);
    // While one finger scrolls, a second on empty space is ignored and its moves scroll nothing;
    // one on the decoy is still a wrong move.
    play.expectNothing([&] { play.drag({100, 40}, {20, 40}, 3, 2); }, "a second scrolling finger");
    EXPECT_EQ(play.at(goal).x, 710);
    play.expectWrong([&] { play.tap(play.atImage("34-thumbprintEdit.png", 0), 2); }, "the decoy mid-scroll");
    // A cancel ends the scroll as a lift does: the next finger scrolls.
    play.cancel();
    play.expectNothing([&] { play.drag({470, 40}, {10, 40}, 10, 3); }, "a new scroll after the cancel");
    EXPECT_EQ(play.at(goal).x, 250);

    // The prints scroll away to either side without end.
    play.drag({10, 50}, {470, 50});
    play.drag({10, 50}, {470, 50});
    EXPECT_EQ(play.at(goal).x, 1170);
    for (int i = 0; i < 3; ++i) play.drag({470, 50}, {10, 50});
    EXPECT_EQ(play.at(goal).x, -210);
    play.drag({10, 50}, {470, 50});

    // The second print passes at any moment, while another finger scrolls too.
    play.down({400, 40});
    play.move({390, 40});
    EXPECT_EQ(play.at(goal).x, 240);
    play.expectPass([&] { play.tap(play.at(goal), 2); });
}

// --- Downloading -----------------------------------------------------------------------------------

TEST(TurnDrag, DownloadingHidesTheOkButtonUnderTheBarUntilTheBarIsMoved) {
    StagePlay play("Downloading");
    engine::Sprite* ok = play.sprite("download-ok-btn.png");
    engine::Sprite* frame = play.sprite("download-bar-bg.png");
    engine::Label* percentage = percentageOf(play);
    ASSERT_NE(percentage, nullptr);
    // Every point of the OK button's grown area lies on the frame: a drag, never OK.
    const Point o = play.at(ok);
    const float halfW = ok->contentSize().width / 2 + 20, halfH = ok->contentSize().height / 2 + 5;
    for (float dx : {-halfW, 0.0f, halfW - 0.5f})
        for (float dy : {-halfH, 0.0f, halfH - 0.5f})
            play.expectNothing([&] { play.tap({o.x + dx, o.y + dy}); }, "the hidden OK button");
    EXPECT_NE(percentage->string(), "100%");
    play.wait(1);
    EXPECT_TRUE(play.isShown());

    // Even a full "100%" stays on screen beside the frame.
    EXPECT_EQ(play.at(percentage).x, play.at(frame).x + frame->contentSize().width / 2 + 30);
    const float fullWidth = engine::Label::create("100%", "Marker Felt", 32)->contentSize().width;
    EXPECT_LE(play.at(percentage).x + fullWidth / 2, 480);

    uncoverOk(play);
    EXPECT_EQ(play.at(percentage), (Point{play.at(frame).x + frame->contentSize().width / 2 + 30, 128}))
        << "the percentage stays where it stands";
    play.expectNothing([&] { play.tap(o); }, "OK");
    EXPECT_EQ(percentage->string(), "100%");
    EXPECT_EQ(progressBarOf(play)->percentage(), 100);
    play.wait(0.5);
    EXPECT_TRUE(play.isShown()) << "the pass comes 0.6 s after OK";
    play.expectPass([&] { play.wait(0.2); });
}

TEST(TurnDrag, DownloadingCountsOkTwentyPointsBesideAndFiveAboveAndBelow) {
    struct Case {
        Point offset; // from the OK button's centre
        bool ok; // else a wrong move
    };
    // The OK button is 60 by 32: its grown area reaches 50 beside and 21 above and below.
    const Case cases[] = {{{-50, 0}, true}, {{49.5f, 0}, true}, {{50, 0}, false},
                          {{0, -21}, true}, {{0, 20.5f}, true}, {{0, 21}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset.x) + ", " + std::to_string(c.offset.y));
        StagePlay play("Downloading");
        ASSERT_EQ(play.sprite("download-ok-btn.png")->contentSize(), engine::Size(60, 32));
        uncoverOk(play);
        const Point at = play.atImage("download-ok-btn.png") + c.offset;
        if (c.ok) {
            play.expectNothing([&] { play.tap(at); }, "OK");
            play.expectPass([&] { play.wait(0.7); });
        } else {
            play.expectWrong([&] { play.tap(at); }, "beside OK");
        }
    }
}

TEST(TurnDrag, DownloadingStallsAtNinetyNineAndOkRestartsTheWait) {
    StagePlay play("Downloading", {.seed = 3, .life = 100});
    engine::ProgressBar* bar = progressBarOf(play);
    engine::Label* percentage = percentageOf(play);
    ASSERT_NE(bar, nullptr);
    play.wait(2);
    const int early = std::stoi(percentage->string());
    EXPECT_GT(early, 5);
    EXPECT_LT(early, 99);
    EXPECT_EQ(bar->percentage(), early);
    play.wait(20);
    EXPECT_EQ(percentage->string(), "99%");
    EXPECT_EQ(bar->percentage(), 99);
    play.wait(2);
    EXPECT_EQ(percentage->string(), "99%") << "stalled for good";

    uncoverOk(play);
    const Point cancel = play.atImage("download-cancel-btn.png");
    play.expectWrong([&] { play.tap(cancel); }, "cancel");
    play.expectWrong([&] { play.tap(play.atText("Save to disk?")); }, "the question");
    play.expectWrong([&] { play.tap({240, 240}); }, "empty space");
    // Within 15 points of the frame a touch takes the frame.
    const Point frame = play.atImage("download-bar-bg.png");
    const float frameTop = frame.y + play.sprite("download-bar-bg.png")->contentSize().height / 2;
    play.expectNothing([&] { play.tap({cancel.x, frameTop + 14.5f}); }, "just above the frame");

    // A second OK within the 0.6 s starts the wait again.
    const Point ok = play.atImage("download-ok-btn.png");
    play.tap(ok);
    play.wait(0.4);
    play.tap(ok);
    play.wait(0.4);
    EXPECT_TRUE(play.isShown()) << "0.8 s after the first OK, 0.4 after the second";
    play.expectPass([&] { play.wait(0.25); });
}

TEST(TurnDrag, DownloadingPassesOnOkBeforeTheStallToo) {
    StagePlay play("Downloading");
    uncoverOk(play);
    EXPECT_NE(percentageOf(play)->string(), "99%");
    play.tap(play.atImage("download-ok-btn.png"));
    EXPECT_EQ(percentageOf(play)->string(), "100%");
    play.wait(0.3);
    EXPECT_EQ(percentageOf(play)->string(), "100%") << "the download no longer counts";
    play.expectPass([&] { play.wait(0.35); });
}

// --- AdjustPainting --------------------------------------------------------------------------------

TEST(TurnDrag, AdjustPaintingPassesOnTheMoveThatBringsItWithinOneDegreeOfUpright) {
    struct Case {
        const char* what;
        Point to; // the finger's move after grabbing the top
        bool passes;
        std::optional<float> exactly = std::nullopt; // the tilt it gives, to the last bit
    };
    const Point pivot{240, 48};
    const Case cases[] = {
        {"straight above the pivot", {240, 198}, true, 0.0f},
        {"0.95 to the right", toward(pivot, 0.95f, 150), true},
        {"0.95 to the left", toward(pivot, -0.95f, 150), true},
        {"exactly 1 to the right", {242.094589f, 168}, false, 1.0f},
        {"exactly 1 to the left", {237.905396f, 168}, false, -1.0f},
        {"1.05 to the right", toward(pivot, 1.05f, 150), false},
        {"1.05 to the left", toward(pivot, -1.05f, 150), false},
        {"20 to the right", toward(pivot, 20, 150), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StagePlay play("AdjustPainting");
        engine::Sprite* painting = play.sprite("54-painting.png");
        EXPECT_FLOAT_EQ(painting->rotation(), -20);
        EXPECT_EQ(play.at(painting), pivot) << "it turns about its bottom centre";
        play.down(play.at(square(play)));
        play.frames(1);
        if (c.passes) {
            play.expectPass([&] { play.move(c.to); });
            continue;
        }
        play.expectNothing([&] { play.move(c.to); }, "out of the upright window");
        const Point offset = c.to - pivot;
        EXPECT_NEAR(painting->rotation(), std::atan2(offset.x, offset.y) * 180 / std::numbers::pi, 1e-3)
            << "its top follows the finger";
        if (c.exactly) {
            EXPECT_EQ(painting->rotation(), *c.exactly);
        }
        play.expectNothing([&] { play.up(); }, "the release");
    }
}

TEST(TurnDrag, AdjustPaintingCanBeGrabbedOnlyByItsTopWhichTurnsWithIt) {
    StagePlay play("AdjustPainting");
    engine::Sprite* painting = play.sprite("54-painting.png");
    const float height = painting->contentSize().height;
    const Point pivot = play.at(painting);
    const Point top = play.at(square(play));
    EXPECT_NEAR(top.x, pivot.x - height * std::sin(20 * std::numbers::pi / 180), 1e-3);
    EXPECT_LT(top.y + 50 * (std::cos(20 * std::numbers::pi / 180) + std::sin(20 * std::numbers::pi / 180)),
              265)
        << "the whole tilted grab square lies below the heads-up bar's band";

    play.expectWrong([&] { play.tap(toward(pivot, -20, height - 60)); }, "60 below the top edge");
    play.expectWrong([&] { play.tap(toward(pivot, -20, height / 2)); }, "the middle of the painting");
    play.expectWrong([&] { play.tap({420, 60}); }, "empty space");

    // A move exactly onto the pivot points nowhere: the tilt stays and later touches still work.
    play.down(top);
    play.move(pivot);
    EXPECT_FLOAT_EQ(painting->rotation(), -20);
    play.move(toward(pivot, 20, 150));
    play.up();
    // Turned 20 degrees the other way, the old top is no longer in the square; the new one is.
    play.expectWrong([&] { play.tap(top); }, "where the top was");
    const Point newTop = play.at(square(play));
    EXPECT_NEAR(newTop.x, pivot.x + height * std::sin(20 * std::numbers::pi / 180), 1e-3);
    play.down(newTop);
    play.frames(1);
    play.expectPass([&] { play.move({pivot.x, pivot.y + 150}); });
}

// --- by touch and from the desktop -----------------------------------------------------------------

TEST(TurnDrag, EachStageIsSolvedByTouchAndWithLeftButtonDragsAndClicks) {
    StagePlay::expectEachSolved(
        {"WhereIsTheNorth", "FixTrafficLight", "ThumbPrint", "Downloading", "AdjustPainting"});
}
