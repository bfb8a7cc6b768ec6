// Nodes on screen: bounding boxes and node space, drawing order, label sizes through the font
// metrics, sprites and the texture cache.
#include "EngineTest.h"

#include "engine/ColorLayer.h"
#include "engine/ImageSource.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <random>

using namespace engine;
using namespace enginetest;

namespace {

using NodeTest = EngineTest;

// The boxes come out of float rotation and scaling, where a quarter turn need not give exact
// zeros, so they are compared within a thousandth of a point.
void expectNear(Rect r, Rect e) {
    EXPECT_NEAR(r.minX(), e.minX(), 1e-3);
    EXPECT_NEAR(r.minY(), e.minY(), 1e-3);
    EXPECT_NEAR(r.size.width, e.size.width, 1e-3);
    EXPECT_NEAR(r.size.height, e.size.height, 1e-3);
}

// The anchor is a fraction of the size and is the point that lands on the position. Centred, the
// left edge is 100 - 0.5 * 40 = 80 and the bottom is 50 - 0.5 * 20 = 40.
struct BoxCase {
    const char* name;
    Point anchor;
    float scaleX, scaleY, rotation;
    Rect box; // of a 40 x 20 node at (100, 50)
};
class BoundingBoxes : public EngineTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoundingBoxes, AreTheTransformedContentRectangle) {
    const BoxCase& c = GetParam();
    Ptr<Node> node = Node::create();
    node->setContentSize({40, 20});
    node->setPosition(100, 50);
    node->setAnchorPoint(c.anchor);
    node->setScaleX(c.scaleX);
    node->setScaleY(c.scaleY);
    node->setRotation(c.rotation);
    expectNear(node->boundingBox(), c.box);
}

