// Property lists as the stage table uses them: keys in file order, every kind of value, and a
// bad file giving an empty table with one message that names it.
#include "platform/Console.h"
#include "platform/PropertyList.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

using platform::Console;
using platform::PlistDict;
using platform::PropertyList;

namespace {

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>\n";
}

TEST(PropertyListTest, ADictionaryYieldsItsKeysInFileOrder) {
    TempFolder folder;
    // Deliberately neither sorted nor in insertion-hash order.
    folder.write("Stages.plist", plist("<dict>"
                                       "<key>zeta</key><array><string>RedCircle3Times</string><string>Tap the red circle 3 times.</string><string>Count!</string></array>"
                                       "<key>alpha</key><array><string>CheckPoint</string><string>Well done</string><string></string></array>"
                                       "<key>mid</key><array><string>FanFire</string><string>Line one\nline two</string><string>h</string></array>"
                                       "</dict>"));
    Console::clear();
    const PlistDict table = PropertyList::readDictionary(folder.file("Stages.plist"));
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].first, "zeta");
    EXPECT_EQ(table[1].first, "alpha");
    EXPECT_EQ(table[2].first, "mid");
    const auto& entry = table[0].second.asArray();
    ASSERT_EQ(entry.size(), 3u);
    EXPECT_EQ(entry[0].asString(), "RedCircle3Times");
    EXPECT_EQ(entry[1].asString(), "Tap the red circle 3 times.");
    EXPECT_EQ(table[2].second.asArray()[1].asString(), "Line one\nline two");
    EXPECT_TRUE(Console::warnings().empty());
}

TEST(PropertyListTest, EveryKindOfValueIsRead) {
    auto root = PropertyList::parse(plist("<dict><key>s</key><string>caf\xC3\xA9 &amp; co</string>"
                                          "<key>i</key><integer>-42</integer><key>r</key><real>2.5</real>"
                                          "<key>t</key><true/><key>f</key><false/>"
                                          "<key>a</key><array><integer>1</integer><string>x</string></array>"
                                          "<key>d</key><dict><key>inner</key><integer>7</integer></dict></dict>"));
    ASSERT_TRUE(root && root->isDict());
    EXPECT_EQ(root->find("s")->asString(), "caf\xC3\xA9 & co");
    EXPECT_EQ(root->find("i")->asInteger(), -42);
    EXPECT_EQ(root->find("r")->asReal(), 2.5);
    EXPECT_TRUE(root->find("t")->asBool());
    EXPECT_FALSE(root->find("f")->asBool());
    EXPECT_TRUE(root->find("f")->isBool());
    EXPECT_EQ(root->find("a")->asArray().size(), 2u);
    EXPECT_EQ(root->find("d")->find("inner")->asInteger(), 7);
    EXPECT_EQ(root->find("missing"), nullptr);
    // Asking for the wrong kind answers an empty value, never a crash.
    EXPECT_TRUE(root->find("i")->asArray().empty());
    EXPECT_EQ(root->find("a")->asString(), "");
}

TEST(PropertyListTest, ABadFileGivesAnEmptyTableAndOneMessageNamingIt) {
    TempFolder folder;
    const struct {
        const char* name;
        const char* bytes; // nullptr: no file at all
        const char* problem;
    } cases[] = {
        {"missing", nullptr, "cannot be read"},
        {"empty", "", "empty"},
        {"malformed", "<?xml version=\"1.0\"?><plist><dict><key>a</key><string>b</dict>", "not a valid property list"},
        {"garbage", "this is not a property list", "not a valid property list"},
        {"array root", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>", "not a dictionary"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = std::string(c.name) + ".plist";
        if (c.bytes) folder.write(file, c.bytes);
        Console::clear();
        EXPECT_TRUE(PropertyList::readDictionary(folder.file(file)).empty());
        ASSERT_EQ(Console::warnings().size(), 1u);
        EXPECT_NE(Console::warnings()[0].find(file), std::string::npos) << Console::warnings()[0];
        EXPECT_NE(Console::warnings()[0].find(c.problem), std::string::npos) << Console::warnings()[0];
    }
}

} // namespace
