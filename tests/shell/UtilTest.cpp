// The hit rectangle: centred on the position with the unscaled content size, grown by the
// allowances; left and lower edges inside, right and upper edges outside; scale, anchor and
// visibility ignored.
#include "Util.h"
#include "TestHelpers.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Touch.h"

#include <gtest/gtest.h>

using engine::Point;

namespace {

using testhelpers::touchAt;

// The text in `what` is printed when a row fails, since all rows share the same expectations.
struct HitCase {
    const char* what;
    Point at;
    float ax, ay;
    bool hit;
};

} // namespace

TEST(Util, HitRectangleOfANode100By50At240And160) {
    // Without allowances the node covers x from 190 up to 290 and y from 135 up to 185. An
    // allowance is added on both sides, so 10 gives 180 to 300 and 125 to 195. The rows with 20
    // and 0 catch swapped axes: (170, 160) hits only if the 20 widens x.
    const HitCase cases[] = {
        {"lower left corner", {190, 135}, 0, 0, true},
        {"right edge", {290, 160}, 0, 0, false},
        {"upper edge", {240, 185}, 0, 0, false},
        {"just inside the right edge", {289.99f, 184.99f}, 0, 0, true},
        {"just left of the left edge", {189.99f, 160}, 0, 0, false},
        {"allowance 10, grown corner", {180, 125}, 10, 10, true},
        {"allowance 10, grown right edge", {300, 160}, 10, 10, false},
        {"allowances 20 and 0, left", {170, 160}, 20, 0, true},
        {"allowances 20 and 0, below", {240, 130}, 20, 0, false},
    };
    engine::Ptr<engine::Node> node = engine::Node::create();
    node->setContentSize({100, 50});
    node->setPosition(240, 160);
    for (const HitCase& c : cases) {
        engine::Ptr<engine::Touch> touch = touchAt(c.at);
        EXPECT_EQ(Util::isSpriteTouchedWithTouch(touch.get(), node.get(), c.ax, c.ay), c.hit) << c.what;
        // A single allowance stands for both axes, so only rows with equal values can be checked
        // through this overload.
        if (c.ax == c.ay) {
            EXPECT_EQ(Util::isSpriteTouchedWithTouch(touch.get(), node.get(), c.ax), c.hit) << c.what;
        }
        // Leaving the allowances out must mean zero, and the call that takes a bare point must
        // agree with the one that takes a touch.
        if (c.ax == 0 && c.ay == 0) {
            EXPECT_EQ(Util::isSpriteTouchedWithTouch(touch.get(), node.get()), c.hit) << c.what;
            EXPECT_EQ(Util::isSpriteTouchedWithCGPoint(c.at, node.get()), c.hit) << c.what;
        }
    }
}

TEST(Util, ScaleAnchorAndVisibilityDoNotMoveTheRectangle) {
    engine::Ptr<engine::Node> node = engine::Node::create();
    node->setContentSize({100, 50});
    node->setPosition(240, 160);
    node->setScale(2);
    node->setAnchorPoint({0, 0});
    node->setVisible(false);
    EXPECT_TRUE(Util::isSpriteTouchedWithCGPoint({190, 135}, node.get()));
    // Doubled about its centre, the rectangle would reach x 340 and take in this point.
    EXPECT_FALSE(Util::isSpriteTouchedWithCGPoint({300, 160}, node.get()))
        << "scale must not grow the rectangle";
    // Hung from its lower left corner at (240, 160), the rectangle would contain this point,
    // scaled or not.
    EXPECT_FALSE(Util::isSpriteTouchedWithCGPoint({320, 190}, node.get())) << "the anchor must not move it";
}

TEST(Util, AnEmptyNodeIsHitOnlyThroughAnAllowance) {
    engine::Ptr<engine::Node> node = engine::Node::create();
    node->setPosition(240, 160);
    engine::Ptr<engine::Touch> touch = touchAt({240, 160});
    // With no size, both edges fall on 240, and x cannot be at least 240 and also below it.
    EXPECT_FALSE(Util::isSpriteTouchedWithTouch(touch.get(), node.get()));
    EXPECT_FALSE(Util::isSpriteTouchedWithTouch(touch.get(), node.get(), 10, 0)) << "height still 0";
    // The one allowance opens both axes, 239 to 241 and 159 to 161.
    EXPECT_TRUE(Util::isSpriteTouchedWithTouch(touch.get(), node.get(), 1));
}

TEST(Util, LocationFromTouchIsTheScenePoint) {
    engine::Ptr<engine::Touch> touch = touchAt({12, 300});
    EXPECT_EQ(Util::locationFromTouch(touch.get()), (Point{12, 300}));
}
