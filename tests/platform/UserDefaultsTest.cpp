// The defaults store against real files: what a save writes is what the next launch reads, a
// store that cannot be read is kept aside and never overwritten, and no failure during a save
// costs the previous save.
#include "platform/Application.h"
#include "platform/Console.h"
#include "platform/PropertyList.h"
#include "platform/UserDefaults.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <plist/plist.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::Console;
using platform::UserDefaults;

namespace {

// A store whose one foreign value nests arrays `depth` deep.
std::string nested(int depth) {
    std::string body;
    for (int i = 0; i < depth; ++i) body += "<array>";
    for (int i = 0; i < depth; ++i) body += "</array>";
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>stageIdx</key><integer>3</integer>"
           "<key>a</key>" +
           body + "</dict></plist>";
}

// Whether a saved file is text an XML reader takes: UTF-8, and no control character but a tab and a
// line feed.
bool isWellFormedText(const std::string& xml) {
    for (size_t i = 0; i < xml.size();) {
        const auto c = static_cast<unsigned char>(xml[i]);
        if (c < 0x20 && c != '\t' && c != '\n') return false;
        const size_t length = c < 0x80             ? 1
                              : (c & 0xE0) == 0xC0 ? 2
                              : (c & 0xF0) == 0xE0 ? 3
                              : (c & 0xF8) == 0xF0 ? 4
                                                   : 0;
        if (length == 0 || (length == 2 && c < 0xC2) || i + length > xml.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(xml[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

// A store holding "stageIdx" 3, `element` under "foreign" and a plain foreign string under "other".
std::string storeWithForeign(const std::string& element) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
           "\t<key>stageIdx</key><integer>3</integer>\n\t<key>foreign</key>" +
           element + "\n\t<key>other</key><string>kept</string>\n</dict>\n</plist>\n";
}

// The binary list of a dictionary holding "stageIdx" 3 and the string `text` under "foreign".
std::string binaryStoreWithString(const std::string& text) {
    plist_t dict = plist_new_dict();
    plist_dict_set_item(dict, "stageIdx", plist_new_uint(3));
    plist_dict_set_item(dict, "foreign", plist_new_string(text.c_str()));
    plist_dict_set_item(dict, "other", plist_new_string("kept"));
    char* bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(dict, &bytes, &length);
    plist_free(dict);
    std::string out(bytes, length);
    plist_to_bin_free(bytes);
    return out;
}

// A save as a reader of the file sees it: asked, then on disk.
bool saveNow(UserDefaults& store) { return store.synchronize() && store.flush(); }

class UserDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override { Console::clear(); }
    // A new launch: a fresh store object reading the same folder.
    UserDefaults relaunch() {
        UserDefaults store;
        store.open(folder.path());
        return store;
    }
    bool hasDamagedCopy() const {
        const auto names = folder.names();
        return std::any_of(names.begin(), names.end(),
                           [](const std::string& n) { return n.rfind("defaults.plist.damaged-", 0) == 0; });
    }

    TempFolder folder;
};

TEST_F(UserDefaultsTest, EveryKindOfValueSurvivesASaveAndAReload) {
    {
        UserDefaults store;
        store.open(folder.path());
        EXPECT_FALSE(store.hasValue("stageIdx")); // a first launch
        store.setInteger(-1, "checkptNum");
        store.setInteger(65535, "stageIdx"); // as a 16-bit field would never be stored, but may be found
        store.setInteger(65536, "numOfRatingPrompted");
        store.setInteger(INT32_MAX, "numOfRatingAccepted");
        store.setInteger(INT32_MIN, "furthestStageCleared");
        store.setInteger(INT64_MIN, "huge");
        store.setFloat(123.456f, "iq");
        store.setFloat(0.0001234f, "tiny");
        store.setFloat(-5.0f, "life");
        store.setBool(true, "settingSound");
        store.setBool(false, "settingMusic");
        ASSERT_TRUE(saveNow(store));
    }
    UserDefaults store = relaunch();
    EXPECT_EQ(store.integerForKey("checkptNum"), -1);
    EXPECT_EQ(store.integerForKey("stageIdx"), 65535);
    EXPECT_EQ(store.integerForKey("numOfRatingPrompted"), 65536);
    EXPECT_EQ(store.integerForKey("numOfRatingAccepted"), INT32_MAX);
    EXPECT_EQ(store.integerForKey("furthestStageCleared"), INT32_MIN);
    EXPECT_EQ(store.integerForKey("huge"), INT64_MIN);
    EXPECT_EQ(store.floatForKey("iq"), 123.456f); // bit-exact, not rounded to a few decimals
    EXPECT_EQ(store.floatForKey("tiny"), 0.0001234f);
    EXPECT_EQ(store.floatForKey("life"), -5.0f);
    EXPECT_TRUE(store.boolForKey("settingSound"));
    EXPECT_FALSE(store.boolForKey("settingMusic"));
    EXPECT_TRUE(store.hasValue("settingMusic")); // false is a value, not a missing key
    // Missing keys read as nothing.
    EXPECT_FALSE(store.hasValue("maxNumOfStages"));
    EXPECT_EQ(store.integerForKey("maxNumOfStages"), 0);
    EXPECT_EQ(store.floatForKey("maxNumOfStages"), 0.0f);
    EXPECT_FALSE(store.boolForKey("maxNumOfStages"));
    EXPECT_TRUE(Console::warnings().empty());
}

TEST_F(UserDefaultsTest, TheFileIsAnXmlPropertyListOfTypedValues) {
    UserDefaults store = relaunch();
    store.setInteger(7, "stageNum");
    store.setFloat(100, "life");
    store.setBool(true, "settingVibration");
    ASSERT_TRUE(saveNow(store));
    const std::string xml = folder.read("defaults.plist");
    EXPECT_EQ(xml.rfind("<?xml", 0), 0u);
    auto root = platform::PropertyList::parse(xml);
    ASSERT_TRUE(root && root->isDict());
    EXPECT_TRUE(root->find("stageNum")->isInteger());
    EXPECT_TRUE(root->find("life")->isReal());
    EXPECT_TRUE(root->find("settingVibration")->isBool());
    // Only the store file remains: nothing temporary is left behind.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"defaults.plist"});
}

TEST_F(UserDefaultsTest, ValuesOfAnotherKindAreConverted) {
    folder.write("defaults.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>a</key><real>2.75</real><key>b</key><true/><key>c</key><integer>3</integer><key>d</key><string>x</string>
</dict></plist>)");
    UserDefaults store = relaunch();
    EXPECT_EQ(store.integerForKey("a"), 2);
    EXPECT_EQ(store.integerForKey("b"), 1);
    EXPECT_EQ(store.floatForKey("c"), 3.0f);
    EXPECT_TRUE(store.boolForKey("c"));
    EXPECT_EQ(store.integerForKey("d"), 0);
    EXPECT_TRUE(store.hasValue("d"));
}

// Keys the game does not use are someone else's: a load and a save leave each value as it was,
// whatever its kind, and the file stays well-formed XML.
TEST_F(UserDefaultsTest, ForeignValuesOfEveryKindSurviveALoadAndASave) {
    const char* elements[] = {
        "<date>2011-03-04T05:06:07Z</date>",
        "<data>AAEC/w==</data>",
        "<integer>18446744073709551615</integer>",
        "<integer>-9223372036854775808</integer>",
        "<integer> 42 </integer>",
        "<real>0.30000000000000004</real>",
        "<real>-1e-300</real>",
        "<string>a &amp; b &lt;c&gt; \"q\" caf\xC3\xA9 \xF0\x9F\x90\xA3 tab\there\nline</string>",
        "<array><date>1990-01-01T00:00:00Z</date><data></data>"
        "<dict><key>k</key><integer>18446744073709551615</integer></dict></array>",
    };
    for (const char* element : elements) {
        SCOPED_TRACE(element);
        const std::string text = storeWithForeign(element);
        TempFolder here;
        here.write("defaults.plist", text);
        Console::clear();
        {
            UserDefaults store;
            store.open(here.path());
            store.setInteger(4, "stageIdx");
            ASSERT_TRUE(saveNow(store));
        }
        const std::string saved = here.read("defaults.plist");
        EXPECT_TRUE(isWellFormedText(saved)) << saved;
        const auto before = platform::PropertyList::parse(text);
        const auto after = platform::PropertyList::parse(saved);
        ASSERT_TRUE(before && after);
        ASSERT_NE(after->find("foreign"), nullptr) << saved;
        EXPECT_TRUE(*after->find("foreign") == *before->find("foreign")) << saved;
        EXPECT_EQ(after->find("stageIdx")->asInteger(), 4);
        EXPECT_EQ(here.names(), std::vector<std::string>{"defaults.plist"});
        EXPECT_TRUE(Console::warnings().empty()) << Console::warnings()[0];
    }
}

// A value a save could not write back as it is (a damaged number, text XML cannot hold) is kept in
// a copy of the file before the first save, named, and left out; everything else is saved.
TEST_F(UserDefaultsTest, AForeignValueASaveWouldChangeIsKeptInACopyFirst) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"a damaged number", storeWithForeign("<integer>31x2.5</integer>")},
        {"an empty number", storeWithForeign("<real></real>")},
        {"a byte that is not UTF-8", storeWithForeign("<string>caf\xE9</string>")},
        {"a carriage return", storeWithForeign("<string>a\r\nb</string>")},
        {"a control character, in a binary list", binaryStoreWithString("a\x01z")},
        {"a control character in a nested name", storeWithForeign("<dict><key>k\x02</key><true/></dict>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder here;
        here.write("defaults.plist", c.bytes);
        Console::clear();
        UserDefaults store;
        store.open(here.path());
        EXPECT_EQ(store.integerForKey("stageIdx"), 3);
        store.setInteger(4, "stageIdx");
        ASSERT_TRUE(saveNow(store));

        const auto names = here.names();
        ASSERT_EQ(names.size(), 2u);
        EXPECT_EQ(here.read(names[1]), c.bytes) << "the copy holds the file as it was";
        const std::string saved = here.read("defaults.plist");
        EXPECT_TRUE(isWellFormedText(saved)) << saved;
        const auto after = platform::PropertyList::parse(saved);
        ASSERT_TRUE(after);
        EXPECT_EQ(after->find("foreign"), nullptr);
        ASSERT_NE(after->find("other"), nullptr);
        EXPECT_EQ(after->find("other")->asString(), "kept");
        ASSERT_EQ(Console::warnings().size(), 1u);
        EXPECT_NE(Console::warnings()[0].find("\"foreign\""), std::string::npos) << Console::warnings()[0];
        EXPECT_NE(Console::warnings()[0].find(here.file(names[1])), std::string::npos)
            << Console::warnings()[0];
    }
}

// A name given twice: the reader keeps one value, so the save would lose the other; the file is
// copied aside first. A damaged number in such a file cannot be told to be whose: it is unreadable.
TEST_F(UserDefaultsTest, ANameGivenTwiceIsCopiedAsideBeforeTheSave) {
    const std::string twice = storeWithForeign("<integer>1</integer><key>foreign</key><integer>2</integer>");
    folder.write("defaults.plist", twice);
    {
        UserDefaults store = relaunch();
        EXPECT_EQ(store.integerForKey("stageIdx"), 3);
        store.setInteger(4, "stageIdx");
        ASSERT_TRUE(saveNow(store));
    }
    auto names = folder.names();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(folder.read(names[1]), twice);
    ASSERT_EQ(Console::warnings().size(), 1u);
    EXPECT_NE(Console::warnings()[0].find("a name twice"), std::string::npos) << Console::warnings()[0];

    TempFolder here;
    const std::string damaged =
        storeWithForeign("<integer>1</integer><key>foreign</key><integer>2x</integer>");
    here.write("defaults.plist", damaged);
    Console::clear();
    UserDefaults store;
    store.open(here.path());
    EXPECT_FALSE(store.hasValue("stageIdx"));
    ASSERT_EQ(Console::warnings().size(), 1u);
    EXPECT_NE(Console::warnings()[0].find("it holds \"2x\" as a number"), std::string::npos)
        << Console::warnings()[0];
}

TEST_F(UserDefaultsTest, AnUnreadableStoreIsKeptAsideAndTheGameStartsAsNew) {
    const std::string good = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>stageIdx</key><integer>12</integer><key>iq</key><real>88.5</real></dict></plist>)";
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"garbage", std::string("\x01\x02not a plist at all\xff", 22)},
        {"empty", ""},
        {"not a dictionary",
         R"(<?xml version="1.0"?><plist version="1.0"><array><integer>1</integer></array></plist>)"},
        {"binary header, broken body", "bplist00\x01\x02\x03"},
        {"nested 27,000 deep", nested(27000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder here;
        here.write("defaults.plist", c.bytes);
        Console::clear();
        UserDefaults store;
        store.open(here.path());

        EXPECT_FALSE(store.hasValue("stageIdx"));
        ASSERT_EQ(Console::warnings().size(), 1u);
        EXPECT_NE(Console::warnings()[0].find("defaults.plist"), std::string::npos) << Console::warnings()[0];

        // The damaged bytes are kept, byte for byte, under a new name.
        auto names = here.names();
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].rfind("defaults.plist.damaged-", 0), 0u);
        EXPECT_EQ(here.read(names[0]), c.bytes);

        // The new store saves beside the kept copy.
        store.setInteger(0, "stageIdx");
        ASSERT_TRUE(saveNow(store));
        EXPECT_EQ(here.read(names[0]), c.bytes);
        EXPECT_EQ(here.names().size(), 2u);
    }
}

