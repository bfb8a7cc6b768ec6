// Hands each reading to the one receiving layer, held while it is called.
#include "engine/Accelerometer.h"

#include "engine/Layer.h"

namespace engine {

void Accelerometer::deliver(const Acceleration& reading) {
    last_ = reading;
    if (!receiver_) return;
    Ptr<Layer> keep(receiver_);
    receiver_->accelerometer(reading);
}

} // namespace engine
