// The headless runtime end to end: a known scene drawn through the engine's draw list lands in a
// screenshot where it should (transforms, tints, text, letterbox at 2x), a missing image draws
// nothing, and headless frames run through the application without a window.
#include "backend/sdl/SdlRuntime.h"

#include "engine/ColorLayer.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "platform/Application.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

class HeadlessRuntime : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("wobble-runtime-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        writeImage("blue.png", 40, 40, {0, 0, 255, 255});
        writeImage("bar.png", 80, 20, {0, 255, 0, 255});
        runtime_ = std::make_unique<backend::SdlRuntime>(backend::SdlRuntime::Options{
            .headless = true, .resourceDir = dir_.string(), .dataDir = dir_.string()});
    }
    void TearDown() override {
        engine::Director::get().end();
        platform::Application::get().reset();
        runtime_.reset();
        fs::remove_all(dir_);
    }

    void writeImage(const std::string& name, int w, int h, SDL_Color c) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
        ASSERT_EQ(IMG_SavePNG(s, (dir_ / name).c_str()), 0);
        SDL_FreeSurface(s);
    }

    fs::path dir_;
    std::unique_ptr<backend::SdlRuntime> runtime_;
};

struct Shot {
    SDL_Surface* s;
    explicit Shot(const fs::path& p) {
        SDL_Surface* loaded = IMG_Load(p.c_str());
        s = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (loaded) SDL_FreeSurface(loaded);
    }
    ~Shot() {
        if (s) SDL_FreeSurface(s);
    }
    // The pixel at scene point (x, y), at 2 pixels per point.
    SDL_Color at(float x, float y) const {
        const int px = static_cast<int>(x * 2), py = static_cast<int>((320 - y) * 2);
        const auto* row = static_cast<const Uint8*>(s->pixels) + py * s->pitch + px * 4;
        return {row[0], row[1], row[2], row[3]};
    }
};

bool near(SDL_Color got, SDL_Color want) {
    auto d = [](int a, int b) { return std::abs(a - b) <= 24; };
    return d(got.r, want.r) && d(got.g, want.g) && d(got.b, want.b);
}

TEST_F(HeadlessRuntime, ScreenshotShowsTheSceneWhereItIsPlaced) {
    auto scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create({255, 0, 0, 255}));
    auto blue = engine::Sprite::create("blue.png"); // 20 by 20 points
    blue->setPosition(100, 100);
    scene->addChild(blue);
    auto bar = engine::Sprite::create("bar.png"); // 40 by 10 points, stood on end
    bar->setPosition(300, 200);
    bar->setRotation(90);
    scene->addChild(bar);
    auto tinted = engine::Sprite::create("bar.png");
    tinted->setPosition(400, 280);
    tinted->setColor({0, 0, 0});
    scene->addChild(tinted);
    auto missing = engine::Sprite::create("not-drawn.png");
    missing->setPosition(240, 160);
    scene->addChild(missing);
    auto label = engine::Label::create("WWWW", "Marker Felt", 30);
    label->setPosition(240, 40);
    label->setColor({255, 255, 255});
    scene->addChild(label);
    EXPECT_EQ(missing->contentSize(), (engine::Size{0, 0}));

    engine::Director::get().runWithScene(scene);
    ASSERT_TRUE(runtime_->step(1.0f / 60));
    const fs::path file = dir_ / "shot.png";
    ASSERT_TRUE(runtime_->saveScreenshot(file.string()));

    Shot shot(file);
    ASSERT_NE(shot.s, nullptr);
    EXPECT_EQ(shot.s->w, 960);
    EXPECT_EQ(shot.s->h, 640);
    const SDL_Color red{255, 0, 0, 255}, blueC{0, 0, 255, 255}, green{0, 255, 0, 255}, black{0, 0, 0, 255};
    EXPECT_TRUE(near(shot.at(5, 5), red));
    EXPECT_TRUE(near(shot.at(100, 100), blueC));
    EXPECT_TRUE(near(shot.at(109, 91), blueC));
    EXPECT_TRUE(near(shot.at(112, 100), red));
    // Rotated a quarter turn the bar is tall: 15 points above its centre is bar, 15 beside is not.
    EXPECT_TRUE(near(shot.at(300, 215), green));
    EXPECT_TRUE(near(shot.at(315, 200), red));
    EXPECT_TRUE(near(shot.at(400, 280), black));
    EXPECT_TRUE(near(shot.at(240, 160), red)); // the missing image is nothing

    // Text is drawn, in its colour, inside the label's box.
    const engine::Size box = label->contentSize();
    int white = 0;
    for (float x = 240 - box.width / 2; x < 240 + box.width / 2; x += 1) {
        for (float y = 40 - box.height / 2; y < 40 + box.height / 2; y += 1)
            white += near(shot.at(x, y), {255, 255, 255, 255});
    }
    EXPECT_GT(white, 20);
}

