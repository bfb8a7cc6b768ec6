// Maps between a window (in its own pixels or coordinates) and the game's 480 by 320 point screen,
// keeping the aspect: the screen is scaled as large as fits and centred, with bars on two sides.
// View points have their origin top left (y down), as touches use them; scene points lower left.
#pragma once

#include "engine/Geometry.h"

namespace backend {

class Letterbox {
public:
    explicit Letterbox(engine::Size logical = {480, 320}, engine::Size window = {960, 640});

    void setWindowSize(engine::Size window);
    engine::Size windowSize() const { return window_; }
    engine::Size logicalSize() const { return logical_; }

    // Window units per point.
    float scale() const { return scale_; }
    // The part of the window the screen fills, in window units, origin top left.
    engine::Rect viewport() const { return {offset_, {logical_.width * scale_, logical_.height * scale_}}; }

    engine::Point windowToView(engine::Point window) const;
    engine::Point viewToWindow(engine::Point view) const;
    // Scene points (origin lower left) to window units (origin top left), for drawing.
    engine::Point sceneToWindow(engine::Point scene) const;

    bool isOnScreen(engine::Point view) const;
    engine::Point clampToScreen(engine::Point view) const;

private:
    engine::Size logical_;
    engine::Size window_;
    float scale_ = 1;
    engine::Point offset_;
};

} // namespace backend
