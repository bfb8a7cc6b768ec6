// The feed dialog's address: every parameter percent-encoded so that no text of a share can end
// a value early or add a parameter, in a fixed order, opened through the application.
#include "platform/Application.h"
#include "platform/Settings.h"
#include "platform/SocialClient.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

using platform::Application;
using platform::Settings;
using platform::SocialClient;

namespace {

// The checks go from the encoder alone, through a whole dialog address, to the settings that
// supply its host and the store page. The dialog fixture writes a settings file, loads it into the
// shared Settings and reads the outcome from the application's list of opened addresses. Settings
// must therefore be loaded before a dialog or review page is asked for, and a test that needs
// other values loads its own file over them.
TEST(SocialClientTest, PercentEncodingKeepsOnlyUnreservedCharacters) {
    // Encoding works byte by byte, so é, stored as C3 A9, becomes %C3%A9. The percent sign is
    // encoded as well: "%20" turns into "%2520" and decodes back to the same three characters.
    const struct {
        const char* text;
        const char* encoded;
    } cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"My IQ is 123.", "My%20IQ%20is%20123."},
        {"a&b=c", "a%26b%3Dc"},
        {"1+1#top", "1%2B1%23top"},
        {"%20", "%2520"},
        {"?/:@!$'()*,;", "%3F%2F%3A%40%21%24%27%28%29%2A%2C%3B"},
        {"what's", "what%27s"},
        {"caf\xC3\xA9", "caf%C3%A9"}, // é
        {"\xE2\x98\x85", "%E2%98%85"}, // ★
        {"line\nbreak", "line%0Abreak"},
        {"iPhone/iPod", "iPhone%2FiPod"},
    };
    for (const auto& c : cases) EXPECT_EQ(SocialClient::percentEncode(c.text), c.encoded) << c.text;
}

class SocialClientDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::get().reset();
        // The store id contains a space so that its encoding shows in the finished address.
        folder.write("Settings.plist",
                     "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                     "<key>SocialWebHost</key><string>social.example.com</string>"
                     "<key>StoreID</key><string>12 34</string>"
                     "<key>StoreReviewURLPrefix</key><string>https://store.example.com/app/id</string>"
                     "<key>StoreReviewURLSuffix</key><string>?review=1</string>"
                     "</dict></plist>");
        Settings::get().load(folder.file("Settings.plist"));
    }
    void TearDown() override { Application::get().reset(); }
    TempFolder folder;
};

TEST_F(SocialClientDialogTest, TheFeedDialogOpensWithItsParametersInAFixedOrder) {
    SocialClient client("4242");
    // The order here differs from the expected one on purpose: link, name and message are moved
    // into place, and the unknown key goes last.
    const SocialClient::Params params = {
        {"message", "My IQ is 123 based on Wobblecork 2. Can anyone beat my IQ score? Anyone??"},
        {"zzz_extra", "x"},
        {"name", "My IQ is 123."},
        {"link", "https://wobblecork.example.com/?a=1&b=2"},
    };
    ASSERT_TRUE(client.dialog("feed", params, nullptr));
    ASSERT_EQ(Application::get().openedURLs().size(), 1u);
    // The `&` and `=` inside the link come out as %26 and %3D, so `b=2` stays part of the link's
    // value instead of becoming a parameter of the dialog.
    EXPECT_EQ(Application::get().openedURLs()[0],
              "https://social.example.com/dialog/feed?app_id=4242"
              "&link=https%3A%2F%2Fwobblecork.example.com%2F%3Fa%3D1%26b%3D2"
              "&name=My%20IQ%20is%20123."
              "&message=My%20IQ%20is%20123%20based%20on%20Wobblecork%202.%20Can%20anyone%20beat%20my%20IQ%"
              "20score%3F%20Anyone%3F%3F"
              "&zzz_extra=x");
}

TEST_F(SocialClientDialogTest, AHostSettingThatIsNotAHostNameOpensNothing) {
    folder.write("Bad.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                              "<key>SocialWebHost</key><string>evil.example.com/x?</string></dict></plist>");
    Settings::get().load(folder.file("Bad.plist"));
    EXPECT_FALSE(SocialClient("1").dialog("feed", {}, nullptr));
    EXPECT_TRUE(Application::get().openedURLs().empty());
}

TEST_F(SocialClientDialogTest, TheReviewPageIsBuiltFromTheStoreIdAndOnlyWebAddressesOpen) {
    EXPECT_TRUE(Application::get().openStoreReviewPage());
    EXPECT_FALSE(Application::get().openURL("file:///etc/passwd"));
    EXPECT_FALSE(Application::get().openURL("javascript:alert(1)"));
    // Only the id is encoded, "12 34" to "12%2034"; prefix and suffix are used as they stand,
    // which keeps the suffix's question mark working. The two refused addresses leave no record.
    EXPECT_EQ(Application::get().openedURLs(),
              std::vector<std::string>{"https://store.example.com/app/id12%2034?review=1"});
}

// This one reads the real resource file, without the fixture. Its expectations do not stop the
// test, so every missing key is reported and the closing reset still runs.
TEST(SettingsFileTest, TheShippedSettingsNameEverySettingTheGameAsksFor) {
    Settings::get().load(std::string(WOBBLECORK_RESOURCE_DIR) + "/Settings.plist");
    for (const char* key : {"SocialAppID", "SocialWebHost", "ReachabilityHost", "ShareLink", "SharePicture",
                            "StoreID", "StoreReviewURLPrefix", "StoreReviewURLSuffix"})
        EXPECT_FALSE(Settings::get().string(key).empty()) << key;
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(Settings::get().storeReviewURL().rfind("https://", 0), 0u);
    // Settings is shared by the whole process, so the shipped values are dropped before another
    // test runs.
    Settings::get().reset();
}

} // namespace
