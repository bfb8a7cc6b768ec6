// See TextAhead.h.
#include "engine/TextAhead.h"

#include "engine/Label.h"

namespace engine {

void TextAhead::askFor(const Label& label) {
    waiting_.clear();
    ++requests_;
    // Blank lines, such as the middle one of "a\n\nb", leave nothing to render.
    for (const TextLine& line : label.lines())
        if (!line.text.empty()) waiting_.push_back({label.fontName(), label.fontSize(), line.text});
}

// Takes lines oldest first; when none waits, `out` is left unchanged.
bool TextAhead::take(Line& out) {
    if (waiting_.empty()) return false;
    out = std::move(waiting_.front());
    waiting_.pop_front();
    return true;
}

} // namespace engine
