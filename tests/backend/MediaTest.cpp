// The media libraries as the game meets them: fonts found through the alias table and measured
// for real, images and effects that are missing reported once without harm, CAF effects decoded.
#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/FrameEvents.h"
#include "backend/sdl/SdlAudio.h"
#include "backend/sdl/SdlFontMetrics.h"
#include "backend/sdl/SdlImage.h"
#include "backend/sdl/SdlImageSource.h"
#include "backend/sdl/SoundFileDecoder.h"
#include "backend/sdl/TextTextureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The process id keeps runs that overlap apart, and `name` keeps the tests of one run apart. The
// removal comes first because a test that stops at a fatal assertion leaves its folder behind, and
// a repeat in the same process would meet the old files.
fs::path freshDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("wobble-backend-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Counts the lines of standard error that mention `what` while `body` runs.
template <class F> int reportsOf(const std::string& what, F body) {
    // Google Test allows one capture of standard error at a time, so `body` must not call
    // reportsOf itself. What it prints there is swallowed, whether or not it counts.
    testing::internal::CaptureStderr();
    body();
    const std::string err = testing::internal::GetCapturedStderr();
    int n = 0;
    std::istringstream lines(err);
    // Each matching line adds one however often it holds `what`: a line naming a file twice counts
    // 1, two lines naming it once count 2.
    for (std::string line; std::getline(lines, line);) n += line.find(what) != std::string::npos;
    return n;
}

TEST(Fonts, AliasesResolveToTheInstalledStandIns) {
    backend::FontResolver fonts;
    // An empty string means no complaint here, as it does for checkFonts in the next test.
    EXPECT_EQ(fonts.checkAliases(), "");
    const std::string marker = fonts.resolve("Marker Felt");
    const std::string arial = fonts.resolve("Arial");
    // Only the file name is matched, since the folder fonts are installed in differs between
    // machines.
    EXPECT_NE(marker.find("ComicNeue-Bold"), std::string::npos) << marker;
    EXPECT_NE(arial.find("LiberationSans-Regular"), std::string::npos) << arial;
    EXPECT_TRUE(fs::exists(marker));
    EXPECT_TRUE(fs::exists(arial));

    // fontconfig always offers something; a family that is not there must still be "not found".
    std::string error;
    EXPECT_EQ(fonts.resolve("Wobble Imaginary Sans", &error), "");
    EXPECT_NE(error.find("Wobble Imaginary Sans"), std::string::npos) << error;
}

// A line rendered ahead (for a screen still to come) is kept however long it waits to be drawn;
// once drawn, or once the lines ahead are let go, it goes after kKeepFrames frames undrawn, as
// every line does. A line already drawn and asked for ahead again is not kept on that account.
TEST(Fonts, ATextLineRenderedAheadIsKeptUntilItIsDrawn) {
    backend::FontLibrary library;
    ASSERT_EQ(library.checkFonts(), "");
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    {
        backend::TextTextureCache cache(renderer, library);
        const auto framesPass = [&](long long n) {
            for (long long i = 0; i < n; ++i) cache.endFrame();
        };
        constexpr long long kKeep = backend::TextTextureCache::kKeepFrames;
        cache.line("Marker Felt", 30, "On the screen");
        cache.ahead("Marker Felt", 30, "Tap the red circle");
        cache.ahead("Marker Felt", 30, "three times");
        cache.ahead("Marker Felt", 30, "On the screen");
        framesPass(kKeep + 1);
        EXPECT_EQ(cache.size(), 2u) << "the line on the screen went; the two ahead wait";
        framesPass(3 * kKeep);
        EXPECT_EQ(cache.size(), 2u);
        EXPECT_NE(cache.line("Marker Felt", 30, "Tap the red circle").texture, nullptr);
        framesPass(kKeep + 1);
        EXPECT_EQ(cache.size(), 1u) << "drawn once, then not drawn lately";
        cache.dropAhead();
        framesPass(kKeep);
        EXPECT_EQ(cache.size(), 1u);
        framesPass(1);
        EXPECT_EQ(cache.size(), 0u) << "let go, then not drawn lately";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

TEST(Fonts, LabelMeasurementsAreRealAndCountSpaces) {
    backend::FontLibrary library;
    ASSERT_EQ(library.checkFonts(), "");
    backend::SdlFontMetrics metrics(library);
    // The bounds are loose on purpose: they catch a width of nothing or one in the wrong unit
    // without tying the test to exact glyph advances.
    const float ab = metrics.lineWidth("Marker Felt", 25, "ab");
    EXPECT_GT(ab, 10);
    EXPECT_LT(ab, 60);
    EXPECT_GT(metrics.lineWidth("Marker Felt", 25, "abc"), ab);
    // Measuring only the inked pixels would give "ab " and " ab" the width of "ab", so both ends
    // are tried.
    EXPECT_GT(metrics.lineWidth("Marker Felt", 25, "ab "), ab);
    EXPECT_GT(metrics.lineWidth("Marker Felt", 25, " ab"), ab);
    // Twice the size need not give exactly twice the width, because hinting and rounding differ by
    // size. If "ab" were 30 wide at 25, more than 54 would do at 50.
    EXPECT_GT(metrics.lineWidth("Marker Felt", 50, "ab"), 1.8f * ab);
    EXPECT_GT(metrics.lineWidth("Marker Felt", 25, " "), 0);
    EXPECT_EQ(metrics.lineWidth("Marker Felt", 25, ""), 0);
    EXPECT_EQ(metrics.lineWidth("Marker Felt", 25, "ab"), ab); // from the cache, unchanged
    const float height = metrics.lineHeight("Marker Felt", 25);
    EXPECT_GT(height, 25);
    EXPECT_LT(height, 45);
    EXPECT_NE(metrics.lineWidth("Arial", 25, "Wobble"), metrics.lineWidth("Marker Felt", 25, "Wobble"));

    // An unknown family is reported once and measured in the game's main font, never as nothing.
    float unknown = 0;
    // The two calls differ in size and text but share the family, so the single message has to be
    // kept per family, not per measurement.
    EXPECT_EQ(reportsOf("Wobble Imaginary Sans",
                        [&] {
                            unknown = metrics.lineWidth("Wobble Imaginary Sans", 25, "ab");
                            metrics.lineWidth("Wobble Imaginary Sans", 30, "abc");
                        }),
              1);
    // Exact equality holds only if the fallback measures the same text at the same size in Marker
    // Felt, as `ab` was.
    EXPECT_EQ(unknown, ab);
}

TEST(Images, DecodedAtTwoPixelsPerPointAndMissingOnesReportedOnce) {
    const fs::path dir = freshDir("images");
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(pixels, nullptr);
    SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 0, 0, 255, 255));
    ASSERT_EQ(IMG_SavePNG(pixels, (dir / "blue.png").c_str()), 0);
    SDL_FreeSurface(pixels);
    std::ofstream(dir / "broken.png") << "not a picture";
    // PNGs cut short: 43 bytes that end inside a text chunk before the image data (the decoder
    // never returns on it, writing warnings for ever), and a whole picture cut in its image data.
    const std::string whole = [&] {
        std::ifstream in(dir / "blue.png", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    ASSERT_GT(whole.size(), 60u);
    const std::string header = whole.substr(0, 33); // the signature and the header chunk
    std::ofstream(dir / "cut-before-data.png", std::ios::binary)
        << header << std::string("\0\0\0\x64tEXtab", 10);
    std::ofstream(dir / "cut-in-data.png", std::ios::binary) << whole.substr(0, whole.size() - 20);

    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    {
        auto alive = std::make_shared<int>(0);
        backend::SdlImageSource images(renderer, dir.string(), alive);
        const engine::LoadedImage blue = images.loadImage("blue.png");
        ASSERT_TRUE(blue.handle);
        EXPECT_EQ(blue.pixelWidth, 40);
        EXPECT_EQ(blue.pixelHeight, 30);
        EXPECT_EQ(blue.scale, 2);

        for (const char* bad :
             {"missing.png", "broken.png", "../blue.png", "cut-before-data.png", "cut-in-data.png"}) {
            engine::LoadedImage got;
            EXPECT_EQ(reportsOf(bad,
                                [&] {
                                    got = images.loadImage(bad);
                                    got = images.loadImage(bad);
                                }),
                      1)
                << bad;
            EXPECT_FALSE(got.handle) << bad;
            EXPECT_EQ(got.pixelWidth, 0) << bad;
        }
        // A texture that outlives its renderer is left to SDL rather than freed twice.
        engine::LoadedImage survivor = images.loadImage("blue.png");
        alive.reset();
        SDL_DestroyRenderer(renderer);
        survivor = {};
    }
    SDL_FreeSurface(target);
    fs::remove_all(dir);
}

// A short mono sine written as CAF, as the sound generator writes the game's effects.
void writeCaf(const fs::path& path, int rate, int frames) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_CAF | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // A fatal assertion returns from this helper only, so the calling test carries on to its own
    // checks. With a null file, sf_strerror describes the last failed open.
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    std::vector<short> samples(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        // The product is a double from the left, so dividing by `rate` loses no fraction. The peak
        // of 12000 fits well inside 16 bits, and the cast drops the fraction toward zero.
        samples[static_cast<size_t>(i)] =
            static_cast<short>(12000 * std::sin(2 * std::numbers::pi * 440 * i / rate));
    }
    sf_writef_short(file, samples.data(), frames);
    // Closing completes the file, so it has to happen before a caller decodes it.
    sf_close(file);
}

TEST(Sounds, CafEffectsDecodeToTheirSamples) {
    const fs::path dir = freshDir("caf");
    // 2205 frames at 22050 a second last a tenth of a second.
    writeCaf(dir / "click.caf", 22050, 2205);
    std::string error;
    auto sound = backend::SoundFileDecoder::decode((dir / "click.caf").string(), &error);
    ASSERT_TRUE(sound) << error;
    EXPECT_EQ(sound->sampleRate, 22050);
    EXPECT_EQ(sound->channels, 1);
    ASSERT_EQ(sound->samples.size(), 2205u);
    EXPECT_EQ(sound->samples[0], 0);
    // At 440 Hz a cycle is about 50 samples, so sample 12 is near the first crest, at about 11973.
    // A wrong scale or byte order would show there, while sample 0 is zero either way; the margin
    // of 2 allows for rounding.
    EXPECT_NEAR(sound->samples[12], 12000 * std::sin(2 * std::numbers::pi * 440 * 12 / 22050.0), 2);

    // The text opens with the four letters that mark a CAF file, so looking at the mark alone is
    // not enough to refuse it.
    std::ofstream(dir / "damaged.caf") << "caff but not really";
    EXPECT_FALSE(backend::SoundFileDecoder::decode((dir / "damaged.caf").string(), &error));
    EXPECT_FALSE(error.empty());
    fs::remove_all(dir);
}

TEST(Sounds, EffectsPlayAndMissingOnesAreReportedOnce) {
    const fs::path dir = freshDir("audio");
    writeCaf(dir / "click.caf", 22050, 2205);
    // The dummy device, whatever the machine has, so the effects really load and play.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // The driver hint must be set before this object exists, since SDL picks its driver when audio
    // is opened. Override priority beats the SDL_AUDIODRIVER environment variable.
    backend::SdlAudio audio(dir.string());
    if (audio.isSilent()) GTEST_SKIP() << "this SDL has no dummy audio driver";
    audio.preloadEffect("click.caf");
    EXPECT_TRUE(audio.hasEffect("click.caf"));
    audio.playEffect("click.caf");
    EXPECT_EQ(reportsOf("buzz-short.caf",
                        [&] {
                            // The failed preload counts as the report, so neither of the plays
                            // after it may add another.
                            audio.preloadEffect("buzz-short.caf");
                            audio.playEffect("buzz-short.caf");
                            audio.playEffect("buzz-short.caf");
                        }),
              1);
    EXPECT_FALSE(audio.hasEffect("buzz-short.caf"));
    // Music that is missing is the same: one message, then nothing, including pause and resume.
    EXPECT_EQ(reportsOf("background-music.mp3",
                        [&] {
                            audio.playMusic("background-music.mp3", true);
                            audio.pauseMusic();
                            audio.resumeMusic();
                            audio.playMusic("background-music.mp3", true);
                            audio.stopMusic();
                        }),
              1);
    fs::remove_all(dir);
}

TEST(Sounds, WithoutAnAudioDeviceEverythingIsSilentAfterOneMessage) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    std::unique_ptr<backend::SdlAudio> audio;
    EXPECT_EQ(reportsOf("no audio device",
                        [&] {
                            // Construction is inside the counted run, so the one message may come
                            // from it or from a later call. The pointer lives outside so that
                            // isSilent can be asked afterwards.
                            audio = std::make_unique<backend::SdlAudio>("/nonexistent");
                            audio->preloadEffect("click.caf");
                            audio->playEffect("click.caf");
                            audio->playMusic("background-music.mp3", true);
                            audio->pauseMusic();
                            audio->resumeMusic();
                            audio->stopMusic();
                        }),
              1);
    EXPECT_TRUE(audio->isSilent());
    audio.reset();
    // Hints last for the whole process, so a later test would otherwise inherit the driver that
    // does not exist.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
}

// A picture is opaque when no pixel lets anything through (a JPEG, a PNG that fills its whole
// rectangle); one transparent pixel is enough to blend. It is invisible (never drawn) only when
// no pixel shows at all: one faint pixel is drawn. Decoding ahead on the worker, with the
// uploads done a strip at a time, or before the renderer exists (a window's first screen), gives
// the same pictures as loading them directly, and the pictures decoded ahead are not decoded again.
TEST(Images, OpaquePicturesAreKnownAndDecodingAheadGivesTheSamePictures) {
    const fs::path dir = freshDir("opaque");
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 40, 300, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(pixels, nullptr);
    SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 0, 0, 255, 255));
    ASSERT_EQ(IMG_SavePNG(pixels, (dir / "solid.png").c_str()), 0);
    ASSERT_EQ(IMG_SaveJPG(pixels, (dir / "photo.jpg").c_str(), 90), 0);
    const SDL_Rect corner{39, 299, 1, 1};
    SDL_FillRect(pixels, &corner, SDL_MapRGBA(pixels->format, 0, 0, 255, 0));
    ASSERT_EQ(IMG_SavePNG(pixels, (dir / "hole.png").c_str()), 0);
    SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 0, 0, 255, 0));
    ASSERT_EQ(IMG_SavePNG(pixels, (dir / "clear.png").c_str()), 0);
    SDL_FillRect(pixels, &corner, SDL_MapRGBA(pixels->format, 0, 0, 255, 1));
    ASSERT_EQ(IMG_SavePNG(pixels, (dir / "faint.png").c_str()), 0);
    SDL_FreeSurface(pixels);

    struct Case {
        const char* name;
        bool opaque;
        bool invisible;
    };
    const Case cases[] = {{"solid.png", true, false},
                          {"photo.jpg", true, false},
                          {"hole.png", false, false},
                          {"clear.png", false, true},
                          {"faint.png", false, false}};
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    auto alive = std::make_shared<int>(0);
    enum class Mode { WhenLoaded, Ahead, BeforeTheRenderer };
    for (const Mode mode : {Mode::WhenLoaded, Mode::Ahead, Mode::BeforeTheRenderer}) {
        SCOPED_TRACE(mode == Mode::WhenLoaded ? "decoded when loaded"
                     : mode == Mode::Ahead    ? "decoded ahead"
                                              : "decoded before the renderer");
        std::vector<std::string> early;
        if (mode == Mode::BeforeTheRenderer) {
            for (const Case& c : cases) early.push_back(c.name);
            early.push_back("missing.png");
        }
        auto decodedEarly = backend::SdlImageSource::decodeEarly(dir.string(), early);
        backend::SdlImageSource images(renderer, dir.string(), alive, mode != Mode::WhenLoaded);
        images.adoptEarly(std::move(decodedEarly));
        images.startDecoding();
        if (mode == Mode::Ahead) {
            for (const Case& c : cases) images.prefetch(c.name);
            images.prefetch("missing.png");
        }
        if (mode != Mode::WhenLoaded) images.uploadAhead(0); // one strip: the rest is finished when loaded
        backend::FrameEvents::current() = {};
        for (const Case& c : cases) {
            const engine::LoadedImage image = images.loadImage(c.name);
            ASSERT_TRUE(image.handle) << c.name;
            EXPECT_EQ(image.pixelWidth, 40) << c.name;
            EXPECT_EQ(image.pixelHeight, 300) << c.name;
            const auto* sdl = dynamic_cast<const backend::SdlImage*>(image.handle.get());
            ASSERT_NE(sdl, nullptr);
            EXPECT_EQ(sdl->isOpaque(), c.opaque) << c.name;
            EXPECT_EQ(sdl->isInvisible(), c.invisible) << c.name;
        }
        // Ahead, a picture still queued when it is loaded is decoded there and then, not by the worker.
        if (mode != Mode::Ahead) {
            EXPECT_EQ(backend::FrameEvents::current().decodes,
                      mode == Mode::WhenLoaded ? static_cast<int>(std::size(cases)) : 0);
        }
        EXPECT_EQ(reportsOf("missing.png", [&] { EXPECT_FALSE(images.loadImage("missing.png").handle); }), 1);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    fs::remove_all(dir);
}

