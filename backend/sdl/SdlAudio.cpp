// See SdlAudio.h. Chunks made from libsndfile data own an SDL_malloc'd buffer, so Mix_FreeChunk
// frees them like any other chunk.
#include "backend/sdl/SdlAudio.h"

#include "backend/sdl/SoundFileDecoder.h"

#include <SDL.h>

#include <cstring>
#include <iostream>

namespace backend {

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Refuses absolute paths and any name containing two dots in a row, even one like "a..b.caf",
// before it is joined to the resource folder.
bool isResourceName(const std::string& file) {
    return !file.empty() && file.find("..") == std::string::npos && file[0] != '/';
}

} // namespace

SdlAudio::SdlAudio(std::string resourceDir) : resourceDir_(std::move(resourceDir)) {
    // subsystem_ and open_ are kept apart because the subsystem can start while the device fails
    // to open; the destructor must then still quit the subsystem but leave the mixer alone.
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (subsystem_) {
        Mix_Init(MIX_INIT_MP3);
        // Asks for 16-bit stereo at 44100 Hz with a buffer of 1024 sample frames, about 23 ms. The
        // device may settle on something else, which is why loadEffect queries the real format.
        open_ = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    }
    if (!open_) {
        std::cerr << "wobblecork: no audio device (" << SDL_GetError() << "); the game runs silent\n";
        return;
    }
    // At most 16 effects sound at once. playEffect asks for the first free channel, so with all 16
    // busy a new effect is dropped.
    Mix_AllocateChannels(16);
}

SdlAudio::~SdlAudio() {
    if (open_) {
        // Playback stops before the chunks and music are freed, since the mixer reads them from
        // its own thread. Failed loads sit in the maps as nullptr and are skipped.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [name, chunk] : effects_) {
            if (chunk) Mix_FreeChunk(chunk);
        }
        for (auto& [name, m] : musics_) {
            if (m) Mix_FreeMusic(m);
        }
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::report(const std::string& file, const std::string& what) {
    // insert tells whether the name is new, so each file is reported once, even if it fails both
    // as an effect and as music.
    if (reported_.insert(file).second) {
        std::cerr << "wobblecork: sound \"" << file << "\" cannot be loaded: " << what
                  << "; it plays nothing\n";
    }
}

Mix_Chunk* SdlAudio::loadEffect(const std::string& path, std::string* error) {
    // Mix_LoadWAV converts to the device format itself; the rest of this method does the same by
    // hand for decoded ".caf" samples.
    if (!endsWith(path, ".caf")) {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) *error = Mix_GetError();
        return chunk;
    }
    std::optional<DecodedSound> sound = SoundFileDecoder::decode(path, error);
    if (!sound) return nullptr;
    if (sound->samples.empty()) {
        *error = "no samples";
        return nullptr;
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(sound->channels), sound->sampleRate, format,
                          static_cast<Uint8>(channels), rate) < 0) {
        *error = SDL_GetError();
        return nullptr;
    }
    const int bytes = static_cast<int>(sound->samples.size() * sizeof(int16_t));
    cvt.len = bytes;
    // SDL converts in place, so the buffer must hold the largest intermediate result, len_mult
    // times the input. For example, 2000 bytes of mono at 22050 Hz grow to about 8000 as stereo at
    // 44100 Hz.
    cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(bytes) * static_cast<size_t>(cvt.len_mult)));
    if (!cvt.buf) {
        *error = "out of memory";
        return nullptr;
    }
    std::memcpy(cvt.buf, sound->samples.data(), static_cast<size_t>(bytes));
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        SDL_free(cvt.buf);
        *error = SDL_GetError();
        return nullptr;
    }
    // Without a conversion len_cvt is not the length to use, so the original byte count is passed.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(cvt.buf, static_cast<Uint32>(cvt.needed ? cvt.len_cvt : bytes));
    if (!chunk) {
        SDL_free(cvt.buf);
        *error = Mix_GetError();
        return nullptr;
    }
    // Mix_QuickLoad_RAW marks the buffer as belonging to the caller. Setting the flag hands it to
    // the chunk; otherwise Mix_FreeChunk would leak the samples.
    chunk->allocated = 1;
    return chunk;
}

Mix_Chunk* SdlAudio::effect(const std::string& file) {
    if (auto it = effects_.find(file); it != effects_.end()) return it->second;
    // This text stands for names refused before loadEffect runs.
    std::string error = "not a resource name";
    Mix_Chunk* chunk = isResourceName(file) ? loadEffect(resourceDir_ + "/" + file, &error) : nullptr;
    if (!chunk) report(file, error);
    // A failure is kept as well, so a missing effect is looked for once, not on every play.
    effects_[file] = chunk;
    return chunk;
}

void SdlAudio::preloadEffect(const std::string& file) {
    if (open_) effect(file);
}

void SdlAudio::playEffect(const std::string& file) {
    if (!open_) return;
    if (Mix_Chunk* chunk = effect(file)) Mix_PlayChannel(-1, chunk, 0);
}

// Looks in the cache without loading, so it is false both for an effect not yet asked for and for
// one that failed.
bool SdlAudio::hasEffect(const std::string& file) const {
    auto it = effects_.find(file);
    return it != effects_.end() && it->second;
}

Mix_Music* SdlAudio::music(const std::string& file) {
    if (auto it = musics_.find(file); it != musics_.end()) return it->second;
    Mix_Music* m = isResourceName(file) ? Mix_LoadMUS((resourceDir_ + "/" + file).c_str()) : nullptr;
    // The name is tested again because, for a refused name, Mix_GetError would return an unrelated
    // message.
    if (!m) report(file, isResourceName(file) ? Mix_GetError() : "not a resource name");
    musics_[file] = m;
    return m;
}

void SdlAudio::preloadMusic(const std::string& file) {
    if (open_) music(file);
}

void SdlAudio::playMusic(const std::string& file, bool loop) {
    if (!open_) return;
    // SDL_mixer counts plays, not repeats: 1 plays once, -1 for ever.
    if (Mix_Music* m = music(file)) Mix_PlayMusic(m, loop ? -1 : 1);
}

void SdlAudio::stopMusic() {
    if (open_) Mix_HaltMusic();
}

void SdlAudio::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlAudio::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

} // namespace backend
