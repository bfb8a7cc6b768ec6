// Alerts as the shell uses them: shown one at a time in the order asked, the pressed index told
// after the alert closes, nobody told when the delegate is gone, Enter and Escape, clicks on the
// drawn buttons, and the game's touches held back while an alert is up.
#include "platform/AlertCenter.h"
#include "platform/Application.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <memory>

using engine::TouchPhase;
using platform::AlertCenter;
using platform::AlertView;
using platform::AlertViewDelegate;
using platform::Application;

namespace {

// Fixed-width text so layouts are the same on every machine.
class FixedMetrics : public engine::FontMetrics {
public:
    float lineWidth(const std::string&, float size, const std::string& text) override {
        return 0.5f * size * static_cast<float>(text.size());
    }
    float lineHeight(const std::string&, float size) override { return 1.2f * size; }
};

struct Answer {
    int tag;
    int button;
    bool shownWhileTold; // was the answered alert still listed when its delegate ran
};

class Recorder : public AlertViewDelegate {
public:
    void alertView(AlertView& alert, int buttonIndex) override {
        bool listed = false;
        for (const AlertView& a : Application::get().alerts().openAlerts()) listed |= a.tag() == alert.tag();
        answers.push_back({alert.tag(), buttonIndex, listed});
        if (onAnswer) onAnswer(alert, buttonIndex);
    }
    std::vector<Answer> answers;
    std::function<void(AlertView&, int)> onAnswer;
};

AlertView makeAlert(int tag, AlertViewDelegate* delegate, std::vector<std::string> buttons = {"No", "Yes"}) {
    AlertView alert("Reset Score", "Your game score will be reset.\nAre you sure?", delegate,
                    std::move(buttons));
    alert.setTag(tag);
    return alert;
}

class AlertCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::get().reset();
        engine::Director::get().end();
        engine::Director::get().setFontMetrics(&metrics);
    }
    void TearDown() override {
        Application::get().reset();
        engine::Director::get().end();
    }
    AlertCenter& alerts() { return Application::get().alerts(); }
    std::vector<int> openTags() {
        std::vector<int> tags;
        for (const AlertView& a : alerts().openAlerts()) tags.push_back(a.tag());
        return tags;
    }
    // A tap at a scene point, through the application as the backend sends it.
    void tap(engine::Point scenePoint, int finger = 1) {
        const engine::Point view = engine::Director::get().convertToUI(scenePoint);
        Application::get().handleTouches({{finger, TouchPhase::Began, view}});
        Application::get().handleTouches({{finger, TouchPhase::Ended, view}});
    }
    engine::Point buttonCentre(int index) {
        alerts().layout();
        const engine::Rect r = alerts().buttonRects().at(static_cast<size_t>(index));
        return {r.midX(), r.midY()};
    }

    FixedMetrics metrics;
    Recorder recorder;
};

TEST_F(AlertCenterTest, AlertsShowOneAtATimeInTheOrderAskedAndTellTheIndexAfterClosing) {
    makeAlert(872, &recorder).show();
    makeAlert(113, &recorder, {"OK"}).show();
    makeAlert(1, &recorder, {"Later", "Sure!!!"}).show();
    EXPECT_EQ(openTags(), (std::vector<int>{872, 113, 1}));
    EXPECT_EQ(alerts().top()->message(), "Your game score will be reset.\nAre you sure?");

    EXPECT_TRUE(alerts().press(1));
    EXPECT_TRUE(alerts().press(0));
    EXPECT_FALSE(alerts().press(2)); // "Later"/"Sure!!!" has no third button
    EXPECT_TRUE(alerts().press(1));
    EXPECT_FALSE(alerts().press(0)); // none left
    ASSERT_EQ(recorder.answers.size(), 3u);
    EXPECT_EQ(recorder.answers[0].tag, 872);
    EXPECT_EQ(recorder.answers[0].button, 1);
    EXPECT_EQ(recorder.answers[1].tag, 113);
    EXPECT_EQ(recorder.answers[1].button, 0);
    EXPECT_EQ(recorder.answers[2].tag, 1);
    for (const Answer& a : recorder.answers) EXPECT_FALSE(a.shownWhileTold);
}

TEST_F(AlertCenterTest, AnAlertShownFromAnAnswerQueuesBehindTheWaitingOnes) {
    // The hint: "Yes" on the confirmation opens the hint text in a second alert.
    recorder.onAnswer = [this](AlertView& alert, int button) {
        if (alert.tag() == 1 && button == 1) makeAlert(2, &recorder, {"Okay"}).show();
    };
    makeAlert(1, &recorder).show();
    makeAlert(113, &recorder, {"OK"}).show();
    alerts().press(1);
    EXPECT_EQ(openTags(), (std::vector<int>{113, 2}));
}

TEST_F(AlertCenterTest, AnAlertWhoseDelegateIsGoneClosesWithoutCallingIt) {
    auto gone = std::make_unique<Recorder>();
    makeAlert(1, gone.get()).show();
    makeAlert(2, &recorder).show();
    makeAlert(3, nullptr, {"OK"}).show();
    gone.reset();
    EXPECT_TRUE(alerts().press(1)); // must not touch the destroyed delegate (ASan would tell)
    EXPECT_TRUE(alerts().press(0));
    EXPECT_TRUE(alerts().press(0));
    ASSERT_EQ(recorder.answers.size(), 1u);
    EXPECT_EQ(recorder.answers[0].tag, 2);
}

