// A stage played in the real game, headless: the stored progress is set so that entering the
// stage scene shows the named stage, with room in IQ and life to see what a pass and a wrong move
// do. Touches are judged at once (a finger down and up within one frame, no tick in between), so
// a test reads IQ and life right before and after the tap that matters.
#pragma once

#include "Data.h"
#include "StageScene.h"
#include "Stages/StageRegistry.h"

#include "automation/Game.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace stagetest {

using engine::Point;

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

    // A stage whose test makes more than four wrong moves starts with more life, so that the bar
    // does not end it first.
    explicit StagePlay(const std::string& stage, uint32_t seed = 1, float life = kStartLife)
        : name_(stage), game_(options(stage, seed, life)) {
        game_.enterStageScene();
        // Entering the stage scene clicked; count only what the stage plays.
        engine::AudioEngine::get().resetCounts();
    }

    // A finger down and up at once: the stage judges it before any tick.
    void tap(Point p) {
        game_.down(kFinger, p);
        game_.up(kFinger);
    }
    void down(Point p) { game_.down(kFinger, p); }
    void move(Point p) { game_.move(kFinger, p); }
    void up() { game_.up(kFinger); }
    void cancel() { game_.cancel(kFinger); }

    // The stage shown now, by class ("CheckPoint" or the next stage once this one has passed).
    std::string shown() const { return game_.state()["stage"].asString(); }
    bool isShown() const { return shown() == name_; }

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
            if (auto* s = dynamic_cast<engine::Sprite*>(n); s && s->imageName() == image && nth-- == 0) return s;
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
    Point atText(const std::string& text) const { return at(label(text)); }

    automation::Game& game() { return game_; }
    Data& data() const { return game_.data(); }

private:
    static constexpr int kFinger = 1;

    static automation::Game::Options options(const std::string& stage, uint32_t seed, float life) {
        const Place p = placeOf(stage);
        EXPECT_GE(p.idx, 0) << stage << " is not in the stage order";
        automation::Game::Options o;
        o.resourceDir = WOBBLECORK_RESOURCE_DIR;
        o.stageIdx = p.idx;
        o.stageNum = p.num;
        o.checkptNum = p.checkpoints;
        o.iq = kStartIq;
        o.life = life;
        o.seed = seed;
        return o;
    }

    int count(const std::string& effect) const {
        const auto& counts = engine::AudioEngine::get().effectCounts();
        const auto it = counts.find(effect);
        return it == counts.end() ? 0 : it->second;
    }

    std::string name_;
    automation::Game game_;
};

// What a pass does, seen from the driver: the next entry is shown, IQ rises by 10 (the stage is
// further than any cleared before), life by 20, and one stage number further on (a checkpoint
// keeps the number of the stage just passed).
inline void expectPassed(StagePlay& play, const std::string& stage, float iqBefore, float lifeBefore) {
    const Place p = placeOf(stage);
    const std::string next = StageScene::defaultStageOrders()[static_cast<size_t>(p.idx + 1)];
    // A next stage still being written shows nothing.
    EXPECT_EQ(play.shown(), StageRegistry::get().contains(next) ? next : "") << stage << " did not pass";
    EXPECT_EQ(play.data().stageIdx(), p.idx + 1);
    EXPECT_EQ(play.data().stageNum(), next == "CheckPoint" ? p.num : p.num + 1);
    EXPECT_FLOAT_EQ(play.data().iq(), iqBefore + 10);
    EXPECT_FLOAT_EQ(play.data().life(), std::min(100.0f, lifeBefore + 20));
    EXPECT_EQ(play.data().furthestStageCleared(), p.num);
}

// Plays the last move of a solve and checks what the pass did. `clicks` is how many times the
// pass itself is heard.
template <class Move>
void expectPassOn(StagePlay& play, const std::string& stage, Move lastMove, int clicks = 1) {
    ASSERT_TRUE(play.isShown()) << stage << " passed before its last move";
    const float iq = play.data().iq(), life = play.data().life();
    const int clicksBefore = play.clicks(), wrongBefore = play.wrongMoves();
    lastMove();
    expectPassed(play, stage, iq, life);
    EXPECT_EQ(play.clicks() - clicksBefore, clicks) << stage;
    EXPECT_EQ(play.wrongMoves(), wrongBefore) << stage;
}

// A wrong move: the buzz, 1 IQ and 10 life, and the stage still shown.
template <class Move>
void expectWrongOn(StagePlay& play, const std::string& stage, Move move, const std::string& what) {
    const float iq = play.data().iq(), life = play.data().life();
    const int wrongBefore = play.wrongMoves(), clicksBefore = play.clicks();
    move();
    EXPECT_EQ(play.wrongMoves(), wrongBefore + 1) << stage << ": " << what;
    EXPECT_EQ(play.clicks(), clicksBefore) << stage << ": " << what;
    EXPECT_FLOAT_EQ(play.data().iq(), iq - 1) << stage << ": " << what;
    EXPECT_FLOAT_EQ(play.data().life(), life - 10) << stage << ": " << what;
    EXPECT_TRUE(play.isShown()) << stage << ": " << what;
}

// A touch the stage lets go: no sound, no cost, still shown.
template <class Move>
void expectNothingOn(StagePlay& play, const std::string& stage, Move move, const std::string& what) {
    const float iq = play.data().iq(), life = play.data().life();
    const int wrongBefore = play.wrongMoves(), clicksBefore = play.clicks();
    move();
    EXPECT_EQ(play.wrongMoves(), wrongBefore) << stage << ": " << what;
    EXPECT_EQ(play.clicks(), clicksBefore) << stage << ": " << what;
    EXPECT_FLOAT_EQ(play.data().iq(), iq) << stage << ": " << what;
    EXPECT_FLOAT_EQ(play.data().life(), life) << stage << ": " << what;
    EXPECT_TRUE(play.isShown()) << stage << ": " << what;
}

} // namespace stagetest
