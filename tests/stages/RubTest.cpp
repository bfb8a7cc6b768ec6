// Rub stages in the real game: where a rubbing finger may go down (anywhere else, the decoys
// included, is a wrong move and rubs nothing), the place its moves must stay in to count, the
// start of each stage's count, strokes that add up, and the pass on the move that takes the count
// to -10. (How the count fades the picture is the shared rub counter's own test.)
#include "StagePlay.h"

#include <string>
#include <vector>

using namespace stagetest;

namespace {

// Where things are in one rub stage, read from its nodes' real sizes.
struct RubPlaces {
    engine::Node* rubbed = nullptr;
    Point grab; // a finger put down here is followed
    Point rubA, rubB; // two points the moves count at
    std::vector<Point> away; // points the followed finger's moves count nothing at
    std::vector<Point> wrong; // a touch that begins here is a wrong move
};

// The edges of the node's hit area grown by (ax, ay): lower-left inside, right and top outside.
struct Box {
    float left, bottom, right, top;
};
Box grown(const engine::Node* n, float ax, float ay) {
    const Point c = n->position();
    const engine::Size s = n->contentSize();
    return {c.x - s.width / 2 - ax, c.y - s.height / 2 - ay, c.x + s.width / 2 + ax, c.y + s.height / 2 + ay};
}

RubPlaces noSmoking(StagePlay& play) {
    // The patch is fixed on the screen: x 15 to 110, y 65 to 205.
    return {play.sprite("cigarettes.png"),
            {200, 30},
            {40, 100},
            {90, 180},
            {{110, 100}, {60, 205}, {14.5f, 100}, {60, 64.5f}, {200, 160}},
            {play.atImage("no-sign.png")}};
}

RubPlaces correctTheEquation(StagePlay& play) {
    engine::Label* one = play.label("1");
    const Box b = grown(one, 20, 30);
    const Point c = play.at(one);
    return {one,
            {b.left + 0.5f, b.bottom + 0.5f},
            {c.x - 5, c.y},
            {c.x + 5, c.y + 10},
            {{b.right, c.y}, {c.x, b.top}, {b.left - 0.5f, c.y}, {240, 128}},
            {play.atText("1 + 1 = 2"), {b.left - 0.5f, c.y}, {c.x, b.top}, {100, 220}}};
}

RubPlaces rubOffTheElephant(StagePlay& play) {
    engine::Label* word = play.label("elephant");
    const Box b = grown(word, 35, 35);
    const Point c = play.at(word);
    // Once followed, the finger counts up in the bar's band too.
    return {word,
            {c.x, 250},
            {c.x - 20, 280},
            {c.x + 20, 290},
            {{b.right, 250}, {b.left - 0.5f, 250}, {c.x, b.bottom - 0.5f}},
            {play.atImage("42-elephant.png"), play.atImage("42-eraser.png"), {b.left - 0.5f, 250}, {40, 40}}};
}

struct RubCase {
    const char* stage;
    int start;
    int opacityAfterOne; // the start shows in the first fade
    RubPlaces (*places)(StagePlay&);
};
const RubCase kRubCases[] = {
    {"NoSmoking", 50, 249, noSmoking},
    {"CorrectTheEquation", 50, 249, correctTheEquation},
    {"RubOffTheElephant", 30, 246, rubOffTheElephant},
};

// One move a frame, to rubA and rubB in turn.
void rub(StagePlay& play, const RubPlaces& at, int moves) {
    for (int i = 0; i < moves; ++i) {
        play.frames(1);
        play.move(i % 2 ? at.rubB : at.rubA);
    }
}

} // namespace

TEST(Rub, EachStageCountsOnlyItsPlaceFromItsStartAndPassesTenMovesAfterTheLast) {
    for (const RubCase& c : kRubCases) {
        SCOPED_TRACE(c.stage);
        StagePlay play(c.stage, {.life = 100}); // up to five wrong moves
        const RubPlaces at = c.places(play);
        ASSERT_NE(at.rubbed, nullptr);

        for (size_t i = 0; i < at.wrong.size(); ++i) {
            const Point p = at.wrong[i];
            play.expectWrong(
                [&] {
                    play.down(p);
                    rub(play, at, 4);
                    play.up();
                },
                "wrong place " + std::to_string(i));
        }
        EXPECT_EQ(at.rubbed->opacity(), 255) << "a finger that is not followed rubs nothing";

        play.down(at.grab);
        for (Point p : at.away) {
            play.frames(1);
            play.move(p);
            EXPECT_EQ(at.rubbed->opacity(), 255) << "a move to (" << p.x << ", " << p.y << ") counted";
        }
        rub(play, at, 1);
        EXPECT_EQ(at.rubbed->opacity(), c.opacityAfterOne) << "back in place, the same finger counts";
        play.up();

        // Strokes add up: the count goes on with the next finger.
        play.down(at.grab);
        rub(play, at, c.start - 1);
        EXPECT_EQ(at.rubbed->opacity(), 0);
        play.up();
        play.down(at.grab);
        rub(play, at, 9);
        play.up();
        ASSERT_TRUE(play.isShown()) << "not before the tenth move after the last";
        EXPECT_EQ(play.wrongMoves(), static_cast<int>(at.wrong.size()));
        EXPECT_EQ(play.clicks(), 0);
        play.down(at.grab);
        play.expectPass([&] { rub(play, at, 1); });
    }
}

// The patch's lower and left edges count, its upper and right ones do not.
TEST(Rub, NoSmokingCountsInsideTheFixedPatchOnly) {
    StagePlay play("NoSmoking");
    engine::Sprite* cigarettes = play.sprite("cigarettes.png");
    struct Case {
        Point at;
        bool counts;
    };
    const Case cases[] = {
        {{15, 65}, true},      {{109.5f, 204.5f}, true}, {{110, 120}, false}, {{60, 205}, false},
        {{14.5f, 120}, false}, {{60, 64.5f}, false},     {{60, 120}, true},
    };
    play.down({450, 20});
    for (const Case& c : cases) {
        const int before = cigarettes->opacity();
        play.move(c.at);
        EXPECT_EQ(cigarettes->opacity() != before, c.counts) << c.at.x << ", " << c.at.y;
    }
}

TEST(Rub, EachSolvedByRubbingAFingerOrTheMouseToAndFro) {
    StagePlay::expectEachSolved({"NoSmoking", "CorrectTheEquation", "RubOffTheElephant"});
}
