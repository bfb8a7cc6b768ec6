// The application object: each lifecycle event reaches the delegate method the game expects,
// addresses and vibrations reach the host and are recorded, and reset() gives a new application.
#include "platform/AlertCenter.h"
#include "platform/Application.h"
#include "platform/Console.h"
#include "platform/NetworkMonitor.h"

#include "engine/Director.h"

#include <gtest/gtest.h>

using platform::Application;
using platform::LifecycleEvent;

namespace {

// These tests watch the one process-wide application from both ends: a host that stores what it is
// asked to do, and a delegate that logs one word per callback. The fixture resets the application
// and attaches both, each test drives it through its public calls, and the two recorders are then
// compared with the application's own records. Without the resets around each test, recorded
// addresses, vibrations or the terminated state would leak into the next one.
class FakeHost : public platform::Host {
public:
    bool openURL(const std::string& url) override {
        opened.push_back(url);
        // The address is stored before answering, so one the host refuses still shows up in
        // `opened`.
        return answer;
    }
    void vibrate() override { ++rumbles; }
    std::string dataDirectory() override { return "/data"; }
    std::string resourceDirectory() override { return "/res"; }

    std::vector<std::string> opened;
    int rumbles = 0;
    bool answer = true;
};

class EventLog : public platform::ApplicationDelegate {
public:
    void applicationDidFinishLaunching() override { log.push_back("launch"); }
    void applicationWillResignActive() override { log.push_back("resign"); }
    void applicationDidBecomeActive() override { log.push_back("active"); }
    void applicationDidReceiveMemoryWarning() override { log.push_back("memory"); }
    void applicationDidEnterBackground() override { log.push_back("background"); }
    void applicationWillEnterForeground() override { log.push_back("foreground"); }
    void applicationWillTerminate() override { log.push_back("terminate"); }
    void applicationSignificantTimeChange() override { log.push_back("time"); }
    std::vector<std::string> log;
};

class ApplicationTest : public ::testing::Test {
protected:
    // The reset has to come first because it clears the delegate; attached earlier, `events` would
    // hear nothing.
    void SetUp() override {
        app.reset();
        app.setHost(&host);
        app.setDelegate(&events);
    }
    // reset() keeps the host, so it is detached by hand; otherwise the application would keep
    // pointing at a member of a destroyed fixture.
    void TearDown() override {
        app.reset();
        app.setHost(nullptr);
    }
    Application& app = Application::get();
    FakeHost host;
    EventLog events;
};

TEST_F(ApplicationTest, EachLifecycleEventReachesItsDelegateMethod) {
    // `method` is the word EventLog logs for that event. Terminate stands last because the loop
    // expects the application not to be terminated before each event.
    const struct {
        LifecycleEvent event;
        const char* method;
    } cases[] = {
        {LifecycleEvent::ResignActive, "resign"},        {LifecycleEvent::BecomeActive, "active"},
        {LifecycleEvent::EnterBackground, "background"}, {LifecycleEvent::EnterForeground, "foreground"},
        {LifecycleEvent::MemoryWarning, "memory"},       {LifecycleEvent::SignificantTimeChange, "time"},
        {LifecycleEvent::Terminate, "terminate"},
    };
    app.launch();
    // Launching has its own call and no table row, so the log ends with eight words: "launch" and
    // the seven rows.
    std::vector<std::string> expected = {"launch"};
    for (const auto& c : cases) {
        EXPECT_FALSE(app.isTerminated()) << c.method;
        app.handleLifecycle(c.event);
        expected.push_back(c.method);
    }
    EXPECT_EQ(events.log, expected);
    EXPECT_TRUE(app.isTerminated());
}

TEST_F(ApplicationTest, AddressesAndVibrationsReachTheHostAndAreRecorded) {
    EXPECT_TRUE(app.openURL("https://a.example.com/x"));
    host.answer = false;
    EXPECT_FALSE(app.openURL("http://b.example.com/")); // the host could not, but it was asked
    // The host still answers false here, so this result alone does not show who refused. The
    // two-entry list below does: the mail address never reached the host.
    EXPECT_FALSE(app.openURL("mailto:someone@example.com"));
    app.vibrate();
    app.vibrate();
    EXPECT_EQ(host.opened, (std::vector<std::string>{"https://a.example.com/x", "http://b.example.com/"}));
    EXPECT_EQ(app.openedURLs(), host.opened);
    EXPECT_EQ(host.rumbles, 2);
    EXPECT_EQ(app.vibrationCount(), 2);
    EXPECT_EQ(app.resourcePath("Stages.plist"), "/res/Stages.plist");
    EXPECT_EQ(app.dataDirectory(), "/data");
}

TEST_F(ApplicationTest, ResetGivesANewApplication) {
    app.openURL("https://a.example.com/");
    app.vibrate();
    app.handleLifecycle(LifecycleEvent::Terminate);
    platform::Console::log("init CheckFBConnection");
    platform::NetworkMonitor::setInjectedStatus(platform::NetworkStatus::ReachableViaWiFi);
    // The alert is left open on purpose, so that reset() has one to discard.
    platform::AlertView("t", "m", nullptr, {"OK"}).show();

    app.reset();
    EXPECT_TRUE(app.openedURLs().empty());
    EXPECT_EQ(app.vibrationCount(), 0);
    EXPECT_FALSE(app.isTerminated());
    EXPECT_EQ(app.delegate(), nullptr);
    EXPECT_FALSE(app.alerts().isShowing());
    // The console lines and the injected network status are reached through static calls, not
    // through `app`, yet the same reset clears them.
    EXPECT_TRUE(platform::Console::lines().empty());
    EXPECT_FALSE(platform::NetworkMonitor::injectedStatus().has_value());
    EXPECT_EQ(app.host(), &host); // the machine stays the same
}

} // namespace
