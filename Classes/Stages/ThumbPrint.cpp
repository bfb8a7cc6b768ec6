// Stage 46: find the matching thumbprint. The one on the screen is a decoy; its twin lies one
// screen to the right, and the scene scrolls sideways under a finger on empty space.
// Solve: drag empty space below y 260 to the left (from x 470 to 10, say) until the second print
// comes in, then tap it. A tap on the second print passes at any moment, mid-scroll too.
// Wrong: a touch on the decoy (also as the start of a scroll); a touch at y 260 or above on
// neither print. While one finger scrolls, another on empty space is ignored. A lifted or
// cancelled scrolling finger ends the scroll, so the next one can scroll again. The prints scroll
// away to either side without end.
// Images: "34-thumbprintEdit.png" (both prints).
#include "Stages/ThumbPrint.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;

REGISTER_STAGE(ThumbPrint);

void ThumbPrint::initStage() {
    const Size win = Director::get().winSize();
    leftThumbPrint =
        mechanics::addPicture(this, "34-thumbprintEdit.png", 0.5f * win.width, 0.4f * win.height);
    rightThumbPrint =
        mechanics::addPicture(this, "34-thumbprintEdit.png", 1.5f * win.width, 0.4f * win.height);
    scrolling.reset();
    touchOrigin = {};
}

bool ThumbPrint::touchBegan(Touch* touch, const TouchEvent&) {
    if (Util::isSpriteTouchedWithTouch(touch, rightThumbPrint)) {
        pass();
        return false;
    }
    if (Util::isSpriteTouchedWithTouch(touch, leftThumbPrint) ||
        Util::locationFromTouch(touch).y >= mechanics::kInstructionLineY) {
        deductLife();
        return false;
    }
    if (scrolling) return false;
    mechanics::follow(scrolling, touch);
    mechanics::startDrag(touchOrigin, touch);
    return true;
}

void ThumbPrint::touchMoved(Touch* touch, const TouchEvent&) {
    const float dx = mechanics::dragDelta(touchOrigin, touch).x;
    for (Sprite* print : {leftThumbPrint, rightThumbPrint})
        print->setPosition(print->position().x + dx, print->position().y);
}

void ThumbPrint::touchEnded(Touch* touch, const TouchEvent&) { endScroll(touch); }

void ThumbPrint::touchCancelled(Touch* touch, const TouchEvent&) { endScroll(touch); }

void ThumbPrint::endScroll(const Touch* touch) { mechanics::letGo(scrolling, touch); }
