// Label measurements with the real fonts. Text is measured at a fixed 2 pixels per point (the
// game's native output scale) and divided back into points, so label sizes, and therefore hit
// tests, do not change when the window is resized. Measurements are cached by font, size and
// text, because labels re-measure whenever their text changes (a counter every frame).
#pragma once

#include "backend/sdl/FontLibrary.h"

#include "engine/FontMetrics.h"

#include <map>
#include <string>
#include <tuple>

namespace backend {

class SdlFontMetrics : public engine::FontMetrics {
public:
    static constexpr float kMeasureScale = 2;
    // Beyond this many cached widths the cache starts again; the game shows far fewer texts.
    static constexpr size_t kMaxCachedWidths = 4096;

    explicit SdlFontMetrics(FontLibrary& fonts) : fonts_(fonts) {}

    float lineWidth(const std::string& font, float size, const std::string& text) override;
    float lineHeight(const std::string& font, float size) override;

    static int pixelSize(float size, float scale);

private:
    FontLibrary& fonts_;
    std::map<std::tuple<std::string, int, std::string>, float> widths_;
    std::map<std::pair<std::string, int>, float> heights_;
};

} // namespace backend