// Only a regular file of a store's size is read, and nothing blocks the start: whatever else stands
// in the store's place is named, set aside as it is and the game starts as on a first launch.
TEST_F(UserDefaultsTest, AnythingButARegularFileOfBoundedSizeIsSetAsideUnread) {
    namespace fs = std::filesystem;
    alarm(20); // a store read that blocks ends the test rather than hanging it
    const struct {
        const char* name;
        std::function<void(const std::string& path)> make;
        const char* problem;
    } cases[] = {
        {"a pipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         "it is a pipe, not a file"},
        {"a link to an endless device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
         "it is a device, not a file"},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, "it is a folder, not a file"},
        {"a link to nothing", [](const std::string& p) { fs::create_symlink(p + ".gone", p); },
         "a link to nothing"},
        {"a file larger than any store",
         [](const std::string& p) {
             std::ofstream(p, std::ios::binary) << "<?xml";
             fs::resize_file(p, UserDefaults::kMaxFileBytes + 1);
         },
         "larger than 4194304 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder here;
        c.make(here.file("defaults.plist"));
        Console::clear();
        UserDefaults store;
        store.open(here.path());
        EXPECT_FALSE(store.hasValue("stageIdx"));
        ASSERT_EQ(Console::warnings().size(), 1u);
        EXPECT_NE(Console::warnings()[0].find(c.problem), std::string::npos) << Console::warnings()[0];
        auto names = here.names();
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].rfind("defaults.plist.damaged-", 0), 0u);
        store.setInteger(0, "stageIdx");
        ASSERT_TRUE(saveNow(store));
        EXPECT_EQ(here.names().size(), 2u);
    }
    alarm(0);
}

