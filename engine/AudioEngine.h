// Short effects by file name and one looping music track. The engine forwards to an AudioBackend
// that the platform installs (none in unit tests) and counts what was asked, for tests and tools.
// An effect that cannot be loaded plays nothing; the backend reports it once.
#pragma once

#include <map>
#include <string>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void preloadEffect(const std::string& file) = 0;
    virtual void playEffect(const std::string& file) = 0;
    virtual void preloadMusic(const std::string& file) = 0;
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
};

class AudioEngine {
public:
    enum class MusicState { Stopped, Playing, Paused };

    static AudioEngine& get();

    void setBackend(AudioBackend* backend) { backend_ = backend; }

    void preloadEffect(const std::string& file);
    void playEffect(const std::string& file);
    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();

    MusicState musicState() const { return musicState_; }
    const std::map<std::string, int>& effectCounts() const { return effectCounts_; }
    void resetCounts() { effectCounts_.clear(); }

private:
    AudioBackend* backend_ = nullptr;
    MusicState musicState_ = MusicState::Stopped;
    std::map<std::string, int> effectCounts_;
};

} // namespace engine
