// Forwards to the installed backend and counts what was asked; the music state follows the
// requests whether or not a backend plays them.
#include "engine/AudioEngine.h"

namespace engine {

AudioEngine& AudioEngine::get() {
    static AudioEngine* engine = new AudioEngine; // never destroyed: reachable until exit
    return *engine;
}

void AudioEngine::preloadEffect(const std::string& file) {
    if (backend_) backend_->preloadEffect(file);
}

void AudioEngine::playEffect(const std::string& file) {
    ++effectCounts_[file];
    if (backend_) backend_->playEffect(file);
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    if (backend_) backend_->preloadMusic(file);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    musicState_ = MusicState::Playing;
    if (backend_) backend_->playMusic(file, loop);
}

void AudioEngine::stopBackgroundMusic() {
    musicState_ = MusicState::Stopped;
    if (backend_) backend_->stopMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    if (musicState_ != MusicState::Playing) return;
    musicState_ = MusicState::Paused;
    if (backend_) backend_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    if (musicState_ != MusicState::Paused) return;
    musicState_ = MusicState::Playing;
    if (backend_) backend_->resumeMusic();
}

} // namespace engine
