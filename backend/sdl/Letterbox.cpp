// The letterbox arithmetic; see Letterbox.h.
#include "backend/sdl/Letterbox.h"

#include <algorithm>

namespace backend {

// logical_ is set first because setWindowSize() divides by it to derive the scale and offset.
Letterbox::Letterbox(engine::Size logical, engine::Size window) : logical_(logical) { setWindowSize(window); }

void Letterbox::setWindowSize(engine::Size window) {
    window_ = window;
    // A minimised window reports 0 by 0; keep a usable scale rather than dividing by zero later.
    scale_ = std::max(0.001f, std::min(window.width / logical_.width, window.height / logical_.height));
    // The smaller ratio fits the whole screen and the spare space is split evenly. A 480 by 320
    // screen in a 960 by 720 window gets scale 2 and offset (0, 40).
    offset_ = {(window.width - logical_.width * scale_) / 2, (window.height - logical_.height * scale_) / 2};
}

// Points in the bars come out beyond the screen's edges: there, window y 20 becomes view y -10.
engine::Point Letterbox::windowToView(engine::Point window) const {
    return {(window.x - offset_.x) / scale_, (window.y - offset_.y) / scale_};
}

engine::Point Letterbox::viewToWindow(engine::Point view) const {
    return {offset_.x + view.x * scale_, offset_.y + view.y * scale_};
}

// Scene y grows upwards and view y downwards, hence the flip.
engine::Point Letterbox::sceneToWindow(engine::Point scene) const {
    return viewToWindow({scene.x, logical_.height - scene.y});
}

bool Letterbox::isOnScreen(engine::Point view) const {
    return view.x >= 0 && view.y >= 0 && view.x < logical_.width && view.y < logical_.height;
}

// Unlike isOnScreen(), this includes the far edges, so a clamped x may equal the width.
engine::Point Letterbox::clampToScreen(engine::Point view) const {
    return {std::clamp(view.x, 0.0f, logical_.width), std::clamp(view.y, 0.0f, logical_.height)};
}

} // namespace backend
