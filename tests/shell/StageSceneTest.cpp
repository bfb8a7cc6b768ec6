// The stage driver in the running game: the whole stage order list, what a pass and a wrong move
// do to IQ and life, the saves, an index outside the list, the fail screen's guard against a
// late pass, the touch that passed a stage, and the saves on lifecycle events.
#include "Data.h"
#include "TestHelpers.h"
#include "Scenes/PauseLayer.h"
#include "Scenes/StageHeader.h"
#include "StageScene.h"
#include "ZuboAppDelegate.h"

#include "automation/Game.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "platform/AlertCenter.h"
#include "platform/Application.h"
#include "platform/Console.h"
#include "platform/UserDefaults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// The list index counts from 0 and includes checkpoint entries, while the stage number counts from
// 1 and skips them. A matching pair therefore obeys index = stage number + checkpoints passed - 1:
// stage 26 after 5 checkpoints is at index 30. The helper doesn't check the pair, so tests can
// also pass an index outside the list.
automation::Game::Options atStage(int idx, int num, int checkptNum = 0) {
    automation::Game::Options o;
    o.resourceDir = WOBBLECORK_RESOURCE_DIR;
    o.stageIdx = idx;
    o.stageNum = num;
    o.checkptNum = checkptNum;
    return o;
}

using testhelpers::effectCount;

// Reads the scene kind from the state JSON. After a scene change it is read once the transition
// has finished, so that it names the incoming scene.
std::string sceneLayerKind(automation::Game& game) { return game.state()["scene"].asString(); }

} // namespace

// The 92 entries are 80 stages plus 12 checkpoints. Index 50 comes after 8 checkpoints, so it
// holds stage 43, and index 90 holds stage 80, just before the closing checkpoint at 91. The size
// is asserted first because the lookups below index the vector without a bounds check.
TEST(StageScene, OrderListHolds80StagesAndACheckpointAfterEachGroup) {
    const std::vector<std::string>& orders = StageScene::defaultStageOrders();
    ASSERT_EQ(orders.size(), 92u);
    EXPECT_EQ(orders.front(), "RedCircle3Times");
    EXPECT_EQ(orders[50], "NumOfTwins");
    EXPECT_EQ(orders[51], "NextToGoBack");
    EXPECT_EQ(orders[90], "EggCrack");
}

// Calls the driver directly and runs no frames between passes, so life and IQ don't drain during
// the walk and the totals come out exact.
TEST(StageScene, PlayingThroughTheWholeListReachesEachCheckpointAndTheCreditsOnce) {
    automation::Game game(atStage(0, 1));
    game.enterStageScene();
    StageScene* driver = game.stageScene();
    ASSERT_NE(driver, nullptr);
    Data& data = Data::get();

    std::vector<int> checkpointIdx, checkpointStage;
    // Starting at index 0, 91 calls end on index 91, the last entry. The 92nd call, after the
    // loop, is the one that leaves the list.
    for (int step = 0; step < 91; ++step) {
        ASSERT_FALSE(game.director().isInTransition()) << "left the stage scene early, at step " << step;
        driver->playNextStage();
        if (driver->currentEntry() == "CheckPoint") {
            // Reaching a checkpoint moves the index but keeps the number of the stage just passed;
            // the number rises only on leaving. The second checkpoint thus records index 11 with
            // stage 10, and the stage after it is index 12, stage 11.
            checkpointIdx.push_back(data.stageIdx());
            checkpointStage.push_back(data.stageNum());
            EXPECT_FALSE(driver->stageHeader()->isVisible());
            EXPECT_FALSE(driver->stageHeader()->isTimerUpdating());
        } else {
            EXPECT_TRUE(driver->stageHeader()->isVisible());
        }
    }
    EXPECT_EQ(checkpointIdx, (std::vector<int>{5, 11, 17, 23, 29, 35, 41, 49, 59, 68, 79, 91}));
    EXPECT_EQ(checkpointStage, (std::vector<int>{5, 10, 15, 20, 25, 30, 35, 42, 51, 59, 69, 80}));
    EXPECT_EQ(data.checkptNum(), 12);
    EXPECT_EQ(data.furthestStageCleared(), 80);
    // 80 stages at 10 IQ each. The 11 checkpoints left on the way add nothing.
    EXPECT_FLOAT_EQ(data.iq(), 800);
    EXPECT_FALSE(game.director().isInTransition());

    driver->playNextStage(); // leaving the last checkpoint
    EXPECT_TRUE(game.director().isInTransition());
    EXPECT_EQ(data.stageIdx(), 91) << "no index change on the way to the credits";
    EXPECT_EQ(data.checkptNum(), 12);
    // The credits replace the stage scene only when the transition ends, so it is run to its end
    // before the scene kind is read.
    ASSERT_TRUE(game.finishTransition());
    EXPECT_EQ(sceneLayerKind(game), "Credit");
}

