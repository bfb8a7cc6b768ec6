// The main menu in the real game, headless: the Play decision, the IQ label, which button a touch
// reaches, and the rating prompt with its store link.
#include "automation/Game.h"

#include "Data.h"
#include "Scenes/MainMenu.h"

#include "platform/Application.h"
#include "platform/NetworkMonitor.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>

using automation::Game;
using automation::Json;
using automation::NodeSelector;

namespace {

// The arguments come in the order checkpoint, stage number, stage index, which the case tables
// below follow. All three are ints, so swapped values would still compile.
Game::Options menuWith(int checkptNum, int stageNum, int stageIdx, float iq = 0) {
    Game::Options o;
    o.resourceDir = WOBBLECORK_RESOURCE_DIR;
    o.checkptNum = checkptNum;
    o.stageNum = stageNum;
    o.stageIdx = stageIdx;
    o.iq = iq;
    return o;
}

} // namespace

TEST(MainMenuPlay, StartsTheStageSceneOrOffersTheResetOnAFinishedGame) {
    struct Case {
        int checkptNum, stageNum, stageIdx;
        int checkptAfter;
        bool resetAlert;
    };
    // The reset offer needs both halves of a finished game, checkpoint count 12 and stage number
    // 80. The last rows break one half at a time: 11 with 80 and 12 with 79 both start the stage
    // scene. A count of -1 becomes 0 even at stage 80, while other counts stay as they are.
    const Case cases[] = {
        {-1, 1, 0, 0, false}, // first launch
        {12, 80, 91, 12, true}, // finished
        {11, 80, 91, 11, false}, {-1, 80, 91, 0, false}, {12, 79, 90, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "checkptNum " << c.checkptNum << ", stageNum " << c.stageNum);
        Game game(menuWith(c.checkptNum, c.stageNum, c.stageIdx));
        game.wait(0.1);
        ASSERT_TRUE(game.tapOn(NodeSelector::image("main-play-btn.png")));
        // Read before the transition is finished, so the touch itself has to change the count, not
        // the arrival of the stage scene.
        EXPECT_EQ(game.data().checkptNum(), c.checkptAfter);
        // This also runs for the finished game, where the menu stays, so it has to succeed when
        // there is no screen change to wait for.
        ASSERT_TRUE(game.finishTransition());
        const Json s = game.state();
        EXPECT_EQ(s["scene"], Json(c.resetAlert ? "MainMenu" : "StageScene"));
        EXPECT_EQ(s["alerts/#"], Json(c.resetAlert ? 1 : 0));
        if (c.resetAlert) {
            EXPECT_EQ(s["alerts/0/title"], Json("Reset Score"));
        }
    }
}

TEST(MainMenuIq, UnknownBeforeTheFirstPlayThenRoundedHalfToEven) {
    struct Case {
        int checkptNum;
        float iq;
        const char* text;
    };
    const Case cases[] = {
        {-1, 55, "???"},    {0, 0, "0"},        {0, 0.5f, "0"},     {3, 122.5f, "122"},
        {3, 123.5f, "124"}, {3, 123.4f, "123"}, {3, 123.6f, "124"}, {12, 1.5f, "2"},
    };
    for (const Case& c : cases) EXPECT_EQ(MainMenu::iqText(c.checkptNum, c.iq), c.text) << c.iq;

    // The loop tests the function by itself; this part checks that a built menu shows the same
    // text. With 122.5, rounding halves up would show 123 and the search would find nothing.
    Game game(menuWith(3, 20, 22, 122.5f));
    game.wait(0.1);
    EXPECT_NE(game.find(NodeSelector::text("122")), nullptr);
}

