// The stage driver: the stage order list, the stage table, the sound service, and the rules of IQ
// and life for passes and wrong moves. A stage is removed before the next one is added, since a
// layer with accelerometer input that leaves the scene ends the readings for every layer.
// The index into the order list comes from the store; one outside the list is never used to index
// it: play resumes at the last checkpoint with a message on standard error.
#include "StageScene.h"

#include "Data.h"
#include "PicturePrefetch.h"
#include "Scenes/PauseLayer.h"
#include "Scenes/StageHeader.h"
#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "ZuboAppDelegate.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "platform/Application.h"
#include "platform/Console.h"
#include "platform/PropertyList.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

using namespace engine;

namespace {

const char* const kCheckPoint = "CheckPoint";
constexpr int16_t kGameStages = 80;
// One music file for the whole program, whichever screen set it.
std::string& musicFile() {
    static std::string file;
    return file;
}

// The stage table is read and checked once, not on every visit to the stage scene; it is read
// again only if the file itself changes (another resource folder, a new file). The entries it
// cannot play are named once for each reading.
struct CachedTable {
    std::string path;
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    bool loaded = false;
    std::vector<StageEntry> table;
    std::set<std::string> reported;
};

CachedTable& cachedTable() {
    static CachedTable cached;
    const std::string path = platform::Application::get().resourcePath("Stages.plist");
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(path, ec);
    const std::uintmax_t size = ec ? 0 : std::filesystem::file_size(path, ec);
    if (!cached.loaded || ec || cached.path != path || cached.written != written || cached.size != size) {
        cached.table =
            StageScene::loadStageTable(platform::PropertyList::readResourceDictionary("Stages.plist"));
        cached.reported.clear();
        // A missing file is read (and reported) again next time.
        cached.loaded = !ec;
        cached.path = path;
        cached.written = written;
        cached.size = size;
    }
    return cached;
}

const std::vector<StageEntry>& stageTable() { return cachedTable().table; }

} // namespace

// --- the sound service ---------------------------------------------------------------------------

void StageScene::playSoundEffect(const std::string& file) {
    if (Data::get().settingSound()) AudioEngine::get().playEffect(file);
}

void StageScene::playVibration() {
    if (Data::get().settingVibration()) platform::Application::get().vibrate();
}

void StageScene::setMusic(const std::string& file) {
    musicFile() = file;
    AudioEngine::get().preloadBackgroundMusic(file);
}

const std::string& StageScene::backgroundMusic() { return musicFile(); }

int16_t StageScene::lastStageNum() {
    const int16_t stored = Data::get().maxNumOfStages();
    return stored >= 1 && stored <= kGameStages ? stored : kGameStages;
}

void StageScene::turnMusic() {
    if (Data::get().settingMusic())
        AudioEngine::get().playBackgroundMusic(musicFile(), true);
    else
        AudioEngine::get().stopBackgroundMusic();
}

void StageScene::resumeMusic() {
    if (Data::get().settingMusic()) AudioEngine::get().resumeBackgroundMusic();
}

void StageScene::pauseMusic() { AudioEngine::get().pauseBackgroundMusic(); }

// --- the stage order list ------------------------------------------------------------------------

