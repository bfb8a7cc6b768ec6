// The stored record: one user-defaults key per field, written in field order. Integers are stored
// widened (the 16-bit ones with their sign) and loaded back keeping their low 16 bits, as the game
// has always stored them; a key that holds nothing loads as the store's 0, 0.0 or off.
#include "Data.h"

#include "platform/UserDefaults.h"

#include <mutex>

namespace {

std::mutex& dataLock() {
    static std::mutex lock;
    return lock;
}

int16_t low16(int64_t v) { return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint64_t>(v) & 0xFFFFu)); }

} // namespace

Data& Data::get() {
    std::lock_guard<std::mutex> guard(dataLock());
    static Data* instance = new Data(); // never destroyed: screens may read it during shutdown
    return *instance;
}

void Data::clearForTests() {
    Data& d = get();
    d.stageIdx_ = d.stageNum_ = d.checkptNum_ = 0;
    d.failToStageIdx_ = d.failToStageNum_ = d.furthestStageCleared_ = 0;
    d.furtherstStageClearedOnLastPurchasePrompt_ = d.maxNumOfStages_ = 0;
    d.numOfRatingPrompted_ = d.numOfRatingAccepted_ = 0;
    d.iq_ = d.life_ = 0;
    d.settingSound_ = d.settingMusic_ = d.settingVibration_ = false;
}

void Data::initData() {
    platform::UserDefaults& store = platform::UserDefaults::standard();
    if (store.hasValue("stageIdx")) {
        loadFromDisk();
        return;
    }
    Data& d = get();
    d.setMaxNumOfStages(80);
    d.setNumOfRatingPrompted(0);
    d.setNumOfRatingAccepted(0);
    d.setFurtherstStageClearedOnLastPurchasePrompt(0);
    d.setSettingSound(true);
    d.setSettingMusic(true);
    d.setSettingVibration(true);
    resetData();
}

void Data::loadFromDisk() {
    platform::UserDefaults& store = platform::UserDefaults::standard();
    Data& d = get();
    d.setStageIdx(low16(store.integerForKey("stageIdx")));
    d.setStageNum(low16(store.integerForKey("stageNum")));
    d.setCheckptNum(low16(store.integerForKey("checkptNum")));
    d.setFailToStageIdx(low16(store.integerForKey("failToStageIdx")));
    d.setFailToStageNum(low16(store.integerForKey("failToStageNum")));
    d.setFurthestStageCleared(low16(store.integerForKey("furthestStageCleared")));
    d.setFurtherstStageClearedOnLastPurchasePrompt(low16(store.integerForKey("furtherstStageClearedOnLastPurchasePrompt")));
    d.setNumOfRatingPrompted(static_cast<int32_t>(store.integerForKey("numOfRatingPrompted")));
    d.setNumOfRatingAccepted(static_cast<int32_t>(store.integerForKey("numOfRatingAccepted")));
    d.setMaxNumOfStages(low16(store.integerForKey("maxNumOfStages")));
    d.setIq(store.floatForKey("iq"));
    d.setLife(store.floatForKey("life"));
    d.setSettingSound(store.boolForKey("settingSound"));
    d.setSettingMusic(store.boolForKey("settingMusic"));
    d.setSettingVibration(store.boolForKey("settingVibration"));
}

void Data::saveToDisk() {
    platform::UserDefaults& store = platform::UserDefaults::standard();
    const Data& d = get();
    store.setInteger(d.stageIdx(), "stageIdx");
    store.setInteger(d.stageNum(), "stageNum");
    store.setInteger(d.checkptNum(), "checkptNum");
    store.setInteger(d.failToStageIdx(), "failToStageIdx");
    store.setInteger(d.failToStageNum(), "failToStageNum");
    store.setInteger(d.furthestStageCleared(), "furthestStageCleared");
    store.setInteger(d.furtherstStageClearedOnLastPurchasePrompt(), "furtherstStageClearedOnLastPurchasePrompt");
    store.setInteger(d.numOfRatingPrompted(), "numOfRatingPrompted");
    store.setInteger(d.numOfRatingAccepted(), "numOfRatingAccepted");
    store.setInteger(d.maxNumOfStages(), "maxNumOfStages");
    store.setFloat(d.iq(), "iq");
    store.setFloat(d.life(), "life");
    store.setBool(d.settingSound(), "settingSound");
    store.setBool(d.settingMusic(), "settingMusic");
    store.setBool(d.settingVibration(), "settingVibration");
    store.synchronize();
}

void Data::resetData() {
    Data& d = get();
    d.setStageIdx(0);
    d.setStageNum(1);
    d.setCheckptNum(-1);
    d.setFailToStageIdx(0);
    d.setFailToStageNum(1);
    d.setFurthestStageCleared(0);
    d.setIq(0);
    d.setLife(100);
    saveToDisk();
}

bool Data::toPromptForRating() {
    const Data& d = get();
    const int64_t needed = 20 * static_cast<int64_t>(d.numOfRatingAccepted()) +
                           15 * static_cast<int64_t>(d.numOfRatingPrompted()) + 30;
    return d.checkptNum() >= 8 && d.furthestStageCleared() >= needed;
}