// A pass adds 20 life, and 10 IQ if the stage number is above the furthest one cleared. From IQ 5
// and life 95, a first pass of stage 1 gives IQ 15, and life stops at 100 instead of 115.
TEST(StageScene, APassGivesIqOnlyForANewBestStageAndTwentyLifeUpTo100) {
    struct Case {
        int16_t furthest;
        float life;
        float iqAfter, lifeAfter;
    };
    const Case cases[] = {
        {0, 50, 15, 70}, // stage 1 is a new best: +10 IQ
        {1, 50, 5, 70}, // played again after a fail: no IQ
        {0, 95, 15, 100}, // life is capped
        {0, 100, 15, 100},
    };
    for (const Case& c : cases) {
        // A new game for each row, so that index, stage number and pop-up start afresh and no row
        // depends on the one before.
        automation::Game game(atStage(0, 1));
        game.enterStageScene();
        Data& data = Data::get();
        // Set after the scene is entered, so the pass on the next lines works from exactly these
        // values with no tick in between.
        data.setFurthestStageCleared(c.furthest);
        data.setIq(5);
        data.setLife(c.life);
        game.stageScene()->playNextStage();
        EXPECT_FLOAT_EQ(data.iq(), c.iqAfter) << c.furthest << " " << c.life;
        EXPECT_FLOAT_EQ(data.life(), c.lifeAfter) << c.furthest << " " << c.life;
        // The pop-up must go with the IQ: it shows in the rows where stage 1 is a new best and
        // stays hidden in the replayed one.
        EXPECT_EQ(game.stageHeader()->add()->isVisible(), c.furthest == 0) << "the +10 pop-up";
        EXPECT_EQ(data.stageIdx(), 1);
        EXPECT_EQ(data.stageNum(), 2);
    }
}

// Progress in memory and in the store are separate. The IQ of 42 is set only in memory, so a
// stored 0 after several ticks shows that neither entering nor ticking writes it.
TEST(StageScene, TheFirstEntrySavesNothingAndAPassSavesTheNextEntry) {
    automation::Game game(atStage(2, 3));
    game.enterStageScene();
    platform::UserDefaults& store = platform::UserDefaults::standard();
    Data::get().setIq(42);
    game.wait(0.2);
    EXPECT_EQ(store.floatForKey("iq"), 0.0f) << "entering saves nothing";
    game.stageScene()->playNextStage();
    // The save comes after the advance: a pass of index 2, stage 3 stores index 3, stage 4, so a
    // restart resumes at the stage not yet played.
    EXPECT_EQ(store.integerForKey("stageIdx"), 3);
    EXPECT_EQ(store.integerForKey("stageNum"), 4);
    EXPECT_GT(store.floatForKey("iq"), 51.9f) << "the pass's 10 IQ, less the drain of a few ticks";
    // Exact equality holds because no frame runs between the save inside the pass and this read,
    // so no drain can separate the two values.
    EXPECT_EQ(store.floatForKey("iq"), Data::get().iq());
}

