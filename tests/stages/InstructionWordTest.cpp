// Stages of words in the instruction line, a dark room, changing labels and waiting, in the real
// game: "anywhere" and "continue" are the line's own words to touch; the dark room's switch; the
// boys whose IQs change with each question; a "Next" that sends the player back; the elephant
// hidden by holding a finger on it. Each solve path, the wrong moves, and the edges where a stage
// could go wrong: band bounds, colours that follow the finger, the flags of two fingers, the
// single-precision countdown and touches cancelled by the system.
#include "StagePlay.h"

#include "Scenes/PauseLayer.h"

#include <functional>
#include <string>
#include <vector>

using namespace stagetest;

namespace {

constexpr engine::Color3B kBrown{53, 42, 12};

} // namespace

// --- TapAnywhere --------------------------------------------------------------------------------

TEST(InstructionWord, TapAnywherePassesWhereverATouchThatBeganOnTheWordLifts) {
    StagePlay play("TapAnywhere");
    engine::Label* word = play.label("anywhere");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(play.at(word), Point(258, 260));
    const Point corner = play.hitCorner(word, 15);

    play.down(corner);
    EXPECT_EQ(word->color(), engine::colors::white) << "the word lights up under the finger";
    play.move({400, 40});
    play.expectPass([&] { play.up(); });
}

TEST(InstructionWord, TapAnywhereWrongMovesAndACancelledTouch) {
    StagePlay play("TapAnywhere");
    engine::Label* word = play.label("anywhere");
    const Point corner = play.hitCorner(word, 15);

    // Beside the word, then onto it: the touch is not followed.
    play.expectWrong([&] { play.down({corner.x - 0.5f, corner.y + 5}); }, "just left of the allowance");
    play.expectNothing(
        [&] {
            play.move(play.at(word));
            play.up();
        },
        "sliding onto the word after beginning beside it");
    play.expectWrong([&] { play.tap({240, 40}); }, "empty space");
    play.expectNothing([&] { play.tap({258, 266}); }, "the part of the word under the bar");

    play.expectNothing(
        [&] {
            play.down(play.at(word));
            play.cancel();
        },
        "a cancelled touch on the word");
    EXPECT_EQ(word->color(), kBrown);
    play.expectPass([&] { play.tap(play.at(word)); });
}

TEST(InstructionWord, TapAnywhereIsSolvedByTouchAndWithTheMouse) {
    StagePlay::expectEachSolved({"TapAnywhere"});
}

// --- TurnLightOn --------------------------------------------------------------------------------

TEST(InstructionWord, TurnLightOnLightsTheRoomAtTheSwitchAndPassesASecondLater) {
    StagePlay play("TurnLightOn");
    engine::Label* line = play.game().stageScene()->instructionsLbl();
    EXPECT_EQ(line->color(), engine::colors::white) << "white on the dark room";
    engine::Node* dark = nullptr;
    for (engine::Node* n : play.children())
        if (std::string(n->kind()) == "colour") dark = n;
    ASSERT_NE(dark, nullptr);
    EXPECT_TRUE(dark->isVisible());

    engine::Sprite* lightSwitch = play.sprite("40-switch.png");
    play.expectNothing([&] { play.tap({240, 128}); }, "the bulb in the dark");
    play.expectRight([&] { play.tap(play.hitCorner(lightSwitch, 5)); }, "the switch's corner", 0);
    EXPECT_FALSE(dark->isVisible());
    EXPECT_EQ(line->color(), kBrown) << "back to its own colour on the lit room";

    play.wait(0.5);
    play.expectNothing([&] { play.tap(play.at(lightSwitch)); }, "the switch again while the light comes on");
    play.wait(0.4);
    ASSERT_TRUE(play.isShown());
    play.expectPass([&] { play.wait(0.2); });
    EXPECT_EQ(line->color(), kBrown) << "the next stage's line";
}

