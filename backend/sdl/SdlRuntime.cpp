// See SdlRuntime.h. Shutdown runs in reverse of start-up: the engine and the application stop
// using our services first, then everything that renders goes before the renderer, the renderer
// before the window, and SDL last.
#include "backend/sdl/SdlRuntime.h"

#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/SdlAudio.h"
#include "backend/sdl/SdlFontMetrics.h"
#include "backend/sdl/SdlHost.h"
#include "backend/sdl/SdlImageSource.h"
#include "backend/sdl/SdlRenderer.h"
#include "backend/sdl/TiltFigure.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "platform/Application.h"

#include <SDL_image.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <future>
#include <iostream>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace backend {

namespace {
constexpr int kWindowWidth = 960;
constexpr int kWindowHeight = 640;

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double secondsSince(Uint64 counter) {
    return static_cast<double>(SDL_GetPerformanceCounter() - counter) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}
} // namespace

SdlRuntime::SdlRuntime(Options options) : options_(std::move(options)), input_(*this) {
    // Fonts are needed before the first label is measured, not before the window: fontconfig's
    // cache and the font files load on a worker while SDL opens the window and the renderer,
    // which keeps them off the path to the first presented frame. Neither side touches the
    // other's library until the worker is joined below.
    std::future<std::unique_ptr<FontLibrary>> fontsLoading = std::async(std::launch::async, [] {
        auto fonts = std::make_unique<FontLibrary>();
        fonts->checkFonts();
        return fonts;
    });

    // The first screen's pictures decode on another worker meanwhile, so that its build only
    // uploads them. Headless runs decode nothing ahead (they size pictures from their headers).
    std::future<std::vector<SdlImageSource::EarlyPicture>> picturesDecoding;
    if (!options_.headless && !options_.firstPictures.empty())
        picturesDecoding =
            std::async(std::launch::async, [dir = options_.resourceDir, names = options_.firstPictures] {
                return SdlImageSource::decodeEarly(dir, names);
            });
    auto earlyPictures = [&picturesDecoding] {
        return picturesDecoding.valid() ? picturesDecoding.get()
                                        : std::vector<SdlImageSource::EarlyPicture>{};
    };

    if (options_.headless) {
        // Headless never needs a real device, whatever the environment says.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    const Uint32 systems = SDL_INIT_EVENTS | SDL_INIT_TIMER | (options_.headless ? 0 : SDL_INIT_VIDEO);
    if (SDL_Init(systems) != 0) {
        for (auto& picture : earlyPictures()) SDL_FreeSurface(picture.surface);
        throw std::runtime_error(std::string("SDL cannot start: ") + SDL_GetError());
    }
    sdlStarted_ = true;
    try {
        startVideo();
        fonts_ = fontsLoading.get();
        // Without the fonts label sizes (and so hit tests) would be wrong, which is worse than
        // not starting. Asked again here: the worker's answer is kept, so this costs nothing.
        if (std::string missing = fonts_->checkFonts(); !missing.empty()) {
            throw std::runtime_error("the game's fonts are missing: " + missing +
                                     " (install fonts-comic-neue and fonts-liberation)");
        }
    } catch (...) {
        for (auto& picture : earlyPictures()) SDL_FreeSurface(picture.surface);
        fonts_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
        throw;
    }
    metrics_ = std::make_unique<SdlFontMetrics>(*fonts_);
    rendererAlive_ = std::make_shared<int>(0);
    // Waited for before the image source loads the decoders itself (they are not for two threads).
    std::vector<SdlImageSource::EarlyPicture> early = earlyPictures();
    // A window decodes the pictures the game asks for ahead on a worker; headless runs size each
    // from its file's header and decode its pixels only when a shot draws it.
    images_ =
        std::make_unique<SdlImageSource>(renderer_, options_.resourceDir, rendererAlive_, !options_.headless);
    images_->setDecodesOnDemand(options_.headless);
    images_->adoptEarly(std::move(early));
    drawer_ = std::make_unique<SdlRenderer>(renderer_, *fonts_);
    // Headless plays no sound: no device is opened (closing even the dummy one waits for its
    // thread), and the engine still counts every effect and knows the music's state.
    if (!options_.headless) audio_ = std::make_unique<SdlAudio>(options_.resourceDir);
    host_ = std::make_unique<SdlHost>(options_.resourceDir, options_.dataDir, [this] { rumble(); });

    engine::Director::get().setFontMetrics(metrics_.get());
    engine::Director::get().textureCache().setImageSource(images_.get());
    engine::AudioEngine::get().setBackend(audio_.get());
    platform::Application::get().setHost(host_.get());
}

void SdlRuntime::startVideo() {
    if (options_.headless) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWindowWidth, kWindowHeight, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!renderer_) {
            if (surface_) SDL_FreeSurface(surface_);
            surface_ = nullptr;
            throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
        }
        output_.setWindowSize({kWindowWidth, kWindowHeight});
        input_.setWindowSize({kWindowWidth, kWindowHeight});
        return;
    }
    window_ = SDL_CreateWindow("Wobblecork 2", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                               kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        throw std::runtime_error(std::string("no renderer for the window: ") + SDL_GetError());
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    input_.setWindowSize({static_cast<float>(w), static_cast<float>(h)});
    updateOutputSize();
}