// A folder so deep that the store's own name still fits the system's limit but no copy's name does:
// looking for a free name fails at once, and the start goes on without saving over the file.
TEST_F(UserDefaultsTest, NoRoomForACopysNameEndsTheSearchWithAMessage) {
    namespace fs = std::filesystem;
    alarm(20); // an endless search ends the test rather than hanging it
    std::string deep = folder.path();
    const size_t length = PATH_MAX - 1 - std::string("/defaults.plist").size();
    while (deep.size() < length)
        deep += "/" + std::string(std::min<size_t>(200, length - deep.size() - 1), 'd');
    ASSERT_EQ(deep.size(), length);
    fs::create_directories(deep);
    const std::string file = deep + "/defaults.plist";
    for (const char* bytes :
         {"garbage", "<plist><dict><key>stageIdx</key><integer>3</integer></dict></plist>"}) {
        SCOPED_TRACE(bytes);
        std::ofstream(file, std::ios::binary) << bytes;
        Console::clear();
        UserDefaults store;
        store.open(deep);
        if (store.hasValue("stageIdx")) {
            EXPECT_FALSE(store.keepCopyAside("a test problem", "going on"));
        }
        ASSERT_EQ(Console::warnings().size(), 1u);
        EXPECT_NE(Console::warnings()[0].find(file + ": "), std::string::npos) << Console::warnings()[0];
        EXPECT_NE(Console::warnings()[0].find("File name too long"), std::string::npos)
            << Console::warnings()[0];
        store.setInteger(4, "stageIdx");
        EXPECT_FALSE(saveNow(store));
        std::ifstream in(file, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
    }
    alarm(0);
}

TEST_F(UserDefaultsTest, AStoreThatCannotBeMovedAsideIsNeverOverwritten) {
    folder.write("defaults.plist", "garbage");
    UserDefaults store;
    store.setRenameForTesting([](const char*, const char*) {
        errno = EACCES;
        return -1;
    });
    store.open(folder.path());
    EXPECT_FALSE(store.hasValue("stageIdx"));
    store.setRenameForTesting(nullptr);
    store.setInteger(3, "stageIdx");
    EXPECT_FALSE(saveNow(store));
    EXPECT_EQ(folder.read("defaults.plist"), "garbage");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"defaults.plist"});
}

