// The IQ share in the real game, headless: the host's reachability decides between the feed dialog
// (opened in the browser as one percent-encoded address) and the failure alert; the texts carry
// the IQ written "%.f"; sharing from a checkpoint leaves it as it was.
#include "automation/Game.h"

#include "CheckFBConnection.h"
#include "Data.h"
#include "Stages/CheckPoint.h"

#include "platform/Application.h"
#include "platform/Console.h"
#include "platform/NetworkMonitor.h"
#include "platform/Settings.h"
#include "platform/SocialClient.h"

#include <gtest/gtest.h>

#include <algorithm>

using automation::Game;
using automation::Json;
using automation::NodeSelector;
using platform::NetworkStatus;

namespace {

// Every monitor answers `status` while this lives; made after the Game, whose boot clears it.
class InjectedNetwork {
public:
    explicit InjectedNetwork(NetworkStatus status) { platform::NetworkMonitor::setInjectedStatus(status); }
    // Runs on each way out of the test, a failed ASSERT included, so the injected status cannot
    // leak into the next case.
    ~InjectedNetwork() { platform::NetworkMonitor::setInjectedStatus(std::nullopt); }
};

// Starts the game with a given IQ; the tests then find the share button on the main menu.
Game::Options menuWithIq(float iq) {
    Game::Options o;
    o.resourceDir = WOBBLECORK_RESOURCE_DIR;
    o.checkptNum = 2;
    o.stageNum = 12;
    o.stageIdx = 13;
    o.iq = iq;
    return o;
}

// Compares whole lines, so "reachable via wifi" is not matched by a longer line that contains it.
bool logged(const std::string& line) {
    const auto& lines = platform::Console::lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace

TEST(Share, TheHostStatusGivesTheDialogOrTheAlert) {
    struct Case {
        // A plain int rather than the enum, so that the table can hold 3, which is cast to a
        // NetworkStatus below.
        int status;
        bool dialog;
        // The console line this status must write, or null when none of the three may appear.
        const char* line;
    };
    const Case cases[] = {
        {0, false, "not reachable"},
        {1, true, "reachable via wifi"},
        {2, true, "reachable via wwan"},
        {3, false, nullptr}, // a status the monitor does not know: no share, nothing written
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        Game game(menuWithIq(40));
        InjectedNetwork network(static_cast<NetworkStatus>(c.status));
        // Gives the game time to start its connection check under the injected status; the log
        // line below shows that the check was created.
        game.wait(0.1);
        EXPECT_TRUE(logged("init CheckFBConnection"));
        ASSERT_TRUE(game.tapOn(NodeSelector::image("main-facebook-btn.png")));
        const Json s = game.state();
        // Exactly one of the two outcomes is expected: one opened address and no alert, or no
        // address and one alert. Status 3 is treated like an unreachable host here and differs
        // just in what is logged.
        EXPECT_EQ(s["urls/#"], Json(c.dialog ? 1 : 0));
        EXPECT_EQ(s["alerts/#"], Json(c.dialog ? 0 : 1));
        if (!c.dialog) {
            EXPECT_EQ(s["alerts/0/tag"], Json(113));
            EXPECT_EQ(s["alerts/0/title"], Json("Fail to connect to Facebook!"));
            EXPECT_EQ(s["alerts/0/message"],
                      Json("Connection failed. Please check your internet connection before trying again."));
            EXPECT_EQ(s["alerts/0/buttons/#"], Json(1));
            // Its one button leaves the menu as it was.
            ASSERT_TRUE(game.pressAlert(0));
            game.wait(0.5);
            EXPECT_EQ(game.state()["scene"], Json("MainMenu"));
            EXPECT_EQ(game.state()["alerts/#"], Json(0));
        }
        // The lines that must be absent are checked as well. For status 1 the wifi line is
        // expected and the other two are not; for status 3 the null test makes all three expected
        // to be absent, and also keeps a null pointer out of the string comparison. The check
        // relies on lines from an earlier case being gone once a new Game has started.
        for (const char* line : {"not reachable", "reachable via wifi", "reachable via wwan"})
            EXPECT_EQ(logged(line), c.line && std::string(line) == c.line) << line;
    }
}

TEST(Share, FeedTextsCarryTheIqRoundedHalfToEven) {
    struct Case {
        float iq;
        const char* whole;
    };
    // The halves 122.5, 123.5 and 0.5 are exact in a float, so they are true ties and go to the
    // even neighbour: 122, 124 and 0. Rounding halves up would give 123 for the first and 1 for
    // the last.
    const Case cases[] = {{123.4f, "123"}, {123.6f, "124"}, {122.5f, "122"},
                          {123.5f, "124"}, {0.5f, "0"},     {0, "0"}};
    Game game(menuWithIq(0)); // the settings come from the game's resources
    platform::Settings& settings = platform::Settings::get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iq);
        const platform::SocialClient::Params p = CheckFBConnection::feedParameters(c.iq);
        const std::string n = c.whole;
        // Compared as a whole, so a parameter that is missing, added or reworded fails the case.
        const platform::SocialClient::Params expected = {
            {"app_id", settings.socialAppId()},
            {"link", settings.shareLink()},
            {"picture", settings.sharePicture()},
            {"name", "My IQ is " + n + "."},
            {"caption", "Based on Wobblecork 2."},
            {"description",
             "Curious on what's your IQ level? Click icon for this awesome iPhone/iPod IQ Game!"},
            {"message", "My IQ is " + n + " based on Wobblecork 2. Can anyone beat my IQ score? Anyone??"},
        };
        EXPECT_EQ(p, expected);
    }
    // The comparison above reads these same settings on both sides and would also pass if they
    // were empty.
    EXPECT_FALSE(settings.socialAppId().empty());
    EXPECT_FALSE(settings.shareLink().empty());
    EXPECT_FALSE(settings.sharePicture().empty());
}

