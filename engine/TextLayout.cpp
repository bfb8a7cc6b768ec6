// Line breaking for labels: paragraphs at '\n', then greedy word wrapping at the box width.
// Spaces stay part of a line's measured width, except the single space at which a line wraps.
// A word wider than the box breaks between characters (never inside a UTF-8 sequence).
#include "engine/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t nextCharEnd(const std::string& s, size_t i) {
    ++i;
    while (i < s.size() && isContinuationByte(s[i])) ++i;
    return i;
}

// Splits one paragraph into lines no wider than `width` where words allow it.
void wrapParagraph(FontMetrics& metrics, const std::string& font, float size, const std::string& paragraph,
                   float width, std::vector<std::string>& lines) {
    const auto fits = [&](const std::string& s) { return metrics.lineWidth(font, size, s) <= width; };
    std::string line;
    size_t i = 0;
    const size_t n = paragraph.size();
    while (i < n) {
        size_t gapEnd = i;
        while (gapEnd < n && paragraph[gapEnd] == ' ') ++gapEnd;
        size_t wordEnd = gapEnd;
        while (wordEnd < n && paragraph[wordEnd] != ' ') ++wordEnd;
        std::string gap = paragraph.substr(i, gapEnd - i);
        const std::string word = paragraph.substr(gapEnd, wordEnd - gapEnd);
        i = wordEnd;
        std::string candidate = line + gap + word;
        if (fits(candidate)) {
            line = std::move(candidate);
            continue;
        }
        if (!line.empty()) {
            // Wrap before the word; the space the line breaks at is used up by the break.
            lines.push_back(std::move(line));
            line.clear();
            if (!gap.empty()) gap.erase(0, 1);
            candidate = gap + word;
            if (fits(candidate)) {
                line = std::move(candidate);
                continue;
            }
        }
        // Too wide for a line of its own: break between characters.
        std::string piece;
        for (size_t c = 0; c < candidate.size();) {
            const size_t e = nextCharEnd(candidate, c);
            std::string longer = piece + candidate.substr(c, e - c);
            if (!piece.empty() && !fits(longer)) {
                lines.push_back(std::move(piece));
                piece = candidate.substr(c, e - c);
            } else {
                piece = std::move(longer);
            }
            c = e;
        }
        line = std::move(piece);
    }
    lines.push_back(std::move(line));
}

} // namespace

TextLayoutResult layoutText(FontMetrics& metrics, const std::string& font, float fontSize,
                            const std::string& text, Size box, TextAlignment alignment) {
    TextLayoutResult result;
    const bool boxed = box.width > 0;
    if (text.empty()) {
        result.size = boxed ? box : Size{};
        return result;
    }

    std::vector<std::string> texts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        const std::string paragraph =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (boxed)
            wrapParagraph(metrics, font, fontSize, paragraph, box.width, texts);
        else
            texts.push_back(paragraph);
        if (end == std::string::npos) break;
        start = end + 1;
    }

    const float lineHeight = metrics.lineHeight(font, fontSize);
    float widest = 0;
    result.lines.reserve(texts.size());
    for (std::string& t : texts) {
        TextLine line;
        line.width = t.empty() ? 0 : metrics.lineWidth(font, fontSize, t);
        line.text = std::move(t);
        widest = std::max(widest, line.width);
        result.lines.push_back(std::move(line));
    }
    const float textHeight = lineHeight * static_cast<float>(result.lines.size());
    result.size =
        boxed ? Size{box.width, box.height > 0 ? box.height : textHeight} : Size{widest, textHeight};

    // Lines hang from the top of the box, aligned within its width.
    for (size_t i = 0; i < result.lines.size(); ++i) {
        TextLine& line = result.lines[i];
        const float free = result.size.width - line.width;
        const float x = alignment == TextAlignment::Left    ? 0
                        : alignment == TextAlignment::Right ? free
                                                            : free / 2;
        line.origin = {x, result.size.height - lineHeight * static_cast<float>(i + 1)};
    }
    return result;
}

} // namespace engine