SdlRuntime::~SdlRuntime() {
    engine::Director& director = engine::Director::get();
    if (&director.fontMetrics() == metrics_.get()) director.setFontMetrics(nullptr);
    if (director.textureCache().imageSource() == images_.get())
        director.textureCache().setImageSource(nullptr);
    engine::AudioEngine::get().setBackend(nullptr);
    if (platform::Application::get().host() == host_.get()) platform::Application::get().setHost(nullptr);

    for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
    controllers_.clear();
    audio_.reset();
    drawer_.reset();
    images_.reset();
    // Textures still held by sprites now know their renderer is gone and leave them to SDL.
    rendererAlive_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

platform::Host& SdlRuntime::host() { return *host_; }

size_t SdlRuntime::textureBytes() const { return images_->textureBytes() + drawer_->textureBytes(); }

// --- input -----------------------------------------------------------------------------------

void SdlRuntime::touches(const std::vector<engine::TouchDispatcher::Change>& changes) {
    if (!options_.desktopInput) return;
    platform::Application::get().handleTouches(changes);
    // A touch that passed the stage leaves the pins behind: they lift before the next event.
    liftPinsOnNewPlace();
}

void SdlRuntime::lifecycle(platform::LifecycleEvent event) {
    platform::Application::get().handleLifecycle(event);
    liftPinsOnNewPlace();
}

void SdlRuntime::liftPinsOnNewPlace() {
    const void* scene = engine::Director::get().currentScene();
    const unsigned place = platform::Application::get().placesEntered();
    if (scene == pinsScene_ && place == pinsPlace_) return;
    pinsScene_ = scene;
    pinsPlace_ = place;
    // NOTE: the ends go to the new stage's all-touches handlers, as the end of any finger that a
    // stage before it held; a scene in transition drops them and forgets the fingers.
    if (options_.desktopInput) input_.liftPinned();
}

void SdlRuntime::alertKey(bool enter) {
    if (enter) {
        platform::Application::get().handleReturnKey();
    } else {
        platform::Application::get().handleEscapeKey();
    }
    liftPinsOnNewPlace();
}

void SdlRuntime::toggleFullscreen() {
    if (!window_) return;
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // NOTE: the window takes its new size later (a window manager may take frames to answer);
    // the input mapping learns it from the size-change event and the drawing at the next frame.
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlRuntime::windowResized() { updateOutputSize(); }

void SdlRuntime::updateOutputSize() {
    if (!window_) return;
    int pw = 0, ph = 0;
    if (SDL_GetRendererOutputSize(renderer_, &pw, &ph) != 0 || pw <= 0 || ph <= 0) return;
    const engine::Size size{static_cast<float>(pw), static_cast<float>(ph)};
    if (size != output_.windowSize()) output_.setWindowSize(size);
}

void SdlRuntime::startControllers() {
    // After the first presented frame, not before: opening the joystick layer costs a few
    // milliseconds of start-up, and SDL announces every controller already connected with a
    // device-added event, so none is missed by starting late.
    if (controllersStarted_) return;
    controllersStarted_ = true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::cerr << "wobblecork: no game controllers (" << SDL_GetError() << ")\n";
    }
}

void SdlRuntime::controllerAdded(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (controllers_.count(id)) {
        SDL_GameControllerClose(controller);
        return;
    }
    controllers_[id] = controller;
    if (SDL_GameControllerHasSensor(controller, SDL_SENSOR_ACCEL)) {
        SDL_GameControllerSetSensorEnabled(controller, SDL_SENSOR_ACCEL, SDL_TRUE);
    }
}

void SdlRuntime::controllerRemoved(SDL_JoystickID id) {
    auto it = controllers_.find(id);
    if (it == controllers_.end()) return;
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
}

void SdlRuntime::rumble() {
    for (auto& [id, controller] : controllers_) {
        if (SDL_GameControllerRumble(controller, 0xFFFF, 0xFFFF, 400) == 0) return;
    }
}

void SdlRuntime::pollEvents() {
    // The whole frame's events go to the input mapping together, so that it can join motions.
    frameEvents_.clear();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_CONTROLLERDEVICEADDED) controllerAdded(e.cdevice.which);
        frameEvents_.push_back(e);
    }
    input_.handleFrame(frameEvents_);
    for (const SDL_Event& removed : frameEvents_) {
        if (removed.type == SDL_CONTROLLERDEVICEREMOVED) controllerRemoved(removed.cdevice.which);
    }
}

