// See SdlImageSource.h.
#include "backend/sdl/SdlImageSource.h"

#include "backend/sdl/ImageHeader.h"
#include "backend/sdl/FrameEvents.h"
#include "backend/sdl/SdlImage.h"

#include <SDL_image.h>

#include <algorithm>
#include <iostream>
#include <string>

namespace backend {

namespace {

// The first formats with and without alpha of SDL's software and OpenGL renderers.
constexpr Uint32 kLikelyAlphaFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr Uint32 kLikelyOpaqueFormat = SDL_PIXELFORMAT_RGB888;

// Whether every pixel covers what lies under it: no alpha channel and no colour key, or a 32-bit
// alpha channel that is full everywhere.
bool everyPixelOpaque(SDL_Surface* surface) {
    if (SDL_HasColorKey(surface)) return false;
    const SDL_PixelFormat* f = surface->format;
    // An indexed format does not count as an alpha format, yet its palette entries may carry
    // alpha, so a surface with a palette is treated as not opaque.
    if (!SDL_ISPIXELFORMAT_ALPHA(f->format)) return !f->palette;
    // The scan below reads whole 32-bit pixels. Other alpha layouts are reported as not opaque,
    // which costs blending but does not change the picture.
    if (!f->Amask || f->BytesPerPixel != 4) return false;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] & f->Amask) != f->Amask) return false;
    }
    return true;
}

// What is wrong with a PNG file's structure, or "" for a whole one (or a file that is not a
// PNG, or cannot be opened: the decoder names those itself). The decoder is never handed a PNG
// whose chunks run past the end of the file: on one cut inside a chunk it never returns. Each
// chunk is a 4-byte big-endian length, a 4-byte type, the data and a 4-byte check; the picture's
// data (IDAT) comes before its end (IEND).
std::string damagedPngProblem(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return "";
    const Sint64 size = SDL_RWsize(file);
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    unsigned char head[8] = {};
    std::string problem;
    if (size < 8 || SDL_RWread(file, head, 1, 8) != 8 || !std::equal(head, head + 8, kSignature)) {
        SDL_RWclose(file);
        return problem;
    }
    Sint64 at = 8;
    bool sawData = false, sawEnd = false;
    while (!sawEnd) {
        unsigned char chunk[8];
        if (size - at < 12 || SDL_RWseek(file, at, RW_SEEK_SET) != at || SDL_RWread(file, chunk, 1, 8) != 8) {
            problem = "the file ends inside a chunk at byte " + std::to_string(at);
            break;
        }
        const Sint64 length =
            (Sint64{chunk[0]} << 24) | (Sint64{chunk[1]} << 16) | (Sint64{chunk[2]} << 8) | Sint64{chunk[3]};
        const std::string type(reinterpret_cast<const char*>(chunk + 4), 4);
        if (length > 0x7FFFFFFF || length > size - at - 12) {
            problem =
                "the chunk " + type + " at byte " + std::to_string(at) + " runs past the end of the file";
            break;
        }
        sawData = sawData || type == "IDAT";
        sawEnd = type == "IEND";
        at += 12 + length;
    }
    SDL_RWclose(file);
    if (problem.empty() && !sawData) problem = "it holds no image data";
    return problem.empty() ? "" : "a damaged PNG: " + problem;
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
    if (alphaFormat_ == SDL_PIXELFORMAT_UNKNOWN) alphaFormat_ = kLikelyAlphaFormat;
    if (opaqueFormat_ == SDL_PIXELFORMAT_UNKNOWN) opaqueFormat_ = kLikelyOpaqueFormat;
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

bool SdlImageSource::isResourceName(const std::string& fileName) {
    // Names come from the game's own code and tables; refuse anything that would climb out of
    // the resource folder.
    return !fileName.empty() && fileName.find("..") == std::string::npos && fileName[0] != '/';
}

SdlImageSource::Decoded SdlImageSource::decode(const std::string& fileName) const {
    if (!isResourceName(fileName)) {
        Decoded out;
        out.error = "not a resource name";
        return out;
    }
    return decodeFile(resourceDir_ + "/" + fileName, alphaFormat_, opaqueFormat_);
}

SdlImageSource::Decoded SdlImageSource::decodeFile(const std::string& path, Uint32 alphaFormat,
                                                   Uint32 opaqueFormat) {
    Decoded out;
    if (std::string problem = damagedPngProblem(path); !problem.empty()) {
        out.error = std::move(problem);
        return out;
    }
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        out.error = IMG_GetError();
        return out;
    }
    // No transparent pixel (a JPEG, or a PNG that covers its whole rectangle): stored without
    // alpha, so the texture is opaque and drawn as a copy.
    out.opaque = everyPixelOpaque(loaded);
    out.invisible = !out.opaque && everyPixelTransparent(loaded);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, out.opaque ? opaqueFormat : alphaFormat, 0);
    SDL_FreeSurface(loaded);
    if (!converted) {
        out.error = SDL_GetError();
        out.opaque = false;
        return out;
    }
    out.surface = converted;
    return out;
}