// A store in a throwaway folder saves without waiting for the disk, through the same steps: the
// same file, nothing temporary left, the same values read back.
TEST_F(UserDefaultsTest, ASaveThatDoesNotWaitForTheDiskWritesTheSameFile) {
    std::string files[2];
    for (const bool durable : {true, false}) {
        SCOPED_TRACE(durable ? "durable" : "not waiting for the disk");
        std::filesystem::remove(folder.file("defaults.plist"));
        UserDefaults store = relaunch();
        store.setDurable(durable);
        store.setInteger(12, "stageIdx");
        store.setFloat(49.5f, "iq");
        store.setBool(false, "settingMusic");
        ASSERT_TRUE(saveNow(store));
        files[durable] = folder.read("defaults.plist");
        EXPECT_EQ(folder.names(), std::vector<std::string>{"defaults.plist"});
        UserDefaults again = relaunch();
        EXPECT_EQ(again.integerForKey("stageIdx"), 12);
        EXPECT_EQ(again.floatForKey("iq"), 49.5f);
        EXPECT_FALSE(again.boolForKey("settingMusic"));
    }
    EXPECT_EQ(files[0], files[1]);
    EXPECT_TRUE(Console::warnings().empty());
}

TEST_F(UserDefaultsTest, AFailedOrInterruptedSaveKeepsThePreviousSave) {
    UserDefaults store = relaunch();
    store.setInteger(5, "stageIdx");
    ASSERT_TRUE(saveNow(store));
    const std::string saved = folder.read("defaults.plist");

    // The rename fails (or the game dies just before it): the old file is untouched.
    store.setRenameForTesting([](const char*, const char*) {
        errno = EIO;
        return -1;
    });
    store.setInteger(6, "stageIdx");
    EXPECT_TRUE(store.synchronize()); // asked; the writer finds out
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.flush()); // still not saved, and not said again
    EXPECT_EQ(folder.read("defaults.plist"), saved);
    EXPECT_EQ(relaunch().integerForKey("stageIdx"), 5);
    ASSERT_EQ(Console::warnings().size(), 1u);
    EXPECT_NE(Console::warnings()[0].find(folder.file("defaults.plist") + ": replacing the store failed"),
              std::string::npos)
        << Console::warnings()[0];
    Console::clear();

    // Once renames work again the unsaved change still goes out.
    store.setRenameForTesting(nullptr);
    EXPECT_TRUE(saveNow(store));
    EXPECT_EQ(relaunch().integerForKey("stageIdx"), 6);
    EXPECT_TRUE(Console::warnings().empty());
}