// While a stage is played the next one's instruction is asked for ahead, line by line as its
// label will draw it, so a window renders the lines before that stage's first frame.
TEST(StageScene, TheNextStagesInstructionLinesAreAskedForAhead) {
    // Index 5 is a checkpoint, so the look-ahead is also covered where the entry on screen is not
    // a stage.
    for (const int idx : {0, 2, 5}) {
        SCOPED_TRACE(idx);
        automation::Game game(atStage(idx, idx + 1));
        game.enterStageScene();
        std::vector<engine::TextAhead::Line> asked;
        // Empties the queue before the pass, so that the collected lines belong to the coming
        // stage and not to the one after it.
        for (engine::TextAhead::Line line; engine::Director::get().textAhead().take(line);)
            asked.push_back(line);
        game.stageScene()->playNextStage();
        const engine::Label* label = game.stageScene()->instructionsLbl();
        std::vector<engine::TextAhead::Line> shown;
        // Blank lines are left out because there is nothing in them to draw. The look-ahead is
        // expected to skip them too, or the counts below would differ.
        for (const engine::TextLine& line : label->lines())
            if (!line.text.empty()) shown.push_back({label->fontName(), label->fontSize(), line.text});
        ASSERT_FALSE(shown.empty());
        // Has to be an assertion, since the loop indexes both vectors by the size of one.
        ASSERT_EQ(asked.size(), shown.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(asked[i].font, shown[i].font);
            EXPECT_EQ(asked[i].fontSize, shown[i].fontSize);
            EXPECT_EQ(asked[i].text, shown[i].text);
        }
    }
}

// A checkpoint is left through the same call that passes a stage, but without its rewards. Index
// and stage number both move on here, from 5 and 5 to 6 and 6.
TEST(StageScene, LeavingACheckpointChangesNeitherIqNorLife) {
    automation::Game game(atStage(5, 5));
    game.enterStageScene();
    Data& data = Data::get();
    EXPECT_FALSE(game.stageHeader()->isVisible());
    data.setIq(33);
    data.setLife(44);
    game.stageScene()->playNextStage();
    EXPECT_EQ(data.stageIdx(), 6);
    EXPECT_EQ(data.stageNum(), 6);
    EXPECT_FLOAT_EQ(data.iq(), 33);
    EXPECT_FLOAT_EQ(data.life(), 44);
    EXPECT_TRUE(game.stageHeader()->isVisible());
}

// A wrong move costs 10 life and 1 IQ. IQ stops at 0, so 0.5 becomes 0, but life may go negative,
// so 5 becomes -5. The result tells whether life is still above 0: exactly 0 already counts as
// none left and gives 4 vibrations instead of 2.
TEST(StageScene, WrongMoveCostsIqAndLifeAndVibrates) {
    struct Case {
        float life, iq;
        float lifeAfter, iqAfter;
        bool lifeLeft;
        int vibrations;
    };
    const Case cases[] = {
        {10, 5, 0, 4, false, 4},
        {10.5f, 0.5f, 0.5f, 0, true, 2},
        {100, 0, 90, 0, true, 2},
        {5, 1, -5, 0, false, 4},
    };
    for (const Case& c : cases) {
        automation::Game game(atStage(0, 1));
        game.enterStageScene();
        Data& data = Data::get();
        data.setLife(c.life);
        data.setIq(c.iq);
        // Both counters are compared as differences, so whatever was counted before the wrong move
        // doesn't matter.
        const int vibrations = platform::Application::get().vibrationCount();
        const int buzz = effectCount("buzz-short.caf");
        EXPECT_EQ(game.stageScene()->deductLife(), c.lifeLeft) << c.life;
        EXPECT_FLOAT_EQ(data.life(), c.lifeAfter) << c.life;
        EXPECT_FLOAT_EQ(data.iq(), c.iqAfter) << c.life;
        EXPECT_EQ(platform::Application::get().vibrationCount() - vibrations, c.vibrations) << c.life;
        EXPECT_EQ(effectCount("buzz-short.caf"), buzz + 1);
        // The shadow shows the life held before the move, which lets the player see the loss
        // against the shorter bar.
        EXPECT_FLOAT_EQ(game.stageHeader()->timeBarShadow()->percentage(), c.life > 0 ? c.life : 0)
            << "the shadow starts at the life before the cost";
    }
}