// Headless pictures are sized from their file's header and decoded only when something draws
// them: the same sizes and the same opacity as a full decode, nothing decoded before that, and a
// file whose header is unreadable reported at once, by name.
TEST(Images, DecodedOnDemandTheyAreSizedFromTheHeaderAndMatchAFullDecode) {
    const fs::path dir = freshDir("on-demand");
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 40, 300, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(pixels, nullptr);
    SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 0, 0, 255, 255));
    ASSERT_EQ(IMG_SavePNG(pixels, (dir / "solid.png").c_str()), 0);
    ASSERT_EQ(IMG_SaveJPG(pixels, (dir / "photo.jpg").c_str(), 90), 0);
    const SDL_Rect corner{39, 299, 1, 1};
    SDL_FillRect(pixels, &corner, SDL_MapRGBA(pixels->format, 0, 0, 255, 0));
    ASSERT_EQ(IMG_SavePNG(pixels, (dir / "hole.png").c_str()), 0);
    SDL_FreeSurface(pixels);
    std::ofstream(dir / "text.png") << "not a picture at all";
    {
        std::ifstream png(dir / "solid.png", std::ios::binary);
        std::string head(16, '\0');
        png.read(head.data(), 16);
        std::ofstream(dir / "headless.png", std::ios::binary) << head; // ends before its size
    }

    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    auto alive = std::make_shared<int>(0);
    backend::SdlImageSource full(renderer, dir.string(), alive);
    backend::SdlImageSource onDemand(renderer, dir.string(), alive);
    onDemand.setDecodesOnDemand(true);
    for (const char* name : {"solid.png", "photo.jpg", "hole.png"}) {
        SCOPED_TRACE(name);
        const engine::LoadedImage decoded = full.loadImage(name);
        const engine::LoadedImage later = onDemand.loadImage(name);
        ASSERT_TRUE(later.handle);
        EXPECT_EQ(later.pixelWidth, decoded.pixelWidth);
        EXPECT_EQ(later.pixelHeight, decoded.pixelHeight);
        EXPECT_EQ(later.scale, decoded.scale);
        const auto* image = dynamic_cast<const backend::SdlImage*>(later.handle.get());
        ASSERT_NE(image, nullptr);
        EXPECT_FALSE(image->isDecoded());
        ASSERT_NE(image->texture(), nullptr);
        EXPECT_EQ(image->isOpaque(),
                  dynamic_cast<const backend::SdlImage*>(decoded.handle.get())->isOpaque());
        int w = 0, h = 0;
        SDL_QueryTexture(image->texture(), nullptr, nullptr, &w, &h);
        EXPECT_EQ(w, 40);
        EXPECT_EQ(h, 300);
    }
    for (const char* name : {"text.png", "headless.png", "missing.png", "../solid.png"}) {
        EXPECT_EQ(reportsOf(name, [&] { EXPECT_FALSE(onDemand.loadImage(name).handle) << name; }), 1) << name;
        EXPECT_EQ(reportsOf(name, [&] { onDemand.loadImage(name); }), 0) << name << " is reported once";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    fs::remove_all(dir);
}