// Fills blend by their opacity over what lies below: a nearly opaque panel hides the scene under
// it, a dimmer darkens it by its share; each case is a colour layer over a red scene.
TEST_F(HeadlessRuntime, FillsCoverByTheirOpacity) {
    struct Case {
        uint8_t opacity;
        SDL_Color want; // 246 grey over red, mixed by opacity / 255
    };
    const Case cases[] = {{255, {246, 246, 246, 255}},
                          {250, {246, 241, 241, 255}},
                          {128, {251, 123, 123, 255}},
                          {0, {255, 0, 0, 255}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.opacity));
        auto scene = engine::Scene::create();
        scene->addChild(engine::ColorLayer::create({255, 0, 0, 255}));
        auto panel = engine::ColorLayer::create({246, 246, 246, c.opacity}, 200, 100);
        panel->setPosition(140, 110);
        scene->addChild(panel);
        engine::Director::get().replaceScene(scene);
        ASSERT_TRUE(runtime_->step(1.0f / 60));
        const fs::path file = dir_ / "fill.png";
        ASSERT_TRUE(runtime_->saveScreenshot(file.string()));
        Shot shot(file);
        ASSERT_NE(shot.s, nullptr);
        for (const engine::Point p :
             {engine::Point{240, 160}, engine::Point{150, 200}, engine::Point{330, 120}}) {
            const SDL_Color got = shot.at(p.x, p.y);
            auto d = [](int a, int b) { return std::abs(a - b) <= 2; };
            EXPECT_TRUE(d(got.r, c.want.r) && d(got.g, c.want.g) && d(got.b, c.want.b) && got.a == 255)
                << "at " << p.x << "," << p.y << ": " << int(got.r) << "," << int(got.g) << "," << int(got.b)
                << "," << int(got.a);
        }
    }
}

// Pictures are copied only where nothing shows through (an opaque picture at full opacity) and
// blended everywhere else, and drawing keeps its order across the batches it is sent in: each
// case is a sprite over a red scene, the last one a second copy over a fill over the first.
TEST_F(HeadlessRuntime, PicturesCoverByTheirOpacityAndKeepTheirOrder) {
    writeImage("glass.png", 40, 40, {0, 0, 255, 128});
    auto scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create({255, 0, 0, 255}));
    struct Case {
        const char* image;
        uint8_t opacity;
        engine::Point at;
        SDL_Color want;
    };
    const Case cases[] = {{"blue.png", 255, {60, 60}, {0, 0, 255, 255}},
                          {"blue.png", 128, {140, 60}, {127, 0, 128, 255}},
                          {"glass.png", 255, {220, 60}, {127, 0, 128, 255}},
                          {"blue.png", 255, {300, 60}, {0, 0, 255, 255}}};
    for (const Case& c : cases) {
        auto sprite = engine::Sprite::create(c.image);
        sprite->setPosition(c.at);
        sprite->setOpacity(c.opacity);
        scene->addChild(sprite);
    }
    auto fill = engine::ColorLayer::create({0, 255, 0, 255}, 40, 40);
    fill->setPosition(280, 40);
    scene->addChild(fill);
    auto top = engine::Sprite::create("blue.png");
    top->setPosition(300, 60);
    top->setScale(0.5f);
    scene->addChild(top);
    engine::Director::get().runWithScene(scene);
    ASSERT_TRUE(runtime_->step(1.0f / 60));
    const fs::path file = dir_ / "pictures.png";
    ASSERT_TRUE(runtime_->saveScreenshot(file.string()));
    Shot shot(file);
    ASSERT_NE(shot.s, nullptr);
    auto close = [](SDL_Color got, SDL_Color want) {
        auto d = [](int a, int b) { return std::abs(a - b) <= 2; };
        return d(got.r, want.r) && d(got.g, want.g) && d(got.b, want.b);
    };
    for (const Case& c : cases) {
        const SDL_Color got = shot.at(c.at.x, c.at.y);
        EXPECT_TRUE(close(got, c.want)) << c.image << " at " << int(c.opacity) << ": " << int(got.r) << ","
                                        << int(got.g) << "," << int(got.b);
    }
    EXPECT_TRUE(close(shot.at(312, 60), {0, 255, 0, 255})) << "the fill covers the first copy";
}