TEST(StageScene, WrongMovesAreSilentWithSoundAndVibrationOff) {
    automation::Game game(atStage(0, 1));
    game.enterStageScene();
    Data::get().setSettingSound(false);
    Data::get().setSettingVibration(false);
    const int vibrations = platform::Application::get().vibrationCount();
    const int buzz = effectCount("buzz-short.caf");
    // Life 10 makes the move a fatal one, so the longer run of vibrations is shown to obey the
    // setting.
    Data::get().setLife(10);
    game.stageScene()->deductLife();
    EXPECT_EQ(platform::Application::get().vibrationCount(), vibrations);
    EXPECT_EQ(effectCount("buzz-short.caf"), buzz);
}

// Valid indexes are 0 to 91. 92 is the first one past the end, and 65535 is the largest value 16
// unsigned bits can hold. Each is brought back to 91, a real entry, before the list is read.
TEST(StageScene, AnIndexOutsideTheListResumesAtTheLastCheckpoint) {
    for (int stored : {92, 65535, 500}) {
        automation::Game game(atStage(stored, 81));
        // Cleared after start-up and before entry, so the warning found below was raised by
        // entering the scene.
        platform::Console::clear();
        game.enterStageScene();
        EXPECT_EQ(Data::get().stageIdx(), 91) << stored;
        EXPECT_EQ(game.stageScene()->currentEntry(), "CheckPoint") << stored;
        ASSERT_FALSE(platform::Console::warnings().empty()) << stored;
        EXPECT_NE(platform::Console::warnings().back().find("stageIdx"), std::string::npos);
        game.stageScene()->playNextStage();
        ASSERT_TRUE(game.finishTransition());
        EXPECT_EQ(sceneLayerKind(game), "Credit") << "leaving the last checkpoint ends the game";
    }
}

// Leaving a checkpoint ends the game once the stage number has reached the stored count, as with
// 42 against 40. A count outside 1 to 80 is taken as 80: used as it stands, a stored 0 would end
// the game at the first checkpoint, since 5 is already above it.
TEST(StageScene, AStoredStageCountOutside1To80EndsTheGameAfterStage80) {
    struct Case {
        int stored;
        int idx, num; // the checkpoint being left
        bool credits;
        bool warned;
    };
    const Case cases[] = {
        {0, 5, 5, false, true}, // a partly written store: the first checkpoint goes on
        {-1, 11, 10, false, true}, {200, 79, 69, false, true}, // a foreign store
        {0, 91, 80, true, true},   {80, 5, 5, false, false},
        {80, 91, 80, true, false}, {40, 49, 42, true, false}, // a count within 1..80 is the store's to make
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << " at index " << c.idx);
        automation::Game::Options o = atStage(c.idx, c.num, 3);
        // The store is filled before the game is built, so the count is read as one left by an
        // earlier run.
        o.store = {{"maxNumOfStages", c.stored}};
        automation::Game game(o);
        platform::Console::clear();
        game.enterStageScene();
        int messages = 0;
        for (const std::string& line : platform::Console::warnings())
            messages += line.find("maxNumOfStages") != std::string::npos ? 1 : 0;
        // Exactly one warning for a bad count, and none for a count that is merely below 80.
        EXPECT_EQ(messages, c.warned ? 1 : 0);

        game.stageScene()->playNextStage();
        EXPECT_EQ(game.director().isInTransition(), c.credits);
        // On the way to the credits the index stays on the checkpoint; otherwise it moves on by
        // one.
        EXPECT_EQ(Data::get().stageIdx(), c.credits ? c.idx : c.idx + 1);
        if (c.credits) {
            ASSERT_TRUE(game.finishTransition());
            EXPECT_EQ(sceneLayerKind(game), "Credit");
        }
    }
}

