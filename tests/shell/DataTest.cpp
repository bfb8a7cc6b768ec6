// The stored record: first launch, the 16-bit wrap on load, damaged and missing keys, what a save writes,
// what a reset keeps, and when the rating prompt is due.
#include "Data.h"

#include "platform/Console.h"
#include "platform/UserDefaults.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The store and the Data record are both reached through static calls and so outlive a test. The
// fixture resets both before and after each test, and gives each test a directory of its own, so
// no values pass from one test to the next.
class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "wobble-data-XXXXXX").string();
        // mkdtemp replaces the X's in the buffer it is given, so pattern must be a writable string
        // and holds the real directory name only after this call. A failed ASSERT here makes gtest
        // skip the test body.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // The store is reset before it is opened on the new directory, and Data is cleared last,
        // so the test starts with neither the old store's values nor the old record.
        platform::UserDefaults::standard().reset();
        platform::UserDefaults::standard().open(dir);
        Data::clearForTests();
    }
    void TearDown() override {
        // The store is let go before its directory is deleted.
        platform::UserDefaults::standard().reset();
        Data::clearForTests();
        std::filesystem::remove_all(dir);
    }
    // As the next launch finds it: memory forgotten, the store read back from its file.
    void relaunch() {
        platform::UserDefaults::standard().reset();
        platform::UserDefaults::standard().open(dir);
        Data::clearForTests();
        // This has to come last: it fills the cleared record from the store that was just
        // reopened.
        Data::initData();
    }
    platform::UserDefaults& store() { return platform::UserDefaults::standard(); }

    std::string dir;
};

} // namespace

TEST_F(DataTest, AFreshStoreGetsTheFirstLaunchRecordAndTheNextLaunchLoadsIt) {
    Data::initData();
    // The first pass checks the record made in memory, the second the one a relaunch gives. The
    // numbers are small whole values that a float holds exactly, so plain equality is enough for
    // iq and life.
    for (int launch = 0; launch < 2; ++launch) {
        const Data& d = Data::get();
        EXPECT_EQ(d.stageIdx(), 0);
        EXPECT_EQ(d.stageNum(), 1);
        EXPECT_EQ(d.checkptNum(), -1);
        EXPECT_EQ(d.failToStageIdx(), 0);
        EXPECT_EQ(d.failToStageNum(), 1);
        EXPECT_EQ(d.furthestStageCleared(), 0);
        EXPECT_EQ(d.furtherstStageClearedOnLastPurchasePrompt(), 0);
        EXPECT_EQ(d.numOfRatingPrompted(), 0);
        EXPECT_EQ(d.numOfRatingAccepted(), 0);
        EXPECT_EQ(d.maxNumOfStages(), 80);
        EXPECT_EQ(d.iq(), 0.0f);
        EXPECT_EQ(d.life(), 100.0f);
        EXPECT_TRUE(d.settingSound());
        EXPECT_TRUE(d.settingMusic());
        EXPECT_TRUE(d.settingVibration());
        relaunch();
    }
    // The values above would be the same if nothing had been saved and each launch had made a new
    // record, so the keys themselves are looked up. They are the names used in the file, odd
    // spelling included; a key spelled otherwise here would not be found.
    for (const char* key :
         {"stageIdx", "stageNum", "checkptNum", "failToStageIdx", "failToStageNum", "furthestStageCleared",
          "furtherstStageClearedOnLastPurchasePrompt", "numOfRatingPrompted", "numOfRatingAccepted",
          "maxNumOfStages", "iq", "life", "settingSound", "settingMusic", "settingVibration"})
        EXPECT_TRUE(store().hasValue(key)) << key;
}

