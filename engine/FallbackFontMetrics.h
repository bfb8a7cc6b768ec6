// Text measurement for when no backend has set real metrics (unit tests, tools): every character
// is half the font size wide and lines are 1.2 font sizes apart. Characters are UTF-8 code points.
#pragma once

#include "engine/FontMetrics.h"

namespace engine {

class FallbackFontMetrics : public FontMetrics {
public:
    float lineWidth(const std::string&, float size, const std::string& text) override {
        int chars = 0;
        for (const char c : text) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return 0.5f * size * static_cast<float>(chars);
    }
    float lineHeight(const std::string&, float size) override { return 1.2f * size; }
};

} // namespace engine