std::vector<SdlImageSource::EarlyPicture> SdlImageSource::decodeEarly(const std::string& resourceDir,
                                                                      const std::vector<std::string>& names) {
    std::vector<EarlyPicture> pictures;
    const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
    if ((IMG_Init(wanted) & wanted) != wanted) return pictures;
    for (const std::string& name : names) {
        if (!isResourceName(name)) continue;
        Decoded decoded = decodeFile(resourceDir + "/" + name, kLikelyAlphaFormat, kLikelyOpaqueFormat);
        pictures.push_back(
            {name, decoded.surface, decoded.opaque, decoded.invisible, std::move(decoded.error)});
    }
    // The decoders stay loaded for the source that adopts these (its IMG_Init finds them ready).
    return pictures;
}

void SdlImageSource::adoptEarly(std::vector<EarlyPicture> pictures) {
    for (EarlyPicture& picture : pictures) {
        if (!background_ || uploads_.count(picture.name)) {
            SDL_FreeSurface(picture.surface);
            continue;
        }
        const Uint32 format = picture.opaque ? opaqueFormat_ : alphaFormat_;
        if (picture.surface && picture.surface->format->format != format) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(picture.surface, format, 0);
            SDL_FreeSurface(picture.surface);
            picture.surface = converted;
            if (!converted) picture.error = SDL_GetError();
        }
        Decoded decoded{picture.surface, picture.opaque, picture.invisible, picture.surface != nullptr,
                        std::move(picture.error)};
        {
            std::lock_guard lock(mutex_);
            waitingBytes_ += surfaceBytes(decoded.surface);
        }
        askedIn_[picture.name] = round_;
        uploads_.emplace(picture.name, Upload{std::move(decoded)});
    }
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
    // Stamped before the early returns, so asking again for a picture that is already queued or
    // decoded still keeps it through the next forgetUnasked.
    askedIn_[fileName] = round_;
    // uploads_ and askedIn_ are read without the lock because the worker does not touch them; the
    // methods that use them must therefore share one thread.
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
    // Failed decodes move over too, with a null surface and their error, so loadImage can report
    // them without decoding again.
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

// Until the thread runs, prefetched names wait in the queue, and loadImage takes them out and
// decodes them itself. If the thread cannot be created, worker_ stays null and a later call tries
// again.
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

void SdlImageSource::report(const std::string& fileName, const std::string& error) {
    if (reported_.insert(fileName).second) {
        std::cerr << "wobblecork: image \"" << fileName << "\" cannot be loaded from " << resourceDir_ << "/"
                  << fileName << ": " << error << "; it is drawn as nothing\n";
    }
}

engine::LoadedImage SdlImageSource::loadOnDemand(const std::string& fileName) {
    engine::LoadedImage image;
    const std::string path = resourceDir_ + "/" + fileName;
    std::string error = "not a resource name";
    if (!isResourceName(fileName) || !(error = damagedPngProblem(path)).empty() ||
        !ImageHeader::readSize(path, image.pixelWidth, image.pixelHeight, error)) {
        report(fileName, error);
        return {};
    }
    image.scale = 2;
    // Runs on the main thread at the first draw; the renderer is known to be alive then.
    auto decodeLater = [renderer = renderer_, path, fileName, alpha = alphaFormat_, opaque = opaqueFormat_] {
        Decoded decoded = decodeFile(path, alpha, opaque);
        SdlImage::Pixels pixels;
        if (decoded.surface) {
            SDL_Surface* s = decoded.surface;
            pixels.texture =
                SDL_CreateTexture(renderer, s->format->format, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
            if (pixels.texture) {
                SDL_UpdateTexture(pixels.texture, nullptr, s->pixels, s->pitch);
                SDL_SetTextureBlendMode(pixels.texture, SDL_BLENDMODE_BLEND);
                pixels.opaque = decoded.opaque;
                pixels.invisible = decoded.invisible;
            } else {
                decoded.error = SDL_GetError();
            }
            SDL_FreeSurface(s);
        }
        if (!pixels.texture)
            std::cerr << "wobblecork: image \"" << fileName << "\" cannot be decoded from " << path << ": "
                      << decoded.error << "; it is drawn as nothing\n";
        return pixels;
    };
    image.handle = std::make_shared<SdlImage>(std::move(decodeLater), rendererAlive_);
    return image;
}

engine::LoadedImage SdlImageSource::loadImage(const std::string& fileName) {
    if (onDemand_ && !background_) return loadOnDemand(fileName);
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
        report(fileName, upload.decoded.error);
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