TEST(InstructionWord, TurnLightOnMissesAreWrongOnlyAboveY260) {
    StagePlay play("TurnLightOn");
    play.expectNothing([&] { play.tap({40, 40}); }, "low in the dark");
    play.expectNothing([&] { play.tap({40, 260}); }, "y 260");
    play.expectWrong([&] { play.tap({40, 260.5f}); }, "y 260.5");
    play.expectWrong([&] { play.tap({40, 265}); }, "y 265");
    play.expectNothing([&] { play.tap({40, 265.5f}); }, "the bar's band");
    play.expectNothing([&] { play.tap(play.hitCorner(play.sprite("40-switch.png"), 5.5f)); },
                       "just outside the switch's allowance");
}

// Arriving from the stage before, the switch can be found before the line has turned white: it
// then stays in its own colour.
TEST(InstructionWord, TurnLightOnSwitchedOnBeforeTheLineTurnsWhiteLeavesItBrown) {
    StagePlay play("LowestNumber");
    for (const char* n : {"72", "45", "31", "30"}) play.tap(play.atText(n));
    play.tap(play.atText("number"));
    ASSERT_EQ(play.shown(), "TurnLightOn");
    engine::Label* line = play.game().stageScene()->instructionsLbl();
    play.down(play.atImage("40-switch.png"));
    play.up();
    play.wait(0.5);
    EXPECT_EQ(line->color(), kBrown);
}

TEST(InstructionWord, TurnLightOnIsSolvedByTouchAndWithTheMouse) {
    StagePlay::expectEachSolved({"TurnLightOn"});
}

// --- SmarterBoy ---------------------------------------------------------------------------------

namespace {

struct Question {
    const char* left;
    const char* right;
};
const Question kQuestions[] = {
    {"IQ: -24", "IQ: -33"}, {"IQ: 5 x -2", "IQ: 10 - 25"}, {"IQ: 155 - 35", "IQ: 30 x 4"}};

bool asks(const StagePlay& play, const Question& q) { return play.label(q.left) && play.label(q.right); }

void toTheThirdQuestion(StagePlay& play) {
    play.tap(play.atImage("smarter-boy-1.png"));
    play.tap(play.atImage("smarter-boy-1.png"));
    ASSERT_TRUE(asks(play, kQuestions[2]));
}

} // namespace

TEST(InstructionWord, SmarterBoyFirstTwoQuestionsWantTheLeftBoy) {
    StagePlay play("SmarterBoy", 1, 100);
    const Point boy1 = play.atImage("smarter-boy-1.png"), boy2 = play.atImage("smarter-boy-2.png");
    EXPECT_EQ(boy1, Point(120, 144));
    EXPECT_EQ(play.atText(kQuestions[0].left).y, 50);
    for (int q = 0; q < 2; ++q) {
        SCOPED_TRACE(q + 1);
        ASSERT_TRUE(asks(play, kQuestions[q]));
        play.expectWrong([&] { play.tap(boy2); }, "the right boy");
        play.expectNothing([&] { play.tap({240, 40}); }, "empty space");
        play.expectNothing([&] { play.tap({240, 232}); }, "y 232");
        play.expectWrong([&] { play.tap({240, 232.5f}); }, "y 232.5");
        EXPECT_TRUE(asks(play, kQuestions[q])) << "wrong moves keep the question";
        play.expectRight([&] { play.tap(boy1); }, "the left boy");
    }
    EXPECT_TRUE(asks(play, kQuestions[2]));
}

// The band above y 232 is judged before the boys: a boy tall enough to reach into it does not
// count there, in any question.
TEST(InstructionWord, SmarterBoyBandIsWrongEvenOnABoy) {
    StagePlay play("SmarterBoy", 1, 100);
    engine::Sprite* boy1 = play.sprite("smarter-boy-1.png");
    boy1->setContentSize({110, 200}); // reaches up to y 244
    for (int q = 0; q < 3; ++q) {
        SCOPED_TRACE(q + 1);
        play.expectWrong([&] { play.tap({120, 240}); }, "on the tall boy in the band");
        EXPECT_TRUE(asks(play, kQuestions[q]));
        if (q < 2) play.tap({120, 100});
    }
}

