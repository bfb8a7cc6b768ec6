// The stored record: one user-defaults key per field, written in field order. Integers are stored
// widened (the 16-bit ones with their sign) and loaded back keeping their low 16 bits, as the game
// has always stored them.
// A file is never lost to a load: whenever the record cannot be taken as it is (a damaged key, or
// the game's keys without "stageIdx"), a copy is kept aside first.
#include "Data.h"

#include "platform/UserDefaults.h"

#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>

namespace {

std::mutex& dataLock() {
    static std::mutex lock;
    return lock;
}

int16_t low16(int64_t v) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint64_t>(v) & 0xFFFFu));
}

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

// --- loading ---------------------------------------------------------------------------------------
// A value the game cannot use (of another kind than a number or a boolean, not finite, or outside
// what the game shows and counts) is a damaged key, and so is a key missing from a record that
// holds "stageIdx" (a damaged name): the field gets its first-launch value, and the file is copied
// aside before the next save replaces it, with one message naming every such key.

namespace {

std::string kindName(const platform::PlistValue& v) {
    if (v.isBadNumber()) {
        std::string text;
        for (char c : std::get<platform::PlistBadNumber>(v.storage()).text.substr(0, 32))
            text += (c >= 0x20 && c < 0x7F) ? c : '?';
        return "\"" + text + "\", not a number";
    }
    if (v.isString()) return "a string";
    if (v.isDate()) return "a date";
    if (v.isData()) return "data";
    if (v.isArray()) return "an array";
    if (v.isDict()) return "a dictionary";
    return "neither a number nor a boolean";
}

std::string shown(double v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Why the value under a key cannot be used, or "" when it can. Integers follow the stored format
// (the low 16 bits of any whole number); a real in their place must be one an integer can hold.
std::string integerProblem(const platform::PlistValue& v) {
    if (!v.isInteger() && !v.isReal() && !v.isBool()) return "is " + kindName(v);
    if (v.isReal() && !(std::fabs(v.asReal()) < 9.2e18))
        return "is " + shown(v.asReal()) + ", not a whole number the game can count";
    return "";
}

class Loader {
public:
    explicit Loader(platform::UserDefaults& store) : store_(store) {}

    int64_t integer(const char* key, int64_t firstLaunch) {
        const platform::PlistValue* v = store_.valueForKey(key);
        if (!v) return damaged(key, "is missing", firstLaunch);
        if (std::string why = integerProblem(*v); !why.empty()) return damaged(key, why, firstLaunch);
        return v->asInteger();
    }
    float real(const char* key, float firstLaunch, double lowest, double highest) {
        const platform::PlistValue* v = store_.valueForKey(key);
        if (!v) return damaged(key, "is missing", firstLaunch);
        if (!v->isInteger() && !v->isReal() && !v->isBool())
            return damaged(key, "is " + kindName(*v), firstLaunch);
        const double d = v->asReal();
        if (!(d >= lowest && d <= highest))
            return damaged(key, "is " + shown(d) + ", outside " + shown(lowest) + " to " + shown(highest),
                           firstLaunch);
        return static_cast<float>(d);
    }
    bool boolean(const char* key, bool firstLaunch) {
        const platform::PlistValue* v = store_.valueForKey(key);
        if (!v) return damaged(key, "is missing", firstLaunch);
        if (!v->isInteger() && !v->isReal() && !v->isBool())
            return damaged(key, "is " + kindName(*v), firstLaunch);
        if (v->isReal() && std::isnan(v->asReal())) return damaged(key, "is not a number", firstLaunch);
        return v->asBool();
    }

    // One copy of the file and one message for every damaged key.
    void keepCopyIfDamaged() {
        if (problems_.empty()) return;
        store_.keepCopyAside("the saved " + problems_,
                             "using the first-launch value for " +
                                 (count_ == 1 ? std::string("it") : std::string("each")));
    }

private:
    template <class T> T damaged(const char* key, const std::string& why, T firstLaunch) {
        problems_ += (problems_.empty() ? "\"" : ", \"") + std::string(key) + "\" " + why;
        ++count_;
        return firstLaunch;
    }

    platform::UserDefaults& store_;
    std::string problems_;
    int count_ = 0;
};

} // namespace

const std::array<const char*, 15>& Data::storedKeys() {
    // clang-format off
    static constexpr std::array<const char*, 15> keys = {
        "stageIdx", "stageNum", "checkptNum", "failToStageIdx", "failToStageNum", "furthestStageCleared",
        "furtherstStageClearedOnLastPurchasePrompt", "numOfRatingPrompted", "numOfRatingAccepted",
        "maxNumOfStages", "iq", "life", "settingSound", "settingMusic", "settingVibration"};
    // clang-format on
    return keys;
}

void Data::initData() {
    platform::UserDefaults& store = platform::UserDefaults::standard();
    const platform::PlistValue* stageIdx = store.valueForKey("stageIdx");
    if (stageIdx && integerProblem(*stageIdx).empty()) {
        loadFromDisk();
        return;
    }
    // A first launch. A file that holds the game's keys without a usable "stageIdx" is a
    // returning player's whose record lost it: it is copied aside before the save below.
    bool holdsProgress = false;
    for (const char* key : storedKeys()) holdsProgress = holdsProgress || store.hasValue(key);
    if (holdsProgress)
        store.keepCopyAside(stageIdx ? "the saved \"stageIdx\" " + integerProblem(*stageIdx)
                                     : std::string("the saved progress has no \"stageIdx\""),
                            "starting as on a first launch");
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
    Loader store(platform::UserDefaults::standard());
    Data& d = get();
    d.setStageIdx(low16(store.integer("stageIdx", 0)));
    d.setStageNum(low16(store.integer("stageNum", 1)));
    d.setCheckptNum(low16(store.integer("checkptNum", -1)));
    d.setFailToStageIdx(low16(store.integer("failToStageIdx", 0)));
    d.setFailToStageNum(low16(store.integer("failToStageNum", 1)));
    d.setFurthestStageCleared(low16(store.integer("furthestStageCleared", 0)));
    d.setFurtherstStageClearedOnLastPurchasePrompt(
        low16(store.integer("furtherstStageClearedOnLastPurchasePrompt", 0)));
    d.setNumOfRatingPrompted(static_cast<int32_t>(store.integer("numOfRatingPrompted", 0)));
    d.setNumOfRatingAccepted(static_cast<int32_t>(store.integer("numOfRatingAccepted", 0)));
    d.setMaxNumOfStages(low16(store.integer("maxNumOfStages", 80)));
    d.setIq(store.real("iq", 0, kLowestIq, kHighestIq));
    d.setLife(store.real("life", 100, kLowestLife, kHighestLife));
    d.setSettingSound(store.boolean("settingSound", true));
    d.setSettingMusic(store.boolean("settingMusic", true));
    d.setSettingVibration(store.boolean("settingVibration", true));
    store.keepCopyIfDamaged();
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
    store.setInteger(d.furtherstStageClearedOnLastPurchasePrompt(),
                     "furtherstStageClearedOnLastPurchasePrompt");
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

void Data::startRun() {
    if (get().checkptNum() == -1) get().setCheckptNum(0);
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
