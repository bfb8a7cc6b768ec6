// The named ways of holding the phone that the tilt stages ask for, each with the attitude that
// gives it (roll in the plane of the screen, anticlockwise; pitch, top edge away from the player)
// and the resting reading it gives. One table: the keyboard tilt jumps to these attitudes and the
// tests feed these readings, so both always mean the same posture.
#pragma once

#include "engine/Acceleration.h"

#include <array>
#include <string_view>

namespace engine {

enum class Posture { Upright, UpsideDown, PortraitLeft, PortraitRight, FaceUp, FaceDown };

struct PostureInfo {
    Posture posture;
    std::string_view name;
    double roll; // degrees
    double pitch; // degrees
    Acceleration reading;
};

inline constexpr std::array<PostureInfo, 6> kPostures = {{
    {Posture::Upright, "upright", 0, 0, {-1, 0, 0}},
    {Posture::UpsideDown, "upside down", 180, 0, {1, 0, 0}},
    {Posture::PortraitLeft, "portrait left", 90, 0, {0, 1, 0}},
    {Posture::PortraitRight, "portrait right", -90, 0, {0, -1, 0}},
    {Posture::FaceUp, "face up", 0, 90, {0, 0, -1}},
    {Posture::FaceDown, "face down", 0, -90, {0, 0, 1}},
}};

constexpr const PostureInfo& postureInfo(Posture p) { return kPostures[static_cast<size_t>(p)]; }
constexpr Acceleration postureReading(Posture p) { return postureInfo(p).reading; }

} // namespace engine