TEST_F(DataTest, LoadKeepsTheLow16BitsAndGivesMissingKeysTheirFirstLaunchValues) {
    struct Case {
        const char* key;
        int64_t stored; // INT64_MIN: the key is removed
        // Returning double lets one table hold getters of 16-bit, 32-bit, float and bool type;
        // double represents all of their values exactly.
        std::function<double(const Data&)> field;
        double expected;
    };
    // A sentinel outside the values under test, so it cannot be mistaken for a number to store.
    constexpr int64_t kMissing = INT64_MIN;
    // A 16-bit field keeps the stored number modulo 65536, read as signed: 65535 becomes -1, 32768
    // becomes -32768, and 65616 is 65536 + 80, so 80 remains. numOfRatingPrompted is wider and
    // keeps 65536 whole.
    const Case cases[] = {
        {"stageIdx", 65535, [](const Data& d) { return d.stageIdx(); }, -1},
        {"stageIdx", 65536, [](const Data& d) { return d.stageIdx(); }, 0},
        {"stageNum", 32768, [](const Data& d) { return d.stageNum(); }, -32768},
        {"checkptNum", -1, [](const Data& d) { return d.checkptNum(); }, -1},
        {"maxNumOfStages", 65616, [](const Data& d) { return d.maxNumOfStages(); }, 80},
        {"numOfRatingPrompted", 65536, [](const Data& d) { return d.numOfRatingPrompted(); }, 65536},
        {"life", kMissing, [](const Data& d) { return d.life(); }, 100},
        {"maxNumOfStages", kMissing, [](const Data& d) { return d.maxNumOfStages(); }, 80},
        {"settingSound", kMissing, [](const Data& d) { return d.settingSound(); }, 1},
    };
    // The cases share one directory, so a key changed by an earlier case may still hold that
    // value. This does no harm, because each case checks just the key it has set or removed
    // itself.
    for (const Case& c : cases) {
        Data::clearForTests();
        // The record must exist before one key is changed: a store without "stageIdx" would start
        // a new record, and the case would no longer show how a single key is loaded.
        Data::initData(); // the first-launch record, saved
        if (c.stored == kMissing)
            store().removeValue(c.key);
        else
            store().setInteger(c.stored, c.key);
        // relaunch() forgets the store's memory and reads the file, so the changed key has to be
        // written out first.
        store().synchronize();
        relaunch();
        EXPECT_EQ(c.field(Data::get()), c.expected) << c.key << " stored as " << c.stored;
    }
}

// The values are picked to show a loss: -1 and -2 need their sign, 70000 does not fit in 16 bits,
// and 12.345f has to come back from the file as the very same float.
TEST_F(DataTest, SaveWritesEveryFieldInItsKindWithTheSign) {
    Data::initData();
    Data& d = Data::get();
    d.setCheckptNum(-1);
    d.setStageIdx(-2);
    d.setNumOfRatingAccepted(70000);
    d.setIq(12.345f);
    d.setLife(-5.5f);
    d.setSettingMusic(false);
    // The setters above change the record in memory; this call puts it into the store, and without
    // it the relaunch would bring back the first-launch values.
    Data::saveToDisk();
    relaunch();
    // Read from the store and not through Data, because loading keeps the low 16 bits: a -1
    // wrongly saved as 65535 would load as -1 again and hide the mistake.
    EXPECT_EQ(store().integerForKey("checkptNum"), -1);
    EXPECT_EQ(store().integerForKey("stageIdx"), -2);
    EXPECT_EQ(store().integerForKey("numOfRatingAccepted"), 70000);
    EXPECT_EQ(store().floatForKey("iq"), 12.345f);
    EXPECT_EQ(Data::get().life(), -5.5f);
    EXPECT_FALSE(store().boolForKey("settingMusic"));
    EXPECT_TRUE(store().boolForKey("settingSound"));
}

TEST_F(DataTest, ResetPutsProgressBackAndKeepsSwitchesCountersAndStageCount) {
    Data::initData();
    Data& d = Data::get();
    // Each progress value set here differs from its first-launch value, and the switches and
    // counters set below differ from theirs, so both a value that was not put back and one that
    // was wrongly put back would show.
    d.setStageIdx(40);
    d.setStageNum(35);
    d.setCheckptNum(6);
    d.setFailToStageIdx(36);
    d.setFailToStageNum(31);
    d.setFurthestStageCleared(35);
    d.setIq(77);
    d.setLife(12);
    d.setSettingSound(false);
    d.setSettingVibration(false);
    d.setNumOfRatingPrompted(2);
    d.setNumOfRatingAccepted(1);
    Data::resetData();
    relaunch(); // the reset was saved
    // d was taken before the relaunch and is still used after it. This relies on
    // Data::clearForTests() and Data::initData() refilling the same object instead of replacing
    // it.
    EXPECT_EQ(d.stageIdx(), 0);
    EXPECT_EQ(d.stageNum(), 1);
    EXPECT_EQ(d.checkptNum(), -1);
    EXPECT_EQ(d.failToStageIdx(), 0);
    EXPECT_EQ(d.failToStageNum(), 1);
    EXPECT_EQ(d.furthestStageCleared(), 0);
    EXPECT_EQ(d.iq(), 0.0f);
    EXPECT_EQ(d.life(), 100.0f);
    EXPECT_FALSE(d.settingSound());
    EXPECT_TRUE(d.settingMusic());
    EXPECT_FALSE(d.settingVibration());
    EXPECT_EQ(d.numOfRatingPrompted(), 2);
    EXPECT_EQ(d.numOfRatingAccepted(), 1);
    EXPECT_EQ(d.maxNumOfStages(), 80);
}