// Saves are written while the game goes on: those asked during a slow write wait for it and only
// the latest of them is written next, so the file never goes back to an older store; a store
// that goes away (as the game quits) first puts on disk everything it was asked to save.
// A file-size limit below the store's size fails the save as a full disk does: reported, the
// partial file removed, the previous save kept, and the game still running.
TEST_F(UserDefaultsTest, AFileSizeLimitFailsTheSaveWithoutEndingTheGame) {
    UserDefaults store = relaunch();
    store.setInteger(5, "stageIdx");
    ASSERT_TRUE(saveNow(store));
    const std::string saved = folder.read("defaults.plist");

    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limited = before;
    limited.rlim_cur = saved.size() + 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    Console::clear();
    for (int i = 0; i < 100; ++i) store.setInteger(i, "key" + std::to_string(i));
    const bool written = saveNow(store);
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(written);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"defaults.plist"});
    EXPECT_EQ(folder.read("defaults.plist"), saved);
    ASSERT_EQ(Console::warnings().size(), 1u);
    EXPECT_NE(Console::warnings()[0].find("File too large"), std::string::npos) << Console::warnings()[0];
}

TEST_F(UserDefaultsTest, SavesReachTheFileInOrderAndAllOfThemBeforeTheStoreGoes) {
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    std::vector<int64_t> written; // stageIdx of each file renamed over the store
    {
        UserDefaults store = relaunch();
        store.setRenameForTesting([&](const char* from, const char* to) {
            std::unique_lock lock(mutex);
            released.wait_for(lock, std::chrono::seconds(20), [&] { return release; });
            std::ifstream in(from, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
            written.push_back(platform::PropertyList::parse(bytes)->find("stageIdx")->asInteger());
            return std::rename(from, to);
        });
        for (int i = 1; i <= 50; ++i) {
            store.setInteger(i, "stageIdx");
            ASSERT_TRUE(store.synchronize()); // while the first write is held up
        }
        {
            std::lock_guard lock(mutex);
            release = true;
        }
        released.notify_all();
    }
    EXPECT_EQ(relaunch().integerForKey("stageIdx"), 50);
    ASSERT_FALSE(written.empty());
    EXPECT_LE(written.size(), 2u) << "the saves that waited are written as one";
    EXPECT_TRUE(std::is_sorted(written.begin(), written.end()) &&
                std::adjacent_find(written.begin(), written.end()) == written.end());
    EXPECT_EQ(written.back(), 50);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"defaults.plist"});
}