const std::vector<std::string>& StageScene::defaultStageOrders() {
    // One group of stages a line (or two), each ending at its checkpoint.
    // clang-format off
    static const std::vector<std::string> orders = {
        "RedCircle3Times", "BiggerNumber", "WhichHotter", "BalloonLeftToRight", "QuesSoFar", kCheckPoint,
        "BiggerScrew", "LiftUp", "HiddenNumbers", "TapAnywhere", "RedCircle13Times", kCheckPoint,
        "LiftDown", "MonkeyPhoto", "ElephantInFridge", "ThreeCandles", "LiftHighestFloor", kCheckPoint,
        "TurnLightOff", "SleepingMan", "LowestNumber", "TurnLightOn", "SleepingManAgain", kCheckPoint,
        "ChickenCrossRoad", "NoSmoking", "WhatColorShoes", "NumOfOwls", "ChickenCrossRice", kCheckPoint,
        "NailDown", "RightSkill", "FourOranges", "WrongOwl", "TickToFail", kCheckPoint,
        "SmarterBoy", "GoldBar", "BlockTheSun", "PriceTag", "RedCircle3TimesScroll", kCheckPoint,
        "FourBallsUp", "WhereIsTheNorth", "FixTrafficLight", "TapWhenContinueAppears", "DropPhone",
        "RedCircle3TimesQuick", "LossenNut", kCheckPoint,
        "NumOfTwins", "NextToGoBack", "BookOnTable", "ThumbPrint", "Downloading", "BackOfPaper",
        "WeightLifting", "WhatIsTheCode", "SaveThePenguin", kCheckPoint,
        "NumOfDiamonds", "HideTheElephant", "TriangleInArrow", "TypeInstruction", "MoveThis",
        "CloseTheCircuit", "CorrectTheEquation", "AdjustPainting", kCheckPoint,
        "OppositeInstruction", "PutIntoBox", "BlueCircleInRectangle", "FourHoles", "GetOutOfBox",
        "WhoIsLighter", "BlueButtonDone", "LeftTurnThenRight", "CompleteSentence", "FanFire", kCheckPoint,
        "JumpingNext", "WhichNearTheEarth", "ShiftTheLetterA", "TapOnTheSock", "RubOffTheElephant",
        "TapThemInOrder", "OpenTheChamphim", "WhichTreeIsTaller", "WhichHasLongerQueue", "NumOfBanana",
        "EggCrack", kCheckPoint,
    };
    // clang-format on
    return orders;
}

std::vector<StageEntry> StageScene::loadStageTable(const platform::PlistDict& table) {
    std::vector<StageEntry> out;
    out.reserve(table.size());
    for (const auto& [key, value] : table) {
        const platform::PlistArray& strings = value.asArray();
        if (!value.isArray() || strings.size() < 3 || !strings[0].isString() || !strings[1].isString() ||
            !strings[2].isString()) {
            platform::Console::warn("Stages.plist: the value under \"" + key +
                                    "\" is not an array of class name, instruction and hint; it is skipped");
            continue;
        }
        out.push_back({strings[0].asString(), strings[1].asString(), strings[2].asString()});
    }
    return out;
}

std::string StageScene::entryProblem(const std::string& entry, bool hasRow) {
    if (!hasRow) return "the entry " + entry + " has no row";
    if (!StageRegistry::get().contains(entry)) return "the entry " + entry + " names no stage class";
    return "";
}

bool StageScene::reportUnplayable(const std::string& entry, bool hasRow) {
    // Once for each entry: the start-up check names it, and a fail leads back to it again and again.
    const std::string problem = entryProblem(entry, hasRow);
    if (problem.empty()) return false;
    if (cachedTable().reported.insert(entry).second)
        platform::Console::warn("Stages.plist: " + problem + "; it plays as an empty screen");
    return true;
}

std::vector<std::string> StageScene::checkStageTable() {
    const std::vector<StageEntry>& table = stageTable();
    std::vector<std::string> unplayable;
    for (const std::string& entry : defaultStageOrders()) {
        if (std::find(unplayable.begin(), unplayable.end(), entry) != unplayable.end()) continue;
        const bool hasRow = std::any_of(table.begin(), table.end(),
                                        [&](const StageEntry& value) { return value.className == entry; });
        if (reportUnplayable(entry, hasRow)) unplayable.push_back(entry);
    }
    return unplayable;
}

// --- creation ------------------------------------------------------------------------------------

Ptr<Scene> StageScene::scene() {
    Ptr<Scene> s = Scene::create();
    s->addChild(engine::create<StageScene>());
    return s;
}

