// Ten stages lay a word of their own over the instruction line, so the stage table's instruction
// leaves a blank there. Laid out with the real font, as the game draws it, each blank must lie
// under its word: the run of spaces covers the word's width to within 3 points on each side, on the
// first line, which sits at about y 260; and the word reads as a word of the sentence, centred
// between the text (or the other words) on either side of it, with a clear gap on both.
#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/SdlFontMetrics.h"
#include "platform/PropertyList.h"

#include "engine/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kFont = "Marker Felt";
constexpr float kSize = 25;
// The instruction line: a 400 by 100 box centred at (240, 224).
constexpr float kBoxLeft = 40;
constexpr float kBoxBottom = 174;
constexpr float kTolerance = 3;

struct Word {
    const char* stage;
    const char* text;
    float x;
};

const Word kWords[] = {
    {"TapAnywhere", "anywhere", 258},
    {"ElephantInFridge", "elephant", 206},
    {"LowestNumber", "number", 268},
    {"TapWhenContinueAppears", "continue", 178},
    {"MoveThis", "this", 300},
    {"CompleteSentence", "!", 360},
    {"JumpingNext", "next", 210},
    {"ShiftTheLetterA", " Shift ", 170},
    {"RubOffTheElephant", "elephant", 290},
};

std::string instructionOf(const std::string& stage) {
    const platform::PlistDict table =
        platform::PropertyList::readDictionary(std::string(WOBBLECORK_RESOURCE_DIR) + "/Stages.plist");
    for (const auto& [key, value] : table) {
        const platform::PlistArray& entry = value.asArray();
        if (entry.size() >= 3 && entry[0].asString() == stage) return entry[1].asString();
    }
    ADD_FAILURE() << "no entry for " << stage << " in Stages.plist";
    return {};
}

class InstructionWordLayout : public ::testing::Test {
protected:
    engine::TextLayoutResult layout(const std::string& text) {
        return engine::layoutText(metrics, kFont, kSize, text, {400, 100}, engine::TextAlignment::Center);
    }
    backend::FontLibrary fonts;
    backend::SdlFontMetrics metrics{fonts};
};

TEST_F(InstructionWordLayout, EachBlankLiesUnderItsWord) {
    for (const Word& w : kWords) {
        SCOPED_TRACE(w.stage);
        const engine::TextLayoutResult result = layout(instructionOf(w.stage));
        ASSERT_FALSE(result.lines.empty());
        const engine::TextLine& line = result.lines.front();

        const float lineMidY = kBoxBottom + line.origin.y + metrics.lineHeight(kFont, kSize) / 2;
        EXPECT_NEAR(lineMidY, 260, 6);

        const float wordWidth = metrics.lineWidth(kFont, kSize, w.text);
        const float wordLeft = w.x - wordWidth / 2, wordRight = w.x + wordWidth / 2;

        // The run of spaces under the word's centre.
        const float lineLeft = kBoxLeft + line.origin.x;
        bool found = false;
        for (size_t start = 0; start < line.text.size() && !found; ++start) {
            if (line.text[start] != ' ') continue;
            size_t end = start;
            while (end < line.text.size() && line.text[end] == ' ') ++end;
            const float left = lineLeft + metrics.lineWidth(kFont, kSize, line.text.substr(0, start));
            const float right = lineLeft + metrics.lineWidth(kFont, kSize, line.text.substr(0, end));
            if (left <= w.x && w.x <= right) {
                found = true;
                EXPECT_LE(left, wordLeft + kTolerance) << "blank [" << left << ", " << right << "]";
                EXPECT_GE(right, wordRight - kTolerance) << "blank [" << left << ", " << right << "]";
            }
            start = end;
        }
        EXPECT_TRUE(found) << "no blank under x " << w.x << " in \"" << line.text << "\"";
    }
}

// Every word of the table above, and the five of PutIntoBox, which fill its first line together.
struct Placed {
    const char* text;
    float x;
};
struct Sentence {
    const char* stage;
    std::vector<Placed> words;
    // The stage sets its words at points of its own on a line the table leaves wholly blank, so
    // the table cannot space them: they are only kept from running into each other.
    bool ownLine = false;
};
const Sentence kSentences[] = {
    {"TapAnywhere", {{"anywhere", 258}}},
    {"ElephantInFridge", {{"elephant", 206}}},
    {"LowestNumber", {{"number", 268}}},
    {"TapWhenContinueAppears", {{"continue", 178}}},
    {"MoveThis", {{"this", 300}}},
    {"PutIntoBox",
     {{"Put ", 115}, {"everything ", 190}, {"into ", 270}, {"the ", 310}, {"box. ", 350}},
     true},
    {"CompleteSentence", {{"!", 360}}},
    {"JumpingNext", {{"next", 210}}},
    {"ShiftTheLetterA", {{" Shift ", 170}}},
    {"RubOffTheElephant", {{"elephant", 290}}},
};

