// The desktop controls, as the F1 panel shows them (README.md's "Desktop controls" lists the same).
// Keep the keys here in step with InputMapper.
#pragma once

namespace backend {

inline constexpr const char* kControlsHelp[] = {
    "Left mouse button: one finger",
    "Right click: put down a pinned finger, or lift the one under the pointer",
    "(pinned fingers lift by themselves when the next stage or screen comes)",
    "Shift + left drag: move every pinned finger along",
    "Ctrl + right clicks: mark points; let go of Ctrl: all land at once",
    "Arrow keys: tilt the phone (left/right turn it, up/down tip it)",
    "Shift + arrow keys: tilt slowly, to aim",
    "1 upright   2 upside down   3 portrait left   4 portrait right",
    "5 flat face up   6 flat face down",
    "The small phones bottom right: the tilt from the front and from the side",
    "S: shake it hard   W: swing it up and down, as a fan is waved",
    "(press S or W again during a shake or swing to keep it going)",
    "Enter / Escape: last / first button of an alert",
    "F1 or Escape: close this help (the game waits)   F11: full screen",
};

} // namespace backend