TEST_F(UserDefaultsTest, AHalfWrittenTemporaryFileFromACrashIsIgnored) {
    {
        UserDefaults store = relaunch();
        store.setInteger(9, "stageIdx");
        ASSERT_TRUE(saveNow(store));
    }
    // What a crash in the middle of writing the next save leaves behind.
    folder.write("defaults.plist.saving", "<?xml version=\"1.0\"?><plist><dict><key>stageIdx</key><integ");
    UserDefaults store = relaunch();
    EXPECT_EQ(store.integerForKey("stageIdx"), 9);
    store.setInteger(10, "stageIdx");
    ASSERT_TRUE(saveNow(store));
    EXPECT_EQ(relaunch().integerForKey("stageIdx"), 10);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"defaults.plist"});
}

// Every save writes a file of its own name: a folder left under an unfinished save's name (or any
// other leftover that is not a file) is named for what it is and left alone, and saves go on.
TEST_F(UserDefaultsTest, ALeftoverThatIsNotAFileIsNamedAndSavesGoOn) {
    namespace fs = std::filesystem;
    fs::create_directory(folder.file("defaults.plist.saving"));
    folder.write("defaults.plist.saving/inside", "kept");
    folder.write("defaults.plist.saving-Ab12Cd", "<?xml"); // a crash in the middle of a save
    UserDefaults store = relaunch();
    const auto warnings = Console::warnings();
    ASSERT_EQ(warnings.size(), 2u);
    for (const std::string& w : warnings) {
        if (w.find("Ab12Cd") != std::string::npos)
            EXPECT_NE(w.find("removed it"), std::string::npos) << w;
        else
            EXPECT_NE(w.find("a folder bears the name of an unfinished save; left it as it is"),
                      std::string::npos)
                << w;
    }
    for (int save = 1; save <= 3; ++save) {
        store.setInteger(save, "stageIdx");
        ASSERT_TRUE(saveNow(store)) << "save " << save;
    }
    EXPECT_EQ(relaunch().integerForKey("stageIdx"), 3);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"defaults.plist", "defaults.plist.saving"}));
    EXPECT_EQ(folder.read("defaults.plist.saving/inside"), "kept");
}

