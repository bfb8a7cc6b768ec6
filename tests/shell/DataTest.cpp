// The stored record: first launch, the 16-bit wrap on load, missing keys, what a save writes,
// what a reset keeps, and when the rating prompt is due.
#include "Data.h"

#include "platform/UserDefaults.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "wobble-data-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        platform::UserDefaults::standard().reset();
        platform::UserDefaults::standard().open(dir);
        Data::clearForTests();
    }
    void TearDown() override {
        platform::UserDefaults::standard().reset();
        Data::clearForTests();
        std::filesystem::remove_all(dir);
    }
    // As the next launch finds it: memory forgotten, the store read back from its file.
    void relaunch() {
        platform::UserDefaults::standard().reset();
        platform::UserDefaults::standard().open(dir);
        Data::clearForTests();
        Data::initData();
    }
    platform::UserDefaults& store() { return platform::UserDefaults::standard(); }

    std::string dir;
};

} // namespace

TEST_F(DataTest, AFreshStoreGetsTheFirstLaunchRecordAndTheNextLaunchLoadsIt) {
    Data::initData();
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
    for (const char* key : {"stageIdx", "stageNum", "checkptNum", "failToStageIdx", "failToStageNum",
                            "furthestStageCleared", "furtherstStageClearedOnLastPurchasePrompt",
                            "numOfRatingPrompted", "numOfRatingAccepted", "maxNumOfStages", "iq", "life",
                            "settingSound", "settingMusic", "settingVibration"})
        EXPECT_TRUE(store().hasValue(key)) << key;
}

TEST_F(DataTest, LoadKeepsTheLow16BitsAndReadsMissingKeysAsZero) {
    struct Case {
        const char* key;
        int64_t stored; // INT64_MIN: the key is removed
        std::function<double(const Data&)> field;
        double expected;
    };
    constexpr int64_t kMissing = INT64_MIN;
    const Case cases[] = {
        {"stageIdx", 65535, [](const Data& d) { return d.stageIdx(); }, -1},
        {"stageIdx", 65536, [](const Data& d) { return d.stageIdx(); }, 0},
        {"stageNum", 32768, [](const Data& d) { return d.stageNum(); }, -32768},
        {"checkptNum", -1, [](const Data& d) { return d.checkptNum(); }, -1},
        {"maxNumOfStages", 65616, [](const Data& d) { return d.maxNumOfStages(); }, 80},
        {"numOfRatingPrompted", 65536, [](const Data& d) { return d.numOfRatingPrompted(); }, 65536},
        {"life", kMissing, [](const Data& d) { return d.life(); }, 0},
        {"maxNumOfStages", kMissing, [](const Data& d) { return d.maxNumOfStages(); }, 0},
        {"settingSound", kMissing, [](const Data& d) { return d.settingSound(); }, 0},
    };
    for (const Case& c : cases) {
        Data::clearForTests();
        Data::initData(); // the first-launch record, saved
        if (c.stored == kMissing)
            store().removeValue(c.key);
        else
            store().setInteger(c.stored, c.key);
        store().synchronize();
        relaunch();
        EXPECT_EQ(c.field(Data::get()), c.expected) << c.key << " stored as " << c.stored;
    }
}

TEST_F(DataTest, SaveWritesEveryFieldInItsKindWithTheSign) {
    Data::initData();
    Data& d = Data::get();
    d.setCheckptNum(-1);
    d.setStageIdx(-2);
    d.setNumOfRatingAccepted(70000);
    d.setIq(12.345f);
    d.setLife(-5.5f);
    d.setSettingMusic(false);
    Data::saveToDisk();
    relaunch();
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
    const Case cases[] = {
        {7, 99, 0, 0, false}, {8, 30, 0, 0, true},  {8, 29, 0, 0, false}, {8, 44, 1, 0, false},
        {8, 45, 1, 0, true},  {8, 64, 1, 1, false}, {8, 65, 1, 1, true},  {-1, 80, 0, 0, false},
    };
    Data& d = Data::get();
    for (const Case& c : cases) {
        d.setCheckptNum(c.checkptNum);
        d.setFurthestStageCleared(c.furthest);
        d.setNumOfRatingPrompted(c.prompted);
        d.setNumOfRatingAccepted(c.accepted);
        EXPECT_EQ(Data::toPromptForRating(), c.due)
            << c.checkptNum << " " << c.furthest << " " << c.prompted << " " << c.accepted;
    }
}
