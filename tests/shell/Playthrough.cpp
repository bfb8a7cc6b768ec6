// A player's run through the game, checked against the driver's rules as it goes.
#include "Playthrough.h"
#include "TestHelpers.h"

#include "StageSolves.h"

#include "Data.h"
#include "StageScene.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Frames in a second of play; waits and loop limits here are counted in frames.
constexpr int kSecond = 60;

// The count runs on through the whole run. A stage compares it before and after its moves, while
// checkpoints and run-outs expect it to be 0 still.
int wrongMoves() { return testhelpers::effectCount("buzz-short.caf"); }

const std::string& entryAt(int idx) { return StageScene::defaultStageOrders().at(static_cast<size_t>(idx)); }

// Four decimals move a bound by at most 0.00005, as 12.34567 becomes 12.3457, which is less than
// the 0.0001 of slack in Range::holds().
std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    return buf;
}

} // namespace

std::string Playthrough::where() const {
    return "entry " + std::to_string(expected_.stageIdx()) + " (" + entryAt(expected_.stageIdx()) + ")";
}

// Reading also moves the mark, so no frame is counted twice: with the mark at 100 and the game at
// frame 460 this gives 360, and a second call straight after gives 0.
long long Playthrough::tickedFrames() {
    const long long frames = game_.frameCount() - mark_;
    mark_ = game_.frameCount();
    return frames;
}

void Playthrough::settle() {
    // One frame goes first, so that a change of screen asked for just before has a chance to
    // begin; otherwise the loop could end at once.
    hands_.frames(1);
    for (int n = 0; n < 2 * kSecond && engine::Director::get().isInTransition(); ++n) hands_.frames(1);
    EXPECT_FALSE(engine::Director::get().isInTransition()) << "a change of screen that does not end";
}

void Playthrough::menu(bool firstLaunch) {
    const automation::Json state = game_.state();
    EXPECT_EQ(state["scene"], "MainMenu");
    // The IQ so far; a first launch does not know it yet.
    const double iq = game_.data().iq();
    EXPECT_TRUE(
        hands_.sees(automation::NodeSelector::text(firstLaunch ? "???" : std::to_string(std::lround(iq)))))
        << "the menu's IQ at " << iq;
    // The call raises the expected prompt count when a prompt is due, so it must run once for each
    // menu built. A second call would put the count out of step with the game's.
    if (expected_.menuAsksForRating()) {
        EXPECT_EQ(state["alerts/0/title"], "Rate 5* for us?");
        hands_.dismissAlert();
    } else {
        EXPECT_EQ(state["alerts/#"], 0) << "an alert that the rules do not give";
    }
}

void Playthrough::startFromMenu() {
    const bool firstLaunch = game_.data().checkptNum() == -1;
    hands_.frames(kSecond / 2);
    menu(firstLaunch);
    hands_.note("# Play");
    // The mark is set before the tap, so the frames of the change into the stage scene count
    // towards the first stage's ticking.
    mark_ = game_.frameCount();
    hands_.tapOn(automation::NodeSelector::image("main-play-btn.png"));
    expected_.play();
    expected_.enterStageScene();
    settle();
    EXPECT_EQ(game_.state()["scene"], "StageScene");
}

// Returns after the given checkpoint's next button has been pressed, not on the checkpoint itself.
// A number that is never reached lets the run go on until it finishes or fails.
void Playthrough::playOn(int lastCheckpoint) {
    while (!failed_ && !expected_.isFinished()) {
        if (expected_.isCheckpoint()) {
            const int reached = expected_.checkptNum();
            checkpoint();
            // Each chosen stage runs out only once. Play returns to the restart point and meets
            // the stage again, and without ranOut_ it would run out there forever.
            if (reached == lastCheckpoint) return;
        } else if (runOutAt.count(entryAt(expected_.stageIdx())) &&
                   !ranOut_.count(entryAt(expected_.stageIdx()))) {
            runOut();
        } else {
            stage();
        }
    }
}

void Playthrough::stage() {
    // Taken before passStage() moves the expected position on, so the messages below still name
    // the stage that was played.
    const std::string& name = entryAt(expected_.stageIdx());
    const StageSolve* solve = solveOf(name);
    const automation::Json before = game_.state();
    if (!solve || before["stage"] != name || before["data/stageIdx"] != expected_.stageIdx()) {
        ADD_FAILURE() << where() << ": shown " << before["stage"].dump() << " at index "
                      << before["data/stageIdx"].dump() << (solve ? "" : ", and no solve");
        failed_ = true;
        return;
    }
    hands_.note("# stage " + std::to_string(expected_.stageNum()) + ": " + name);
    hands_.note("expect stage == \"" + name + "\"");
    const int wrong = wrongMoves();
    solve->play(hands_);

    // The drain must come before the pass, because the bonus is capped at 100. Life 95 with a
    // drain of 3 gives 92 and then 100; the other order would give 97. On the first stage it also
    // keeps the IQ drain out while there is no bonus yet.
    expected_.ticked(tickedFrames());
    expected_.passStage();
    if (game_.data().stageIdx() != expected_.stageIdx()) {
        ADD_FAILURE() << name << " did not pass: at index " << game_.data().stageIdx() << ", the rules give "
                      << expected_.stageIdx();
        failed_ = true;
    }
    EXPECT_EQ(wrongMoves(), wrong) << name << ": a wrong move";
    EXPECT_TRUE(hands_.pinned().empty()) << name << ": fingers left down";
}