TEST_F(DataTest, RatingPromptIsDueAfterEnoughStagesAtTheEighthCheckpoint) {
    struct Case {
        int16_t checkptNum, furthest;
        int32_t prompted, accepted;
        bool due;
    };
    // The rows stand in pairs on both sides of a limit: 30 stages with no prompt so far (29 is too
    // few), 45 after one prompt (44 is too few), 65 after one prompt that was accepted (64 is too
    // few). The first and last rows show that many cleared stages do not help at checkpoint 7 or
    // -1.
    const Case cases[] = {
        {7, 99, 0, 0, false}, {8, 30, 0, 0, true},  {8, 29, 0, 0, false}, {8, 44, 1, 0, false},
        {8, 45, 1, 0, true},  {8, 64, 1, 1, false}, {8, 65, 1, 1, true},  {-1, 80, 0, 0, false},
    };
    Data& d = Data::get();
    // All four values are set in each pass, so no case depends on the one before it. Nothing is
    // saved or reloaded; the answer comes from the record in memory.
    for (const Case& c : cases) {
        d.setCheckptNum(c.checkptNum);
        d.setFurthestStageCleared(c.furthest);
        d.setNumOfRatingPrompted(c.prompted);
        d.setNumOfRatingAccepted(c.accepted);
        EXPECT_EQ(Data::toPromptForRating(), c.due)
            << c.checkptNum << " " << c.furthest << " " << c.prompted << " " << c.accepted;
    }
}

namespace {

// A returning player's record at stage 35 with an IQ of 312, as the store's XML; `values` replaces
// the element of a key ("" drops the key), `rename` spells a key otherwise.
std::string storeText(const std::map<std::string, std::string>& values = {},
                      const std::pair<std::string, std::string>& rename = {}) {
    // Values such as stage 35, IQ 312, life 64.5 and music off differ from the first-launch ones,
    // so a test can tell a loaded value from a fallback. 312 and 64.5 are exact in a float and can
    // be compared with plain equality.
    const std::pair<const char*, const char*> record[] = {
        {"checkptNum", "<integer>6</integer>"},
        {"failToStageIdx", "<integer>36</integer>"},
        {"failToStageNum", "<integer>31</integer>"},
        {"furtherstStageClearedOnLastPurchasePrompt", "<integer>0</integer>"},
        {"furthestStageCleared", "<integer>34</integer>"},
        {"iq", "<real>312</real>"},
        {"life", "<real>64.5</real>"},
        {"maxNumOfStages", "<integer>80</integer>"},
        {"numOfRatingAccepted", "<integer>0</integer>"},
        {"numOfRatingPrompted", "<integer>1</integer>"},
        {"settingMusic", "<false/>"},
        {"settingSound", "<true/>"},
        {"settingVibration", "<true/>"},
        {"stageIdx", "<integer>41</integer>"},
        {"stageNum", "<integer>35</integer>"},
    };
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, element] : record) {
        // The lookup uses the key's proper name, even when that key is being renamed. An entry in
        // values for a key that is not in the record is ignored without notice, so a misspelled
        // one gives the undamaged text.
        auto it = values.find(key);
        const std::string value = it == values.end() ? element : it->second;
        // Key and value are dropped together, since a plist dict is made of pairs; a key left
        // without its value would damage the whole file and not just one entry.
        if (value.empty()) continue;
        xml += "\t<key>" + (rename.first == key ? rename.second : std::string(key)) + "</key>\n\t" + value +
               "\n";
    }
    return xml + "</dict>\n</plist>\n";
}

