// Breaks a label's text into lines: at line breaks, and at the box width when there is a box
// (between words; a word wider than the box is broken between characters). Lines are placed from
// the top of the box and aligned as asked; without a box the text's own size is the box.
#pragma once

#include "engine/FontMetrics.h"
#include "engine/Geometry.h"

#include <string>
#include <vector>

namespace engine {

enum class TextAlignment { Left, Center, Right };

struct TextLine {
    std::string text;
    Point origin; // lower-left corner of the line's box, in label space
    float width = 0;
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    Size size; // the content size
};

// `box` of width 0 means no box: no wrapping, size is the measured text (empty text is 0 by 0).
TextLayoutResult layoutText(FontMetrics& metrics, const std::string& font, float fontSize,
                            const std::string& text, Size box, TextAlignment alignment);

} // namespace engine
