// The window's full-screen controller. Its one decision is the orientations it allows: portrait
// alone, so the system never turns the view; the engine draws the game in landscape itself.
// On a desktop there is nothing to rotate, so this is a thin stand-in that keeps that decision.
#pragma once

class RootViewController {
public:
    enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

    bool shouldAutorotateToInterfaceOrientation(Orientation orientation) const {
        return orientation == Orientation::Portrait;
    }
    void setWantsFullScreenLayout(bool v) { wantsFullScreenLayout_ = v; }

private:
    bool wantsFullScreenLayout_ = false;
};
