// The monkey: long random streams of input played on the real game, headless, over every entry of
// the stage order list, under the sanitisers of the build.
//
//   monkey [--events N] [--seed S] [--from I] [--to J]
//
// N events in all, shared out over the entries I to J of the order list (all 92 by default).
// make test plays 46 events on each; by hand, a long run of 100,000 events:
//   build/debug/tests/monkey --events 100000 --seed 7
// and one entry again, alone: --seed 7 --from 30 --to 30 --events 1087.
//
// Each entry boots the game with the stored progress at that entry and enters the stage scene;
// then every event is one of: a touch event of one to three fingers (ids from a small pool, in any
// phase whether that finger is down or not, so ends and moves of fingers never put down and
// second downs arrive), mostly on or near something shown; a touch event of one to four fingers
// landing together on the buttons that change the screen or pause (shown or hidden: the pause
// overlay's buttons under a checkpoint too, where these come more often), so several ask for a
// scene change in one event; frames; a reading of the accelerometer (NaN and infinities among
// them) for some frames; a press of an alert button (some that do not exist); a lifecycle event,
// now and then the termination, after which the game starts again on the folder it saved to.
// After every event the game must still run, IQ, life and the stage index must be in their
// ranges, no store the game saved may read as damaged, and on a checkpoint the bar's tick must be
// stopped.
// Exit code 0 when every entry held, 1 otherwise.
#include "automation/Game.h"
#include "automation/StateReader.h"

#include "Data.h"
#include "Scenes/StageHeader.h"
#include "StageScene.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "platform/Application.h"
#include "platform/Console.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using automation::Game;

namespace {

const char* const kCheckPoint = "CheckPoint";

// The stored progress a player has at entry `index`: stages and checkpoints reached up to it.
Game::Options atEntry(int index, const std::string& dataDir, uint32_t seed, float iq) {
    const auto& orders = StageScene::defaultStageOrders();
    int stages = 0, checkpoints = 0;
    for (int i = 0; i <= index; ++i) (orders[static_cast<size_t>(i)] == kCheckPoint ? checkpoints : stages)++;
    Game::Options o;
    o.resourceDir = WOBBLECORK_RESOURCE_DIR;
    o.dataDir = dataDir;
    o.stageIdx = index;
    o.stageNum = std::max(1, stages);
    o.checkptNum = checkpoints - 1;
    o.iq = iq;
    o.store = {{"furthestStageCleared", std::max(0, stages - 1)}};
    o.seed = seed;
    return o;
}

class Monkey {
public:
    Monkey(uint64_t seed, const std::string& dataDir) : rng_(seed), dataDir_(dataDir) {}

    // Plays `events` events from entry `index`; false at the first broken rule (said on stderr).
    bool play(int index, long events) {
        index_ = index;
        game_ = std::make_unique<Game>(
            atEntry(index, dataDir_, static_cast<uint32_t>(rng_()), static_cast<float>(rng_() % 300)));
        game_->enterStageScene();
        for (event_ = 0; event_ < events; ++event_) {
            step();
            if (!holds()) return false;
        }
        game_.reset();
        return true;
    }

    long events() const { return total_; }
    long relaunches() const { return relaunches_; }

private:
    int pick(int n) { return static_cast<int>(rng_() % static_cast<uint64_t>(n)); }
    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }

    // Somewhere worth touching: on or near a node that is shown, or anywhere (and a little beyond).
    engine::Point somewhere() {
        if (pick(10) < 7) {
            std::vector<engine::Point> shown;
            automation::StateReader::visitInDrawingOrder(automation::StateReader::shownScene(),
                                                         [&](const engine::Node& node) {
                                                             if (automation::StateReader::isShown(node))
                                                                 shown.push_back(Game::scenePosition(&node));
                                                         });
            if (!shown.empty()) {
                const engine::Point p = shown[static_cast<size_t>(pick(static_cast<int>(shown.size())))];
                return {p.x + uniform(-15, 15), p.y + uniform(-15, 15)};
            }
        }
        return {uniform(-10, 490), uniform(-10, 330)};
    }

