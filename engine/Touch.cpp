// A finger's scene points go through the director, the one place that knows the view's size.
#include "engine/Touch.h"

#include "engine/Director.h"

namespace engine {

Point Touch::location() const { return Director::get().convertToGL(location_); }
Point Touch::previousLocation() const { return Director::get().convertToGL(previous_); }

} // namespace engine