bool StageScene::init() {
    if (!Layer::init()) return false;
    const Size win = Director::get().winSize();

    Sprite* bg = addChild(Sprite::create("bg.jpg"), -1);
    bg->setPosition(static_cast<float>(0.5 * win.width), static_cast<float>(0.5 * win.height));

    instructionsLbl_ = addChild(Label::create("", {400, 100}, TextAlignment::Center,
                                              mechanics::kInstructionFont, mechanics::kInstructionFontSize),
                                10);
    instructionsLbl_->setPosition(static_cast<float>(0.5 * win.width), static_cast<float>(0.7 * win.height));
    instructionsLbl_->setColor(mechanics::kInstructionColor);

    stageHeader_ = addChild(engine::create<StageHeader>(), 11);

    plist_data_ = stageTable();
    stageOrders_ = defaultStageOrders();

    // Said once per visit, here, rather than at every checkpoint that reads it.
    if (const int16_t stored = Data::get().maxNumOfStages(); stored != lastStageNum())
        platform::Console::warn("the stored maxNumOfStages is " + std::to_string(stored) +
                                "; the game ends after stage " + std::to_string(lastStageNum()));
    return true;
}

void StageScene::onEnter() {
    Layer::onEnter();
    resume();
    playStage();
}

// --- the shell's operations ----------------------------------------------------------------------

void StageScene::pause() {
    Director::get().pause();
    pauseStageHeader();
    pauseMusic();
}

void StageScene::resume() {
    // A scene on its way out keeps its tick stopped: a hint alert answered after the slide began
    // would otherwise run the tick in the outgoing scene, and a tick that runs out asks for the
    // fail screen from there.
    if (isLeaving_) return;
    Director::get().resume();
    resumeStageHeader();
    resumeMusic();
}

void StageScene::pauseStageHeader() {
    stageHeader_->setIsPausing(true);
    stageHeader_->stopTimerUpdate();
}

void StageScene::resumeStageHeader() {
    stageHeader_->setIsPausing(false);
    if (PauseLayer* overlay = stageHeader_->pauselayer()) overlay->setVisible(false);
    // Stopped and started again, so the tick's 0.1 s clock starts over; a checkpoint has no tick.
    stageHeader_->stopTimerUpdate();
    if (currentEntry() != kCheckPoint) stageHeader_->startTimerUpdate();
}

void StageScene::hideStageHeader() {
    stageHeader_->setVisible(false);
    stageHeader_->hideTimeShadow();
}

void StageScene::showStageHeader() {
    stageHeader_->setVisible(true);
    resumeMusic();
}

void StageScene::reSetStage() {
    Data::get().setLife(100);
    stageHeader_->timeBar()->setPercentage(Data::get().life());
    stageHeader_->setIsShadowing(false);
    stageHeader_->hintBtn()->setVisible(false);
    stageHeader_->startTimerUpdate();
}

std::string StageScene::currentEntry() const {
    const int idx = Data::get().stageIdx();
    if (idx < 0 || idx >= static_cast<int>(stageOrders_.size())) return "";
    return stageOrders_[static_cast<size_t>(idx)];
}

