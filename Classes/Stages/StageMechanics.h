// Small helpers for the mechanics several stages share. Stages call them (composition); each
// stage keeps its own fields and constants.
//   instruction word: a label of the stage's own laid over a blank of the instruction line
//   choice grid:      labels in list order placed by index; the first one hit decides
// (drag by delta, rub counter, number counter, delayed pass and posture test follow below.)
#pragma once

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Touch.h"

#include <string>
#include <vector>

namespace mechanics {

inline constexpr engine::Color3B kInstructionColor{53, 42, 12};
inline constexpr const char* kInstructionFont = "Marker Felt";
inline constexpr float kInstructionFontSize = 25;
inline constexpr float kInstructionWordY = 260;

// A label in the instruction line's font and colour, centred at (x, 260), added to `stage`.
engine::Label* addInstructionWord(engine::Node* stage, const std::string& word, float x);

// x of a column when `columns` columns spread evenly over the window's width.
float gridColumnX(int column, int columns);

// The index of the first label, in array order, that the touch hits with the allowance;
// -1 when it hits none.
int firstLabelHit(const std::vector<engine::Label*>& labels, const engine::Touch* touch, float allowance);

} // namespace mechanics
