// How each stage is solved, written once for every test that plays it: the stage tests play a
// stage's solve on its own, the playthroughs play them all in their order, by touch and from the
// desktop. A solve is the moves of a player who knows the trick, against the Player interface; it
// finds what it touches where the stage shows it (so seeded layouts need no numbers here), waits in
// frames where a timer or a hold decides, and ends once the stage has passed (its last move, or
// the frames that the pass takes after it).
//
//   solveOf("NailDown")->play(hands);
#pragma once

#include "Player.h"

#include <string_view>

struct StageSolve {
    const char* stage;
    void (*moves)(Player& p);

    // The moves, on the entry shown now.
    void play(Player& p) const {
        p.markEntry();
        moves(p);
    }
};

// The solve of that stage; nullptr only for a name that is not a stage (every stage has one).
const StageSolve* solveOf(std::string_view stage);