    // Where the buttons are that change the screen, pause or ask something: shown or not.
    std::vector<engine::Point> buttons() {
        static const char* const kButtons[] = {
            "main-play-btn.png",     "main-credits-btn.png",         "main-options-btn.png",
            "main-facebook-btn.png", "header-pause-btn.png",         "header-solution-btn.png",
            "pause-main-btn.png",    "pause-resume-btn.png",         "checkpoint-next-btn.png",
            "facebook-icon.png",     "settings-back-to-main-btn.png"};
        std::vector<engine::Point> at;
        automation::StateReader::visitInDrawingOrder(
            automation::StateReader::shownScene(), [&](const engine::Node& node) {
                bool button =
                    automation::StateReader::matches(node, automation::NodeSelector::text("Reset Score"));
                for (const char* image : kButtons)
                    button = button ||
                             automation::StateReader::matches(node, automation::NodeSelector::image(image));
                if (button) at.push_back(Game::scenePosition(&node));
            });
        return at;
    }

    double reading() {
        switch (pick(12)) {
        case 0: return std::numeric_limits<double>::quiet_NaN();
        case 1: return std::numeric_limits<double>::infinity();
        case 2: return -std::numeric_limits<double>::infinity();
        case 3: return pick(2) ? 1e300 : -1e300;
        default: return std::uniform_real_distribution<double>(-3, 3)(rng_);
        }
    }

    void step() {
        ++total_;
        Game& g = *game_;
        // On a checkpoint the hidden bar's and overlay's buttons are where faults hide: more there.
        const bool onCheckPoint = g.stageScene() && g.stageScene()->currentEntry() == kCheckPoint;
        const int what = pick(100);
        if (what < (onCheckPoint ? 30 : 8)) { // fingers on one or several buttons at once, then a frame
            const std::vector<engine::Point> at = buttons();
            if (at.empty()) return;
            std::vector<engine::TouchDispatcher::Change> changes;
            const int n = 1 + pick(4);
            for (int i = 0; i < n; ++i) {
                const engine::Point p = at[static_cast<size_t>(pick(static_cast<int>(at.size())))];
                changes.push_back({11 + i, engine::TouchPhase::Began,
                                   g.director().convertToUI({p.x + uniform(-4, 4), p.y + uniform(-4, 4)})});
            }
            platform::Application::get().handleTouches(changes);
            g.frames(1);
            for (auto& c : changes) c.phase = engine::TouchPhase::Ended;
            platform::Application::get().handleTouches(changes);
            g.frames(1);
        } else if (what < 45) { // a touch event, then a frame
            std::vector<engine::TouchDispatcher::Change> changes;
            const int n = 1 + pick(3);
            for (int i = 0; i < n; ++i) {
                static const engine::TouchPhase kPhases[] = {
                    engine::TouchPhase::Began,    engine::TouchPhase::Began, engine::TouchPhase::Began,
                    engine::TouchPhase::Began,    engine::TouchPhase::Moved, engine::TouchPhase::Moved,
                    engine::TouchPhase::Moved,    engine::TouchPhase::Ended, engine::TouchPhase::Ended,
                    engine::TouchPhase::Cancelled};
                changes.push_back({1 + pick(6), kPhases[pick(10)], g.director().convertToUI(somewhere())});
            }
            platform::Application::get().handleTouches(changes);
            g.frames(1);
        } else if (what < 70) {
            g.frames(1 + pick(40));
        } else if (what < 80) {
            g.setAcceleration({reading(), reading(), reading(), 0}, pick(4) ? 1 + pick(60) : -1);
            g.frames(1 + pick(10));
        } else if (what < 87) {
            if (g.hasAlert()) g.pressAlert(pick(3));
            g.frames(1);
        } else if (what < 95) {
            g.tap(somewhere());
        } else if (pick(20) == 0) {
            // The player quits; the next start reads what was saved.
            g.event(platform::LifecycleEvent::Terminate);
            game_.reset();
            game_ = std::make_unique<Game>(Game::Options{.resourceDir = WOBBLECORK_RESOURCE_DIR,
                                                         .dataDir = dataDir_,
                                                         .seed = static_cast<uint32_t>(rng_())});
            ++relaunches_;
            game_->frames(1);
        } else {
            static const platform::LifecycleEvent kEvents[] = {
                platform::LifecycleEvent::ResignActive,    platform::LifecycleEvent::BecomeActive,
                platform::LifecycleEvent::EnterBackground, platform::LifecycleEvent::EnterForeground,
                platform::LifecycleEvent::MemoryWarning,   platform::LifecycleEvent::SignificantTimeChange};
            const platform::LifecycleEvent e = kEvents[pick(6)];
            g.event(e);
            // A game sent to the background comes back before the next input, as on a phone.
            if (e == platform::LifecycleEvent::EnterBackground)
                g.event(platform::LifecycleEvent::EnterForeground);
            g.frames(1);
        }
    }

