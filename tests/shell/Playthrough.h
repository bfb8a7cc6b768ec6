// A run through the game as a player makes it, with any pair of hands: the main menu's Play, each
// stage solved in its place by its solve (StageSolves.h), each checkpoint's reveal and its Next,
// the credits and the menu again. Beside the run an ExpectedProgress follows the driver's rules;
// at every checkpoint the game's memory and its store file are held against it, and after every
// stage the run checks that the stage passed with no wrong move and no finger left down. The first
// failure ends the run (a later stage would only fail for it).
//
//   Playthrough run(game, hands);
//   run.startFromMenu();
//   run.playOn();           // to the credits; or playOn(6) to stop after the sixth checkpoint's Next
//   run.finish();           // the credits, then the menu
#pragma once

#include "ExpectedProgress.h"
#include "Player.h"

#include "automation/Game.h"

#include <set>
#include <string>

class Playthrough {
public:
    Playthrough(automation::Game& game, Player& hands, ExpectedProgress& expected)
        : game_(game), hands_(hands), expected_(expected) {}

    // Stages on which the time bar is left to run out, the first time each comes.
    std::set<std::string> runOutAt;

    // The menu, as a launch shows it (asking for a rating when the rule says so), then Play.
    void startFromMenu();
    // Entry after entry, until the Next of checkpoint `lastCheckpoint` (12: into the credits).
    void playOn(int lastCheckpoint = 12);
    // After the last checkpoint: the credits, a tap, and the menu of a finished game, whose Play
    // offers only a reset.
    void finish();
    // The player closes the game where it stands; the store holds what it held at that moment.
    void quit();
    bool failed() const { return failed_; }

private:
    void stage();
    void checkpoint();
    void runOut();
    // The menu just built: a rating asked for when the rule says so, answered "Later".
    void menu(bool firstLaunch);
    // Frames until the change of screen asked for has ended.
    void settle();
    // Frames the bar has ticked since the last call, on the entry shown.
    long long tickedFrames();
    std::string where() const;

    automation::Game& game_;
    Player& hands_;
    ExpectedProgress& expected_;
    long long mark_ = 0;
    std::set<std::string> ranOut_;
    bool failed_ = false;
};
