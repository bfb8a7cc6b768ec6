// TODO(runner): a stand-in until the SDL backend's runtime lands: fixed-width text, no images,
// no sound. It lets the runner and its tests run end to end meanwhile; replace with the backend.
#include "automation/GameBackend.h"

#include "engine/Director.h"
#include "engine/FontMetrics.h"
#include "engine/ImageSource.h"
#include "platform/Application.h"
#include "platform/Host.h"

namespace automation {

namespace {

// Stands in for real font metrics: each result is computed from the point size and text length
// alone, and the font name is ignored, so layout is the same on every machine.
class FixedFontMetrics : public engine::FontMetrics {
public:
    // Counts bytes, not characters: "Play" at size 20 is 0.5 * 20 * 4 = 40 wide, and a two-byte
    // UTF-8 letter counts twice.
    float lineWidth(const std::string&, float size, const std::string& text) override {
        return 0.5f * size * static_cast<float>(text.size());
    }
    float lineHeight(const std::string&, float size) override { return 1.2f * size; }
};

class NoImages : public engine::ImageSource {
public:
    engine::LoadedImage loadImage(const std::string&) override { return {}; }
};

class FolderHost : public platform::Host {
public:
    FolderHost(std::string data, std::string resources) : data_(std::move(data)), resources_(std::move(resources)) {}
    // Reports success without opening anything, so the game takes its normal path in a run.
    bool openURL(const std::string&) override { return true; }
    void vibrate() override {}
    std::string dataDirectory() override { return data_; }
    std::string resourceDirectory() override { return resources_; }

private:
    std::string data_;
    std::string resources_;
};

} // namespace

// Owns the services whose raw addresses start() gives to the engine and the application, so it has
// to outlive their use of them.
struct GameBackend::Impl {
    FixedFontMetrics fonts;
    NoImages images;
    FolderHost host;
    Impl(const Options& o) : host(o.dataDir, o.resourceDir) {}
};

GameBackend::GameBackend(Options options) : options_(std::move(options)) {}

GameBackend::~GameBackend() {
    // Without start() nothing was installed, so there is nothing to take out.
    if (!impl_) return;
    // Detach before impl_ goes: members are destroyed after this body, and the director would
    // otherwise keep pointers to dead objects.
    engine::Director::get().setFontMetrics(nullptr);
    engine::Director::get().textureCache().setImageSource(nullptr);
    // Clears the host only if it is still this one; a host set since then stays in place.
    if (platform::Application::get().host() == &impl_->host) platform::Application::get().setHost(nullptr);
}

bool GameBackend::start() {
    impl_ = std::make_unique<Impl>(options_);
    engine::Director::get().setFontMetrics(&impl_->fonts);
    engine::Director::get().textureCache().setImageSource(&impl_->images);
    platform::Application::get().setHost(&impl_->host);
    return true;
}

void GameBackend::pumpEvents() {}
void GameBackend::presentPaced() {}
bool GameBackend::saveScreenshot(const std::string&, std::string* why) {
    if (why) *why = "screenshots need the SDL backend";
    return false;
}
bool GameBackend::quitRequested() const { return false; }

} // namespace automation