TEST(MainMenuButtons, EachButtonTakesTouchesInsideItsImageTheShareWithinThirtyPoints) {
    struct Case {
        const char* name;
        const char* image;
        float dx, dy;
        const char* scene;
        int alerts;
    };
    // dx, dy: from the image's right edge and top edge (0, 0 is the centre); see the loop.
    const Case cases[] = {
        {"credits", "main-credits-btn.png", 0, 0, "Credit", 0},
        {"options", "main-options-btn.png", 0, 0, "Settings", 0},
        {"just left of Play", "main-play-btn.png", -1, 0, "MainMenu", 0},
        {"share, 29 points above", "main-facebook-btn.png", 0, 29, "MainMenu", 1},
        {"share, 31 points above", "main-facebook-btn.png", 0, 31, "MainMenu", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game(menuWith(0, 3, 2));
        // With no network, a touch that reaches the share button leaves one alert on the menu. The
        // alert count therefore tells a hit at 29 points from a miss at 31.
        platform::NetworkMonitor::setInjectedStatus(platform::NetworkStatus::NotReachable);
        game.wait(0.1);
        const engine::Node* button = game.find(NodeSelector::image(c.image));
        ASSERT_NE(button, nullptr);
        engine::Point p = button->position();
        const engine::Size size = button->contentSize();
        // A negative dx adds to the step: -1 moves the point left by half the width plus 1, just
        // outside the image. A positive dy likewise puts the point that many points above the top
        // edge.
        if (c.dx < 0) p.x -= size.width / 2 - c.dx;
        if (c.dy > 0) p.y += size.height / 2 + c.dy;
        game.tap(p);
        ASSERT_TRUE(game.finishTransition());
        EXPECT_EQ(game.state()["scene"], Json(c.scene));
        EXPECT_EQ(game.state()["alerts/#"], Json(c.alerts));
    }
    // The status is set by a static call and not through the Game, so it is cleared here to keep
    // it from reaching later tests.
    platform::NetworkMonitor::setInjectedStatus(std::nullopt);
}

// Several fingers on several buttons in one touch event: the first that changes the screen ends
// the event for the menu, so the others neither click, nor act, nor open anything over the new
// screen.
TEST(MainMenuButtons, InOneTouchTheFirstScreenChangeIsTheOnlyOne) {
    const struct {
        const char* name;
        std::vector<const char*> images;
        const char* scene;
        int checkptNum; // Play's own change: -1 to 0
    } cases[] = {
        {"Play then Credits", {"main-play-btn.png", "main-credits-btn.png"}, "StageScene", 0},
        {"Credits then Play", {"main-credits-btn.png", "main-play-btn.png"}, "Credit", -1},
        {"Play, Options and Share",
         {"main-play-btn.png", "main-options-btn.png", "main-facebook-btn.png"},
         "StageScene",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game game(menuWith(-1, 1, 0));
        platform::NetworkMonitor::setInjectedStatus(platform::NetworkStatus::NotReachable);
        game.wait(0.1);
        // The fingers keep the order of the images, and that order decides which button wins. Ids
        // start at 1, because the size is read before the finger is added.
        std::vector<Game::TouchChange> fingers;
        for (const char* image : c.images) {
            const engine::Node* button = game.find(NodeSelector::image(image));
            ASSERT_NE(button, nullptr) << image;
            fingers.push_back(
                {static_cast<int>(fingers.size()) + 1, engine::TouchPhase::Began, button->position()});
        }
        // All fingers go in with a single call; separate taps would make separate events and would
        // not test the rule.
        ASSERT_TRUE(game.touch(fingers));
        ASSERT_TRUE(game.finishTransition());
        EXPECT_EQ(game.state()["scene"], Json(c.scene));
        EXPECT_EQ(game.state()["sounds/click.caf"], Json(1)) << "one screen change, one click";
        // Without a network, Share would raise an alert if its finger were still handled, so 0
        // shows that the third finger did nothing. In the same way, a count still at -1 shows that
        // Play did not act after Credits.
        EXPECT_EQ(game.state()["alerts/#"], Json(0));
        EXPECT_EQ(game.data().checkptNum(), c.checkptNum);
    }
    platform::NetworkMonitor::setInjectedStatus(std::nullopt);
}

TEST(MainMenuRating, AsksOnceDueAndSureOpensTheStoreReviewPage) {
    struct Case {
        int button;
        int acceptedAfter;
        bool opensStore;
    };
    for (const Case c : {Case{0, 0, false}, Case{1, 1, true}}) {
        SCOPED_TRACE(c.button);
        // The prompt is due exactly at its limit: checkpoint 8, and 20 * 0 accepted + 15 * 0
        // prompted + 30 = 30 stages cleared.
        Game::Options o = menuWith(8, 31, 36, 250);
        o.store = {{"furthestStageCleared", 30}, {"numOfRatingPrompted", 0}, {"numOfRatingAccepted", 0}};
        Game game(o);
        game.wait(0.1);
        const Json s = game.state();
        ASSERT_EQ(s["alerts/#"], Json(1));
        EXPECT_EQ(s["alerts/0/title"], Json("Rate 5* for us?"));
        EXPECT_EQ(s["alerts/0/message"], Json("Great! You have cleared 30 stages.You seems to like this "
                                              "app.\nWould you like to rate 5* for us?"));
        EXPECT_EQ(s["alerts/0/buttons/1"], Json("Sure!!!"));
        // The asking is counted when the prompt appears, before any button is pressed, so
        // declining counts as well.
        EXPECT_EQ(game.data().numOfRatingPrompted(), 1);

        ASSERT_TRUE(game.pressAlert(c.button));
        game.frames(1);
        EXPECT_EQ(game.data().numOfRatingAccepted(), c.acceptedAfter);
        const auto& urls = platform::Application::get().openedURLs();
        if (c.opensStore) {
            ASSERT_EQ(urls.size(), 1u);
            EXPECT_EQ(urls[0], platform::Settings::get().storeReviewURL());
            // Two empty strings would pass the comparison above, so the address must also be
            // non-empty.
            EXPECT_FALSE(urls[0].empty());
        } else {
            EXPECT_TRUE(urls.empty());
        }
    }
}

TEST(MainMenuRating, NotDueNoPrompt) {
    // One earlier prompt moves the limit to 15 * 1 + 30 = 45, so 44 is one stage short. Checkpoint
    // 8 already meets the other condition, which leaves the stage count as the only thing holding
    // the prompt back.
    Game::Options o = menuWith(8, 31, 36, 250);
    o.store = {{"furthestStageCleared", 44}, {"numOfRatingPrompted", 1}, {"numOfRatingAccepted", 0}};
    Game game(o);
    game.wait(0.1);
    EXPECT_EQ(game.state()["alerts/#"], Json(0));
    EXPECT_EQ(game.data().numOfRatingPrompted(), 1);
}
