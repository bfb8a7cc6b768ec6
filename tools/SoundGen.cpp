// Build-time tool: synthesises the game's sounds, so none is a recording from anywhere else.
//   sound_gen click  <out.caf>   a short, crisp click for buttons and passes
//   sound_gen buzz   <out.caf>   a short, low buzz for a wrong move
//   sound_gen music  <out.mp3>   the cheerful background tune, 32 s, looping without a seam
// The output format follows the extension (.caf: 16-bit PCM in CAF; .mp3: MPEG layer III).
// Everything is deterministic, so a rebuild gives the same files.
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int sampleRate = 44100;
constexpr double pi = 3.14159265358979323846;

// Interleaved float samples.
struct Sound {
    int channels = 1;
    std::vector<float> samples;
    long frames() const { return static_cast<long>(samples.size()) / channels; }
};

// Fixed seed: the hiss of the click and the hats is the same on every build.
class Noise {
public:
    double next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<double>(state >> 11) / static_cast<double>(1ull << 53) * 2.0 - 1.0;
    }

private:
    std::uint64_t state = 0x9e3779b97f4a7c15ull;
};

double midiToHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

Sound makeClick() {
    Sound sound;
    const int length = sampleRate * 45 / 1000;
    sound.samples.resize(static_cast<size_t>(length));
    Noise noise;
    double lowPassed = 0.0;
    for (int i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // A wooden tick: two damped partials and a very short breath of noise for the edge.
        const double body = 0.7 * std::sin(2 * pi * 1750 * t) * std::exp(-t / 0.006) +
                            0.4 * std::sin(2 * pi * 3900 * t) * std::exp(-t / 0.003);
        lowPassed += 0.5 * (noise.next() - lowPassed);
        const double edge = 0.35 * lowPassed * std::exp(-t / 0.0015);
        const double attack = std::min(1.0, t / 0.0004);
        sound.samples[static_cast<size_t>(i)] = static_cast<float>(0.9 * attack * (body + edge));
    }
    return sound;
}

Sound makeBuzz() {
    Sound sound;
    const int length = sampleRate * 320 / 1000;
    sound.samples.resize(static_cast<size_t>(length));
    double lowPassed = 0.0;
    for (int i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // Two detuned saws beat against each other: the classic "nope" rasp, kept low and round.
        auto saw = [t](double hz) { return 2.0 * (t * hz - std::floor(t * hz + 0.5)); };
        const double raw = 0.5 * saw(98.0) + 0.5 * saw(103.5);
        lowPassed += 0.18 * (raw - lowPassed);
        const double attack = std::min(1.0, t / 0.006);
        const double release = std::min(1.0, (0.32 - t) / 0.05);
        sound.samples[static_cast<size_t>(i)] =
            static_cast<float>(0.8 * attack * std::max(0.0, release) * lowPassed);
    }
    return sound;
}

// --- the tune ---------------------------------------------------------------------------------
// 16 bars of 4/4 at 120 beats a minute in C major. Notes that ring past the end are wrapped onto the
// beginning, so the end flows into the start exactly as bar 16 flows into bar 1.

constexpr double beatSeconds = 0.5;
constexpr int bars = 16;
constexpr int beatsPerBar = 4;

class Mixer {
public:
    Mixer()
        : frames(static_cast<long>(bars * beatsPerBar * beatSeconds * sampleRate)),
          left(static_cast<size_t>(frames)), right(static_cast<size_t>(frames)) {}

    // Adds voice(t) for `seconds` from `startBeat`, panned from -1 (left) to 1 (right).
    template <typename Voice> void add(double startBeat, double seconds, double pan, Voice voice) {
        const long start = static_cast<long>(std::lround(startBeat * beatSeconds * sampleRate));
        const long length = static_cast<long>(seconds * sampleRate);
        const double leftGain = std::sqrt(0.5 * (1.0 - pan));
        const double rightGain = std::sqrt(0.5 * (1.0 + pan));
        for (long i = 0; i < length; ++i) {
            const double value = voice(static_cast<double>(i) / sampleRate);
            const auto at = static_cast<size_t>((start + i) % frames);
            left[at] += static_cast<float>(value * leftGain);
            right[at] += static_cast<float>(value * rightGain);
        }
    }

