// Keeps a window's frames at 1/60 s of the machine's monotonic clock: after each frame it sleeps
// until the next one is due. Far behind (a stall, a breakpoint: more than 0.25 s) it carries on
// from now rather than racing to catch up. The one pacer of the player's game and of a script
// played in a window; headless runs are never paced.
#pragma once

namespace app {

class FramePacer {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    // After a frame: waits until the next one is due.
    void frameDone();

private:
    double nextFrameAt_ = 0; // on the monotonic clock; 0 before the first frame
};

} // namespace app