void Playthrough::checkpoint() {
    const std::string at = "checkpoint " + std::to_string(expected_.checkptNum());
    const automation::Json state = game_.state();
    EXPECT_EQ(state["stage"], "CheckPoint") << at;
    EXPECT_EQ(state["barVisible"], false) << at;
    expected_.expect(state, "data", at);
    expected_.expect(state, "saved", at);
    EXPECT_EQ(wrongMoves(), 0) << at << ": wrong moves on the way";
    hands_.note("# " + at);
    hands_.note("expect stage == \"CheckPoint\"");
    hands_.note("expect saved/checkptNum == " + std::to_string(expected_.checkptNum()));
    // Entering a checkpoint leaves the expected stage number on the stage just passed, so it
    // equals the furthest stage cleared.
    hands_.note("expect saved/furthestStageCleared == " + std::to_string(expected_.stageNum()));
    hands_.note("expect saved/iq >= " + number(expected_.iq().lo));
    hands_.note("expect saved/iq <= " + number(expected_.iq().hi));
    hands_.note("expect sounds/buzz-short.caf == 0");
    if (::testing::Test::HasFailure()) failed_ = true;

    // The reveal: the finger, the IQ counted up, the stars, and then the next button.
    const automation::NodeSelector next = automation::NodeSelector::image("checkpoint-next-btn.png");
    if (!hands_.waitFor(next, 4 * kSecond)) {
        failed_ = true;
        return;
    }
    hands_.tapOn(next);
    // Marked after the tap, so the time spent on the checkpoint, where the bar stands still, is
    // left out of the next stage's ticking.
    mark_ = game_.frameCount();
    // Asked before leaveCheckpoint(), which raises the stage number when more stages follow.
    const bool last = expected_.stageNum() >= 80;
    expected_.leaveCheckpoint();
    if (last) {
        settle();
        EXPECT_EQ(game_.state()["scene"], "Credit") << "after the last checkpoint";
        hands_.note("expect scene == \"Credit\"");
    }
}

void Playthrough::runOut() {
    const std::string& name = entryAt(expected_.stageIdx());
    ranOut_.insert(name);
    EXPECT_EQ(game_.state()["stage"], name) << where();
    hands_.note("# stage " + std::to_string(expected_.stageNum()) + ": " + name +
                ", left until the time bar runs out");
    // Untouched, the bar drains to 0; the driver sets life back to 100 as the fail screen comes.
    bool drained = false;
    // A full bar lasts about 100 / 0.15 = 667 ticks of 6 frames, some 67 seconds, so 90 is enough.
    // Life may start above 90, so the refill only counts once it has been seen below 50.
    for (int n = 0; n < 90 * kSecond; ++n) {
        hands_.frames(1);
        if (game_.data().life() < 50) drained = true;
        if (drained && game_.data().life() > 90) break;
    }
    // The frames are split in two: those up to the refill drain the old life, and those of the
    // transition drain the new 100 inside runOut().
    expected_.ticked(tickedFrames());
    // The restarted tick runs on in the outgoing scene while the fail screen turns in.
    for (int n = 0; n < 2 * kSecond && engine::Director::get().isInTransition(); ++n) hands_.frames(1);
    expected_.runOut(tickedFrames());
    const automation::Json state = game_.state();
    EXPECT_EQ(state["scene"], "FailScene") << name << ": the time bar did not run out";
    // Only the memory is compared, since building the fail screen moves the position without a
    // save.
    expected_.expect(state, "data", "the fail screen after " + name);
    EXPECT_EQ(wrongMoves(), 0) << name;
    hands_.note("expect scene == \"FailScene\"");
    hands_.note("expect data/stageIdx == " + std::to_string(expected_.stageIdx()));
    if (state["scene"] != "FailScene") {
        failed_ = true;
        return;
    }

    // A touch anywhere, and the stage scene slides in at the restart point.
    hands_.frames(kSecond / 2);
    mark_ = game_.frameCount();
    hands_.tap({240, 160});
    expected_.restart();
    settle();
    const automation::Json back = game_.state();
    EXPECT_EQ(back["stage"], entryAt(expected_.stageIdx())) << "the restart point";
    EXPECT_EQ(back["barVisible"], true);
}

void Playthrough::finish() {
    if (failed_) return;
    EXPECT_EQ(game_.state()["scene"], "Credit");
    hands_.frames(kSecond);
    hands_.tap({240, 160});
    settle();
    menu(false);
    // This must follow menu(), which adds a prompt to the expected count if this menu asked for a
    // rating.
    expected_.expect(game_.state(), "data", "the menu after the credits");
    hands_.note("expect scene == \"MainMenu\"");
    // A finished game is not played again: Play offers to reset it.
    hands_.tapOn(automation::NodeSelector::image("main-play-btn.png"));
    hands_.frames(kSecond / 2);
    const automation::Json state = game_.state();
    EXPECT_EQ(state["scene"], "MainMenu");
    EXPECT_EQ(state["alerts/0/title"], "Reset Score");
    hands_.note("expect alerts/0/title == \"Reset Score\"");
    hands_.dismissAlert();
}

void Playthrough::quit() {
    // Counts the frames since the last mark, so the expected IQ and life include the drain up to
    // the moment of quitting.
    expected_.ticked(tickedFrames());
    hands_.quit();
    EXPECT_TRUE(game_.isClosed()) << "the game did not end";
}
