// Lines of text the game will show soon (the next stage's instruction), for the backend to render
// ahead into its text cache in frames with room, so that the frame which first shows them only
// draws. A new request replaces the one before; the backend takes the lines one at a time.
#pragma once

#include <deque>
#include <string>

namespace engine {

class Label;

class TextAhead {
public:
    struct Line {
        std::string font;
        float fontSize = 0;
        std::string text;
    };

    // The lines the label draws as it stands (a label made for this and never shown will do).
    void askFor(const Label& label);
    // The next line still to render, or false when none waits.
    bool take(Line& out);
    // Counts the requests: the backend lets go of what the previous one left unused.
    unsigned long requests() const { return requests_; }
    void clear() { waiting_.clear(); }

private:
    std::deque<Line> waiting_;
    unsigned long requests_ = 0;
};

} // namespace engine
