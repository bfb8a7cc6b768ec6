// A text label. Without a box its content size is the measured size of its current text and
// changes with it; with a box the text wraps at the box width, keeps its line breaks, is aligned
// horizontally and sits at the top of the box. Measured through the director's FontMetrics.
#pragma once

#include "engine/Node.h"
#include "engine/TextLayout.h"

#include <string>

namespace engine {

// The lettering every label of the game is written in unless it names another family.
inline constexpr const char* kGameFont = "Marker Felt";

class Label : public Node {
public:
    static Ptr<Label> create(const std::string& text, const std::string& font, float fontSize);
    static Ptr<Label> create(const std::string& text, Size box, TextAlignment alignment,
                             const std::string& font, float fontSize);

    const std::string& string() const { return text_; }
    void setString(const std::string& text);
    const std::string& fontName() const { return font_; }
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    Size box() const { return box_; }
    TextAlignment alignment() const { return alignment_; }
    const std::vector<TextLine>& lines() const { return lines_; }

    void draw(DrawList& out, const AffineTransform& toWorld) const override;
    const char* kind() const override { return "label"; }

private:
    void relayout();

    std::string text_;
    std::string font_;
    float fontSize_ = 12;
    Size box_;
    TextAlignment alignment_ = TextAlignment::Center;
    std::vector<TextLine> lines_;
    float lineHeight_ = 0;
};

} // namespace engine
