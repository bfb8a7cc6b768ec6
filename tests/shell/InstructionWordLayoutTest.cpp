// Ten stages lay a word of their own over the instruction line, so the stage table's instruction
// leaves a blank there. Laid out with the real font, as the game draws it, each blank must lie
// under its word: the run of spaces covers the word's width to within 3 points on each side, on the
// first line, which sits at about y 260.
#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/SdlFontMetrics.h"
#include "platform/PropertyList.h"

#include "engine/TextLayout.h"

#include <gtest/gtest.h>

#include <string>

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

// The five words of the sentence cover the whole first line, so it is left blank.
TEST_F(InstructionWordLayout, PutIntoBoxLeavesItsFirstLineBlank) {
    const engine::TextLayoutResult result = layout(instructionOf("PutIntoBox"));
    ASSERT_FALSE(result.lines.empty());
    EXPECT_EQ(result.lines.front().text.find_first_not_of(' '), std::string::npos);
}

} // namespace
