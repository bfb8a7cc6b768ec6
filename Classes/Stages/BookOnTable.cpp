// Stage 45: a book to be put on the table, and no table on the screen. Laid flat on its back on
// a table, the phone itself is the book; it must lie still there for six ticks of 0.1 s.
// Solve: readings with z between -1.1 and -0.9 and x and y within 0.3 of level, on every frame
// until the sixth tick (about 0.6 s); one reading off starts the count again from 0.
// Wrong: every touch; the count goes on.
// Images: "26-book.png".
#include "Stages/BookOnTable.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"

#include "engine/Director.h"

using namespace engine;

REGISTER_STAGE(BookOnTable);

namespace {
constexpr float kTick = 0.1f;
constexpr int16_t kTicksFlat = 6;
} // namespace

void BookOnTable::initStage() {
    const Size win = Director::get().winSize();
    book = mechanics::addPicture(this, "26-book.png", 0.5f * win.width, 0.4f * win.height);
    count = 0;
    counting = false;
}

void BookOnTable::accelerometer(const Acceleration& a) {
    const bool flatFaceUp = mechanics::isBetween(a.z, -1.1f, -0.9f) &&
                            mechanics::isBetween(a.y, -0.3f, 0.3f) && mechanics::isBetween(a.x, -0.3f, 0.3f);
    mechanics::holdPosture(this, &BookOnTable::onTimer, kTick, flatFaceUp, count, counting);
}

void BookOnTable::onTimer() {
    if (mechanics::postureHeldTick(count, kTicksFlat)) passAfterTimer(&BookOnTable::onTimer);
}

bool BookOnTable::touchBegan(Touch*, const TouchEvent&) {
    deductLife();
    return false;
}
