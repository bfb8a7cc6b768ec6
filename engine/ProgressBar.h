// A horizontal bar that shows the left part of its image: percentage 0 to 100, read back as set
// (its owner keeps it in range; drawing clamps).
#pragma once

#include "engine/Sprite.h"

namespace engine {

class ProgressBar : public Node {
public:
    static Ptr<ProgressBar> create(const std::string& fileName);

    float percentage() const { return percentage_; }
    void setPercentage(float p) { percentage_ = p; }
    Sprite* sprite() const { return sprite_.get(); }
    const std::string& imageName() const { return sprite_->imageName(); }

    void draw(DrawList& out, const AffineTransform& toWorld) const override;
    const char* kind() const override { return "bar"; }

private:
    Ptr<Sprite> sprite_; // not a child: the bar draws it itself, clipped
    float percentage_ = 0;
};

} // namespace engine
