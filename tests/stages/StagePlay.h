// A stage played in the real game, headless: the stored progress is set so that entering the
// stage scene shows the named stage, with room in IQ and life to see what a pass and a wrong move
// do. The bar's tick runs as in play (every 6th frame), so the expectations allow for the few
// ticks of drain that a move's frames take and check what the move itself did.
//
//   StagePlay play("NailDown");
//   play.expectWrong([&] { play.tap({20, 20}); }, "empty space");
//   play.expectRight([&] { play.tap(play.atImage("24-nail.png")); }, "the first blow");
//   play.expectPass([&] { play.tap(nail); });
//
// Fingers are named by number (finger 1 unless said); several may change in one event with
// touch(). Readings go in one per frame: tilt(reading, n) or hold(posture, n) runs n frames.
// With `desktop`, the game reads SDL events instead (see DesktopInput.h). expectSolved() plays the
// stage's solve from the table that the playthroughs share (StageSolves.h).
#pragma once

#include "Data.h"
#include "StageScene.h"
#include "Scenes/StageHeader.h"
#include "Stages/StageRegistry.h"

#include "DesktopPlayer.h"
#include "StageSolves.h"
#include "TestHelpers.h"
#include "TouchPlayer.h"

#include "automation/Game.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Posture.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace stagetest {

using engine::Point;
using engine::Posture;
using Change = automation::Game::TouchChange;
using Phase = engine::TouchPhase;

// Where the stage sits in the order: its index, its number and the checkpoints before it.
struct Place {
    int idx = -1, num = 0, checkpoints = 0;
};

inline Place placeOf(const std::string& stage) {
    const std::vector<std::string>& orders = StageScene::defaultStageOrders();
    Place p;
    for (int i = 0; i < static_cast<int>(orders.size()); ++i) {
        if (orders[static_cast<size_t>(i)] == stage) {
            p.idx = i;
            p.num = i - p.checkpoints + 1;
            return p;
        }
        if (orders[static_cast<size_t>(i)] == "CheckPoint") ++p.checkpoints;
    }
    return p;
}

class StagePlay {
public:
    static constexpr float kStartIq = 20;
    static constexpr float kStartLife = 50;
    static constexpr int kFinger = 1;

    struct Setup {
        uint32_t seed = 1;
        // A stage whose test makes more than four wrong moves starts with more life, so that the
        // bar does not end it first.
        float life = kStartLife;
        // SDL events through the input mapping instead of engine touches and readings.
        bool desktop = false;
    };

    explicit StagePlay(const std::string& stage, uint32_t seed = 1, float life = kStartLife)
        : StagePlay(stage, Setup{seed, life, false}) {}
    StagePlay(const std::string& stage, const Setup& setup)
        : name_(stage), desktop_(setup.desktop), game_(options(stage, setup)) {
        game_.enterStageScene();
        // Entering the stage scene clicked; count only what the stage plays.
        engine::AudioEngine::get().resetCounts();
    }

    // --- touches ---------------------------------------------------------------------------------
    // A finger down, one frame, up: the runner's tap.
    void tap(Point p, int finger = kFinger) {
        down(p, finger);
        frames(1);
        up(finger);
    }
    void down(Point p, int finger = kFinger) { EXPECT_TRUE(game_.down(finger, p)) << game_.error(); }
    void move(Point p, int finger = kFinger) { EXPECT_TRUE(game_.move(finger, p)) << game_.error(); }
    void up(int finger = kFinger) { EXPECT_TRUE(game_.up(finger)) << game_.error(); }
    void cancel(int finger = kFinger) { EXPECT_TRUE(game_.cancel(finger)) << game_.error(); }
    // Several fingers changing in one touch event: {{1, Phase::Began, p}, {2, Phase::Moved, q}}.
    void touch(const std::vector<Change>& changes) { EXPECT_TRUE(game_.touch(changes)) << game_.error(); }
    // Down at `from`, `steps` moves of one frame each along the line, up at `to`.
    void drag(Point from, Point to, int steps = 10, int finger = kFinger) {
        down(from, finger);
        for (int i = 1; i <= steps; ++i) {
            frames(1);
            move(testhelpers::alongLine(from, to, i, steps), finger);
        }
        up(finger);
    }