std::string readFile(const std::filesystem::path& file) {
    // Binary mode keeps line ends and control bytes as they are, which the byte-for-byte
    // comparisons need. A file that cannot be opened gives an empty string.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The "defaults.plist.damaged-..." files of a folder.
std::vector<std::filesystem::path> damagedCopies(const std::string& dir) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().rfind("defaults.plist.damaged-", 0) == 0) out.push_back(e.path());
    return out;
}

} // namespace

// The record lost "stageIdx" (one damaged byte in its name) or holds it as something else: the
// game starts as new, as on a first launch, but the file with stage 35 and an IQ of 312 is kept.
TEST_F(DataTest, ARecordWithoutAUsableStageIndexStartsAsNewButIsKeptAside) {
    const struct {
        const char* name;
        std::string text;
        // A part of the warning's text, not all of it; the message also has to hold the path of
        // the copy.
        const char* says;
    } cases[] = {
        {"one damaged byte in the key", storeText({}, {"stageIdx", "stageIdy"}), "has no \"stageIdx\""},
        {"a string", storeText({{"stageIdx", "<string>41</string>"}}), "\"stageIdx\" is a string"},
        {"a real that is not a number", storeText({{"stageIdx", "<real>nan</real>"}}), "\"stageIdx\" is nan"},
        {"a damaged byte in the number", storeText({{"stageIdx", "<integer>4x1</integer>"}}),
         "\"stageIdx\" is \"4x1\", not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Copies left by the case before are removed, so the single copy expected below must come
        // from this case.
        for (const auto& copy : damagedCopies(dir)) std::filesystem::remove(copy);
        store().flush(); // the last launch has written its saves
        // The stream is a temporary, destroyed at the end of this statement, so the text is
        // written and the file closed before relaunch() reads it. Saves still waiting in the store
        // could overwrite this text, hence the flush before it.
        std::ofstream(std::filesystem::path(dir) / "defaults.plist", std::ios::binary) << c.text;
        platform::Console::clear();
        relaunch();

        EXPECT_EQ(Data::get().stageNum(), 1);
        EXPECT_EQ(Data::get().iq(), 0.0f);
        EXPECT_EQ(store().integerForKey("stageIdx"), 0) << "the first-launch record is saved";
        // The store already holds the new record by now, yet the copy must equal the damaged text,
        // so it has to be taken before the first-launch record is saved over the file.
        const auto copies = damagedCopies(dir);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(readFile(copies[0]), c.text) << "kept byte for byte";
        ASSERT_EQ(platform::Console::warnings().size(), 1u);
        EXPECT_NE(platform::Console::warnings()[0].find(c.says), std::string::npos)
            << platform::Console::warnings()[0];
        EXPECT_NE(platform::Console::warnings()[0].find(copies[0].string()), std::string::npos);
    }
}

// A value the game cannot use is a damaged key: its first-launch value instead, a copy of the file
// aside and a message naming it; the rest of the record loads as it is.
TEST_F(DataTest, ADamagedKeyGetsItsFirstLaunchValueAndTheFileIsKeptAside) {
    struct Case {
        const char* key;
        const char* element;
        std::function<double(const Data&)> field;
        double loaded;
    };
    // These two getters serve many rows; the other fields have theirs written in the row.
    const auto iq = [](const Data& d) { return d.iq(); };
    const auto life = [](const Data& d) { return d.life(); };
    // The numbers fail for different reasons: 1e39 is beyond the largest float, 1e300 is finite
    // but far beyond 32 bits, while 3e9 and 1e6 fit a float and are still refused. A negative IQ
    // is refused at -1, but a negative life is not refused as such: -5.5 loads in the save test
    // above. In "80\x01" the escape ends at the "<", which is not a hex digit.
    const Case cases[] = {
        {"iq", "<real>3e9</real>", iq, 0},
        {"iq", "<real>1e39</real>", iq, 0},
        {"iq", "<real>nan</real>", iq, 0},
        {"iq", "<real>-1</real>", iq, 0},
        {"iq", "<string>312</string>", iq, 0},
        {"life", "<real>inf</real>", life, 100},
        {"life", "<real>-inf</real>", life, 100},
        {"life", "<real>1e6</real>", life, 100},
        {"life", "<real>-1e6</real>", life, 100},
        {"life", "<array/>", life, 100},
        {"stageNum", "<string>35</string>", [](const Data& d) { return d.stageNum(); }, 1},
        {"checkptNum", "<real>nan</real>", [](const Data& d) { return d.checkptNum(); }, -1},
        {"numOfRatingPrompted", "<real>1e300</real>", [](const Data& d) { return d.numOfRatingPrompted(); },
         0},
        {"maxNumOfStages", "<dict/>", [](const Data& d) { return d.maxNumOfStages(); }, 80},
        {"settingMusic", "<string>NO</string>", [](const Data& d) { return d.settingMusic(); }, 1},
        {"settingSound", "<real>nan</real>", [](const Data& d) { return d.settingSound(); }, 1},
        // A number whose text is not a number as a whole, whatever it begins with.
        {"iq", "<real>31x2.5</real>", iq, 0},
        {"life", "<real>-</real>", life, 100},
        {"life", "<real>5<!-- 0 --></real>", life, 100},
        {"stageNum", "<integer>4 0</integer>", [](const Data& d) { return d.stageNum(); }, 1},
        {"checkptNum", "<integer/>", [](const Data& d) { return d.checkptNum(); }, -1},
        {"maxNumOfStages", "<integer>80\x01</integer>", [](const Data& d) { return d.maxNumOfStages(); }, 80},
        // A key missing beside "stageIdx" (its name damaged) is damaged too.
        {"life", "", life, 100},
        {"iq", "", iq, 0},
        {"checkptNum", "", [](const Data& d) { return d.checkptNum(); }, -1},
        {"stageNum", "", [](const Data& d) { return d.stageNum(); }, 1},
        {"maxNumOfStages", "", [](const Data& d) { return d.maxNumOfStages(); }, 80},
        {"settingVibration", "", [](const Data& d) { return d.settingVibration(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.element);
        for (const auto& copy : damagedCopies(dir)) std::filesystem::remove(copy);
        // An empty element makes storeText leave the key out, so the rows for missing keys run
        // through the same steps as those for damaged values.
        const std::string text = storeText({{c.key, c.element}});
        store().flush(); // the last launch has written its saves
        std::ofstream(std::filesystem::path(dir) / "defaults.plist", std::ios::binary) << text;
        platform::Console::clear();
        relaunch();

        EXPECT_EQ(c.field(Data::get()), c.loaded);
        // The rest of the record is judged by stageNum and iq, each skipped when it is itself the
        // damaged key. Losing "stageIdx" would reset both, which is why it has no row in this
        // table.
        if (std::string(c.key) != "stageNum") {
            EXPECT_EQ(Data::get().stageNum(), 35) << "the rest loads";
        }
        if (std::string(c.key) != "iq") {
            EXPECT_EQ(Data::get().iq(), 312.0f);
        }
        const auto copies = damagedCopies(dir);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(readFile(copies[0]), text);
        ASSERT_EQ(platform::Console::warnings().size(), 1u);
        // The quotes are part of the search, so a short key such as iq cannot match by chance
        // inside another word or the file's path.
        EXPECT_NE(platform::Console::warnings()[0].find("\"" + std::string(c.key) + "\""), std::string::npos)
            << platform::Console::warnings()[0];
    }
    // The whole record, as the game writes it, is taken as it is.
    for (const auto& copy : damagedCopies(dir)) std::filesystem::remove(copy);
    // The same steps with nothing damaged show that the copies and warnings above came from the
    // changed key and not from the way the file is written here. The last case's copy and warning
    // are cleared first, because both lists must be empty at the end.
    store().flush(); // the last launch has written its saves
    std::ofstream(std::filesystem::path(dir) / "defaults.plist", std::ios::binary) << storeText();
    platform::Console::clear();
    relaunch();
    EXPECT_EQ(Data::get().stageIdx(), 41);
    EXPECT_EQ(Data::get().life(), 64.5f);
    EXPECT_FALSE(Data::get().settingMusic());
    EXPECT_TRUE(damagedCopies(dir).empty());
    EXPECT_TRUE(platform::Console::warnings().empty());
}
