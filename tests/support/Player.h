// A player's hands on the game and what the player sees of it: the one interface every stage's
// solve is written against (StageSolves.h). TouchPlayer plays it as the engine's touches and
// readings, DesktopPlayer as SDL events through the desktop's input mapping. Every move runs the
// frames it takes, so the game has read it before the next one; what the player sees is read from
// the visible nodes of the running scene, as the runner's `tapon` finds them.
#pragma once

#include "automation/Game.h"
#include "automation/Script.h"
#include "engine/Geometry.h"
#include "engine/Posture.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

class Player {
public:
    using Point = engine::Point;
    using Selector = automation::NodeSelector;

    explicit Player(automation::Game& game) : game_(game) {}
    virtual ~Player() = default;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // --- the hands -------------------------------------------------------------------------------
    // The finger (on a desktop, the left mouse button): down, moved while down, up.
    virtual void press(Point p) = 0;
    virtual void moveTo(Point p) = 0;
    virtual void release(Point p) = 0;
    // Down and straight up again.
    virtual void tap(Point p) = 0;
    // Down at `from`, `steps` moves of a frame each along the line, up at `to`.
    virtual void drag(Point from, Point to, int steps = 10) = 0;
    // Another finger put down there and left down (on a desktop, a pinned finger), and lifted.
    virtual void pin(Point p) = 0;
    virtual void unpin(Point p) = 0;
    // Fingers that land together, in one touch event, and stay down as pinned fingers (on a
    // desktop, right clicks with Ctrl held, landing when it is let go).
    virtual void pinTogether(const std::vector<Point>& points) = 0;
    // The finger dragged while every pinned finger moves along with it (on a desktop, Shift held).
    virtual void dragPinned(Point from, Point to, int steps = 10) = 0;
    // Where the pinned fingers stand now.
    virtual std::vector<Point> pinned() const = 0;
    void unpinAll() {
        for (Point p : pinned()) unpin(p);
    }

    // --- the phone (on a desktop, the tilt keys) -------------------------------------------------
    enum class Turn { Left, Right, Up, Down };
    // Jumps to a posture and stays there (the keys 1 to 6).
    virtual void tiltTo(engine::Posture posture) = 0;
    // Turns smoothly for that many frames (an arrow held); `fine` a quarter as fast (Shift held).
    virtual void turn(Turn way, int frames, bool fine = false) = 0;
    // A short burst of strong readings (S), and a slow fan each way (W).
    virtual void shake() = 0;
    virtual void swing() = 0;

    // Time passing, hands off.
    virtual void frames(int n) = 0;
    // The Nth visible node showing that, tapped where it stands.
    virtual void tapOn(const Selector& what, int nth = 0) { tap(at(what, nth)); }
    // The player closes the game (on a desktop, the window's close button): the application
    // terminates, saving the progress as it goes.
    virtual void quit() = 0;
    // The topmost alert answered with its first button ("No", "Later"; on a desktop, Escape).
    virtual void dismissAlert() = 0;
    // A line for a player that keeps a record of the run (a comment, an expectation).
    virtual void note(const std::string& line) { (void)line; }

    // --- what the player sees --------------------------------------------------------------------
    automation::Game& game() const { return game_; }
    // The Nth visible node showing that image or text; the test fails, naming it, when none does.
    engine::Node* find(const Selector& what, int nth = 0) const;
    Point at(const Selector& what, int nth = 0) const;
    bool sees(const Selector& what) const;
    // Every visible node showing it, in drawing order.
    std::vector<engine::Node*> all(const Selector& what) const;
    // The drawn box of a node in scene points.
    static engine::Rect drawnBox(const engine::Node* node);

    // --- waiting ---------------------------------------------------------------------------------
    // Frames until that shows, at most `maxFrames`; false (the test fails) if it never does.
    bool waitFor(const Selector& what, int maxFrames);
    // The entry shown now is the one being played, until the next call.
    void markEntry();
    // Frames until the marked entry has been left (a pass, or a stage that sends the player
    // elsewhere), at most `maxFrames`; at once if it has been left already; false (the test fails)
    // if it stays.
    bool waitForPass(int maxFrames);

protected:
    automation::Game& game_;

private:
    int entry_ = -1;
    const void* driver_ = nullptr;
};

// Selectors as the runner writes them: an image file name, or a label's exact text.
inline automation::NodeSelector image(const char* file) { return automation::NodeSelector::image(file); }
inline automation::NodeSelector text(const char* label) { return automation::NodeSelector::text(label); }