    // --- time and readings -----------------------------------------------------------------------
    void frames(int n) { game_.frames(n); }
    void wait(double seconds) { game_.wait(seconds); }
    // The reading, one per frame, for n frames (run now); readings stop after them.
    void tilt(const engine::Acceleration& reading, int n = 1) {
        game_.setAcceleration(reading, n);
        game_.frames(n);
    }
    void hold(Posture posture, int n = 1) { tilt(engine::postureReading(posture), n); }

    // --- what is shown ---------------------------------------------------------------------------
    // The stage shown now, by class ("CheckPoint" or the next stage once this one has passed).
    std::string shown() const { return game_.state()["stage"].asString(); }
    bool isShown() const { return shown() == name_; }
    const std::string& name() const { return name_; }

    int clicks() const { return count("click.caf"); }
    int wrongMoves() const { return count("buzz-short.caf"); }
    const std::string& instruction() const { return game_.stageScene()->instructionsLbl()->string(); }

    // The stage's own children, in drawing order.
    std::vector<engine::Node*> children() const {
        std::vector<engine::Node*> out;
        if (engine::Layer* stage = game_.currentStage())
            for (const auto& child : stage->children()) out.push_back(child.get());
        return out;
    }
    // The stage's child showing that image or text (the nth of them), visible or not.
    engine::Sprite* sprite(const std::string& image, int nth = 0) const {
        for (engine::Node* n : children())
            if (auto* s = dynamic_cast<engine::Sprite*>(n); s && s->imageName() == image && nth-- == 0)
                return s;
        return nullptr;
    }
    engine::Label* label(const std::string& text) const {
        for (engine::Node* n : children())
            if (auto* l = dynamic_cast<engine::Label*>(n); l && l->string() == text) return l;
        return nullptr;
    }
    // The centre of that child, in scene points.
    Point at(const engine::Node* node) const {
        EXPECT_NE(node, nullptr);
        return node ? automation::Game::scenePosition(node) : Point{-1000, -1000};
    }
    Point atImage(const std::string& image, int nth = 0) const { return at(sprite(image, nth)); }
    // The lower-left corner of that child's hit area grown by the allowances (inside it).
    Point hitCorner(const engine::Node* node, float ax, float ay) const {
        return testhelpers::hitAreaLowerLeft(at(node), node, ax, ay);
    }
    Point hitCorner(const engine::Node* node, float allowance = 0) const {
        return hitCorner(node, allowance, allowance);
    }
    Point atText(const std::string& text) const { return at(label(text)); }

    automation::Game& game() { return game_; }
    Data& data() const { return game_.data(); }