void StageScene::playStage() {
    Data& data = Data::get();
    const int last = static_cast<int>(stageOrders_.size()) - 1;
    if (data.stageIdx() < 0 || data.stageIdx() > last) {
        // Only a store the game did not write, or the last checkpoint's restart point copied by a
        // fail, holds such an index: resume at the last checkpoint rather than index past the list.
        platform::Console::warn("the stored stageIdx " + std::to_string(data.stageIdx()) +
                                " is outside the stage order list (0-" + std::to_string(last) +
                                "); resuming at the last checkpoint (index " + std::to_string(last) + ")");
        data.setStageIdx(static_cast<int16_t>(last));
        if (data.stageNum() < 1 || data.stageNum() > lastStageNum()) data.setStageNum(lastStageNum());
    }
    const std::string entry = currentEntry();

    if (entry == kCheckPoint) {
        // A pause the passed stage left ends here (a reading passed it behind the overlay, or its
        // timer did once the window regained focus): the checkpoint has no bar to resume from,
        // and an invisible overlay would take its touches.
        if (stageHeader_->isPausing()) resume();
        hideStageHeader();
        stageHeader_->stopTimerUpdate();
    } else {
        showStageHeader();
        stageHeader_->startTimerUpdate();
        stageHeader_->updateHeaderStageNum();
    }

    if (currStage_) {
        // The stage may be the caller of playNextStage; the engine keeps it alive until its
        // callback returns, and its input, timers and actions end here.
        removeChild(currStage_, true);
        currStage_ = nullptr;
        Data::saveToDisk();
    }

    Ptr<Layer> next;
    bool found = false;
    for (const StageEntry& value : plist_data_) {
        if (value.className != entry) continue;
        found = true;
        next = StageRegistry::get().create(entry);
        instructionsLbl_->setString(value.instruction);
        stageHeader_->setHint(value.hint);
        break;
    }
    if (!found) {
        // No row: the screen stays empty and the bar runs out as ever, but the last entry's
        // instruction and hint do not stay on it as if they were this one's.
        instructionsLbl_->setString("");
        stageHeader_->setHint("");
    }
    if (!next) reportUnplayable(entry, found);
    if (next) {
        stageHeader_->updateLbls();
        currStage_ = addChild(next, 0);
    }
    platform::Application::get().enterNewPlace();
    // What may follow this entry: the next one, the fail screen (the menu is asked for when the
    // pause overlay, the only way there, opens).
    const size_t following = static_cast<size_t>(data.stageIdx()) + 1;
    if (following < stageOrders_.size()) {
        PicturePrefetch::forClass(stageOrders_[following]);
        // Its instruction too, laid out as the label will show it, rendered in frames with room.
        const auto row = std::find_if(plist_data_.begin(), plist_data_.end(), [&](const StageEntry& value) {
            return value.className == stageOrders_[following];
        });
        if (row != plist_data_.end()) {
            const Ptr<Label> ahead =
                Label::create(row->instruction, instructionsLbl_->box(), instructionsLbl_->alignment(),
                              instructionsLbl_->fontName(), instructionsLbl_->fontSize());
            Director::get().textAhead().askFor(*ahead);
        }
    }
    PicturePrefetch::classes({"FailScene"});
    // From the last stage on, the credits follow.
    if (following >= stageOrders_.size() || data.stageNum() >= lastStageNum())
        PicturePrefetch::classes({"Credit"});
}

// --- what a stage calls --------------------------------------------------------------------------

void StageScene::playNextStage() {
    if (isLeaving_) return;
    Data& data = Data::get();
    stageHeader_->hintBtn()->setVisible(false);
    stageHeader_->setIsShadowing(false);

    const bool leavingCheckPoint = currentEntry() == kCheckPoint;
    const int16_t stageNum = data.stageNum();
    const int last = static_cast<int>(stageOrders_.size()) - 1;

    if (leavingCheckPoint) {
        // The end of the list is the end of the game even where a foreign store's maxNumOfStages
        // says otherwise: there is no entry after it.
        if (stageNum >= lastStageNum() || data.stageIdx() >= last) {
            if (ZuboAppDelegate* app = ZuboAppDelegate::get()) app->gotoCreditScene();
            return;
        }
    } else {
        if (stageNum > data.furthestStageCleared()) {
            data.setFurthestStageCleared(stageNum);
            data.setIq(data.iq() + 10);
            stageHeader_->showAddIQ();
        }
        float life = data.life() + 20;
        if (life > 100) life = 100;
        data.setLife(life);
    }

    data.setStageIdx(static_cast<int16_t>(data.stageIdx() + 1));
    if (currentEntry() == kCheckPoint)
        data.setCheckptNum(static_cast<int16_t>(data.checkptNum() + 1));
    else
        data.setStageNum(static_cast<int16_t>(data.stageNum() + 1));
    playStage();
}

bool StageScene::deductLife() {
    Data& data = Data::get();
    if (isLeaving_) return data.life() > 0;
    playSoundEffect("buzz-short.caf");
    playVibration();
    playVibration();
    float iq = data.iq() - 1;
    if (iq < 0) iq = 0;
    data.setIq(iq);
    stageHeader_->showTimeShadow(data.life());
    data.setLife(data.life() - 10);
    stageHeader_->updateLbls();
    if (data.life() > 0) return true;
    playVibration();
    playVibration();
    return false;
}

void StageScene::setInstruction(const std::string& text) { instructionsLbl_->setString(text); }
void StageScene::setTextColorWhite() { instructionsLbl_->setColor({255, 255, 255}); }
void StageScene::setTextColorBlack() { instructionsLbl_->setColor(mechanics::kInstructionColor); }
