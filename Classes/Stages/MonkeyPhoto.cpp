// Stage 12: "Take a photo of the monkey". Five animals stand in a landscape wider and taller than
// the screen, and tilting the phone pans it past a camera lens fixed in the middle: the monkey
// starts far off to the right. A tap on the lens flashes white, and a tick later the photo is
// judged: the monkey's centre must lie inside the lens's window (the middle half of the screen
// each way). The animals go on following the tilt during the flash.
// Solve: tilt so that the monkey stands in the window (y about -0.5, z about -0.75), tap the lens
// (its picture plus 20 points) and hold still until the flash ends. A good photo freezes the
// animals and clicks twice; the stage passes about a second after the tap, with no click of its own.
// Wrong: a photo without the monkey in the window; the photo then starts over at the next tap.
// A tap beside the lens does nothing, and a tap while a photo is being taken changes nothing.
// Images: "owl-1.png", "42-elephant.png", "59-blackDuck.png", "59-yellowDuck.png",
// "31-monkey.png", "31-lens.png".
#include "Stages/MonkeyPhoto.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Director.h"

using namespace engine;
using mechanics::addPicture;

REGISTER_STAGE(MonkeyPhoto);

namespace {
constexpr float kLensAllowance = 20;
constexpr float kPhotoTick = 0.1f;
// The tick after the good photo's at which the stage passes.
constexpr int16_t kPassAtCount = 10;

// Where an animal stands for a reading: 2 W to the right per unit of y, H down per unit of z,
// from its own offsets a (across) and b (up), in double precision.
struct Pan {
    double a;
    double b;
};
constexpr Pan kOwlPan{0.5, -0.25};
constexpr Pan kMonkeyPan{1.5, -0.25};
// The ducks sit lower, on the pond: b is -0.85 as a single-precision number.
constexpr Pan kDuck1Pan{1.1, static_cast<double>(-0.85f)};
constexpr Pan kDuck2Pan{-0.1, static_cast<double>(-0.85f)};
constexpr Pan kElephantPan{-0.5, -0.25};

void pan(Sprite* animal, const Pan& p, const Acceleration& reading, Size win) {
    const double width = win.width, height = win.height;
    animal->setPosition(static_cast<float>(width * (2 * reading.y + p.a)),
                        static_cast<float>(height * (p.b - reading.z)));
}
} // namespace

void MonkeyPhoto::initStage() {
    const Size win = Director::get().winSize();
    owl = addPicture(this, "owl-1.png", 0.5f * win.width, 0.7f * win.height);
    elephant = addPicture(this, "42-elephant.png", -0.5f * win.width, 0.7f * win.height);
    duck1 = addPicture(this, "59-blackDuck.png", 1.1f * win.width, 0.1f * win.height);
    duck1->setScaleX(-0.3f);
    duck1->setScaleY(0.3f);
    duck2 = addPicture(this, "59-yellowDuck.png", -0.1f * win.width, 0.1f * win.height, 0.5f);
    monkey = addPicture(this, "31-monkey.png", 1.5f * win.width, 0.5f * win.height);
    frame = addPicture(this, "31-lens.png", 0.5f * win.width, 0.5f * win.height);
    frame->setOpacity(150);
    flash = addChild(ColorLayer::create({255, 255, 255, 255}, win.width, win.height));
    flash->setPosition(0, 0);
    flash->setVisible(false);
    isMoving = true;
    count = 0;
}

void MonkeyPhoto::accelerometer(const Acceleration& reading) {
    if (!isMoving) return;
    const Size win = Director::get().winSize();
    pan(owl, kOwlPan, reading, win);
    pan(monkey, kMonkeyPan, reading, win);
    pan(duck1, kDuck1Pan, reading, win);
    pan(duck2, kDuck2Pan, reading, win);
    pan(elephant, kElephantPan, reading, win);
}

bool MonkeyPhoto::touchBegan(Touch* touch, const TouchEvent&) {
    // While a photo is being taken this only sets the same interval again: the ticks go on.
    if (Util::isSpriteTouchedWithTouch(touch, frame, kLensAllowance))
        schedule(&MonkeyPhoto::passStage, kPhotoTick);
    return false;
}

void MonkeyPhoto::passStage() {
    if (count == 0) {
        flash->setVisible(true);
        count = 1;
    } else if (count == 1) {
        flash->setVisible(false);
        const Size win = Director::get().winSize();
        const double x = monkey->position().x, y = monkey->position().y;
        const double width = win.width, height = win.height;
        const bool good = x > 0.25 * width && x < 0.75 * width && y > 0.25 * height && y < 0.75 * height;
        if (good) {
            isMoving = false;
            click();
            click();
            count = 2;
        } else {
            count = 0;
            unschedule(&MonkeyPhoto::passStage);
            deductLife();
        }
    } else if (count < kPassAtCount) {
        ++count;
    } else {
        unschedule(&MonkeyPhoto::passStage);
        playNextStage();
    }
}