TEST(Share, TheDialogOpensAsOnePercentEncodedAddress) {
    // A tie again: 123.5 rounds to the even 124, the number looked for in the name and message
    // below.
    Game game(menuWithIq(123.5f));
    InjectedNetwork network(NetworkStatus::ReachableViaWiFi);
    game.wait(0.1);
    ASSERT_TRUE(game.tapOn(NodeSelector::image("main-facebook-btn.png")));
    const auto& urls = platform::Application::get().openedURLs();
    // Has to be fatal, since urls[0] is read next.
    ASSERT_EQ(urls.size(), 1u);
    const std::string& url = urls[0];
    platform::Settings& settings = platform::Settings::get();
    using platform::SocialClient;
    // Searching backwards from position 0 can match just at the start, so this tests that the
    // address begins with the host and path.
    EXPECT_EQ(url.rfind("https://" + settings.socialWebHost() + "/dialog/feed?", 0), 0u) << url;
    // Each part is searched for on its own, so the order of the parameters is left open. The fixed
    // texts are spelled out already encoded instead of going through percentEncode, which checks
    // the encoder too: a space is %20, an apostrophe %27, a slash %2F, a question mark %3F and an
    // exclamation mark %21, while the full stop stays.
    for (const std::string& part : {
             "app_id=" + SocialClient::percentEncode(settings.socialAppId()),
             "link=" + SocialClient::percentEncode(settings.shareLink()),
             "picture=" + SocialClient::percentEncode(settings.sharePicture()),
             std::string("name=My%20IQ%20is%20124."),
             std::string("caption=Based%20on%20Wobblecork%202."),
             std::string("message=My%20IQ%20is%20124%20based%20on%20Wobblecork%202.%20Can%20anyone%20beat%"
                         "20my%20IQ%20"
                         "score%3F%20Anyone%3F%3F"),
             std::string(
                 "description=Curious%20on%20what%27s%20your%20IQ%20level%3F%20Click%20icon%20for%20this%20"
                 "awesome%20iPhone%2FiPod%20IQ%20Game%21"),
         })
        EXPECT_NE(url.find(part), std::string::npos) << part << "\n in " << url;
    // Nothing but the address's own separators is left unencoded.
    EXPECT_EQ(url.find(' '), std::string::npos);
}

TEST(Share, FromACheckpointLeavesTheCheckpointAsItWas) {
    Game::Options o;
    o.resourceDir = WOBBLECORK_RESOURCE_DIR;
    // With these three values the game enters a checkpoint instead of an ordinary stage; the cast
    // below confirms it.
    o.stageIdx = 5;
    o.stageNum = 5;
    o.checkptNum = 0;
    o.iq = 20;
    Game game(o);
    InjectedNetwork network(NetworkStatus::NotReachable);
    game.enterStageScene();
    // The checkpoint's share button has to be showing before it can be tapped, which the ASSERT on
    // fbLogin checks after this wait.
    game.wait(3);
    auto* cp = dynamic_cast<CheckPoint*>(game.currentStage());
    ASSERT_NE(cp, nullptr);
    ASSERT_TRUE(cp->fbLogin()->isVisible());
    ASSERT_TRUE(game.tapOn(NodeSelector::image("facebook-icon.png")));
    EXPECT_EQ(game.state()["alerts/0/tag"], Json(113));
    ASSERT_TRUE(game.pressAlert(0));
    game.wait(0.5);
    // The same object, not merely another checkpoint: the failed share must not rebuild the stage.
    EXPECT_EQ(game.currentStage(), cp);
    EXPECT_TRUE(cp->nextBtn()->isVisible());
    EXPECT_TRUE(cp->fbLogin()->isVisible());
    EXPECT_EQ(game.data().failToStageIdx(), 0);
    EXPECT_EQ(game.state()["stage"], Json("CheckPoint"));
}
