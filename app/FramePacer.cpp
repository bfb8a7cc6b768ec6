// See FramePacer.h. The clock and the sleep are the backend's.
#include "app/FramePacer.h"

#include "backend/sdl/Runtime.h"

namespace app {

void FramePacer::frameDone() {
    const double now = backend::Runtime::monotonicSeconds();
    if (nextFrameAt_ == 0 || now - nextFrameAt_ > 0.25) nextFrameAt_ = now;
    nextFrameAt_ += kFrame;
    backend::Runtime::sleepSeconds(nextFrameAt_ - now);
}

} // namespace app
