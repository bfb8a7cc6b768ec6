// Forwards to SdlRuntime; the only reason this file exists is to keep SDL's headers below the
// backend line.
#include "backend/sdl/Runtime.h"

#include "backend/sdl/SdlRuntime.h"

namespace backend {

Runtime::Runtime(const Options& options) : runtime_(std::make_unique<SdlRuntime>(options)) {}

// Defined here, where SdlRuntime is a complete type; unique_ptr could not delete it from the
// header, which only declares it.
Runtime::~Runtime() = default;

bool Runtime::step(float dt) { return runtime_->step(dt); }
bool Runtime::saveScreenshot(const std::string& path) { return runtime_->saveScreenshot(path); }
double Runtime::lastFrameWork() const { return runtime_->lastFrameWork(); }
double Runtime::lastFrameCpu() const { return runtime_->lastFrameCpu(); }
double Runtime::lastAfterPresentCpu() const { return runtime_->lastAfterPresentCpu(); }
size_t Runtime::textureBytes() const { return runtime_->textureBytes(); }
const FrameEvents& Runtime::lastFrameEvents() const { return runtime_->lastFrameEvents(); }

std::vector<engine::Point> Runtime::pinnedFingers() const {
    std::vector<engine::Point> points;
    const engine::Size screen = runtime_->input().letterbox().logicalSize();
    // Flips y from the view's top-left origin to the scene's lower-left one: on a 320-point-high
    // screen, view y 100 becomes 220.
    for (const PointerFingers::Pinned& pin : runtime_->input().pointerFingers().pinned())
        points.push_back({pin.location.x, screen.height - pin.location.y});
    return points;
}

double Runtime::monotonicSeconds() {
    // Both values become doubles before dividing, or the fraction of a second would be lost.
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void Runtime::sleepSeconds(double seconds) {
    // Rounds down to whole milliseconds, so 0.0167 s waits 16 ms. The test also keeps negative
    // values from the unsigned conversion, where they would be undefined.
    if (seconds > 0) SDL_Delay(static_cast<Uint32>(seconds * 1000));
}

} // namespace backend