void SdlRuntime::checkClock() {
    using namespace std::chrono;
    const double wall = duration<double>(system_clock::now().time_since_epoch()).count();
    const double mono = duration<double>(steady_clock::now().time_since_epoch()).count();
    if (clock_.check(wall, mono)) lifecycle(platform::LifecycleEvent::SignificantTimeChange);
}

// --- frames ----------------------------------------------------------------------------------

bool SdlRuntime::step(float dt) {
    // Only a window's frames are timed: headless runs want every microsecond for the game.
    if (!options_.headless) {
        stepStarted_ = SDL_GetPerformanceCounter();
        stepStartedCpu_ = threadCpuSeconds();
        FrameEvents::current() = {};
    }
    platform::Application& app = platform::Application::get();
    if (!options_.headless || options_.desktopInput) {
        pollEvents();
        if (!options_.headless) checkClock();
        // The keyboard tilt advances even when its readings are not wanted, so it stays smooth.
        const engine::Acceleration reading = input_.reading(dt);
        if (options_.desktopInput && !helpShown_ && !app.isTerminated()) app.handleAcceleration(reading);
    }
    if (app.isTerminated()) return false;
    // While the help is shown the game stands still: no frame of the game runs (no time passes
    // for the stage, the bar or any timer), and the last frame is shown under the help.
    if (!helpShown_) {
        app.frame(dt);
        liftPinsOnNewPlace();
    }
    if (!options_.headless) {
        present();
        const double presentedCpu = threadCpuSeconds();
        // From the frame after the first on (the first ends start-up): every drawing state once,
        // one a frame, before the game needs them (OpenGL compiles each on first use), and the
        // fonts the game's labels use, before a stage's first labels need them.
        if (warming_ && presented_) warming_ = drawer_->warmNextState(output_);
        if (openingFonts_ && presented_) openingFonts_ = fonts_->openNextKnown();
        renderTextAhead();
        presented_ = true;
        startControllers();
        images_->startDecoding();
        releaseUnusedPictures();
        lastAfterPresentCpu_ = threadCpuSeconds() - presentedCpu;
    }
    return !app.isTerminated();
}

void SdlRuntime::renderTextAhead() {
    engine::TextAhead& ahead = engine::Director::get().textAhead();
    if (ahead.requests() != textAheadSeen_) {
        textAheadSeen_ = ahead.requests();
        drawer_->dropTextAhead();
    }
    // One line in a frame with room (a frame's own work is well under a millisecond as a rule).
    constexpr double kRoomSeconds = 0.004;
    if (!presented_ || lastFrameWork_ > kRoomSeconds) return;
    engine::TextAhead::Line line;
    if (ahead.take(line)) drawer_->textAhead(line.font, line.fontSize, line.text, output_);
}

void SdlRuntime::present() {
    // The renderer's real size, read as the frame is drawn, whenever the window's size changed.
    updateOutputSize();
    // Pictures decoded ahead go up a little every frame, so a later scene change finds them ready.
    constexpr double kUploadBudget = 0.0004;
    images_->uploadAhead(kUploadBudget);
    drawer_->draw(engine::Director::get().drawList(), output_);
    drawOverlays();
    drawer_->endFrame();
    SDL_RenderFlush(renderer_);
    frameWorkDone();
    SDL_RenderPresent(renderer_);
}

