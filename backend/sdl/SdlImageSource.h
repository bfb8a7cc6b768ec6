// Decodes "<resources>/<name>" (PNG or JPEG, through SDL2_image) into textures of one renderer.
// Art is rasterised at 2x, so every image has 2 pixels per point. An image that cannot be read
// is reported once, by name, and comes back empty (0 by 0, drawn as nothing).
// Pictures asked for ahead (prefetch) are decoded on a worker thread, already in the pixel format
// the renderer's textures use, then uploaded by the main thread a strip at a time within a small
// budget per frame (uploadAhead), so that loading one later costs nothing; a picture asked for
// before that is finished at once (its decode waited for). A picture asked for ahead that nobody
// asked for again by the end of the next scene change (forgetUnasked) is let go unused. Only the
// main thread touches the renderer. A picture without a transparent pixel is marked opaque (drawn
// without blending), one without a visible pixel invisible (not drawn at all). Decoding on demand
// (headless), a picture is sized from its file's header and its pixels are decoded the first time
// it is drawn; a file whose header cannot be read is reported at once. The first screen's
// pictures can be decoded before the renderer exists (decodeEarly, on any thread, while SDL opens
// the window) and handed over once it does (adoptEarly), as if they had been asked for ahead.
#pragma once

#include "backend/sdl/TexturePool.h"

#include "engine/ImageSource.h"

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace backend {

class SdlImageSource : public engine::ImageSource {
public:
    // With `background` off, prefetch does nothing and every picture is decoded when loaded.
    SdlImageSource(SDL_Renderer* renderer, std::string resourceDir, std::weak_ptr<void> rendererAlive,
                   bool background = false);
    ~SdlImageSource() override;
    SdlImageSource(const SdlImageSource&) = delete;
    SdlImageSource& operator=(const SdlImageSource&) = delete;

    engine::LoadedImage loadImage(const std::string& fileName) override;
    void prefetch(const std::string& fileName) override;
    // Starts the worker; until then pictures asked for ahead only wait (start-up keeps the
    // machine for the first frame).
    void startDecoding();
    // Main thread, once a frame: uploads decoded pictures for about `budgetSeconds` (at least one
    // strip, so that every picture gets there).
    void uploadAhead(double budgetSeconds);
    // Main thread, when a scene change is complete: lets go of the pictures asked for ahead
    // before the previous call and not asked for since (the screens the player did not choose).
    void forgetUnasked();
    // Headless: pictures get their size from the file's header and their pixels when first drawn.
    void setDecodesOnDemand(bool onDemand) { onDemand_ = onDemand; }

    // Bytes of the pictures' textures made by this source and still alive, with those kept for
    // reuse. The worker stops decoding ahead while kMaxWaitingBytes of decoded pictures wait for
    // their upload (a picture asked for is decoded at once whatever waits).
    size_t textureBytes() const;
    static constexpr size_t kMaxWaitingBytes = 6 << 20;

    // Names reported missing so far (tests).
    const std::set<std::string>& reported() const { return reported_; }

    // A picture decoded before any renderer: its pixels, whether every pixel covers, whether none
    // shows, or what was wrong.
    struct EarlyPicture {
        std::string name;
        SDL_Surface* surface = nullptr;
        bool opaque = false;
        bool invisible = false;
        std::string error;
    };
    // Decodes these pictures of `resourceDir` in the formats most renderers' textures use; safe
    // on any thread, before SDL starts too. The decoders it loads stay loaded (for the source
    // made next, which lets go of them).
    static std::vector<EarlyPicture> decodeEarly(const std::string& resourceDir,
                                                 const std::vector<std::string>& names);
    // Takes the pictures decodeEarly made (converted first where this renderer's textures differ),
    // to be uploaded ahead and found by loadImage without a decode. Without `background` they
    // are only freed.
    void adoptEarly(std::vector<EarlyPicture> pictures);

private:
    struct Decoded {
        SDL_Surface* surface = nullptr; // nullptr: could not be read
        bool opaque = false;
        bool invisible = false; // no pixel shows
        bool waiting = false; // decoded ahead: counted in waitingBytes_ until freed
        std::string error;
    };
    // A decoded picture on its way into a texture (main thread only).
    struct Upload {
        Decoded decoded;
        SDL_Texture* texture = nullptr;
        int rowsDone = 0;
    };
    // Reads and converts one picture; safe on any thread.
    Decoded decode(const std::string& fileName) const;
    static Decoded decodeFile(const std::string& path, Uint32 alphaFormat, Uint32 opaqueFormat);
    static bool isResourceName(const std::string& fileName);
    engine::LoadedImage loadOnDemand(const std::string& fileName);
    void report(const std::string& fileName, const std::string& error);
    void work();
    // Uploads the next strip of rows; true when the texture is complete.
    bool uploadStrip(Upload& upload);
    void takeDecoded();
    // Frees the decoded pixels (once uploaded or let go).
    void release(Decoded& decoded);
    static size_t surfaceBytes(const SDL_Surface* surface);

    SDL_Renderer* renderer_;
    std::shared_ptr<TexturePool> pool_;
    std::string resourceDir_;
    std::weak_ptr<void> rendererAlive_;
    std::set<std::string> reported_;
    bool imgReady_ = false;
    bool background_ = false;
    bool onDemand_ = false;
    // What the renderer's textures are made of, with and without alpha.
    Uint32 alphaFormat_ = SDL_PIXELFORMAT_UNKNOWN;
    Uint32 opaqueFormat_ = SDL_PIXELFORMAT_UNKNOWN;

    // Shared with the worker, under mutex_.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> queue_; // waiting to be decoded
    std::set<std::string> inFlight_; // queued or being decoded
    std::map<std::string, Decoded> done_; // decoded, not yet loaded
    bool stopping_ = false;
    size_t waitingBytes_ = 0; // decoded ahead, not uploaded yet
    SDL_Thread* worker_ = nullptr;
    std::map<std::string, Upload> uploads_; // main thread only
    std::map<std::string, long> askedIn_; // main thread only: the round each was last asked for
    long round_ = 0;
};

} // namespace backend
