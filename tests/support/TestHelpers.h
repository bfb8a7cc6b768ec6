// Small pieces that many tests need, written once: how often an effect was heard, an engine touch
// at a scene point, the points of a straight drag, the lower-left corner of a node's grown hit
// area, the bar's drain per tick as the game's rules give it (stated here, not read from the code
// under test), and a record of the pictures the game asks for ahead.
#pragma once

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/ImageSource.h"
#include "engine/Node.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"

#include <set>
#include <string>

namespace testhelpers {

// The bar ticks every 6 frames while a stage is shown, draining this much each time.
inline constexpr int kFramesPerTick = 6;
inline constexpr double kIqPerTick = 0.004;
inline constexpr double kLifePerTick = 0.15;

// Times the effect was played since the counts were last reset.
inline int effectCount(const std::string& effect) {
    const auto& counts = engine::AudioEngine::get().effectCounts();
    const auto it = counts.find(effect);
    return it == counts.end() ? 0 : it->second;
}

// A touch (id 1) at a scene point; the phone reports view points, y down.
inline engine::Ptr<engine::Touch> touchAt(engine::Point scene) {
    return engine::make<engine::Touch>(1, engine::Director::get().convertToUI(scene));
}

// Step `i` of `steps` along the straight line from `from` to `to` (step `steps` is `to`).
inline engine::Point alongLine(engine::Point from, engine::Point to, int i, int steps) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

// The lower-left corner of the node's hit area grown by the allowances, given its centre in scene
// points: inside the area (its upper and right edges are outside).
inline engine::Point hitAreaLowerLeft(engine::Point centre, const engine::Node* node, float ax, float ay) {
    return {centre.x - node->contentSize().width / 2 - ax, centre.y - node->contentSize().height / 2 - ay};
}

// While it lives, the cache's pictures still load from the real source, and the names asked for
// ahead are kept in `asked`.
struct PrefetchRecorder : engine::ImageSource {
    explicit PrefetchRecorder(engine::TextureCache& textures)
        : cache(textures), real(textures.imageSource()) {
        cache.setImageSource(this);
    }
    ~PrefetchRecorder() override { cache.setImageSource(real); }
    PrefetchRecorder(const PrefetchRecorder&) = delete;
    PrefetchRecorder& operator=(const PrefetchRecorder&) = delete;

    engine::LoadedImage loadImage(const std::string& name) override { return real->loadImage(name); }
    void prefetch(const std::string& name) override { asked.insert(name); }
    bool wasAsked(const std::string& name) const { return asked.count(name) > 0; }

    engine::TextureCache& cache;
    engine::ImageSource* real;
    std::set<std::string> asked;
};

} // namespace testhelpers
