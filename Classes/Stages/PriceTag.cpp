// Stage 34: it costs $24; pay for it and take it. Paying is not enough: the tag has to come off,
// and a tag is torn with two hands, one holding its left half while the other pulls the right.
// Solve: coins tapped one at a time up to exactly $24 ($10, $10, $2, $2), and a finger moving on
// the right half while another lies on the left half, in either order. Torn first, the coin that
// makes $24 passes; paid first, the pass comes 1.8 s after the tearing move. Wrong: a payment
// that reaches $25 ("Oops, too Much!", and the payment starts again at $0); a landing above
// y 232 off the coins and the tag. The coin and the band tests look at one touch, whichever of
// all the fingers on the screen the set yields first: the one that landed earliest. Fingers
// count only where they are now, so a cancelled one holds nothing.
// Images: "price-tag-L.png", "price-tag-R.png"; the coins are labels.
#include "Stages/PriceTag.h"

#include "Stages/StageMechanics.h"
#include "Stages/StageRegistry.h"
#include "Util.h"

#include "engine/Actions.h"
#include "engine/Director.h"

#include <optional>
#include <string>

using namespace engine;

REGISTER_STAGE(PriceTag);

namespace {
constexpr const char* kCoins[] = {"$1", "$2", "$5", "$10"};
constexpr int16_t kValues[] = {1, 2, 5, 10};
constexpr int16_t kPrice = 24;

// Appended rather than "$" + ...: a release build's -Wrestrict false alarm on the latter.
std::string dollars(int16_t amount) {
    std::string text = "$";
    text += std::to_string(amount);
    return text;
}
} // namespace

void PriceTag::initStage() {
    const Size win = Director::get().winSize();
    priceTagL = mechanics::addPicture(this, "price-tag-L.png", 50, 161);
    priceTagR = mechanics::addPicture(this, "price-tag-R.png", 136, 162);
    dollarArray.clear();
    dollarArray.reserve(4);
    for (int i = 0; i < 4; ++i) {
        Label* coin = mechanics::addLabel(this, "", 40,
                                          0.25f * win.width * static_cast<float>(i + 1) - 0.125f * win.width,
                                          0.15f * win.height);
        coin->setString(kCoins[i]);
        dollarArray.push_back(coin);
    }
    totalLbl = mechanics::addLabel(this, "$0", 60, 0.7f * win.width, 0.5f * win.height);
    tooMuchLbl =
        mechanics::addLabel(this, "Oops, too Much!", 45, 0.7f * win.width, 0.7f * win.height, colors::red);
    // Wider than the room right of its centre: it moves in just enough to end inside the frame.
    const float tooMuchRight = win.width - mechanics::kSideRoom - tooMuchLbl->contentSize().width / 2;
    if (tooMuchLbl->position().x > tooMuchRight)
        tooMuchLbl->setPosition(tooMuchRight, tooMuchLbl->position().y);
    tooMuchLbl->setVisible(false);
    isTeared = false;
    runStage();
}

void PriceTag::runStage() {
    totalDollars = 0;
    for (Label* coin : dollarArray) coin->setVisible(true);
    totalLbl->setString(dollars(totalDollars));
}

void PriceTag::touchesBegan(const TouchSet&, const TouchEvent& event) {
    const TouchSet& all = event.allTouches();
    if (all.empty()) return;
    const Touch* t = all.front();
    for (size_t i = 0; i < dollarArray.size(); ++i) {
        if (!Util::isSpriteTouchedWithTouch(t, dollarArray[i])) continue;
        totalDollars = static_cast<int16_t>(totalDollars + kValues[i]);
        tooMuchLbl->setVisible(false);
        click();
        totalLbl->setString(dollars(totalDollars));
        isCorrectPrice();
        return;
    }
    bool onTag = false;
    for (const Touch* touch : all) {
        if (Util::isSpriteTouchedWithTouch(touch, priceTagL)) {
            touchOriginL = Util::locationFromTouch(touch);
            onTag = true;
        } else if (Util::isSpriteTouchedWithTouch(touch, priceTagR)) {
            touchOriginR = Util::locationFromTouch(touch);
            onTag = true;
        }
    }
    if (onTag) return;
    if (Util::locationFromTouch(t).y > mechanics::kNearInstructionY) deductLife();
}

void PriceTag::touchesMoved(const TouchSet&, const TouchEvent& event) {
    std::optional<Point> leftPoint, rightPoint;
    for (const Touch* touch : event.allTouches()) {
        if (Util::isSpriteTouchedWithTouch(touch, priceTagL))
            leftPoint = Util::locationFromTouch(touch);
        else if (Util::isSpriteTouchedWithTouch(touch, priceTagR))
            rightPoint = Util::locationFromTouch(touch);
    }
    if (!leftPoint || !rightPoint) return;
    priceTagR->setPosition(priceTagR->position() + (*rightPoint - touchOriginR));
    touchOriginL = *leftPoint;
    touchOriginR = *rightPoint;
    isTeared = true;
    // Every tearing move starts its own fade and judgement; none stops an earlier one.
    priceTagR->runAction(Sequence::create({FadeOut::create(1.0f), MoveBy::create(0.8f, {0, 0}),
                                           CallFunc::create(this, &PriceTag::isCorrectPrice)}));
}

void PriceTag::isCorrectPrice() {
    if (isTeared && totalDollars == kPrice) {
        pass();
        return;
    }
    if (totalDollars > kPrice) {
        deductLife();
        tooMuchLbl->setVisible(true);
        schedule(&PriceTag::removeTooMuchLbl, 1.5f);
        runStage();
    }
}

// Never stopped: it keeps hiding the label every 1.5 s for the rest of the stage.
void PriceTag::removeTooMuchLbl() { tooMuchLbl->setVisible(false); }
