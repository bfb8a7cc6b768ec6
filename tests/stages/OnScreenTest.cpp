// What a stage shows stays on the screen and inside its frame: texts that a stage puts up, and
// pictures that land where the stage's rules put them, as seen at the moment they are shown.
#include "StagePlay.h"

#include <functional>

using namespace stagetest;

namespace {

// The paper frame round the screen, and a little air inside it.
constexpr float kInside = 12;

TEST(OnScreen, TextsAndLandedPicturesStayInsideTheFrame) {
    struct Case {
        const char* stage;
        std::function<void(StagePlay&)> play;
        std::function<engine::Node*(StagePlay&)> node;
    };
    const Case cases[] = {
        {"PriceTag",
         [](StagePlay& p) {
             for (int i = 0; i < 3; ++i) p.tap(p.atText("$10"));
         },
         [](StagePlay& p) { return p.label("Oops, too Much!"); }},
        {"OppositeInstruction",
         [](StagePlay& p) {
             p.tap({40, 40});
             p.frames(186);
             for (Point at : {Point{40, 40}, Point{40, 40}, Point{240, 128}, Point{40, 40}, Point{240, 60}})
                 p.tap(at);
         },
         [](StagePlay& p) { return p.label("Tap on left side."); }},
        {"DropPhone", [](StagePlay& p) { p.wait(3.2); },
         [](StagePlay& p) { return p.sprite("iphone-cracked.png"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        StagePlay play(c.stage);
        c.play(play);
        engine::Node* node = c.node(play);
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(node->isVisible());
        const engine::Rect box = node->boundingBox();
        EXPECT_GE(box.minX(), kInside) << "out at the left";
        EXPECT_LE(box.maxX(), 480 - kInside) << "out at the right";
        // A picture lying on the floor may reach down to the screen's bottom edge, no further.
        EXPECT_GE(box.minY(), -1) << "out at the bottom";
    }
}

} // namespace
