// See SdlImageSource.h.
#include "backend/sdl/SdlImageSource.h"

#include "backend/sdl/FrameEvents.h"
#include "backend/sdl/SdlImage.h"

#include <SDL_image.h>

#include <algorithm>
#include <iostream>

namespace backend {

namespace {

// Whether every pixel covers what lies under it: no alpha channel and no colour key, or a 32-bit
// alpha channel that is full everywhere.
bool everyPixelOpaque(SDL_Surface* surface) {
    if (SDL_HasColorKey(surface)) return false;
    const SDL_PixelFormat* f = surface->format;
    if (!SDL_ISPIXELFORMAT_ALPHA(f->format)) return !f->palette;
    if (!f->Amask || f->BytesPerPixel != 4) return false;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] & f->Amask) != f->Amask) return false;
    }
    return true;
}

// Whether no pixel shows at all: a 32-bit alpha channel that is zero everywhere (a picture that is
// only there to be touched).
bool everyPixelTransparent(SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface->format;
    if (!SDL_ISPIXELFORMAT_ALPHA(f->format) || !f->Amask || f->BytesPerPixel != 4) return false;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if (row[x] & f->Amask) return false;
    }
    return true;
}

} // namespace

SdlImageSource::SdlImageSource(SDL_Renderer* renderer, std::string resourceDir,
                               std::weak_ptr<void> rendererAlive, bool background)
    : renderer_(renderer), pool_(std::make_shared<TexturePool>(renderer, rendererAlive)),
      resourceDir_(std::move(resourceDir)), rendererAlive_(std::move(rendererAlive)) {
    const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
    imgReady_ = (IMG_Init(wanted) & wanted) == wanted;
    if (!imgReady_) std::cerr << "wobblecork: image decoders missing: " << IMG_GetError() << "\n";
    // The formats SDL_CreateTextureFromSurface would pick: the renderer's first with (and first
    // without) alpha. Pictures decoded in them upload without a conversion.
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            const Uint32 format = info.texture_formats[i];
            if (SDL_ISPIXELFORMAT_FOURCC(format) || SDL_BYTESPERPIXEL(format) != 4) continue;
            Uint32& slot = SDL_ISPIXELFORMAT_ALPHA(format) ? alphaFormat_ : opaqueFormat_;
            if (slot == SDL_PIXELFORMAT_UNKNOWN) slot = format;
        }
    }
    if (alphaFormat_ == SDL_PIXELFORMAT_UNKNOWN) alphaFormat_ = SDL_PIXELFORMAT_ARGB8888;
    if (opaqueFormat_ == SDL_PIXELFORMAT_UNKNOWN) opaqueFormat_ = SDL_PIXELFORMAT_RGB888;
    background_ = background && imgReady_;
}

SdlImageSource::~SdlImageSource() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    changed_.notify_all();
    if (worker_) SDL_WaitThread(worker_, nullptr);
    for (auto& [name, decoded] : done_) SDL_FreeSurface(decoded.surface);
    for (auto& [name, upload] : uploads_) {
        SDL_FreeSurface(upload.decoded.surface);
        if (upload.texture && !rendererAlive_.expired()) pool_->give(upload.texture);
    }
    if (imgReady_) IMG_Quit();
}

SdlImageSource::Decoded SdlImageSource::decode(const std::string& fileName) const {
    Decoded out;
    // Names come from the game's own code and tables; refuse anything that would climb out of
    // the resource folder.
    if (fileName.empty() || fileName.find("..") != std::string::npos || fileName[0] == '/') {
        out.error = "not a resource name";
        return out;
    }
    const std::string path = resourceDir_ + "/" + fileName;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        out.error = IMG_GetError();
        return out;
    }
    // No transparent pixel (a JPEG, or a PNG that covers its whole rectangle): stored without
    // alpha, so the texture is opaque and drawn as a copy.
    out.opaque = everyPixelOpaque(loaded);
    out.invisible = !out.opaque && everyPixelTransparent(loaded);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, out.opaque ? opaqueFormat_ : alphaFormat_, 0);
    SDL_FreeSurface(loaded);
    if (!converted) {
        out.error = SDL_GetError();
        out.opaque = false;
        return out;
    }
    out.surface = converted;
    return out;
}

size_t SdlImageSource::surfaceBytes(const SDL_Surface* surface) {
    return surface ? static_cast<size_t>(surface->pitch) * static_cast<size_t>(surface->h) : 0;
}

void SdlImageSource::release(Decoded& decoded) {
    if (decoded.waiting) {
        std::lock_guard lock(mutex_);
        waitingBytes_ -= std::min(waitingBytes_, surfaceBytes(decoded.surface));
        decoded.waiting = false;
    }
    SDL_FreeSurface(decoded.surface);
    decoded.surface = nullptr;
    changed_.notify_all();
}

size_t SdlImageSource::textureBytes() const { return pool_->liveBytes() + pool_->keptBytes(); }

void SdlImageSource::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        // Decoded pictures wait for their upload in memory: no more than kMaxWaitingBytes of them.
        changed_.wait(lock,
                      [this] { return stopping_ || (!queue_.empty() && waitingBytes_ < kMaxWaitingBytes); });
        if (stopping_) return;
        const std::string name = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        Decoded decoded = decode(name);
        lock.lock();
        inFlight_.erase(name);
        if (stopping_) {
            SDL_FreeSurface(decoded.surface);
            return;
        }
        decoded.waiting = decoded.surface != nullptr;
        if (decoded.waiting) waitingBytes_ += surfaceBytes(decoded.surface);
        done_.emplace(name, std::move(decoded));
        changed_.notify_all();
    }
}

