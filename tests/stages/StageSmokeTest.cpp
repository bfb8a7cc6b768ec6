// Every entry of the stage order, played where it stands: a built stage is created, shows every
// picture it names (no sprite left without its image), and runs three seconds untouched without a
// warning and without ending on its own (checkpoints and stages alike wait for the player). One
// case per entry, named by its index and class, so a failure names its stage; an entry without a
// class fails. The registry test keeps the order and the registered classes in step.
#include "StageScene.h"
#include "Stages/StageRegistry.h"
#include "automation/Game.h"
#include "platform/Console.h"

#include "StageSolves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

namespace {

const std::vector<std::string>& order() { return StageScene::defaultStageOrders(); }

class EveryEntry : public testing::TestWithParam<size_t> {};

TEST_P(EveryEntry, StartsShowsItsPicturesAndWaits) {
    const size_t idx = GetParam();
    const std::string& name = order()[idx];
    ASSERT_TRUE(StageRegistry::get().contains(name)) << name << " has no registered class";
    int stageNum = 0, checkpoints = 0;
    for (size_t i = 0; i <= idx; ++i) (order()[i] == "CheckPoint" ? checkpoints : stageNum) += 1;
    const bool isCheckpoint = name == "CheckPoint";

    automation::Game game({.resourceDir = WOBBLECORK_RESOURCE_DIR,
                           .stageIdx = static_cast<int>(idx),
                           .stageNum = stageNum,
                           .checkptNum = checkpoints - (isCheckpoint ? 1 : 0)});
    game.enterStageScene();
    game.wait(3);

    const automation::Json state = game.state();
    EXPECT_EQ(state["stage"], name);
    EXPECT_EQ(state["data/stageIdx"], static_cast<int>(idx));
    const automation::Json nodes = state["nodes"];
    for (const automation::Json& node : nodes.elements()) {
        if (node["kind"] == "sprite") {
            EXPECT_GT(node["w"].asNumber(), 0) << node["image"].dump() << " did not load";
        }
    }
    EXPECT_TRUE(platform::Console::warnings().empty()) << platform::Console::warnings().front();
}

std::string entryName(const testing::TestParamInfo<size_t>& info) {
    char index[8];
    std::snprintf(index, sizeof index, "%02zu_", info.param);
    return index + order()[info.param];
}

INSTANTIATE_TEST_SUITE_P(StageSmoke, EveryEntry,
                         testing::Range<size_t>(0, StageScene::defaultStageOrders().size()), entryName);

// A class registered under a misspelt name would never be played; an entry without its class shows
// nothing and the bar runs out; a stage without a solve could not be played through.
TEST(StageRegistry, EveryClassIsInTheOrderAndEveryEntryHasItsClass) {
    const std::set<std::string> entries(order().begin(), order().end());
    for (const std::string& name : StageRegistry::get().names())
        EXPECT_TRUE(entries.count(name)) << name << " is registered but not in the stage order";

    const auto stages =
        std::count_if(order().begin(), order().end(), [](const std::string& n) { return n != "CheckPoint"; });
    EXPECT_EQ(stages, 80);
    for (const std::string& name : order()) {
        EXPECT_TRUE(StageRegistry::get().contains(name)) << name << " is in the order but not registered";
        // The playthroughs and the stage tests play every stage by its solve.
        if (name != "CheckPoint") {
            EXPECT_NE(solveOf(name), nullptr) << name << " has no solve";
        }
    }
}

} // namespace