TEST(InstructionWord, SmarterBoyThirdQuestionWantsBothBoysAtOnce) {
    const Point boy1{120, 144}, boy2{360, 144}, empty{240, 40};
    struct Case {
        const char* what;
        std::function<void(StagePlay&)> before; // what happens before the right boy is touched
        bool passes; // a later touch on the right boy passes
    };
    const Case cases[] = {
        {"the left boy held", [&](StagePlay& p) { p.down(boy1, 1); }, true},
        {"the left boy tapped and lifted on him", [&](StagePlay& p) { p.tap(boy1, 1); }, false},
        {"the left boy's finger slid off before lifting",
         [&](StagePlay& p) {
             p.down(boy1, 1);
             p.move(empty, 1);
             p.up(1);
         },
         true},
        {"the left boy's finger slid onto the right boy and lifted there",
         [&](StagePlay& p) {
             p.down(boy1, 1);
             p.move(boy2, 1);
             p.up(1);
         },
         true},
        {"the left boy's finger cancelled",
         [&](StagePlay& p) {
             p.down(boy1, 1);
             p.cancel(1);
         },
         false},
        {"another finger cancelled while the left boy is held",
         [&](StagePlay& p) {
             p.down(boy1, 1);
             p.down(empty, 3);
             p.cancel(3);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StagePlay play("SmarterBoy");
        toTheThirdQuestion(play);
        play.expectNothing([&] { c.before(play); }, "before the right boy");
        if (c.passes)
            play.expectPass([&] { play.down(boy2, 2); });
        else
            play.expectNothing([&] { play.tap(boy2, 2); }, "the right boy alone");
    }

    // Both boys in one touch event.
    StagePlay play("SmarterBoy");
    toTheThirdQuestion(play);
    play.expectPass([&] { play.touch({{1, Phase::Began, boy2}, {2, Phase::Began, boy1}}); });
}

TEST(InstructionWord, SmarterBoyIsSolvedByTouchAndWithAPinnedFingerAndTheMouse) {
    StagePlay::expectEachSolved({"SmarterBoy"});
}

// --- TapWhenContinueAppears ---------------------------------------------------------------------

TEST(InstructionWord, TapWhenContinueAppearsCyclesItsDecoysEverySecond) {
    StagePlay play("TapWhenContinueAppears");
    engine::Label* decoy = play.label("Proceed");
    ASSERT_NE(decoy, nullptr);
    EXPECT_EQ(play.at(decoy), Point(240, 144));
    std::vector<std::string> seen;
    std::vector<long long> at;
    for (int f = 0; f < 4 * 60 + 30; ++f) {
        play.frames(1);
        if (seen.empty() || seen.back() != decoy->string()) {
            seen.push_back(decoy->string());
            at.push_back(play.game().frameCount());
        }
    }
    const std::vector<std::string> order = {"Proceed", "Forward", "Next", "Go!", "Proceed"};
    ASSERT_GE(seen.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(seen[i], order[i]) << i;
    for (size_t i = 2; i < order.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], 60) << "a second apart";
}

TEST(InstructionWord, TapWhenContinueAppearsWordIsWhiteWhileTheFingerIsOnIt) {
    StagePlay play("TapWhenContinueAppears");
    engine::Label* word = play.label("continue");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(play.at(word), Point(178, 260));
    const Point on = play.at(word), corner = play.hitCorner(word, 15);
    const Point off{corner.x - 0.5f, corner.y};

    struct Step {
        Point to;
        engine::Color3B colour;
    };
    const Step steps[] = {
        {off, kBrown}, {corner, engine::colors::white}, {{240, 60}, kBrown}, {on, engine::colors::white}};
    play.down(on);
    EXPECT_EQ(word->color(), engine::colors::white);
    for (const Step& s : steps) {
        play.move(s.to);
        EXPECT_EQ(word->color(), s.colour) << s.to.x << ", " << s.to.y;
    }
    play.expectPass([&] { play.up(); });
}

TEST(InstructionWord, TapWhenContinueAppearsWrongMovesAndTouchesThatDoNotPass) {
    StagePlay play("TapWhenContinueAppears");
    engine::Label* word = play.label("continue");
    const Point on = play.at(word);

    // Begun on the word: a lift or a cancel off it does nothing more.
    play.expectNothing(
        [&] {
            play.down(on);
            play.move({240, 60});
            play.up();
        },
        "lifted off the word");
    play.expectNothing(
        [&] {
            play.down(on);
            play.cancel();
        },
        "cancelled on the word");
    EXPECT_EQ(word->color(), kBrown);
    play.expectNothing([&] { play.tap({on.x, 265.5f}); }, "the part of the word under the bar");

    // Begun off the word: a wrong move, but followed onto the word, where lifting passes.
    play.expectWrong([&] { play.down({240, 60}); }, "off the word");
    play.move(on);
    EXPECT_EQ(word->color(), engine::colors::white);
    play.expectPass([&] { play.up(); });
}

TEST(InstructionWord, TapWhenContinueAppearsIsSolvedByTouchAndWithTheMouse) {
    StagePlay::expectEachSolved({"TapWhenContinueAppears"});
}

// --- NextToGoBack -------------------------------------------------------------------------------

// Five seconds of the stage's own clock, which stops while the game is paused; a miss beside
// "Next" costs a life and does not stop it.
TEST(InstructionWord, NextToGoBackPassesAfterFiveSecondsOfPlayNotPause) {
    StagePlay play("NextToGoBack");
    // Entering the stage scene took 0.4 s of the stage's clock already.
    play.expectWrong([&] { play.tap({60, 40}); }, "beside Next");
    play.wait(3);
    StageHeader* bar = play.game().stageHeader();
    play.tap(play.at(bar->pause()));
    ASSERT_TRUE(play.game().director().isPaused());
    play.wait(10);
    EXPECT_TRUE(play.isShown());
    play.tap(play.at(bar->pauselayer()->resume()));
    ASSERT_FALSE(play.game().director().isPaused());
    play.wait(1.3);
    ASSERT_TRUE(play.isShown()) << "4.7 s played";
    play.expectPass([&] { play.wait(0.5); });
    EXPECT_EQ(play.shown(), StageRegistry::get().contains("BookOnTable") ? "BookOnTable" : "");
    EXPECT_EQ(play.data().stageNum(), 45);
}

// Tapping "Next" steps back onto the checkpoint before stage 43, and leaving it plays stage 43
// again: no IQ, no life, and the store holds the step.
TEST(InstructionWord, NextToGoBackTappedSendsThePlayerBackToStage43) {
    StagePlay play("NextToGoBack");
    const float iq = play.data().iq(), life = play.data().life();
    const int cleared = play.data().furthestStageCleared();
    const long long frame = play.game().frameCount();
    play.tap(play.atText("Next"));
    EXPECT_EQ(play.shown(), StageRegistry::get().contains("NumOfTwins") ? "NumOfTwins" : "");
    EXPECT_EQ(play.data().stageIdx(), 50);
    EXPECT_EQ(play.data().stageNum(), 43);
    const double ticks = static_cast<double>(play.game().frameCount() - frame) / 6 + 1;
    EXPECT_LE(play.data().iq(), iq);
    EXPECT_GE(play.data().iq(), iq - StageHeader::kIqDrain * ticks - 1e-4);
    EXPECT_LE(play.data().life(), life);
    EXPECT_GE(play.data().life(), life - StageHeader::kLifeDrain * ticks - 1e-4);
    EXPECT_EQ(play.data().furthestStageCleared(), cleared) << "nothing was cleared by the step";
    EXPECT_EQ(play.clicks(), 1);
    EXPECT_EQ(play.wrongMoves(), 0);
    EXPECT_EQ(play.game().stageHeader()->stageNumLbl()->string(), "Stage 43/80");
    const automation::Json state = play.game().state();
    EXPECT_EQ(state["saved/stageIdx"], 50);
    EXPECT_EQ(state["saved/stageNum"], 43);
}

TEST(InstructionWord, NextToGoBackIsSolvedByWaitingByTouchAndAtTheDesktop) {
    StagePlay::expectEachSolved({"NextToGoBack"});
}

// --- HideTheElephant ----------------------------------------------------------------------------

namespace {
// The countdown ticks every 0.1 s (6 frames) from the frame after the finger goes down.
int framesToTick(int tick) { return 1 + 6 * tick; }
} // namespace

TEST(InstructionWord, HideTheElephantFirstHoldPassesAtTheFifthTickLaterHoldsAtThe21st) {
    struct Case {
        int liftsBefore;
        int passTick;
    };
    for (const Case c : {Case{0, 5}, Case{1, 21}, Case{2, 21}}) {
        SCOPED_TRACE(c.liftsBefore);
        StagePlay play("HideTheElephant");
        const Point elephant = play.atImage("42-elephant.png");
        for (int i = 0; i < c.liftsBefore; ++i) {
            play.down(elephant);
            play.frames(framesToTick(2));
            play.up();
        }
        play.down(elephant);
        play.frames(framesToTick(c.passTick) - 1);
        ASSERT_TRUE(play.isShown()) << "one frame before the pass";
        play.expectPass([&] { play.frames(1); });
    }
}

TEST(InstructionWord, HideTheElephantHoldEndsWithAnyLiftOrCancel) {
    struct Case {
        const char* what;
        std::function<void(StagePlay&, Point)> hold; // a hold that must stop before it passes
    };
    const Case cases[] = {
        {"lifted",
         [](StagePlay& p, Point e) {
             p.down(e);
             p.frames(framesToTick(3));
             p.up();
         }},
        {"cancelled",
         [](StagePlay& p, Point e) {
             p.down(e);
             p.frames(framesToTick(3));
             p.cancel();
         }},
        // The second finger does not restart the clock; lifting either finger stops it, though
        // the other still covers the elephant.
        {"two fingers, the first lifted",
         [](StagePlay& p, Point e) {
             p.down(e, 1);
             p.frames(framesToTick(2));
             p.down({e.x + 20, e.y}, 2);
             p.frames(6);
             p.up(1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StagePlay play("HideTheElephant");
        const Point elephant = play.atImage("42-elephant.png");
        play.expectNothing([&] { c.hold(play, elephant); }, "a hold that stops");
        play.expectNothing([&] { play.wait(3); }, "afterwards, whatever fingers remain");
        play.expectPass([&] {
            play.down(elephant, 5);
            play.frames(framesToTick(21));
        });
    }
    // A second finger joining does not restart the first one's countdown.
    StagePlay play("HideTheElephant");
    const Point elephant = play.atImage("42-elephant.png");
    play.down(elephant, 1);
    play.frames(framesToTick(3));
    play.down(elephant, 2);
    play.frames(framesToTick(5) - framesToTick(3) - 1);
    ASSERT_TRUE(play.isShown());
    play.expectPass([&] { play.frames(1); });
}

TEST(InstructionWord, HideTheElephantWrongMovesAndItsUnscaledHitArea) {
    StagePlay play("HideTheElephant", 1, 100);
    engine::Sprite* elephant = play.sprite("42-elephant.png");
    const Point corner = play.hitCorner(elephant, 10);
    // Just outside the grown area, and on the drawn curtain and paper (at their 0.7).
    for (Point p : {Point{corner.x - 0.5f, 128}, Point{corner.x, 40}, play.atImage("45-curtain.png"),
                    play.atImage("45-paper.png")})
        play.expectWrong([&] { play.tap(p); }, "off the elephant");
    // The decoys' drawings stay outside the elephant's grown area.
    const float areaRight = 2 * play.at(elephant).x - corner.x;
    for (const char* decoy : {"45-curtain.png", "45-paper.png"}) {
        const engine::Sprite* s = play.sprite(decoy);
        const float x = play.at(s).x, halfDrawn = s->contentSize().width * s->scale() / 2;
        EXPECT_TRUE(x + halfDrawn < corner.x || x - halfDrawn > areaRight) << decoy;
    }

    // Held from the grown area's corner, far outside the drawn elephant: each move off it is a
    // wrong move, and the countdown goes on through them.
    ASSERT_LT(corner.x, play.at(elephant).x - elephant->contentSize().width * elephant->scale() / 2);
    play.down(corner);
    play.frames(2);
    play.expectWrong([&] { play.move({corner.x - 1, corner.y}); }, "moved off");
    play.expectWrong([&] { play.move({corner.x - 2, corner.y}); }, "moved off again");
    play.expectNothing([&] { play.move(play.at(elephant)); }, "moved back on");
    play.frames(framesToTick(5) - 3);
    ASSERT_TRUE(play.isShown());
    play.expectPass([&] { play.frames(1); });
}

TEST(InstructionWord, HideTheElephantIsSolvedByHoldingAFingerOrTheMouseButton) {
    StagePlay::expectEachSolved({"HideTheElephant"});
}