    // --- expectations ----------------------------------------------------------------------------
    // The last move of a solve: the next entry is shown, IQ rises by 10 (the stage is further than
    // any cleared before), life by 20, one stage number further on (a checkpoint keeps the number
    // of the stage just passed), and the pass is heard `clicks` times with no buzz.
    template <class Move> void expectPass(Move lastMove, int clicks = 1) {
        ASSERT_TRUE(isShown()) << name_ << " passed before its last move";
        const Before b = before();
        lastMove();
        expectPassed(b);
        EXPECT_EQ(this->clicks() - b.clicks, clicks) << name_;
    }
    // The stage's solve from the shared table (StageSolves.h), played by touch, or as SDL events
    // when the game was started with `desktop`: it passes as expectPass says, with no wrong move.
    void expectSolved() {
        const StageSolve* solve = solveOf(name_);
        ASSERT_NE(solve, nullptr) << name_ << " has no solve";
        ASSERT_TRUE(isShown());
        const Before b = before();
        if (desktop_) {
            DesktopPlayer hands(game_);
            solve->play(hands);
        } else {
            TouchPlayer hands(game_);
            solve->play(hands);
        }
        expectPassed(b);
    }
    // Each stage's shared solve, played alone by touch and then from the desktop.
    static void expectEachSolved(const std::vector<std::string>& stages) {
        for (const std::string& stage : stages) {
            for (bool desktop : {false, true}) {
                SCOPED_TRACE(stage + (desktop ? " from the desktop" : " by touch"));
                StagePlay(stage, {.desktop = desktop}).expectSolved();
            }
        }
    }
    // A wrong move: the buzz, 1 IQ and 10 life, the stage still shown with life left. A stage
    // that clicks on every touch is heard `clicks` times before the buzz.
    template <class Move> void expectWrong(Move move, const std::string& what, int clicks = 0) {
        const Before b = before();
        move();
        const std::string where = name_ + ": " + what;
        EXPECT_EQ(wrongMoves(), b.wrong + 1) << where;
        EXPECT_EQ(this->clicks() - b.clicks, clicks) << where;
        expectCosts(b, -1, -10, where);
        EXPECT_GT(data().life(), 0) << where << ": the test ran the bar out; start it with more life";
        EXPECT_TRUE(isShown()) << where;
    }
    // A right move that does not pass yet: heard `clicks` times, free, the stage still shown.
    template <class Move> void expectRight(Move move, const std::string& what, int clicks = 1) {
        const Before b = before();
        move();
        const std::string where = name_ + ": " + what;
        EXPECT_EQ(this->clicks() - b.clicks, clicks) << where;
        EXPECT_EQ(wrongMoves(), b.wrong) << where;
        expectCosts(b, 0, 0, where);
        EXPECT_TRUE(isShown()) << where;
    }
    // A touch the stage lets go: no sound, no cost, still shown.
    template <class Move> void expectNothing(Move move, const std::string& what) {
        expectRight(move, what, 0);
    }

private:
    struct Before {
        float iq, life;
        int clicks, wrong;
        long long frame;
    };
    Before before() const { return {data().iq(), data().life(), clicks(), wrongMoves(), game_.frameCount()}; }

    // The next entry shown, IQ and life moved as a pass moves them, no wrong move since `b`.
    void expectPassed(const Before& b) {
        const Place p = placeOf(name_);
        const std::string next = StageScene::defaultStageOrders()[static_cast<size_t>(p.idx + 1)];
        EXPECT_EQ(shown(), next) << name_ << " did not pass";
        EXPECT_EQ(data().stageIdx(), p.idx + 1) << name_;
        EXPECT_EQ(data().stageNum(), next == "CheckPoint" ? p.num : p.num + 1) << name_;
        EXPECT_EQ(data().furthestStageCleared(), p.num) << name_;
        expectCosts(b, 10, 20, name_ + " passing");
        EXPECT_EQ(wrongMoves(), b.wrong) << name_;
    }

    // IQ and life moved by what the move did, plus at most the drain of the bar's ticks in the
    // frames it took (one tick every 6 frames). Life is capped at 100.
    void expectCosts(const Before& b, float iq, float life, const std::string& where) const {
        const double ticks =
            static_cast<double>(game_.frameCount() - b.frame) / testhelpers::kFramesPerTick + 1;
        const double lifeDrain = testhelpers::kLifePerTick * ticks, iqDrain = testhelpers::kIqPerTick * ticks;
        const double lifeWant = std::min(100.0, static_cast<double>(b.life) + life);
        EXPECT_LE(data().iq(), b.iq + iq + 1e-4) << where << ": IQ";
        EXPECT_GE(data().iq(), b.iq + iq - iqDrain - 1e-4) << where << ": IQ";
        EXPECT_LE(data().life(), lifeWant + 1e-4) << where << ": life";
        EXPECT_GE(data().life(), lifeWant - lifeDrain - 1e-4) << where << ": life";
    }

    static automation::Game::Options options(const std::string& stage, const Setup& setup) {
        const Place p = placeOf(stage);
        EXPECT_GE(p.idx, 0) << stage << " is not in the stage order";
        automation::Game::Options o;
        o.resourceDir = WOBBLECORK_RESOURCE_DIR;
        o.stageIdx = p.idx;
        o.stageNum = p.num;
        o.checkptNum = p.checkpoints;
        o.iq = kStartIq;
        o.life = setup.life;
        o.seed = setup.seed;
        o.desktopInput = setup.desktop;
        return o;
    }

    static int count(const std::string& effect) { return testhelpers::effectCount(effect); }

    std::string name_;
    bool desktop_ = false;
    automation::Game game_;
};

} // namespace stagetest
