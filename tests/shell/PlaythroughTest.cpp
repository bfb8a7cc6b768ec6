// The whole game, first launch to credits, as players play it: by touch; at a desktop, with the
// mouse and keys alone in a letterboxed window; closed after a checkpoint and started again; and
// with the time bar run out once in every group. Each stage is solved in its place by its solve
// from the table the stage tests share (StageSolves.h); at each checkpoint the stored progress is
// held against what the driver's rules give (ExpectedProgress.h).
//
// Setting WOBBLECORK_RECORD_SCRIPT to a file name keeps the run by touch as a script of the runner
// there; tests/shell/scripts/whole-game.wcs is made so (from the worktree's root, after a build),
// and CTest plays it with --seed 1:
//   WOBBLECORK_RECORD_SCRIPT=tests/shell/scripts/whole-game.wcs build/debug/tests/shell_tests
//       --gtest_filter=Playthrough.ANewPlayerFinishesTheGameByTouch
#include "DesktopPlayer.h"
#include "ExpectedProgress.h"
#include "Playthrough.h"
#include "TouchPlayer.h"

#include "StageScene.h"
#include "automation/Game.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using automation::Game;

Game::Options firstLaunch(bool desktop = false, const std::string& dataDir = "") {
    Game::Options o;
    o.resourceDir = WOBBLECORK_RESOURCE_DIR;
    o.dataDir = dataDir;
    o.desktopInput = desktop;
    return o;
}

// The head of the kept script.
constexpr const char* kScriptHead =
    R"(# The whole game, first launch to credits, as a new player plays it by touch: every stage solved
# in its place, every checkpoint's Next, the credits and the menu of a finished game. Kept from
# tests/shell/PlaythroughTest.cpp (its head says how); its random layouts are those of --seed 1.
# In a window, in real time:  wobblecork --seed 1 --script tests/shell/scripts/whole-game.wcs
)";

// A store folder that outlives one launch of the game.
class StoreFolder {
public:
    StoreFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wobblecork-store-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~StoreFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

TEST(Playthrough, ANewPlayerFinishesTheGameByTouch) {
    const char* record = std::getenv("WOBBLECORK_RECORD_SCRIPT");
    std::ostringstream script;
    {
        Game game(firstLaunch());
        TouchPlayer hands(game, record ? &script : nullptr);
        ExpectedProgress expected;
        Playthrough run(game, hands, expected);
        run.startFromMenu();
        run.playOn();
        run.finish();
    }
    if (record) {
        std::ofstream out(record);
        out << kScriptHead << script.str();
    }
}

TEST(Playthrough, ANewPlayerFinishesTheGameAtADesktop) {
    Game game(firstLaunch(true));
    DesktopPlayer hands(game);
    // A window wider than the screen's shape: bars left and right, the screen 2.25 times its points.
    hands.resizeWindow(1280, 720);
    ExpectedProgress expected;
    Playthrough run(game, hands, expected);
    run.startFromMenu();
    run.playOn();
    run.finish();
}

// Closed on the first stage after the ninth checkpoint, the game starts again where it stood: the
// menu asks for a rating first (nine checkpoints and 51 stages), and Play goes on from there.
TEST(Playthrough, AGameClosedAfterACheckpointGoesOnFromThereWhenStartedAgain) {
    StoreFolder store;
    ExpectedProgress expected;
    {
        Game game(firstLaunch(true, store.path()));
        DesktopPlayer hands(game);
        Playthrough run(game, hands, expected);
        run.startFromMenu();
        run.playOn(9);
        ASSERT_FALSE(run.failed());
        hands.frames(30);
        run.quit();
    }
    Game game(firstLaunch(true, store.path()));
    expected.expect(game.state(), "saved", "the store at the next launch");
    DesktopPlayer hands(game);
    Playthrough run(game, hands, expected);
    run.startFromMenu();
    EXPECT_EQ(game.state()["stage"], "NumOfDiamonds");
    run.playOn();
    run.finish();
}

// In every group the time bar runs out once, on a stage a little further into the group each time
// (the first, a middle one, the last): the fail screen sends the player back to the group's first
// stage, and the stages played again give life but no IQ.
TEST(Playthrough, ATimeBarRunOutInEveryGroupSendsThePlayerBackToItsRestartPoint) {
    std::vector<std::vector<std::string>> groups(1);
    for (const std::string& entry : StageScene::defaultStageOrders()) {
        if (entry == "CheckPoint")
            groups.emplace_back();
        else
            groups.back().push_back(entry);
    }
    groups.pop_back();
    ASSERT_EQ(groups.size(), 12u);

    Game game(firstLaunch());
    TouchPlayer hands(game);
    ExpectedProgress expected;
    Playthrough run(game, hands, expected);
    for (size_t k = 1; k <= groups.size(); ++k) {
        const std::vector<std::string>& group = groups[k - 1];
        run.runOutAt.insert(group[(3 * k) % group.size()]);
    }
    run.startFromMenu();
    run.playOn();
    run.finish();
}

} // namespace
