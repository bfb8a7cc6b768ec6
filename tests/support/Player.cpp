// What a player sees and how long a player waits; the hands are TouchPlayer's and DesktopPlayer's.
#include "Player.h"

#include "Data.h"
#include "StageScene.h"
#include "engine/Node.h"

#include <gtest/gtest.h>

// Looks up visible nodes in the running game and steps frames until a condition holds, recording a
// test failure and returning when it does not. The waits check before each step, and waitForPass
// compares the game with what markEntry stored, so markEntry has to run before the move that may
// leave the stage.
engine::Node* Player::find(const Selector& what, int nth) const {
    engine::Node* node = game_.find(what, nth);
    if (!node) {
        ADD_FAILURE() << "no visible node shows " << what.describe() << " (" << nth << ") on "
                      << game_.state()["stage"].dump();
    }
    return node;
}

engine::Point Player::at(const Selector& what, int nth) const {
    const engine::Node* node = find(what, nth);
    return node ? automation::Game::scenePosition(node) : Point{-1000, -1000};
}

bool Player::sees(const Selector& what) const { return game_.find(what) != nullptr; }

std::vector<engine::Node*> Player::all(const Selector& what) const {
    // The count so far is the next index to ask for: 0, 1, 2, until find returns null.
    std::vector<engine::Node*> nodes;
    while (engine::Node* node = game_.find(what, static_cast<int>(nodes.size()))) nodes.push_back(node);
    return nodes;
}

engine::Rect Player::drawnBox(const engine::Node* node) {
    const engine::Rect box = node->boundingBox();
    const Point origin = node->parent() ? node->parent()->convertToWorldSpace(box.origin) : box.origin;
    return {origin, box.size};
}

bool Player::waitFor(const Selector& what, int maxFrames) {
    for (int n = 0; !sees(what); ++n) {
        // The limit is tested after the look, so maxFrames of 2 gives three looks and two steps.
        if (n == maxFrames) {
            ADD_FAILURE() << what.describe() << " did not show within " << maxFrames << " frames";
            return false;
        }
        frames(1);
    }
    return true;
}

void Player::markEntry() {
    entry_ = game_.data().stageIdx();
    driver_ = game_.stageScene();
}

bool Player::waitForPass(int maxFrames) {
    // A new scene at the same index also counts as leaving. The stored pointer is only compared,
    // never dereferenced, so it may outlive its scene.
    const auto marked = [&] {
        return game_.data().stageIdx() == entry_ && static_cast<const void*>(game_.stageScene()) == driver_;
    };
    for (int n = 0; marked(); ++n) {
        if (n == maxFrames) {
            ADD_FAILURE() << "still at entry " << entry_ << " after " << maxFrames << " frames";
            return false;
        }
        frames(1);
    }
    return true;
}
