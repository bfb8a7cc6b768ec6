// The driver's rules for IQ, life and the stage order, as a run with no wrong move meets them.
#include "ExpectedProgress.h"

#include "StageScene.h"
#include "TestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testhelpers::kFramesPerTick;
using testhelpers::kIqPerTick;
using testhelpers::kLifePerTick;
constexpr double kPassIq = 10, kPassLife = 20, kFullLife = 100;
constexpr int kLastStage = 80;
// Single precision rounds each tick's step by up to half a unit in the last place of the value.
constexpr double kRounding = 0.01;

// The ticks in a stretch of frames: a tick every 6 frames, give or take one where the stretch
// begins and one where it ends, where a move's last frames may already belong to the next entry.
ExpectedProgress::Range ticksIn(long long frames) {
    const double whole = static_cast<double>(frames / kFramesPerTick);
    return {std::max(0.0, whole - 2), whole + 2};
}

ExpectedProgress::Range drainOf(long long frames, double perTick) {
    const ExpectedProgress::Range t = ticksIn(frames);
    return {t.lo * perTick * (1 - kRounding), t.hi * perTick * (1 + kRounding)};
}

const std::string& entryAt(int idx) { return StageScene::defaultStageOrders().at(static_cast<size_t>(idx)); }

} // namespace

bool ExpectedProgress::isCheckpoint() const { return entryAt(stageIdx_) == "CheckPoint"; }

void ExpectedProgress::play() {
    if (checkptNum_ == -1) checkptNum_ = 0;
}

void ExpectedProgress::enterStageScene() { closeTicking(); }

void ExpectedProgress::ticked(long long frames) {
    const Range d = drainOf(frames, kLifePerTick);
    life_ = {life_.lo - d.hi, life_.hi - d.lo};
    // Before the first pass the IQ is 0, and the drain cannot take it lower.
    if (bonus_ > 0) openFrames_ += frames;
}

void ExpectedProgress::closeTicking() {
    const Range d = drainOf(openFrames_, kIqPerTick);
    drained_ = {drained_.lo + d.lo, drained_.hi + d.hi};
    openFrames_ = 0;
}

ExpectedProgress::Range ExpectedProgress::iq() const {
    const Range open = drainOf(openFrames_, kIqPerTick);
    return {std::max(0.0, bonus_ - drained_.hi - open.hi), std::max(0.0, bonus_ - drained_.lo - open.lo)};
}

void ExpectedProgress::passStage() {
    if (stageNum_ > furthest_) {
        furthest_ = stageNum_;
        bonus_ += kPassIq;
    }
    life_ = {std::min(kFullLife, life_.lo + kPassLife), std::min(kFullLife, life_.hi + kPassLife)};
    ++stageIdx_;
    if (isCheckpoint()) {
        ++checkptNum_;
        closeTicking(); // the bar stops on a checkpoint
    } else {
        ++stageNum_;
    }
}

void ExpectedProgress::leaveCheckpoint() {
    failToStageIdx_ = stageIdx_ + 1;
    failToStageNum_ = stageNum_ + 1;
    if (stageNum_ >= kLastStage) {
        finished_ = true;
        return;
    }
    ++stageIdx_;
    ++stageNum_;
}

void ExpectedProgress::runOut(long long transitionFrames) {
    closeTicking();
    // Back to full life, and the restarted tick drains it in the outgoing scene.
    const Range d = drainOf(transitionFrames, kLifePerTick);
    life_ = {kFullLife - d.hi, kFullLife - d.lo};
    openFrames_ = transitionFrames;
    closeTicking();
    stageIdx_ = failToStageIdx_;
    stageNum_ = failToStageNum_;
}

void ExpectedProgress::restart() { enterStageScene(); }

bool ExpectedProgress::menuAsksForRating() {
    const bool due = checkptNum_ >= 8 && furthest_ >= 20 * ratingAccepted_ + 15 * ratingPrompted_ + 30;
    if (due) ++ratingPrompted_;
    return due;
}

void ExpectedProgress::expect(const automation::Json& state, const std::string& part,
                              const std::string& where) const {
    const auto field = [&](const char* name) { return state[part + "/" + name]; };
    const std::string at = where + " (" + part + ")";
    EXPECT_EQ(field("stageIdx"), stageIdx_) << at;
    EXPECT_EQ(field("stageNum"), stageNum_) << at;
    EXPECT_EQ(field("checkptNum"), checkptNum_) << at;
    EXPECT_EQ(field("failToStageIdx"), failToStageIdx_) << at;
    EXPECT_EQ(field("failToStageNum"), failToStageNum_) << at;
    EXPECT_EQ(field("furthestStageCleared"), furthest_) << at;
    EXPECT_EQ(field("numOfRatingPrompted"), ratingPrompted_) << at;
    EXPECT_EQ(field("numOfRatingAccepted"), ratingAccepted_) << at;
    const double iqSeen = field("iq").asNumber(), lifeSeen = field("life").asNumber();
    EXPECT_TRUE(iq().holds(iqSeen)) << at << ": IQ " << iqSeen << ", the rules give " << iq().lo << " to "
                                    << iq().hi;
    EXPECT_TRUE(life_.holds(lifeSeen))
        << at << ": life " << lifeSeen << ", the rules give " << life_.lo << " to " << life_.hi;
}
