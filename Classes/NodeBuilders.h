// The two ways every screen and stage puts a picture or a text on itself: a sprite of an image and
// a label in the game's lettering, centred where asked and added to the given parent, which owns
// them. Stages reach them through the shared stage mechanics as well.
#pragma once

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

#include <string>

namespace builders {

// A sprite of that image centred at (x, y), at that scale, added to `parent`.
engine::Sprite* addPicture(engine::Node* parent, const std::string& image, float x, float y, float scale = 1);

// A label of that text in the game's font (engine::kGameFont) at that size, centred at (x, y), black unless another
// colour is given, added to `parent`.
engine::Label* addLabel(engine::Node* parent, const std::string& text, float size, float x, float y,
                        engine::Color3B color = engine::colors::black);

} // namespace builders
