// Labels: the text is laid out again whenever it, or the font size, changes; the content size
// follows (the text's own size without a box, the box with one).
#include "engine/Label.h"

#include "engine/Director.h"
#include "engine/DrawList.h"

namespace engine {

// The empty Size stands for no box, so the content size follows the text.
Ptr<Label> Label::create(const std::string& text, const std::string& font, float fontSize) {
    return create(text, Size{}, TextAlignment::Center, font, fontSize);
}

Ptr<Label> Label::create(const std::string& text, Size box, TextAlignment alignment, const std::string& font,
                         float fontSize) {
    // The engine:: prefix is needed: inside the class, Label's own create overloads hide the free
    // template.
    Ptr<Label> label = engine::create<Label>();
    label->text_ = text;
    label->font_ = font;
    label->fontSize_ = fontSize;
    label->box_ = box;
    label->alignment_ = alignment;
    // Runs once all five fields are set, because the layout reads every one of them.
    label->relayout();
    return label;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    relayout();
}

// Keeps lines_, lineHeight_ and the content size in step with the text, font size and box. Metrics
// are fetched at this moment, so setting others on the director later leaves existing lines as
// they are until the next layout.
void Label::relayout() {
    TextLayoutResult layout =
        layoutText(Director::get().fontMetrics(), font_, fontSize_, text_, box_, alignment_);
    lines_ = std::move(layout.lines);
    lineHeight_ = Director::get().fontMetrics().lineHeight(font_, fontSize_);
    setContentSize(layout.size);
}

void Label::draw(DrawList& out, const AffineTransform& toWorld) const {
    if (lines_.empty()) return;
    const Color3B tint = color();
    for (const TextLine& line : lines_) {
        // A blank line needs no command; the other lines carry their own origins.
        if (line.text.empty()) continue;
        // The reference holds only until the following next(), which may grow the list's storage
        // and move the commands.
        DrawCommand& c = out.next();
        c.kind = DrawCommand::Kind::Text;
        c.transform = toWorld;
        c.rect = {line.origin, {line.width, lineHeight_}};
        c.color = {tint.r, tint.g, tint.b, opacity()};
        c.font.assign(font_);
        c.fontSize = fontSize_;
        c.text.assign(line.text);
    }
}

} // namespace engine