    Sound finish() const {
        float peak = 0.0f;
        for (long i = 0; i < frames; ++i) {
            peak = std::max(
                {peak, std::fabs(left[static_cast<size_t>(i)]), std::fabs(right[static_cast<size_t>(i)])});
        }
        const float gain = peak > 0.0f ? 0.85f / peak : 1.0f;
        Sound sound;
        sound.channels = 2;
        sound.samples.reserve(static_cast<size_t>(frames) * 2);
        for (long i = 0; i < frames; ++i) {
            sound.samples.push_back(left[static_cast<size_t>(i)] * gain);
            sound.samples.push_back(right[static_cast<size_t>(i)] * gain);
        }
        return sound;
    }

private:
    long frames;
    std::vector<float> left;
    std::vector<float> right;
};

double envelope(double t, double attack, double decay) {
    return std::min(1.0, t / attack) * std::exp(-t / decay);
}

// A mallet: the fundamental with the bright fourth partial that fades first.
auto marimba(double hz, double level) {
    return [hz, level](double t) {
        return level * (std::sin(2 * pi * hz * t) * envelope(t, 0.003, 0.35) +
                        0.25 * std::sin(2 * pi * 4 * hz * t) * envelope(t, 0.002, 0.06));
    };
}

auto pluckedBass(double hz, double level) {
    return [hz, level](double t) {
        return level * (std::sin(2 * pi * hz * t) + 0.3 * std::sin(4 * pi * hz * t)) *
               envelope(t, 0.004, 0.22);
    };
}

auto strum(double hz, double level) {
    return [hz, level](double t) {
        const double phase = hz * t - std::floor(hz * t);
        const double triangle = 4.0 * std::fabs(phase - 0.5) - 1.0;
        return level * triangle * envelope(t, 0.004, 0.12);
    };
}

auto kick(double level) {
    return [level](double t) {
        const double hz = 50.0 + 90.0 * std::exp(-t / 0.03);
        return level * std::sin(2 * pi * hz * t) * envelope(t, 0.002, 0.09);
    };
}

