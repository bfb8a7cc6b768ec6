// Every stage the game knows by name, played where it stands in the order: it is built, shows every
// picture it names (no sprite left without its image), and runs three seconds untouched without a
// warning and without ending on its own (checkpoints and stages alike wait for the player).
#include "automation/Game.h"
#include "platform/Console.h"
#include "StageScene.h"
#include "Stages/StageRegistry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StageSmoke, EveryBuiltStageStartsShowsItsPicturesAndWaits) {
    const std::vector<std::string>& order = StageScene::defaultStageOrders();
    int stageNum = 0, checkpoints = 0;
    for (size_t idx = 0; idx < order.size(); ++idx) {
        const std::string& name = order[idx];
        const bool isCheckpoint = name == "CheckPoint";
        if (isCheckpoint) ++checkpoints; else ++stageNum;
        if (!StageRegistry::get().contains(name)) continue;
        SCOPED_TRACE(name + " at index " + std::to_string(idx));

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
}

} // namespace
