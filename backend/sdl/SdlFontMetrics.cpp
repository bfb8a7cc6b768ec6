// See SdlFontMetrics.h.
#include "backend/sdl/SdlFontMetrics.h"

#include <cmath>

namespace backend {

int SdlFontMetrics::pixelSize(float size, float scale) {
    // Rounds to the nearest whole pixel, at least 1: 12.3 points at scale 2 is 24.6, so 25.
    return std::max(1, static_cast<int>(std::lround(size * scale)));
}

float SdlFontMetrics::lineWidth(const std::string& font, float size, const std::string& text) {
    if (text.empty()) return 0;
    const int px = pixelSize(size, kMeasureScale);
    // The key holds the rounded pixel size, so 12.1 and 12.2 points share one entry at 24 pixels.
    auto key = std::make_tuple(font, px, text);
    if (auto it = widths_.find(key); it != widths_.end()) return it->second;
    TTF_Font* f = fonts_.font(font, px);
    int w = 0;
    int h = 0;
    // A missing font or failed measurement counts as width 0, and that is cached too.
    if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) w = 0;
    if (widths_.size() >= kMaxCachedWidths) widths_.clear();
    const float width = w / kMeasureScale;
    widths_.emplace(std::move(key), width);
    return width;
}

float SdlFontMetrics::lineHeight(const std::string& font, float size) {
    const int px = pixelSize(size, kMeasureScale);
    auto key = std::make_pair(font, px);
    if (auto it = heights_.find(key); it != heights_.end()) return it->second;
    TTF_Font* f = fonts_.font(font, px);
    // Without a font, the point size itself serves as the line height.
    const float height = f ? TTF_FontLineSkip(f) / kMeasureScale : size;
    heights_.emplace(std::move(key), height);
    return height;
}

} // namespace backend
