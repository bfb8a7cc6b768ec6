// The settings screen: the sound, music and vibration switches, "Reset Score" and the way back to
// the main menu. The switches live in Data and are read afresh on every visit; nothing here saves,
// a new setting reaches the store with the next save. Every touch that begins here is claimed.
#pragma once

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

class Settings : public engine::Layer {
public:
    static engine::Ptr<engine::Scene> scene();

    bool init() override;
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

    // Read by the runner and the tests.
    engine::Label* sound() const { return sound_; }
    engine::Label* music() const { return music_; }
    engine::Label* vibration() const { return vibration_; }
    engine::Label* reset() const { return reset_; }
    engine::Sprite* menu() const { return menu_; }

private:
    engine::Label* sound_ = nullptr;
    engine::Label* music_ = nullptr;
    engine::Label* vibration_ = nullptr;
    engine::Label* reset_ = nullptr;
    engine::Sprite* menu_ = nullptr;
};
