// Owns SDL, the window (or, headless, an offscreen surface), the renderer, fonts, images and
// sound, installs them into the engine and the application object, and runs frames.
//
// Play: every frame polls SDL's events into touches, one accelerometer reading, lifecycle events
// and alert keys, runs platform::Application::frame(1/60) and presents the director's draw list
// with the desktop overlays (pinned-finger dots, F1 help).
// Headless: no window, software renderer, no audio; step() runs the frame and nothing else
// (no events, no readings, no pixels: the caller scripts the input), and only saveScreenshot()
// draws, so a frame costs what the game itself costs.
//
//   backend::SdlRuntime runtime({.headless = true, .resourceDir = dir, .dataDir = data});
//   platform::Application::get().setDelegate(&delegate);
//   platform::Application::get().launch();
//   for (int i = 0; i < 60; ++i) runtime.step(1.0f / 60);
//   runtime.saveScreenshot("frame.png");
//
// or, in a window, step() paced to real time (app::FramePacer) until it answers false. One
// runtime at a time.
// The constructor throws std::runtime_error with a clear message when SDL cannot start or the
// game's fonts are not installed.
#pragma once

#include "backend/sdl/ClockJumpDetector.h"
#include "backend/sdl/FrameEvents.h"
#include "backend/sdl/InputMapper.h"
#include "backend/sdl/InputSink.h"
#include "backend/sdl/Letterbox.h"
#include "backend/sdl/Runtime.h"

#include "platform/Host.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace backend {

class FontLibrary;
class SdlAudio;
class SdlFontMetrics;
class SdlHost;
class SdlImageSource;
class SdlRenderer;

class SdlRuntime : private InputSink {
public:
    // One set of options for both faces of the backend (see Runtime.h for what each means).
    using Options = Runtime::Options;

    explicit SdlRuntime(Options options);
    ~SdlRuntime() override;
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

    // One frame of dt seconds; false once the application has terminated (window closed).
    bool step(float dt);
    // Writes the current frame (the director's last draw list) as a PNG; false with a message.
    bool saveScreenshot(const std::string& path);

    platform::Host& host();
    SdlAudio& audio() { return *audio_; }
    const InputMapper& input() const { return input_; }
    bool isHelpShown() const { return helpShown_; }
    // Seconds the last step() in a window spent on the game's own work: from its start up to
    // handing the finished frame to SDL_RenderPresent (the renderer's queued drawing flushed
    // first). Headless frames are not timed.
    double lastFrameWork() const { return lastFrameWork_; }
    // The same span in this thread's processor time: the work without the time the machine
    // gave to other threads (a driver's, other programs') meanwhile.
    double lastFrameCpu() const { return lastFrameCpu_; }
    // The main thread's processor time the last step() in a window spent after handing its frame
    // to SDL_RenderPresent (things done ahead in the frame's spare time, unused pictures freed).
    double lastAfterPresentCpu() const { return lastAfterPresentCpu_; }
    // Bytes of every texture the game holds in its renderer (pictures, kept ones, text lines).
    size_t textureBytes() const;
    // What the last step() in a window did besides stepping and drawing.
    const FrameEvents& lastFrameEvents() const { return lastFrameEvents_; }

private:
    void touches(const std::vector<engine::TouchDispatcher::Change>& changes) override;
    void lifecycle(platform::LifecycleEvent event) override;
    void alertKey(bool enter) override;
    void toggleHelp() override { helpShown_ = input_.isHelpShown(); }
    void toggleFullscreen() override;
    void windowResized() override;

    void startVideo();
    void pollEvents();
    void startControllers();
    void controllerAdded(int deviceIndex);
    void controllerRemoved(SDL_JoystickID id);
    void rumble();
    void present();
    // After a present: the next screen's text lines the game asked for, one a frame with room.
    void renderTextAhead();
    // Above the game: pinned fingers, marks, the keyboard tilt's figure, the help.
    void drawOverlays();
    void updateOutputSize();
    void frameWorkDone();
    void releaseUnusedPictures();
    void checkClock();
    // The pinned fingers lift when the game has gone to another stage or screen since the last look.
    void liftPinsOnNewPlace();

    Options options_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<SdlFontMetrics> metrics_;
    std::unique_ptr<SdlHost> host_;
    std::unique_ptr<SdlAudio> audio_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr; // headless: what the software renderer draws into
    SDL_Renderer* renderer_ = nullptr;
    std::shared_ptr<int> rendererAlive_;
    std::unique_ptr<SdlImageSource> images_;
    std::unique_ptr<SdlRenderer> drawer_;
    Letterbox output_; // points to renderer pixels
    InputMapper input_;
    ClockJumpDetector clock_;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    std::vector<SDL_Event> frameEvents_; // this frame's events, kept to save allocating each frame
    bool helpShown_ = false;
    bool sdlStarted_ = false;
    bool controllersStarted_ = false;
    bool warming_ = true; // drawing states still to use once
    bool openingFonts_ = true; // fonts the game uses still to open
    bool presented_ = false; // a frame has been presented
    unsigned long textAheadSeen_ = 0; // the game's requests for text ahead seen so far
    Uint64 stepStarted_ = 0;
    double stepStartedCpu_ = 0;
    const void* lastScene_ = nullptr; // the scene at the last release of unused pictures
    const void* pinsScene_ = nullptr; // the scene and place the pinned fingers were last seen in
    unsigned pinsPlace_ = 0;
    long long framesSinceRelease_ = 0;
    double lastFrameWork_ = 0;
    double lastFrameCpu_ = 0;
    double lastAfterPresentCpu_ = 0;
    FrameEvents lastFrameEvents_;
};

} // namespace backend