TEST_F(UserDefaultsTest, SynchronizeCreatesAMissingDataFolderAndWritesOnlyChanges) {
    const std::string nested = folder.file("a/b");
    UserDefaults store;
    store.open(nested);
    EXPECT_TRUE(saveNow(store)); // nothing to write yet
    EXPECT_FALSE(std::filesystem::exists(nested + "/defaults.plist"));
    store.setBool(true, "settingSound");
    ASSERT_TRUE(saveNow(store));
    UserDefaults again;
    again.open(nested);
    EXPECT_TRUE(again.boolForKey("settingSound"));
}

} // namespace

// Without a per-user folder the store saves in the current folder, and the player is told where,
// once; a store that cannot save at all says so once too.
TEST_F(UserDefaultsTest, WhereProgressIsOrIsNotSavedIsToldToThePlayerOnce) {
    class NoHomeHost : public platform::Host {
    public:
        explicit NoHomeHost(std::string folder) : folder_(std::move(folder)) {}
        bool openURL(const std::string&) override { return false; }
        void vibrate() override {}
        std::string dataDirectory() override { return folder_; }
        std::string dataDirectoryProblem() override { return "no home folder"; }
        std::string resourceDirectory() override { return folder_; }

    private:
        std::string folder_;
    } host(folder.path());
    platform::Application& app = platform::Application::get();
    platform::Host* before = app.host();
    app.setHost(&host);
    std::vector<std::string> told;
    UserDefaults store;
    store.setNoticeListener([&](const std::string& title, const std::string& message) {
        told.push_back(title + ": " + message);
    });
    store.setInteger(1, "stageIdx");
    EXPECT_TRUE(saveNow(store));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind("Saving Progress: ", 0), 0u) << told[0];
    EXPECT_NE(told[0].find("(no home folder)"), std::string::npos) << told[0];
    EXPECT_NE(told[0].find("current folder:\n" + folder.path()), std::string::npos) << told[0];

    store.setRenameForTesting([](const char*, const char*) {
        errno = EIO;
        return -1;
    });
    for (int i = 2; i < 5; ++i) {
        store.setInteger(i, "stageIdx");
        EXPECT_TRUE(store.synchronize());
        EXPECT_FALSE(store.flush());
    }
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1].rfind("Progress Not Saved: ", 0), 0u) << told[1];
    EXPECT_NE(told[1].find(folder.path()), std::string::npos) << told[1];
    app.setHost(before);
}

// A store that is a link (to a file kept elsewhere) is saved through it: the target gets the save
// and the link stays a link.
TEST_F(UserDefaultsTest, AStoreThatIsALinkIsSavedThroughIt) {
    namespace fs = std::filesystem;
    TempFolder elsewhere;
    elsewhere.write("progress.plist", storeWithForeign("<true/>"));
    fs::create_symlink(elsewhere.file("progress.plist"), folder.file("defaults.plist"));
    {
        UserDefaults store = relaunch();
        EXPECT_EQ(store.integerForKey("stageIdx"), 3);
        store.setInteger(9, "stageIdx");
        ASSERT_TRUE(saveNow(store));
    }
    EXPECT_TRUE(fs::is_symlink(folder.file("defaults.plist")));
    EXPECT_EQ(folder.names(), std::vector<std::string>{"defaults.plist"});
    EXPECT_EQ(elsewhere.names(), std::vector<std::string>{"progress.plist"});
    EXPECT_EQ(relaunch().integerForKey("stageIdx"), 9);
    EXPECT_TRUE(Console::warnings().empty()) << Console::warnings()[0];
}