// Where ink lies on the line, left to right: [left, right] in scene x, and what it is.
struct Ink {
    float left, right;
    std::string text;
    bool isWord;
};

TEST_F(InstructionWordLayout, EachWordIsCentredInItsBlankWithAGapOnBothSides) {
    // A quarter of a space each way, about; at least half a space clear on either side.
    constexpr float kCentring = 1.5f;
    const float space = metrics.lineWidth(kFont, kSize, " ");
    const float minGap = space / 2;
    for (const Sentence& sentence : kSentences) {
        SCOPED_TRACE(sentence.stage);
        const engine::TextLayoutResult result = layout(instructionOf(sentence.stage));
        ASSERT_FALSE(result.lines.empty());
        const engine::TextLine& line = result.lines.front();
        const float lineLeft = kBoxLeft + line.origin.x;

        std::vector<Ink> inks;
        for (size_t start = line.text.find_first_not_of(' '); start != std::string::npos;) {
            const size_t end = std::min(line.text.find(' ', start), line.text.size());
            inks.push_back({lineLeft + metrics.lineWidth(kFont, kSize, line.text.substr(0, start)),
                            lineLeft + metrics.lineWidth(kFont, kSize, line.text.substr(0, end)),
                            line.text.substr(start, end - start), false});
            start = line.text.find_first_not_of(' ', end);
        }
        for (const Placed& w : sentence.words) {
            // A label is centred on its whole text, blanks included; its ink is the text without them.
            const std::string text = w.text;
            const size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
            const float left = w.x - metrics.lineWidth(kFont, kSize, text) / 2 +
                               metrics.lineWidth(kFont, kSize, text.substr(0, first));
            inks.push_back({left,
                            left + metrics.lineWidth(kFont, kSize, text.substr(first, last - first + 1)),
                            text.substr(first, last - first + 1), true});
        }
        std::sort(inks.begin(), inks.end(), [](const Ink& a, const Ink& b) { return a.left < b.left; });

        const auto isMark = [](const std::string& t) {
            return t.find_first_not_of(",.!?") == std::string::npos;
        };
        const auto name = [](const Ink& ink) { return "\"" + ink.text + "\""; };
        for (size_t i = 0; i < inks.size(); ++i) {
            if (!inks[i].isWord) continue;
            const Ink& word = inks[i];
            const Ink* before = i > 0 ? &inks[i - 1] : nullptr;
            const Ink* after = i + 1 < inks.size() ? &inks[i + 1] : nullptr;
            const float leftGap = before ? word.left - before->right : 0;
            const float rightGap = after ? after->left - word.right : 0;
            const std::string where = (before ? name(*before) + " " + std::to_string(leftGap) + " " : "|") +
                                      name(word) +
                                      (after ? " " + std::to_string(rightGap) + " " + name(*after) : "|");
            if (sentence.ownLine) {
                EXPECT_GE(before ? leftGap : 0, 0) << where;
                continue;
            }
            // A mark follows the word before it closely, as in print: no gap to speak of, no overlap.
            if (before && isMark(word.text)) {
                EXPECT_TRUE(leftGap >= 0 && leftGap <= minGap) << where;
            }
            if (after && isMark(after->text)) {
                EXPECT_TRUE(rightGap >= 0 && rightGap <= minGap) << where;
            }
            const bool wordBefore = before && !isMark(word.text), wordAfter = after && !isMark(after->text);
            if (wordBefore) {
                EXPECT_GE(leftGap, minGap) << where << ": no clear gap on the left";
            }
            if (wordAfter) {
                EXPECT_GE(rightGap, minGap) << where << ": no clear gap on the right";
            }
            if (wordBefore && wordAfter) {
                EXPECT_NEAR(leftGap, rightGap, 2 * kCentring) << where << ": off the blank's centre";
                EXPECT_LE(std::max(leftGap, rightGap), 3 * space) << where << ": a hole in the sentence";
            }
        }
    }
}

// The five words of the sentence cover the whole first line, so it is left blank.
TEST_F(InstructionWordLayout, PutIntoBoxLeavesItsFirstLineBlank) {
    const engine::TextLayoutResult result = layout(instructionOf("PutIntoBox"));
    ASSERT_FALSE(result.lines.empty());
    EXPECT_EQ(result.lines.front().text.find_first_not_of(' '), std::string::npos);
}

} // namespace