void SdlImageSource::prefetch(const std::string& fileName) {
    if (!background_) return;
    askedIn_[fileName] = round_;
    if (uploads_.count(fileName)) return;
    {
        std::lock_guard lock(mutex_);
        if (inFlight_.count(fileName) || done_.count(fileName)) return;
        inFlight_.insert(fileName);
        queue_.push_back(fileName);
    }
    changed_.notify_all();
}

void SdlImageSource::takeDecoded() {
    std::lock_guard lock(mutex_);
    for (auto& [name, decoded] : done_) uploads_.emplace(name, Upload{std::move(decoded)});
    done_.clear();
}

bool SdlImageSource::uploadStrip(Upload& upload) {
    // Rows per strip: a full-screen picture in eight strips.
    constexpr int kStripRows = 80;
    SDL_Surface* surface = upload.decoded.surface;
    if (!surface) return true;
    if (!upload.texture) {
        upload.texture = pool_->take(surface->format->format, surface->w, surface->h);
        if (!upload.texture) {
            upload.decoded.error = SDL_GetError();
            release(upload.decoded);
            return true;
        }
    }
    const int rows = std::min(kStripRows, surface->h - upload.rowsDone);
    const SDL_Rect strip{0, upload.rowsDone, surface->w, rows};
    SDL_UpdateTexture(upload.texture, &strip,
                      static_cast<const Uint8*>(surface->pixels) + upload.rowsDone * surface->pitch,
                      surface->pitch);
    upload.rowsDone += rows;
    ++FrameEvents::current().stripsUploaded;
    if (upload.rowsDone < surface->h) return false;
    release(upload.decoded);
    return true;
}

void SdlImageSource::startDecoding() {
    // An SDL thread, so that SDL frees what it keeps per thread (the error text) when it ends.
    if (background_ && !worker_)
        worker_ = SDL_CreateThread(
            [](void* self) {
                static_cast<SdlImageSource*>(self)->work();
                return 0;
            },
            "wobble-images", this);
}

void SdlImageSource::uploadAhead(double budgetSeconds) {
    if (!background_) return;
    takeDecoded();
    pool_->endFrame();
    const Uint64 start = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (auto& [name, upload] : uploads_) {
        if (!upload.decoded.surface) continue;
        while (!uploadStrip(upload))
            if (static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency >= budgetSeconds) return;
        if (static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency >= budgetSeconds) return;
    }
}

void SdlImageSource::forgetUnasked() {
    if (!background_) return;
    takeDecoded();
    std::set<std::string> stale;
    for (auto it = askedIn_.begin(); it != askedIn_.end();) {
        if (it->second < round_) {
            stale.insert(it->first);
            it = askedIn_.erase(it);
        } else {
            ++it;
        }
    }
    {
        // Not decoded yet: not decoded at all. One being decoded lands in done_ and goes next time.
        std::lock_guard lock(mutex_);
        std::erase_if(queue_, [&](const std::string& name) {
            if (!stale.count(name)) return false;
            inFlight_.erase(name);
            return true;
        });
    }
    for (const std::string& name : stale) {
        const auto it = uploads_.find(name);
        if (it == uploads_.end()) continue;
        release(it->second.decoded);
        if (it->second.texture) pool_->give(it->second.texture);
        uploads_.erase(it);
    }
    ++round_;
}

engine::LoadedImage SdlImageSource::loadImage(const std::string& fileName) {
    Upload upload;
    bool found = false;
    if (background_) {
        {
            std::unique_lock lock(mutex_);
            // Queued but not started: decoded here, now, rather than waiting behind the others.
            if (const auto q = std::find(queue_.begin(), queue_.end(), fileName); q != queue_.end()) {
                queue_.erase(q);
                inFlight_.erase(fileName);
            }
            changed_.wait(lock, [&] { return !inFlight_.count(fileName); });
        }
        takeDecoded();
        if (const auto it = uploads_.find(fileName); it != uploads_.end()) {
            upload = std::move(it->second);
            uploads_.erase(it);
            found = true;
        }
        askedIn_.erase(fileName);
    }
    if (!found) {
        upload.decoded = decode(fileName);
        ++FrameEvents::current().decodes;
    }
    while (!uploadStrip(upload)) {}

    if (!upload.texture) {
        if (reported_.insert(fileName).second) {
            std::cerr << "wobblecork: image \"" << fileName << "\" cannot be loaded from " << resourceDir_
                      << "/" << fileName << ": " << upload.decoded.error << "; it is drawn as nothing\n";
        }
        return {};
    }
    SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
    engine::LoadedImage image;
    SDL_QueryTexture(upload.texture, nullptr, nullptr, &image.pixelWidth, &image.pixelHeight);
    image.scale = 2;
    image.handle = std::make_shared<SdlImage>(upload.texture, rendererAlive_, upload.decoded.opaque,
                                              upload.decoded.invisible, pool_);
    return image;
}

} // namespace backend
