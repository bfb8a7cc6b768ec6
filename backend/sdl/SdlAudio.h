// Effects and music through SDL_mixer. Effects are kept by file name once loaded; ".caf" files are
// decoded with libsndfile and converted to the device's format. One music track at a time.
// Anything that cannot be loaded plays nothing and is reported once. Without an audio device
// (a server, CI) everything is a silent no-op after one message: the game never stops for sound.
#pragma once

#include "engine/AudioEngine.h"

#include <SDL_mixer.h>

#include <map>
#include <set>
#include <string>

namespace backend {

class SdlAudio : public engine::AudioBackend {
public:
    explicit SdlAudio(std::string resourceDir);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool isSilent() const { return !open_; }

    void preloadEffect(const std::string& file) override;
    void playEffect(const std::string& file) override;
    void preloadMusic(const std::string& file) override;
    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;

    // Whether the effect is loaded and playable (tests).
    bool hasEffect(const std::string& file) const;
    const std::set<std::string>& reported() const { return reported_; }

private:
    Mix_Chunk* effect(const std::string& file);
    Mix_Chunk* loadEffect(const std::string& path, std::string* error);
    Mix_Music* music(const std::string& file);
    void report(const std::string& file, const std::string& what);

    std::string resourceDir_;
    bool subsystem_ = false;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> effects_; // nullptr: could not be loaded
    std::map<std::string, Mix_Music*> musics_;
    std::set<std::string> reported_;
};

} // namespace backend
