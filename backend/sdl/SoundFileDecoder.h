// Decodes a sound file that SDL_mixer cannot read (the game's ".caf" effects) with libsndfile
// into interleaved 16-bit samples. Pure decoding: no audio device is needed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backend {

struct DecodedSound {
    int sampleRate = 0;
    int channels = 0;
    std::vector<int16_t> samples; // interleaved
};

class SoundFileDecoder {
public:
    // The decoded sound, or nothing with the reason in *error.
    static std::optional<DecodedSound> decode(const std::string& path, std::string* error = nullptr);
};

} // namespace backend