// "scaled" is 40 * 2 = 80 wide and 20 * 0.5 = 10 high, so it starts at (100 - 40, 50 - 5).
// "mirrored" runs left from x = 100 to 60, yet its width stays positive. Rotation is clockwise in
// degrees: about the corner, the 40-long side turns to point down, from y = 50 to 10, and the
// 20-long side points right, from x = 100 to 120.
INSTANTIATE_TEST_SUITE_P(
    Node, BoundingBoxes,
    ::testing::Values(BoxCase{"centred", {0.5f, 0.5f}, 1, 1, 0, {80, 40, 40, 20}},
                      BoxCase{"bottomAnchor", {0.5f, 0}, 1, 1, 0, {80, 50, 40, 20}},
                      BoxCase{"scaled", {0.5f, 0.5f}, 2, 0.5f, 0, {60, 45, 80, 10}},
                      BoxCase{"mirrored", {0, 0}, -1, 1, 0, {60, 50, 40, 20}},
                      BoxCase{"quarterTurn", {0.5f, 0.5f}, 1, 1, 90, {90, 30, 20, 40}},
                      BoxCase{"quarterTurnAboutCorner", {0, 0}, 1, 1, 90, {100, 10, 20, 40}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(NodeTest, NodeSpaceUndoesEveryAncestor) {
    // A layer placed by its corner, turned and scaled about its centre, holding a mirrored sprite.
    Ptr<Layer> layer = Layer::create();
    layer->setPosition(10, 0);
    layer->setRotation(90);
    Ptr<Node> child = Node::create();
    child->setContentSize({20, 10});
    // This is the layer's own centre, so the layer's turn leaves the child's middle in place and
    // changes just its direction.
    child->setPosition(240, 160);
    child->setScaleX(-2);
    layer->addChild(child);
    // Turning the layer clockwise a quarter about its centre (250, 160) moves its point
    // (250, 170) to (260, 160).
    const Point p = layer->convertToNodeSpace({260, 160});
    // Before the turn the point stood at (250, 170); taking off the layer's x offset of 10 leaves
    // 240.
    EXPECT_NEAR(p.x, 240, 1e-3);
    EXPECT_NEAR(p.y, 170, 1e-3);
    // The child's lower-left content corner is its origin; mirroring flips x.
    const Point corner = child->convertToWorldSpace({0, 0});
    // A round trip shows that the two conversions undo each other, but it would also pass if both
    // were wrong in the same way. The fixed points below rule that out.
    const Point back = child->convertToNodeSpace(corner);
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
    const Point centre = child->convertToNodeSpace(layer->convertToWorldSpace({240, 160}));
    // The child's position is where its anchor lies, the middle of its 20 x 10 content, hence (10,
    // 5).
    EXPECT_NEAR(centre.x, 10, 1e-3);
    EXPECT_NEAR(centre.y, 5, 1e-3);
    const Point right = child->convertToNodeSpace(layer->convertToWorldSpace({230, 160}));
    // -10 in the layer divided by the x scale of -2 is +5, added to the middle at 10.
    EXPECT_NEAR(right.x, 15, 1e-3); // 10 points left in the layer is 5 points right in the child
}

// Draws one Fill per colour layer, so the order of fills is the drawing order.
std::vector<int> drawnOrder(Node& root) {
    DrawList list;
    root.visit(list, AffineTransform::identity());
    std::vector<int> order;
    // The red channel carries the id that fill put there.
    for (const DrawCommand& c : list.commands()) order.push_back(c.color.r);
    return order;
}
// The id is narrowed to eight bits, so ids must stay within 0 to 255 to be told apart.
Ptr<ColorLayer> fill(int id) { return ColorLayer::create({static_cast<uint8_t>(id), 0, 0, 255}, 10, 10); }

TEST_F(NodeTest, ChildrenDrawByZThenInTheOrderAdded) {
    Ptr<ColorLayer> root = fill(0);
    root->addChild(fill(1), 1);
    root->addChild(fill(2), 0);
    root->addChild(fill(3), -1);
    root->addChild(fill(4), 1);
    root->addChild(fill(5), 0);
    Node* hidden = root->addChild(fill(6), 0);
    hidden->addChild(fill(7));
    hidden->setVisible(false);
    // A negative z goes under the parent itself, so 3 comes before 0. Then z 0 gives 2 and 5, and
    // z 1 gives 1 and 4, each pair in the order added. Hiding 6 also hides its child 7, which is
    // visible in its own right.
    EXPECT_EQ(drawnOrder(*root), (std::vector<int>{3, 0, 2, 5, 1, 4}));
    // Index 1 is fill 2 whether the children are listed as drawn (3, 2, 5, ...) or as added (1, 2,
    // 3, ...).
    root->reorderChild(root->children()[1].get(), 2); // fill 2 moves to the top
    EXPECT_EQ(drawnOrder(*root), (std::vector<int>{3, 0, 5, 1, 4, 2}));
}

// Long runs of adds (rising, falling and equal z), removals at the front, the back and in the
// middle, reorders, retags and lookups by tag, checked against the plain rule: children in z
// order, equal z in the order added (a reordered child counts as added last), and a tag finds the
// first child in that order that has it. The order is read only now and then, so that changes
// pile up between two reads as they do in a stage's frame.
TEST_F(NodeTest, ChildrenKeepTheDrawingOrderAndTagsThroughLongRunsOfChanges) {
    struct Kept {
        Node* node;
        int z;
        long arrival;
    };
    std::mt19937 random(7);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    Ptr<Node> root = Node::create();
    std::vector<Kept> model;
    std::vector<Ptr<Node>> made;
    long arrivals = 0;
    const auto sortModel = [&] {
        std::sort(model.begin(), model.end(), [](const Kept& a, const Kept& b) {
            return a.z != b.z ? a.z < b.z : a.arrival < b.arrival;
        });
    };
    for (int step = 0; step < 4000; ++step) {
        const int what = pick(10);
        if (what < 4 || model.empty()) {
            Ptr<Node> child = Node::create();
            // Falling runs, rising runs and a few z values shared by many.
            const int z = step % 300 < 150 ? 100 - step % 150 : pick(5) - 2;
            child->setTag(pick(40) - 1);
            root->addChild(child, z);
            made.push_back(child);
            model.push_back({child.get(), z, ++arrivals});
        } else if (what < 7) {
            sortModel();
            const int at = what == 4   ? 0
                           : what == 5 ? static_cast<int>(model.size()) - 1
                                       : pick(static_cast<int>(model.size()));
            root->removeChild(model[at].node);
            model.erase(model.begin() + at);
        } else if (what == 7) {
            Kept& k = model[pick(static_cast<int>(model.size()))];
            k.z = pick(7) - 3;
            k.arrival = ++arrivals;
            root->reorderChild(k.node, k.z);
        } else if (what == 8) {
            model[pick(static_cast<int>(model.size()))].node->setTag(pick(40) - 1);
        } else {
            sortModel();
            const int tag = pick(42) - 1;
            Node* expected = nullptr;
            for (const Kept& k : model)
                if (k.node->tag() == tag) {
                    expected = k.node;
                    break;
                }
            ASSERT_EQ(root->getChildByTag(tag), expected) << "tag " << tag << " at step " << step;
        }
        if (pick(8) == 0) {
            sortModel();
            std::vector<Node*> expected, seen;
            for (const Kept& k : model) expected.push_back(k.node);
            for (const Ptr<Node>& child : root->children()) seen.push_back(child.get());
            ASSERT_EQ(seen, expected) << "at step " << step;
            for (Node* n : seen) ASSERT_EQ(n->parent(), root.get());
        }
    }
    root->removeAllChildren();
    EXPECT_TRUE(root->children().empty());
    for (const Ptr<Node>& child : made) EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(NodeTest, OpacityIsEachNodesOwn) {
    Ptr<ColorLayer> root = fill(0);
    root->setOpacity(100);
    root->addChild(fill(1));
    DrawList list;
    root->visit(list, AffineTransform::identity());
    ASSERT_EQ(list.size(), 2u);
    // The parent is drawn first with its alpha of 100; the child keeps 255 because the parent's
    // opacity is not multiplied in.
    EXPECT_EQ(list.commands()[0].color.a, 100);
    EXPECT_EQ(list.commands()[1].color.a, 255);
}

// With no metrics set: half the size per character, 1.2 times the size per line.
struct LabelCase {
    const char* name;
    std::string text;
    // A width of zero selects a label without a box, which takes the size of its text.
    Size box;
    TextAlignment alignment;
    Size size;
    std::vector<std::string> lines;
    // The lower-left corner of each line within the label, y upwards, so the first line has the
    // largest y.
    std::vector<Point> origins;
};
class LabelSizes : public EngineTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LabelSizes, FollowTheMeasuredText) {
    const LabelCase& c = GetParam();
    // The call without a box takes no alignment, so that column has no effect on those cases;
    // "lineBreaks" is centred by the label's own default.
    Ptr<Label> label = c.box.width > 0 ? Label::create(c.text, c.box, c.alignment, "Marker Felt", 20)
                                       : Label::create(c.text, "Marker Felt", 20);
    EXPECT_EQ(label->contentSize(), c.size);
    std::vector<std::string> lines;
    std::vector<Point> origins;
    for (const TextLine& l : label->lines()) {
        lines.push_back(l.text);
        origins.push_back(l.origin);
    }
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(origins, c.origins);
}

INSTANTIATE_TEST_SUITE_P(
    Label, LabelSizes,
    ::testing::Values(
        LabelCase{"empty", "", {}, TextAlignment::Center, {0, 0}, {}, {}},
        LabelCase{"spacesCount", " 12 ", {}, TextAlignment::Center, {40, 24}, {" 12 "}, {{0, 0}}},
        LabelCase{"lineBreaks",
                  "ab\nabcd",
                  {},
                  TextAlignment::Center,
                  {40, 48},
                  {"ab", "abcd"},
                  {{10, 24}, {0, 0}}},
        LabelCase{"wrapsAtTheBoxWidth",
                  "aa bb cc",
                  {50, 100},
                  TextAlignment::Left,
                  {50, 100},
                  {"aa bb", "cc"},
                  {{0, 76}, {0, 52}}},
        LabelCase{"centredFromTheTop",
                  "aa\nb",
                  {100, 100},
                  TextAlignment::Center,
                  {100, 100},
                  {"aa", "b"},
                  {{40, 76}, {45, 52}}},
        LabelCase{"rightAligned", "aa", {100, 30}, TextAlignment::Right, {100, 30}, {"aa"}, {{80, 6}}},
        LabelCase{"longWordBreaks",
                  "abcdefgh",
                  {30, 100},
                  TextAlignment::Left,
                  {30, 100},
                  {"abc", "def", "gh"},
                  {{0, 76}, {0, 52}, {0, 28}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(NodeTest, ALabelTakesTheSizeOfItsNewTextAndFontSize) {
    Ptr<Label> label = Label::create("abc", "Arial", 10);
    EXPECT_EQ(label->contentSize(), Size(15, 12));
    label->setString("abcdef");
    EXPECT_EQ(label->contentSize(), Size(30, 12));
    EXPECT_EQ(label->string(), "abcdef");
    label->setFontSize(20);
    // Six characters at 10 each, and 1.2 * 20 for the line: a new font size measures the present
    // text again.
    EXPECT_EQ(label->contentSize(), Size(60, 24));
    label->setString("");
    // Empty text has no lines at all, so the height is zero too, not one line high.
    EXPECT_EQ(label->contentSize(), Size(0, 0));
}

TEST_F(NodeTest, LabelsMeasureThroughTheBackendsMetrics) {
    struct Wide : FontMetrics {
        // Font and size are ignored on purpose: the built-in rule would give 4 * 5 = 20 by 12, so
        // 12 by 7 can come from these metrics alone.
        float lineWidth(const std::string&, float, const std::string& t) override { return 3.0f * t.size(); }
        float lineHeight(const std::string&, float) override { return 7; }
    } metrics;
    director().setFontMetrics(&metrics);
    EXPECT_EQ(Label::create("abcd", "Arial", 10)->contentSize(), Size(12, 7));
}

// Images of a fixed size, counting loads.
struct FakeImages : ImageSource {
    int loads = 0;
    LoadedImage loadImage(const std::string& name) override {
        ++loads;
        // An empty result stands for a failed load. It is still counted as a load.
        if (name == "missing.png") return {};
        struct Handle : BackendImage {};
        // The sizes are in pixels with a scale of 2, so an ordinary image measures 100 x 50 points
        // and big.png 200 x 50.
        return {std::make_shared<Handle>(), name == "big.png" ? 400 : 200, 100, 2};
    }
};

TEST_F(NodeTest, SpritesShareCachedTexturesByFileName) {
    FakeImages images;
    director().textureCache().setImageSource(&images);
    Ptr<Sprite> a = Sprite::create("red-circle.png");
    Ptr<Sprite> b = Sprite::create("red-circle.png");
    EXPECT_EQ(a->texture(), b->texture());
    EXPECT_EQ(images.loads, 1);
    EXPECT_EQ(a->contentSize(), Size(100, 50));
    EXPECT_EQ(a->imageName(), "red-circle.png");
    Ptr<Sprite> missing = Sprite::create("missing.png");
    // A failed load still gives a usable sprite, of zero size, and visiting it adds no draw
    // command.
    EXPECT_EQ(missing->contentSize(), Size(0, 0));
    DrawList list;
    missing->visit(list, AffineTransform::identity());
    EXPECT_EQ(list.size(), 0u);
    // A memory warning drops what no sprite holds.
    b = a = missing = nullptr;
    // This sprite must live through the purge: its hold on big.png is what spares that texture,
    // while red-circle.png has lost both of its sprites.
    Ptr<Sprite> kept = Sprite::create("big.png");
    director().purgeCachedData();
    EXPECT_EQ(director().textureCache().size(), 1u);
}

// Asking for a picture ahead reaches the image source only for one not cached yet; a cached one
// asked for ahead survives a release of unused textures until it is used again.
TEST_F(NodeTest, PicturesAskedForAheadReachTheSourceOrStayCached) {
    struct Prefetching : FakeImages {
        std::vector<std::string> asked;
        // Only notes the name and loads nothing, so asking ahead and loading can be checked
        // separately.
        void prefetch(const std::string& name) override { asked.push_back(name); }
    } images;
    director().textureCache().setImageSource(&images);
    TextureCache& cache = director().textureCache();
    Ptr<Sprite> shown = Sprite::create("bg.jpg");
    cache.prefetch("next-bg.jpg");
    // The sprite above has already put this picture in the cache, so the source is not asked; the
    // request still marks the texture to be kept.
    cache.prefetch("bg.jpg");
    EXPECT_EQ(images.asked, (std::vector<std::string>{"next-bg.jpg"}));
    EXPECT_EQ(images.loads, 1);

    // With the sprite gone nothing but the cache holds bg.jpg, which would make it unused if it
    // had not been asked for ahead.
    shown = nullptr;
    Ptr<Sprite> other = Sprite::create("other.png");
    other = nullptr;
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.size(), 1u) << "the picture asked for ahead stays, the other goes";
    shown = Sprite::create("bg.jpg");
    // The two loads are bg.jpg and other.png; a third would mean that bg.jpg had been dropped and
    // read again.
    EXPECT_EQ(images.loads, 2) << "bg.jpg came from the cache";
    shown = nullptr;
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.size(), 0u) << "once used, it is an unused texture like any other";
}

TEST_F(NodeTest, ReplacingATextureKeepsTheRectangleAndReleasesTheOld) {
    FakeImages images;
    director().textureCache().setImageSource(&images);
    Ptr<Sprite> sprite = Sprite::create("40-lightOn.png");
    Ptr<Texture> light = director().textureCache().textureFromImage("big.png");
    EXPECT_EQ(director().textureCache().size(), 1u); // made outside the cache
    sprite->setTexture(light);
    // The new texture is 200 points wide, but the sprite goes on showing the old 100 x 50 part of
    // it.
    EXPECT_EQ(sprite->textureRect(), Rect(0, 0, 100, 50));
    EXPECT_EQ(sprite->contentSize(), Size(100, 50));
    EXPECT_EQ(sprite->imageName(), "big.png");
    // Asking again for the same name gives a separate texture, so setting it really does replace
    // the first one.
    Ptr<Texture> second = director().textureCache().textureFromImage("big.png");
    sprite->setTexture(second);
    EXPECT_EQ(light->referenceCount(), 1); // only this test holds the replaced one
}

// A picture that some texture still holds is never loaded again, whichever way it is asked for:
// a timer that sets a sprite's picture every tick costs no decode and no upload.
TEST_F(NodeTest, APictureStillHeldIsNotLoadedAgain) {
    struct Case {
        const char* what;
        void (*ask)(TextureCache& cache, Ptr<Sprite>& sprite);
        int loads;
    };
    const Case cases[] = {
        {"made outside the cache, every tick",
         [](TextureCache& cache, Ptr<Sprite>& sprite) {
             for (int tick = 0; tick < 5; ++tick) sprite->setTexture(cache.textureFromImage("red.png"));
         },
         1},
        {"made outside the cache after the cached one was released",
         [](TextureCache& cache, Ptr<Sprite>& sprite) {
             sprite->setTexture(cache.textureFromImage("red.png"));
             cache.removeUnusedTextures(); // the cached entry goes; the sprite holds the picture
             sprite->setTexture(cache.textureFromImage("red.png"));
             sprite->setTexture(cache.addImage("red.png"));
         },
         1},
        {"a missing picture, asked for again",
         [](TextureCache& cache, Ptr<Sprite>& sprite) {
             for (int tick = 0; tick < 3; ++tick) sprite->setTexture(cache.textureFromImage("missing.png"));
         },
         2},
        {"released by everyone, then asked for again",
         [](TextureCache& cache, Ptr<Sprite>& sprite) {
             sprite = nullptr;
             cache.removeUnusedTextures();
             sprite = Sprite::create("red.png");
         },
         2},
    };
    for (const Case& c : cases) {
        FakeImages images;
        TextureCache& cache = director().textureCache();
        cache.setImageSource(&images);
        Ptr<Sprite> sprite = Sprite::create("red.png");
        c.ask(cache, sprite);
        EXPECT_EQ(images.loads, c.loads) << c.what;
        sprite = nullptr;
        cache.removeAllTextures();
    }
}

TEST_F(NodeTest, AProgressBarDrawsTheLeftPartOfItsImage) {
    FakeImages images;
    director().textureCache().setImageSource(&images);
    Ptr<ProgressBar> bar = ProgressBar::create("timebar.png");
    bar->setPercentage(25);
    EXPECT_EQ(bar->percentage(), 25);
    EXPECT_EQ(bar->contentSize(), Size(100, 50));
    DrawList list;
    bar->visit(list, AffineTransform::identity());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.commands()[0].rect, Rect(0, 0, 25, 50));
    // Both rectangles are cut to 25 of the 100 points. Cutting the drawn one alone would squeeze
    // the whole image into the quarter.
    EXPECT_EQ(list.commands()[0].textureRect, Rect(0, 0, 25, 50));
    bar->setPercentage(140); // read back as set, drawn full
    // Visiting appends to the list, so without this the first command would still be the quarter
    // drawn before.
    list.clear();
    bar->visit(list, AffineTransform::identity());
    EXPECT_EQ(bar->percentage(), 140);
    EXPECT_EQ(list.commands()[0].rect, Rect(0, 0, 100, 50));
}

TEST_F(NodeTest, RemovalWithCleanUpStopsAtOnceWithoutIsKept) {
    Scene* scene = runScene();
    Ptr<Probe> probe = make<Probe>();
    scene->addChild(probe);
    probe->schedule(&Probe::tick, 0);
    // With interval 0 the first frame starts the clock and the second makes the first call.
    frames(2);
    probe->removeFromParent(false); // kept for later: paused, not stopped
    frames(3);
    scene->addChild(probe);
    frames(1);
    // One call before the removal and one on the single frame after the return. A timer started
    // afresh would have spent that frame starting its clock.
    EXPECT_EQ(probe->calls.size(), 2u);
    probe->removeFromParent(true);
    // The test's own Ptr keeps the node alive after the removal, so it can still be asked.
    EXPECT_FALSE(probe->isScheduled(&Probe::tick));
}

} // namespace
