// The pause overlay: a full-screen picture with the sound, music and vibration switches, a button
// back to the main menu and a resume button. The heads-up bar makes it hidden as its last child.
// Its targeted delegate (priority -1, asked before the bar's) takes every touch exactly while the
// bar's isPausing is set and the bar is shown (the overlay itself may be hidden behind the hint's
// alerts), and none otherwise. The switches change Data only in memory; the next save stores them.
#pragma once

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <string>

class StageHeader;

class PauseLayer : public engine::Layer {
public:
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, const engine::TouchEvent& event) override;

    static std::string soundText(bool on) { return on ? "Sound : ON" : "Sound : OFF"; }
    static std::string musicText(bool on) { return on ? "Music : ON" : "Music : OFF"; }
    static std::string vibrationText(bool on) { return on ? "Vibration : ON" : "Vibration : OFF"; }

    engine::Label* sound() const { return sound_; }
    engine::Label* music() const { return music_; }
    engine::Label* vibration() const { return vibration_; }
    engine::Sprite* menu() const { return menu_; }
    engine::Sprite* resume() const { return resume_; }

private:
    StageHeader* bar() const;

    engine::Label* sound_ = nullptr;
    engine::Label* music_ = nullptr;
    engine::Label* vibration_ = nullptr;
    engine::Sprite* menu_ = nullptr;
    engine::Sprite* resume_ = nullptr;
};