TEST(StageScene, OnTheWayToTheMainMenuTheOutgoingStageChangesNothing) {
    automation::Game game(atStage(0, 1));
    game.enterStageScene();
    // Kept from before the menu is chosen, so that the late pass below goes to the scene that is
    // sliding out.
    StageScene* driver = game.stageScene();
    game.tap(game.stageHeader()->pause()->position());
    ASSERT_TRUE(game.stageHeader()->isPausing());
    game.tap(game.stageHeader()->pauselayer()->menu()->position());
    ASSERT_TRUE(game.director().isInTransition());
    EXPECT_FALSE(game.director().isPaused()) << "the engine runs during the slide";

    // A delayed pass, say a tilt stage's, while the stage scene slides out.
    driver->playNextStage();
    EXPECT_EQ(Data::get().stageIdx(), 0);
    EXPECT_EQ(Data::get().stageNum(), 1);
    // The store is checked as well as memory, because an accepted pass would have saved stage 2.
    EXPECT_EQ(platform::UserDefaults::standard().integerForKey("stageNum"), 1);
    ASSERT_TRUE(game.finishTransition());
    EXPECT_EQ(sceneLayerKind(game), "MainMenu");
}

TEST(StageScene, OnceTheFailScreenIsAskedForTheOutgoingStageChangesNothing) {
    automation::Game game(atStage(0, 1));
    game.enterStageScene();
    StageScene* driver = game.stageScene();
    Data& data = Data::get();
    // Little enough life for the drain to use up within a few ticks, so the fail comes from the
    // tick and not from a wrong move.
    data.setLife(0.1f);
    // Stops on the first frame that starts the transition, leaving the rest of it to run while the
    // late calls are made. The limit of 60 frames keeps a missing transition from looping forever.
    for (int i = 0; i < 60 && !game.director().isInTransition(); ++i) game.frames(1);
    ASSERT_TRUE(game.director().isInTransition()) << "the tick asked for the fail screen";
    EXPECT_TRUE(driver->isLeaving());
    EXPECT_FLOAT_EQ(data.life(), 100) << "reSetStage";

    // A delayed pass and a wrong move from the stage still running during the rotate-and-zoom.
    driver->playNextStage();
    driver->deductLife();
    EXPECT_EQ(data.stageIdx(), 0);
    EXPECT_EQ(data.stageNum(), 1);
    // Life was refilled when the fail screen was asked for. An accepted wrong move would show here
    // as 90; an accepted pass would be hidden by the cap of 100, which is why index and stage
    // number are checked too.
    EXPECT_FLOAT_EQ(data.life(), 100);
    EXPECT_EQ(platform::UserDefaults::standard().integerForKey("stageIdx"), 0);
    ASSERT_TRUE(game.finishTransition());
    EXPECT_EQ(sceneLayerKind(game), "FailScene");
}

TEST(StageScene, TheTouchThatPassedAStageNeverReachesTheNextTargetedStage) {
    automation::Game game(atStage(0, 1)); // RedCircle3Times, then BiggerNumber
    game.enterStageScene();
    // The position is copied while the circle exists, since the third touch replaces the stage it
    // belongs to.
    const engine::Point circle = game.stageScene()->currStage()->children().front()->position();
    game.tap(circle);
    game.tap(circle);
    const int buzz = effectCount("buzz-short.caf");
    // Only the press is sent, so the finger is still down when the next stage appears. The move
    // and release that follow belong to a touch the new stage never saw begin.
    ASSERT_TRUE(game.down(1, circle)); // the third tap passes inside its own touch-began
    EXPECT_EQ(Data::get().stageIdx(), 1);
    game.frames(1);
    ASSERT_TRUE(game.move(1, {circle.x + 30, circle.y + 10}));
    game.frames(1);
    ASSERT_TRUE(game.up(1));
    game.frames(1);
    EXPECT_EQ(Data::get().stageIdx(), 1) << "the next stage neither passed on that touch";
    EXPECT_EQ(effectCount("buzz-short.caf"), buzz) << "nor judged it a wrong move";
}

