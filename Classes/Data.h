// The game's one persistent record: where the player stands in the stage order list, the restart
// point, the best stage passed, IQ and life, the rating prompt's counters and the three switches.
// One shared instance for the life of the process. Getters and setters only read and write; the
// store (one key per field, spelled as the field) is written only by saveToDisk.
// Integer widths are part of the stored format: the 16-bit fields keep the low 16 bits of what
// the store holds, as a signed value.
#pragma once

#include <array>
#include <cstdint>

class Data {
public:
    // The shared instance, made by the first call (under a lock).
    static Data& get();

    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;

    // What the game can show and count of IQ and life; a stored value outside is a damaged key.
    // IQ: at most 10 for each of the 80 stages, never below 0; the bar's label shows four digits.
    static constexpr double kLowestIq = 0, kHighestIq = 9999;
    // Life: a full bar at most; below 0 it shows an empty bar until the next tick ends the stage.
    // Wrong moves before that tick (five fingers in every frame of its six) reach -300 at worst.
    static constexpr double kLowestLife = -1000, kHighestLife = 100;

    // The store's keys, one per field and spelled as it, in field order.
    static const std::array<const char*, 15>& storedKeys();

    // Loads the record, or on a store without a usable "stageIdx" writes the first-launch values
    // (keeping a copy of a file that held the game's other keys).
    static void initData();
    static void loadFromDisk();
    static void saveToDisk();
    // Progress back to the start, then saved; switches, rating counters and maxNumOfStages stay.
    static void resetData();
    // A run of the stage scene begins (Play, or a reset's "Yes"): a checkptNum of -1, a run not
    // yet begun, becomes 0, so the run's checkpoints count from the first.
    static void startRun();
    static bool toPromptForRating();

    // Every field back to the value a new object starts with (tests boot the game many times).
    static void clearForTests();

    int16_t stageIdx() const { return stageIdx_; }
    void setStageIdx(int16_t v) { stageIdx_ = v; }
    int16_t stageNum() const { return stageNum_; }
    void setStageNum(int16_t v) { stageNum_ = v; }
    int16_t checkptNum() const { return checkptNum_; }
    void setCheckptNum(int16_t v) { checkptNum_ = v; }
    int16_t failToStageIdx() const { return failToStageIdx_; }
    void setFailToStageIdx(int16_t v) { failToStageIdx_ = v; }
    int16_t failToStageNum() const { return failToStageNum_; }
    void setFailToStageNum(int16_t v) { failToStageNum_ = v; }
    int16_t furthestStageCleared() const { return furthestStageCleared_; }
    void setFurthestStageCleared(int16_t v) { furthestStageCleared_ = v; }
    int16_t furtherstStageClearedOnLastPurchasePrompt() const {
        return furtherstStageClearedOnLastPurchasePrompt_;
    }
    void setFurtherstStageClearedOnLastPurchasePrompt(int16_t v) {
        furtherstStageClearedOnLastPurchasePrompt_ = v;
    }
    int32_t numOfRatingPrompted() const { return numOfRatingPrompted_; }
    void setNumOfRatingPrompted(int32_t v) { numOfRatingPrompted_ = v; }
    int32_t numOfRatingAccepted() const { return numOfRatingAccepted_; }
    void setNumOfRatingAccepted(int32_t v) { numOfRatingAccepted_ = v; }
    int16_t maxNumOfStages() const { return maxNumOfStages_; }
    void setMaxNumOfStages(int16_t v) { maxNumOfStages_ = v; }
    float iq() const { return iq_; }
    void setIq(float v) { iq_ = v; }
    float life() const { return life_; }
    void setLife(float v) { life_ = v; }
    bool settingSound() const { return settingSound_; }
    void setSettingSound(bool v) { settingSound_ = v; }
    bool settingMusic() const { return settingMusic_; }
    void setSettingMusic(bool v) { settingMusic_ = v; }
    bool settingVibration() const { return settingVibration_; }
    void setSettingVibration(bool v) { settingVibration_ = v; }

private:
    Data() = default;

    int16_t stageIdx_ = 0;
    int16_t stageNum_ = 0;
    int16_t checkptNum_ = 0;
    int16_t failToStageIdx_ = 0;
    int16_t failToStageNum_ = 0;
    int16_t furthestStageCleared_ = 0;
    int16_t furtherstStageClearedOnLastPurchasePrompt_ = 0;
    int32_t numOfRatingPrompted_ = 0;
    int32_t numOfRatingAccepted_ = 0;
    int16_t maxNumOfStages_ = 0;
    float iq_ = 0;
    float life_ = 0;
    bool settingSound_ = false;
    bool settingMusic_ = false;
    bool settingVibration_ = false;
};