// A picture let go gives its texture to the next picture of the same format and size, which
// then shows its own pixels; a picture of another size gets a texture of its own.
TEST(Images, ATextureLetGoIsReusedByAPictureOfTheSameSize) {
    const fs::path dir = freshDir("reuse");
    struct Picture {
        const char* name;
        int w, h;
        Uint8 r, g, b;
    };
    // Large enough to be kept (a small texture is made at once).
    const Picture pictures[] = {{"red.jpg", 512, 256, 255, 0, 0},
                                {"green.jpg", 512, 256, 0, 255, 0},
                                {"tall.jpg", 256, 512, 0, 0, 255}};
    for (const Picture& p : pictures) {
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, p.w, p.h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, p.r, p.g, p.b, 255));
        ASSERT_EQ(IMG_SaveJPG(pixels, (dir / p.name).c_str(), 95), 0);
        SDL_FreeSurface(pixels);
    }
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 48, 48, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    auto alive = std::make_shared<int>(0);
    {
        backend::SdlImageSource images(renderer, dir.string(), alive);
        const auto textureOf = [](const engine::LoadedImage& image) {
            return dynamic_cast<const backend::SdlImage&>(*image.handle).texture();
        };
        engine::LoadedImage red = images.loadImage("red.jpg");
        SDL_Texture* const first = textureOf(red);
        red = {};
        const engine::LoadedImage tall = images.loadImage("tall.jpg");
        EXPECT_NE(textureOf(tall), first) << "another size";
        const engine::LoadedImage green = images.loadImage("green.jpg");
        EXPECT_EQ(textureOf(green), first) << "the same size";
        SDL_RenderCopy(renderer, textureOf(green), nullptr, nullptr);
        SDL_Color got{};
        SDL_GetRGB(static_cast<const Uint32*>(target->pixels)[24 * 48 + 24], target->format, &got.r, &got.g,
                   &got.b);
        EXPECT_TRUE(got.r < 30 && got.g > 220 && got.b < 30)
            << "shows green: " << int(got.r) << "," << int(got.g) << "," << int(got.b);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    fs::remove_all(dir);
}

} // namespace
