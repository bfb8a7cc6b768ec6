// See SoundFileDecoder.h.
#include "backend/sdl/SoundFileDecoder.h"

#include <sndfile.h>

namespace backend {

std::optional<DecodedSound> SoundFileDecoder::decode(const std::string& path, std::string* error) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        // No handle exists after a failed open, so the null argument asks libsndfile for its
        // global last error.
        if (error) *error = sf_strerror(nullptr);
        return std::nullopt;
    }
    // An effect is a second or two; anything absurd is a damaged header, not a sound.
    constexpr sf_count_t kMaxFrames = sf_count_t(48000) * 60 * 10;
    // Bounds the header's counts before they are multiplied into a buffer size. Zero frames pass
    // and give a sound with no samples.
    if (info.channels < 1 || info.channels > 8 || info.samplerate < 1 || info.frames < 0 ||
        info.frames > kMaxFrames) {
        sf_close(file);
        if (error)
            *error = "unusable format (" + std::to_string(info.channels) + " channels, " +
                     std::to_string(info.samplerate) + " Hz, " + std::to_string(info.frames) + " frames)";
        return std::nullopt;
    }
    DecodedSound sound;
    sound.sampleRate = info.samplerate;
    sound.channels = info.channels;
    sound.samples.resize(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
    const sf_count_t got = sf_readf_short(file, sound.samples.data(), info.frames);
    sf_close(file);
    // The header may promise more frames than can be read: with 1000 stereo frames announced and
    // 900 read, 1800 samples stay and no silent tail is left.
    sound.samples.resize(static_cast<size_t>(got) * static_cast<size_t>(info.channels));
    return sound;
}

} // namespace backend
