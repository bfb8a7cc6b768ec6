// The stored progress that the stage driver's rules give for a run with no wrong move, followed
// step by step beside a real run: where the player stands in the stage order, the restart point,
// the furthest stage, the rating counters, and the IQ and life to within the bar's ticks. IQ and
// life are ranges: the bar ticks every 0.1 s (6 frames) while a stage is shown, draining 0.004 IQ
// and 0.15 life, and the run tells how many frames each stretch of ticking lasted, which fixes the
// ticks to within two at each end. A pass gives 10 IQ for a stage not cleared before and 20 life
// up to 100; the time bar running out sets life back to 100 and the player at the restart point.
#pragma once

#include "automation/Json.h"

#include <string>

class ExpectedProgress {
public:
    struct Range {
        double lo = 0, hi = 0;
        bool holds(double v) const { return v >= lo - 1e-4 && v <= hi + 1e-4; }
    };

    // Play on the menu: a first run's checkpoint count starts.
    void play();
    // The stage scene has been entered: the bar's tick starts afresh.
    void enterStageScene();
    // The bar ticked for that many frames on the stage shown.
    void ticked(long long frames);
    // The stage shown passed: the driver's pass rules, and the next entry (a checkpoint or the
    // next stage).
    void passStage();
    // The checkpoint's next button: the restart point is recorded and the next stage comes (or,
    // after the last checkpoint, the credits).
    void leaveCheckpoint();
    // The time bar ran out on the stage shown; then the fail screen's transition, during which the
    // restarted tick runs for `transitionFrames` in the outgoing scene.
    void runOut(long long transitionFrames);
    // The fail screen was touched: play resumes at the restart point.
    void restart();
    // A main menu was built: it asks for a rating when the rule says so, and counts the asking.
    bool menuAsksForRating();

    int stageIdx() const { return stageIdx_; }
    int stageNum() const { return stageNum_; }
    int checkptNum() const { return checkptNum_; }
    bool isCheckpoint() const;
    bool isFinished() const { return finished_; }
    Range iq() const;
    Range life() const { return life_; }

    // Every field of the run in the state's "data" (the game's memory) or "saved" (the store
    // file) against these; failures name `where`.
    void expect(const automation::Json& state, const std::string& part, const std::string& where) const;

private:
    void closeTicking();

    int stageIdx_ = 0, stageNum_ = 1, checkptNum_ = -1;
    int failToStageIdx_ = 0, failToStageNum_ = 1, furthest_ = 0;
    int ratingPrompted_ = 0, ratingAccepted_ = 0;
    bool finished_ = false;
    // IQ: the bonuses exactly, less the drain of closed stretches of ticking and of the open one
    // (frames that have not been turned into ticks yet).
    double bonus_ = 0;
    Range drained_;
    long long openFrames_ = 0;
    Range life_{100, 100};
};