TEST_F(AlertCenterTest, EnterPressesTheLastButtonAndEscapeTheFirst) {
    makeAlert(10, &recorder, {"A", "B", "C"}).show();
    makeAlert(11, &recorder, {"No", "Yes"}).show();
    makeAlert(12, &recorder, {"OK"}).show();
    EXPECT_TRUE(Application::get().handleReturnKey());
    EXPECT_TRUE(Application::get().handleEscapeKey());
    EXPECT_TRUE(Application::get().handleReturnKey());
    EXPECT_FALSE(Application::get().handleReturnKey()); // no alert: the key is the backend's
    EXPECT_FALSE(Application::get().handleEscapeKey());
    ASSERT_EQ(recorder.answers.size(), 3u);
    EXPECT_EQ(recorder.answers[0].button, 2);
    EXPECT_EQ(recorder.answers[1].button, 0);
    EXPECT_EQ(recorder.answers[2].button, 0);
}

TEST_F(AlertCenterTest, ClickingADrawnButtonPressesIt) {
    makeAlert(872, &recorder).show();
    Application::get().frame(1.0f / 60);
    ASSERT_EQ(alerts().buttonRects().size(), 2u);
    // Side by side, "No" on the left, inside the screen.
    EXPECT_LT(alerts().buttonRects()[0].maxX(), alerts().buttonRects()[1].maxX());

    tap({240, 310}); // outside the panel: nothing
    EXPECT_TRUE(recorder.answers.empty());

    // Down on "No", up on "Yes": a system button counts neither.
    const engine::Director& director = engine::Director::get();
    Application::get().handleTouches({{1, TouchPhase::Began, director.convertToUI(buttonCentre(0))}});
    Application::get().handleTouches({{1, TouchPhase::Ended, director.convertToUI(buttonCentre(1))}});
    EXPECT_TRUE(recorder.answers.empty());

    tap(buttonCentre(1));
    ASSERT_EQ(recorder.answers.size(), 1u);
    EXPECT_EQ(recorder.answers[0].button, 1);
    EXPECT_FALSE(alerts().isShowing());
}

TEST_F(AlertCenterTest, TheDrawnAlertShowsItsTextsAboveTheScene) {
    auto scene = engine::Scene::create();
    scene->addChild(engine::Label::create("under the alert", "Marker Felt", 25));
    engine::Director::get().runWithScene(scene);
    makeAlert(872, &recorder).show();
    Application::get().frame(1.0f / 60);
    std::vector<std::string> texts;
    for (const engine::DrawCommand& c : engine::Director::get().drawList().commands())
        if (c.kind == engine::DrawCommand::Kind::Text) texts.push_back(c.text);
    // The scene first, then the alert with its message's line break kept.
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "under the alert");
    for (const char* expected :
         {"Reset Score", "Your game score will be reset.", "Are you sure?", "No", "Yes"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;

    alerts().press(0);
    Application::get().frame(1.0f / 60);
    for (const engine::DrawCommand& c : engine::Director::get().drawList().commands())
        EXPECT_NE(c.text, "Reset Score");
}

// A layer that records every touch the game receives.
class TouchLog : public engine::Layer {
public:
    bool init() override {
        Layer::init();
        setTouchEnabled(true);
        return true;
    }
    void registerWithTouchDispatcher() override { addTargetedDelegate(0, true); }
    bool touchBegan(engine::Touch*, const engine::TouchEvent&) override {
        log.push_back("began");
        return true;
    }
    void touchMoved(engine::Touch*, const engine::TouchEvent&) override { log.push_back("moved"); }
    void touchEnded(engine::Touch*, const engine::TouchEvent&) override { log.push_back("ended"); }
    void touchCancelled(engine::Touch*, const engine::TouchEvent&) override { log.push_back("cancelled"); }
    std::vector<std::string> log;
};

TEST_F(AlertCenterTest, WhileAnAlertIsUpTheGameGetsNoTouchesAndFingersDownAreCancelled) {
    auto scene = engine::Scene::create();
    TouchLog* game = scene->addChild(engine::create<TouchLog>());
    engine::Director::get().runWithScene(scene);
    Application::get().frame(1.0f / 60);

    const engine::Point p = engine::Director::get().convertToUI({50, 50});
    Application::get().handleTouches({{1, TouchPhase::Began, p}});
    makeAlert(1, &recorder).show(); // e.g. from the touch on the hint button
    Application::get().frame(1.0f / 60);
    EXPECT_EQ(game->log, (std::vector<std::string>{"began", "cancelled"}));

    // The finger goes on moving and lifts; a second finger taps beside the panel.
    Application::get().handleTouches({{1, TouchPhase::Moved, p}});
    tap({20, 20}, 2);
    Application::get().handleTouches({{1, TouchPhase::Ended, p}});
    alerts().press(0);
    Application::get().frame(1.0f / 60);
    EXPECT_EQ(game->log.size(), 2u);

    // After the alert the game hears new fingers again.
    tap({50, 50}, 3);
    EXPECT_EQ(game->log, (std::vector<std::string>{"began", "cancelled", "began", "ended"}));
}

} // namespace
