// Text measurement, implemented by the backend with the real fonts so that label sizes (which
// drive hit tests) are true. Sizes are in points.
#pragma once

#include <string>

namespace engine {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // Width of one line of text, leading and trailing spaces included.
    virtual float lineWidth(const std::string& font, float size, const std::string& text) = 0;
    // Distance from one baseline to the next.
    virtual float lineHeight(const std::string& font, float size) = 0;
};

} // namespace engine