    bool holds() {
        const Data& d = Data::get();
        const int last = static_cast<int>(StageScene::defaultStageOrders().size()) - 1;
        std::string broken;
        if (game_->isClosed() || !game_->director().runningScene())
            broken = "the game stopped running";
        else if (!(std::isfinite(d.iq()) && d.iq() >= Data::kLowestIq && d.iq() <= Data::kHighestIq))
            broken = "IQ is " + std::to_string(d.iq());
        else if (!(std::isfinite(d.life()) && d.life() >= Data::kLowestLife &&
                   d.life() <= Data::kHighestLife))
            broken = "life is " + std::to_string(d.life());
        else if (d.stageIdx() < 0 || d.stageIdx() > last)
            broken = "the stage index is " + std::to_string(d.stageIdx());
        else if (const StageScene* driver = game_->stageScene();
                 driver && driver->currentEntry() == kCheckPoint && driver->stageHeader()->isTimerUpdating())
            broken = "the bar's tick runs on a checkpoint";
        for (const std::string& w : platform::Console::warnings())
            if (w.find("unreadable") != std::string::npos || w.find("kept a copy") != std::string::npos)
                broken = "the game's own store read as damaged: " + w;
        if (broken.empty()) return true;
        std::cerr << "monkey: entry " << index_ << " ("
                  << StageScene::defaultStageOrders()[static_cast<size_t>(index_)] << "), event " << event_
                  << ": " << broken << "\n";
        return false;
    }

    std::mt19937_64 rng_;
    std::string dataDir_;
    std::unique_ptr<Game> game_;
    int index_ = 0;
    long event_ = 0, total_ = 0, relaunches_ = 0;
};

long number(const char* text, const char* what) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!text[0] || *end || v < 0) {
        std::cerr << "monkey: " << what << " needs a whole number, not '" << text << "'\n";
        std::exit(2);
    }
    return v;
}

} // namespace

int main(int argc, char** argv) {
    const int entries = static_cast<int>(StageScene::defaultStageOrders().size());
    long events = 46L * entries, seed = 1, from = 0, to = entries - 1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--events" || a == "--seed" || a == "--from" || a == "--to") && i + 1 < argc) {
            const long v = number(argv[++i], a.c_str());
            (a == "--events" ? events : a == "--seed" ? seed : a == "--from" ? from : to) = v;
        } else {
            std::cerr << "usage: monkey [--events N] [--seed S] [--from I] [--to J]\n";
            return 2;
        }
    }
    if (from > to || to >= entries) {
        std::cerr << "monkey: entries run from 0 to " << entries - 1 << "\n";
        return 2;
    }

    std::string pattern = (fs::temp_directory_path() / "wobblecork-monkey-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::cerr << "monkey: cannot make a temporary folder\n";
        return 2;
    }
    const long count = to - from + 1;
    long failed = 0, played = 0, relaunches = 0;
    for (long i = from; i <= to; ++i) {
        // Every entry its own fresh folder, and its own stream of the run's seed.
        const fs::path dir = fs::path(pattern) / std::to_string(i);
        fs::create_directory(dir);
        const long share = events / count + (i - from < events % count ? 1 : 0);
        Monkey monkey(static_cast<uint64_t>(seed) * 1000003u + static_cast<uint64_t>(i), dir.string());
        if (!monkey.play(static_cast<int>(i), share)) ++failed;
        played += monkey.events();
        relaunches += monkey.relaunches();
        fs::remove_all(dir);
    }
    fs::remove_all(pattern);
    std::cout << "monkey: " << played << " events over " << count << " entries (seed " << seed << "), "
              << relaunches << " relaunches; " << failed << " entries broke a rule\n";
    return failed == 0 ? 0 : 1;
}