constexpr int noteNumber(std::string_view name) {
    constexpr int offsets[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    int note = offsets[name[0] - 'A'];
    size_t at = 1;
    if (at < name.size() && name[at] == '#') {
        ++note;
        ++at;
    }
    const int octave = name[at] - '0';
    return 12 * (octave + 1) + note;
}

struct Bar {
    const char* melody; // "NOTE:beats" tokens in order; "r" is a rest
    int chord[4]; // bass root first (octave 2), then the chord tones for the strums (octave 4)
};

// clang-format off
constexpr Bar tune[bars] = {
    {"E5:1 G5:1 C6:1 G5:1",           {noteNumber("C3"), noteNumber("C4"), noteNumber("E4"), noteNumber("G4")}},
    {"A5:1.5 G5:0.5 E5:1 C5:1",       {noteNumber("A2"), noteNumber("A3"), noteNumber("C4"), noteNumber("E4")}},
    {"F5:1 A5:1 C6:1 A5:0.5 G5:0.5",  {noteNumber("F2"), noteNumber("F3"), noteNumber("A3"), noteNumber("C4")}},
    {"G5:2 D5:1 r:1",                 {noteNumber("G2"), noteNumber("G3"), noteNumber("B3"), noteNumber("D4")}},
    {"E5:0.5 F5:0.5 G5:1 E5:1 C5:1",  {noteNumber("C3"), noteNumber("C4"), noteNumber("E4"), noteNumber("G4")}},
    {"B4:1 E5:1 G5:1.5 F5:0.5",       {noteNumber("E2"), noteNumber("E3"), noteNumber("G3"), noteNumber("B3")}},
    {"A5:1 G5:1 F5:1 A5:1",           {noteNumber("F2"), noteNumber("F3"), noteNumber("A3"), noteNumber("C4")}},
    {"G5:3 r:1",                      {noteNumber("G2"), noteNumber("G3"), noteNumber("B3"), noteNumber("D4")}},
    {"C6:1 B5:0.5 A5:0.5 E5:1 A5:1",  {noteNumber("A2"), noteNumber("A3"), noteNumber("C4"), noteNumber("E4")}},
    {"A5:1 G5:0.5 F5:0.5 C5:1 F5:1",  {noteNumber("F2"), noteNumber("F3"), noteNumber("A3"), noteNumber("C4")}},
    {"G5:1 E5:1 C5:0.5 D5:0.5 E5:1",  {noteNumber("C3"), noteNumber("C4"), noteNumber("E4"), noteNumber("G4")}},
    {"D5:1 G5:1 B5:1 r:1",            {noteNumber("G2"), noteNumber("G3"), noteNumber("B3"), noteNumber("D4")}},
    {"A5:0.5 A5:0.5 C6:1 A5:1 F5:1",  {noteNumber("F2"), noteNumber("F3"), noteNumber("A3"), noteNumber("C4")}},
    {"B5:0.5 B5:0.5 D6:1 B5:1 G5:1",  {noteNumber("G2"), noteNumber("G3"), noteNumber("B3"), noteNumber("D4")}},
    {"C6:1.5 G5:0.5 E5:1 G5:1",       {noteNumber("C3"), noteNumber("C4"), noteNumber("E4"), noteNumber("G4")}},
    {"F5:1 D5:1 B4:1 G4:0.5 B4:0.5",  {noteNumber("G2"), noteNumber("B3"), noteNumber("D4"), noteNumber("F4")}},
};
// clang-format on

Sound makeMusic() {
    Mixer mix;
    Noise noise;
    for (int bar = 0; bar < bars; ++bar) {
        const double barStart = bar * beatsPerBar;
        const Bar& b = tune[bar];

        std::istringstream tokens(b.melody);
        std::string token;
        double beat = barStart;
        while (tokens >> token) {
            const auto colon = token.find(':');
            const double beats = std::stod(token.substr(colon + 1));
            if (token[0] != 'r') {
                const double hz = midiToHz(noteNumber(token.substr(0, colon)));
                mix.add(beat, 1.2, -0.25, marimba(hz, 0.30));
            }
            beat += beats;
        }

        // Bass: root on 1 and 3, the fifth pushed onto the "and" of 2 and on 4.
        const double root = midiToHz(b.chord[0]);
        const double fifth = root * 1.5;
        mix.add(barStart + 0.0, 0.6, 0.0, pluckedBass(root, 0.38));
        mix.add(barStart + 1.5, 0.4, 0.0, pluckedBass(fifth, 0.26));
        mix.add(barStart + 2.0, 0.6, 0.0, pluckedBass(root, 0.34));
        mix.add(barStart + 3.0, 0.4, 0.0, pluckedBass(fifth, 0.26));

        // Off-beat strums, the strings a few milliseconds apart like a real strum.
        for (double offbeat : {0.5, 1.5, 2.5, 3.5}) {
            for (int k = 1; k < 4; ++k) {
                mix.add(barStart + offbeat + 0.012 * k, 0.45, 0.35, strum(midiToHz(b.chord[k]), 0.09));
            }
        }

        mix.add(barStart + 0.0, 0.3, 0.0, kick(0.32));
        mix.add(barStart + 2.0, 0.3, 0.0, kick(0.26));
        for (int eighth = 0; eighth < 8; ++eighth) {
            const double level = eighth % 2 == 1 ? 0.05 : 0.025;
            double previous = 0.0;
            mix.add(barStart + 0.5 * eighth, 0.05, -0.1, [&noise, &previous, level](double t) {
                // Differencing the noise tilts it bright, which is all a hat needs.
                const double n = noise.next();
                const double bright = n - previous;
                previous = n;
                return level * bright * envelope(t, 0.001, 0.012);
            });
        }
    }
    return mix.finish();
}

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

int write(const Sound& sound, const std::string& path) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = sound.channels;
    if (endsWith(path, ".caf")) {
        info.format = SF_FORMAT_CAF | SF_FORMAT_PCM_16;
    } else if (endsWith(path, ".mp3")) {
        info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    } else {
        std::fprintf(stderr, "sound_gen: %s: the name must end in .caf or .mp3\n", path.c_str());
        return 2;
    }
    if (!sf_format_check(&info)) {
        std::fprintf(stderr, "sound_gen: this libsndfile cannot write the format of %s\n", path.c_str());
        return 1;
    }
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        std::fprintf(stderr, "sound_gen: cannot write %s: %s\n", path.c_str(), sf_strerror(nullptr));
        return 1;
    }
    const sf_count_t written = sf_writef_float(file, sound.samples.data(), sound.frames());
    const int closed = sf_close(file);
    if (written != sound.frames() || closed != 0) {
        std::fprintf(stderr, "sound_gen: writing %s failed\n", path.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sound_gen click|buzz|music <output.caf|output.mp3>\n");
        return 2;
    }
    const std::string_view kind = argv[1];
    if (kind == "click") {
        return write(makeClick(), argv[2]);
    }
    if (kind == "buzz") {
        return write(makeBuzz(), argv[2]);
    }
    if (kind == "music") {
        return write(makeMusic(), argv[2]);
    }
    std::fprintf(stderr, "sound_gen: unknown sound \"%s\"; expected click, buzz or music\n", argv[1]);
    return 2;
}
