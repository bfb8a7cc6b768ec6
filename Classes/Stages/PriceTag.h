// Stage 34: pay exactly $24 with coins and tear the price tag in two.
#pragma once

#include "Stages/Stage.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <cstdint>
#include <vector>

class PriceTag : public Stage {
public:
    PriceTag() { useAllTouches(); }

    void initStage() override;
    void touchesBegan(const engine::TouchSet& touches, const engine::TouchEvent& event) override;
    void touchesMoved(const engine::TouchSet& touches, const engine::TouchEvent& event) override;

    // The payment back to $0.
    void runStage();
    // Not a question, despite its name: it acts. Passes once the tag is torn and exactly $24 is
    // paid; $25 or more is a wrong move that shows "Oops, too Much!" and starts the payment again.
    void isCorrectPrice();
    // Every 1.5 s once too much was paid.
    void removeTooMuchLbl();

private:
    engine::Sprite* priceTagL = nullptr;
    engine::Sprite* priceTagR = nullptr;
    engine::Point touchOriginL;
    engine::Point touchOriginR;
    bool isTeared = false;
    std::vector<engine::Label*> dollarArray;
    engine::Label* totalLbl = nullptr;
    int16_t totalDollars = 0;
    engine::Label* tooMuchLbl = nullptr;
};