// A picture turned at an angle it keeps is drawn from a texture of its own from its second frame
// on: the pixels are those the turned quad gave (tint, opacity, edges and all).
TEST_F(HeadlessRuntime, ATurnedPictureKeptAtItsAngleGivesTheSamePixels) {
    SDL_Surface* pattern = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const SDL_Rect px{x, y, 1, 1};
            SDL_FillRect(pattern, &px,
                         SDL_MapRGBA(pattern->format, static_cast<Uint8>(x * 4), static_cast<Uint8>(y * 5),
                                     (x + y) % 2 ? 255 : 0, static_cast<Uint8>(x < 8 ? 90 : 255)));
        }
    ASSERT_EQ(IMG_SavePNG(pattern, (dir_ / "pattern.png").c_str()), 0);
    SDL_FreeSurface(pattern);
    auto scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create({200, 30, 30, 255}));
    for (const float angle : {30.0f, 90.0f, 200.0f}) {
        auto sprite = engine::Sprite::create("pattern.png");
        sprite->setPosition(80 + angle, 160.3f);
        sprite->setRotation(angle);
        sprite->setScale(1.7f);
        sprite->setColor({255, 220, 160});
        sprite->setOpacity(angle > 100 ? 160 : 255);
        scene->addChild(sprite);
    }
    engine::Director::get().runWithScene(scene);
    ASSERT_TRUE(runtime_->step(1.0f / 60));
    std::vector<std::vector<Uint8>> shots;
    for (const char* name : {"as-quads.png", "kept.png"}) {
        ASSERT_TRUE(runtime_->saveScreenshot((dir_ / name).string()));
        Shot shot(dir_ / name);
        ASSERT_NE(shot.s, nullptr);
        const auto* bytes = static_cast<const Uint8*>(shot.s->pixels);
        shots.emplace_back(bytes, bytes + shot.s->pitch * shot.s->h);
    }
    EXPECT_TRUE(shots[0] == shots[1]);
}

// A scene turned and zoomed by the fail screen's transition lands where the transform puts it:
// half turned it is upside down, a quarter turned its left half is on top, and the window
// around it is black.
TEST_F(HeadlessRuntime, ATurnedSceneLandsWhereItsTransitionPutsIt) {
    struct Case {
        float t; // of the transition
        engine::Point at;
        SDL_Color want;
    };
    const Case cases[] = {
        {0.125f, {330, 160}, {255, 0, 0, 255}}, // 180 degrees at 3/4 size: the left half on the right
        {0.125f, {150, 160}, {0, 0, 255, 255}},  {0.125f, {10, 10}, {0, 0, 0, 255}},
        {0.0625f, {240, 250}, {255, 0, 0, 255}}, // 90 degrees at 7/8 size: the left half on top
        {0.0625f, {240, 70}, {0, 0, 255, 255}},  {0.0625f, {20, 160}, {0, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        auto scene = engine::Scene::create();
        auto left = engine::ColorLayer::create({255, 0, 0, 255}, 240, 320);
        scene->addChild(left);
        auto right = engine::ColorLayer::create({0, 0, 255, 255}, 240, 320);
        right->setPosition(240, 0);
        scene->addChild(right);
        engine::Director::get().runWithScene(scene);
        ASSERT_TRUE(runtime_->step(1.0f / 60));
        engine::Director::get().replaceScene(engine::Scene::create(), engine::Transition::RotoZoom, 1);
        ASSERT_TRUE(runtime_->step(0));
        ASSERT_TRUE(runtime_->step(c.t));
        const fs::path file = dir_ / "turned.png";
        ASSERT_TRUE(runtime_->saveScreenshot(file.string()));
        Shot shot(file);
        ASSERT_NE(shot.s, nullptr);
        const SDL_Color got = shot.at(c.at.x, c.at.y);
        EXPECT_TRUE(near(got, c.want) && got.a == 255)
            << "t " << c.t << " at " << c.at.x << "," << c.at.y << ": " << int(got.r) << "," << int(got.g)
            << "," << int(got.b);
        engine::Director::get().end();
    }
}

TEST_F(HeadlessRuntime, StepsRunTheEngineWithoutAWindow) {
    auto scene = engine::Scene::create();
    engine::Director::get().runWithScene(scene);
    const long long before = engine::Director::get().frameCount();
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(runtime_->step(1.0f / 60));
    EXPECT_EQ(engine::Director::get().frameCount(), before + 10);
    EXPECT_EQ(platform::Application::get().host(), &runtime_->host());
    EXPECT_EQ(runtime_->host().dataDirectory(), dir_.string());
    EXPECT_FALSE(runtime_->saveScreenshot((dir_ / "no-such-folder" / "shot.png").string()));
    platform::Application::get().handleLifecycle(platform::LifecycleEvent::Terminate);
    EXPECT_FALSE(runtime_->step(1.0f / 60));
}

} // namespace