void SdlRuntime::drawOverlays() {
    std::vector<engine::Point> dots;
    for (const PointerFingers::Pinned& pin : input_.pointerFingers().pinned()) dots.push_back(pin.location);
    drawer_->drawFingerDots(dots, output_);
    drawer_->drawFingerMarks(input_.pointerFingers().marks(), output_);
    if (options_.desktopInput && input_.isTiltFigureShown()) {
        TiltFigure::draw(renderer_, TiltFigure::shape(input_.tilt().roll(), input_.tilt().pitch()), output_);
    }
    if (helpShown_) drawer_->drawHelp(output_);
}

void SdlRuntime::frameWorkDone() {
    lastFrameWork_ = secondsSince(stepStarted_);
    lastFrameCpu_ = threadCpuSeconds() - stepStartedCpu_;
    lastFrameEvents_ = FrameEvents::current();
}

void SdlRuntime::releaseUnusedPictures() {
    // When a scene change is complete, and now and then in between (stages come and go inside
    // the stage scene), pictures no node holds are given back; the game asks for the next
    // screen's pictures ahead, so they are decoded again off the main thread when needed.
    constexpr long long kEveryFrames = 600;
    engine::Director& director = engine::Director::get();
    if (director.isInTransition()) return;
    const bool sceneChanged = director.runningScene() != lastScene_;
    if (!sceneChanged && ++framesSinceRelease_ < kEveryFrames) return;
    lastScene_ = director.runningScene();
    framesSinceRelease_ = 0;
    director.textureCache().removeUnusedTextures();
    if (sceneChanged) images_->forgetUnasked();
}

namespace {

// SDL_image encodes into this growing buffer, so that writing the file is ours to check: its own
// file writer can report success for a PNG that a full disk never took.
struct PngBuffer {
    std::vector<unsigned char> bytes;
    size_t at = 0;
};

size_t bufferWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* buffer = static_cast<PngBuffer*>(rw->hidden.unknown.data1);
    const size_t n = size * count;
    if (buffer->at + n > buffer->bytes.size()) buffer->bytes.resize(buffer->at + n);
    std::memcpy(buffer->bytes.data() + buffer->at, data, n);
    buffer->at += n;
    return count;
}

Sint64 bufferSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* buffer = static_cast<PngBuffer*>(rw->hidden.unknown.data1);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(buffer->at)
                                                : static_cast<Sint64>(buffer->bytes.size());
    if (base + offset < 0) return SDL_SetError("seek before the start of the picture");
    buffer->at = static_cast<size_t>(base + offset);
    return static_cast<Sint64>(buffer->at);
}

Sint64 bufferSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<PngBuffer*>(rw->hidden.unknown.data1)->bytes.size());
}

size_t bufferRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

int bufferClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

// Every byte written and the file closed without an error, or the reason.
std::string writeWholeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const std::string why = n < 0 ? std::strerror(errno) : "nothing more could be written";
            ::close(fd);
            return why;
        }
        done += static_cast<size_t>(n);
    }
    if (::close(fd) != 0) return std::strerror(errno);
    return {};
}

} // namespace

bool SdlRuntime::saveScreenshot(const std::string& path) {
    drawer_->draw(engine::Director::get().drawList(), output_);
    // What a desktop player sees: the pinned fingers, the tilt figure, the help.
    if (options_.desktopInput) drawOverlays();
    SDL_Surface* shot = surface_;
    if (!surface_) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                         shot->pitch) != 0) {
            SDL_FreeSurface(shot);
            shot = nullptr;
        }
    } else {
        SDL_RenderFlush(renderer_);
    }
    std::string problem;
    PngBuffer png;
    if (!shot) {
        problem = SDL_GetError();
    } else if (SDL_RWops* rw = SDL_AllocRW()) {
        rw->size = bufferSize;
        rw->seek = bufferSeek;
        rw->read = bufferRead;
        rw->write = bufferWrite;
        rw->close = bufferClose;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = &png;
        if (IMG_SavePNG_RW(shot, rw, 1) != 0 || png.bytes.empty()) problem = SDL_GetError();
    } else {
        problem = SDL_GetError();
    }
    if (shot && shot != surface_) SDL_FreeSurface(shot);
    if (problem.empty()) problem = writeWholeFile(path, png.bytes);
    if (!problem.empty())
        std::cerr << "wobblecork: cannot save the screenshot " << path << ": " << problem << "\n";
    return problem.empty();
}

} // namespace backend
