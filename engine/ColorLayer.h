// A filled rectangle of one colour and opacity, placed by its lower-left corner.
#pragma once

#include "engine/Layer.h"

namespace engine {

class ColorLayer : public Layer {
public:
    static Ptr<ColorLayer> create(Color4B color); // the size of the window
    static Ptr<ColorLayer> create(Color4B color, float width, float height);

    void draw(DrawList& out, const AffineTransform& toWorld) const override;
    const char* kind() const override { return "colour"; }
};

} // namespace engine