// A stage table without the second stage's row: the start-up check names the entry; it plays as
// an empty screen whose bar runs out, without the first stage's instruction or hint, however often
// the fail screen leads back to it, and it is never named again.
TEST(StageScene, AnEntryWithoutARowIsNamedOnceAndShowsNoOtherEntrysInstruction) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes running at the same time out of each other's
    // copy.
    const fs::path dir = fs::temp_directory_path() / ("wobble-no-row-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(WOBBLECORK_RESOURCE_DIR, dir, fs::copy_options::recursive);
    // Reading inside a lambda closes the input stream on return, before the same file is opened
    // for writing.
    std::string table = [&] {
        std::ifstream in(dir / "Stages.plist", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    const size_t row = table.find("<string>BiggerNumber</string>");
    ASSERT_NE(row, std::string::npos);
    // The row runs from the last key tag before the name to the end of its array; 8 is the length
    // of the closing tag. Cutting key and array together keeps the list well formed, so just this
    // one row is absent.
    const size_t from = table.rfind("<key>", row), to = table.find("</array>", row) + 8;
    table.erase(from, to - from);
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the game reads it.
    std::ofstream(dir / "Stages.plist", std::ios::binary | std::ios::trunc) << table;
    // Counts over the whole console log, which is not cleared between visits, so a repeated
    // warning would raise the count to 2.
    auto namings = [] {
        int n = 0;
        for (const std::string& line : platform::Console::warnings())
            if (line.find("BiggerNumber") != std::string::npos) ++n;
        return n;
    };
    {
        automation::Game::Options o = atStage(0, 1);
        o.resourceDir = dir.string();
        automation::Game game(o);
        EXPECT_EQ(namings(), 1) << "named at start-up";
        game.enterStageScene();
        // The second visit comes by way of the fail screen and shows that returning to the entry
        // neither warns again nor brings back an old instruction.
        for (int visit = 0; visit < 2; ++visit) {
            SCOPED_TRACE(visit);
            ASSERT_EQ(game.state()["entry"].asString(), "RedCircle3Times");
            ASSERT_NE(game.state()["instruction"].asString(), "");
            game.stageScene()->playNextStage();
            EXPECT_EQ(game.state()["entry"].asString(), "BiggerNumber");
            // A default Json stands for no value: the driver is on the entry but has no stage
            // object to run.
            EXPECT_EQ(game.state()["stage"], automation::Json());
            EXPECT_EQ(game.state()["instruction"].asString(), "");
            EXPECT_EQ(game.state()["hint"].asString(), "");
            game.wait(70); // the bar runs out
            ASSERT_EQ(game.state()["scene"].asString(), "FailScene");
            game.tap({240, 160}); // back to the group's first stage
            ASSERT_TRUE(game.finishTransition());
        }
        EXPECT_EQ(namings(), 1) << "and never again";
    }
    // The game went out of scope with the block above, so its resource folder is no longer in use
    // when it is deleted.
    fs::remove_all(dir);
}

// The dark text colour is a brown, 53, 42, 12, and not pure black.
TEST(StageScene, InstructionColourOperations) {
    automation::Game game(atStage(0, 1));
    game.enterStageScene();
    StageScene* driver = game.stageScene();
    driver->setTextColorWhite();
    EXPECT_EQ(driver->instructionsLbl()->color(), (engine::Color3B{255, 255, 255}));
    driver->setTextColorBlack();
    EXPECT_EQ(driver->instructionsLbl()->color(), (engine::Color3B{53, 42, 12}));
    driver->setInstruction("Tap twice");
    EXPECT_EQ(driver->instructionsLbl()->string(), "Tap twice");
}

TEST(Lifecycle, BackgroundAndForegroundSaveTheDrainedProgressAndStopTheLoop) {
    automation::Game game(atStage(0, 1));
    game.enterStageScene();
    game.wait(1);
    platform::UserDefaults& store = platform::UserDefaults::standard();
    Data& data = Data::get();
    // Makes sure that life has really drained. At a full 100, the comparison with the store could
    // not tell a fresh save from an old value.
    ASSERT_LT(data.life(), 100.0f);

    // Pausing and the animation loop are separate: resigning active pauses the director, and
    // entering the background also stops the loop. The way back undoes them in reverse, the loop
    // first and the pause last.
    game.event(platform::LifecycleEvent::ResignActive);
    EXPECT_TRUE(game.director().isPaused());
    game.event(platform::LifecycleEvent::EnterBackground);
    EXPECT_EQ(store.floatForKey("life"), data.life());
    EXPECT_EQ(store.floatForKey("iq"), data.iq());
    EXPECT_FALSE(game.director().isAnimating());

    // A value the store doesn't hold yet, so the save on entering the foreground can be told from
    // the one before. The 8 below does the same for termination.
    data.setIq(7);
    game.event(platform::LifecycleEvent::EnterForeground);
    EXPECT_EQ(store.floatForKey("iq"), 7.0f);
    EXPECT_TRUE(game.director().isAnimating());
    game.event(platform::LifecycleEvent::BecomeActive);
    EXPECT_FALSE(game.director().isPaused());

    data.setIq(8);
    game.event(platform::LifecycleEvent::Terminate);
    EXPECT_EQ(store.floatForKey("iq"), 8.0f);
}

// The delegate is called directly, not through the pause layer's menu button, so resuming has to
// happen inside gotoMainMenu itself.
TEST(Navigation, MainMenuFromAPauseResumesTheEngineFirst) {
    automation::Game game(atStage(0, 1));
    game.enterStageScene();
    game.tap(game.stageHeader()->pause()->position());
    ASSERT_TRUE(game.director().isPaused());
    game.delegate().gotoMainMenu();
    EXPECT_FALSE(game.director().isPaused());
    ASSERT_TRUE(game.finishTransition());
    EXPECT_EQ(sceneLayerKind(game), "MainMenu");
}

TEST(Navigation, NoSoundWithSoundOff) {
    automation::Game game(atStage(0, 1));
    Data::get().setSettingSound(false);
    const int clicks = effectCount("click.caf");
    game.delegate().gotoSettingsScene();
    // Each scene change is completed before the next is asked for, so that none of the three
    // requests meets a running transition.
    game.finishTransition();
    game.delegate().gotoCreditScene();
    game.finishTransition();
    game.delegate().gotoStageScene();
    game.finishTransition();
    EXPECT_EQ(effectCount("click.caf"), clicks);
}

// Button 0 is No and button 1 is Yes. The game starts deep in the list, at index 30 with 5
// checkpoints passed, so that a reset is visible in each value.
TEST(Navigation, ResetAlertYesResetsAndPlaysFromStageOneNoChangesNothing) {
    automation::Game game(atStage(30, 26, 5));
    platform::AlertCenter& alerts = platform::Application::get().alerts();
    game.delegate().resetAlert();
    // Asserted because the checks below dereference the alert.
    ASSERT_NE(alerts.top(), nullptr);
    EXPECT_EQ(alerts.top()->title(), "Reset Score");
    EXPECT_EQ(alerts.top()->message(), "Your game score will be reset.\nAre you sure?");
    EXPECT_EQ(alerts.top()->tag(), 872);
    ASSERT_TRUE(game.pressAlert(0));
    EXPECT_EQ(Data::get().stageIdx(), 30);
    EXPECT_FALSE(game.director().isInTransition());

    game.delegate().resetAlert();
    ASSERT_TRUE(game.pressAlert(1));
    // The store is already reset before the transition ends, so quitting during it would not bring
    // the old progress back.
    EXPECT_EQ(platform::UserDefaults::standard().integerForKey("stageIdx"), 0);
    EXPECT_EQ(Data::get().checkptNum(), 0) << "the run begins as Play begins one";
    ASSERT_TRUE(game.finishTransition());
    EXPECT_EQ(sceneLayerKind(game), "StageScene");
    EXPECT_EQ(game.state()["stage"].asString(), "RedCircle3Times");
}
