// The stage driver: the one layer of the stage scene. It shows the background, the instruction
// line (depth 10) and the heads-up bar (depth 11), plays the entry of the stage order list at
// Data's stageIdx by creating the class of that name, applies the rules of IQ and life for passes
// and wrong moves, and hands over to the credits after the last checkpoint. Its class operations
// are also the game's sound service for every screen.
// A stage is a child at depth 0 and reports only through playNextStage, deductLife and the
// instruction operations; playNextStage removes the stage before it returns.
#pragma once

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "platform/PlistValue.h"

#include <string>
#include <vector>

class StageHeader;

// One value of the stage table: class name, instruction text, hint text.
struct StageEntry {
    std::string className;
    std::string instruction;
    std::string hint;
};

class StageScene : public engine::Layer {
public:
    static engine::Ptr<engine::Scene> scene();

    // --- the game's sound service ----------------------------------------------------------------
    static void playSoundEffect(const std::string& file); // only while settingSound is on
    static void playVibration(); // only while settingVibration is on
    static void setMusic(const std::string& file);
    static void turnMusic();
    static void resumeMusic();
    static void pauseMusic();

    // The stage order list: 92 names in play order, "CheckPoint" after each group.
    static const std::vector<std::string>& defaultStageOrders();
    // The file last given to setMusic.
    static const std::string& backgroundMusic();
    // The number of the last stage, after which the last checkpoint ends the game: the stored
    // maxNumOfStages, or the game's 80 where the store holds a value outside 1..80 (only a foreign
    // or partly written store does; a 0 would otherwise send the first checkpoint to the credits).
    static int16_t lastStageNum();

    // The stage table from the file's root dictionary: each value an array of class name,
    // instruction and hint, in the order the file yields its keys. A malformed value is skipped
    // with a message naming its key (a missing or unreadable file is an empty dictionary).
    static std::vector<StageEntry> loadStageTable(const platform::PlistDict& table);
    // The start-up check of the stage table: every entry of the order list without a row in it,
    // or naming no stage class, is named on the console; answers those entries.
    static std::vector<std::string> checkStageTable();

    // --- what a stage calls on its parent ----------------------------------------------------------
    void playNextStage();
    bool deductLife();
    void setInstruction(const std::string& text);
    void setTextColorWhite();
    void setTextColorBlack();

    // --- the shell's operations --------------------------------------------------------------------
    void pause();
    void resume();
    void reSetStage();
    void pauseStageHeader();
    void resumeStageHeader();
    void hideStageHeader();
    void showStageHeader();
    void playStage();
    // The scene is on its way out (the bar asked for the fail screen, or the pause overlay for the
    // main menu): from now on the outgoing stage's passes and wrong moves change nothing, so a
    // delayed pass during the transition can neither move the restart point nor save progress;
    // resume does nothing and the bar answers no alert, so the tick stays as it is.
    void willLeave() { isLeaving_ = true; }
    bool isLeaving() const { return isLeaving_; }

    bool init() override;
    void onEnter() override;

    engine::Label* instructionsLbl() const { return instructionsLbl_; }
    StageHeader* stageHeader() const { return stageHeader_; }
    engine::Layer* currStage() const { return currStage_; }
    const std::vector<std::string>& stageOrders() const { return stageOrders_; }
    const std::vector<StageEntry>& plist_data() const { return plist_data_; }
    // The entry at stageIdx ("" outside the list).
    std::string currentEntry() const;

private:
    // Why an entry cannot be played ("" when it can); whether it cannot, naming it the first time.
    static std::string entryProblem(const std::string& entry, bool hasRow);
    static bool reportUnplayable(const std::string& entry, bool hasRow);

    engine::Label* instructionsLbl_ = nullptr;
    engine::Layer* currStage_ = nullptr;
    StageHeader* stageHeader_ = nullptr;
    std::vector<StageEntry> plist_data_;
    std::vector<std::string> stageOrders_;
    bool isLeaving_ = false;
};
