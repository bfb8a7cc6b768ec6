// Checks the built resource folder against what the game asks for: every picture and sound named
// in Classes/ is built (and every picture is in the art manifest), every picture is drawn at
// exactly 2x its manifest size, pictures that stand in for each other share one size, the sizes
// the layouts depend on stay within their limits, the sounds decode, and the fonts are installed.
// Names come from the game's own string literals, so the checks grow as stages land.
#include "backend/sdl/FontResolver.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Size {
    int w = 0;
    int h = 0;
};

const fs::path builtDir = WOBBLECORK_RESOURCE_DIR;

std::map<std::string, Size> readManifest() {
    std::ifstream in(WOBBLECORK_ART_MANIFEST);
    EXPECT_TRUE(in) << "cannot read the art manifest " << WOBBLECORK_ART_MANIFEST;
    std::map<std::string, Size> sizes;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string name;
        Size size;
        if (fields >> name >> size.w >> size.h) {
            sizes[name] = size;
        }
    }
    return sizes;
}

const std::map<std::string, Size>& manifest() {
    static const std::map<std::string, Size> sizes = readManifest();
    return sizes;
}

// Every resource name the game's sources spell out, with one file that names it.
std::map<std::string, std::string> namesInCode() {
    const std::regex literal(R"re("([A-Za-z0-9_.\-]+\.(png|jpg|caf|mp3))")re");
    std::map<std::string, std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(WOBBLECORK_SOURCE_DIR) / "Classes")) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
            names.emplace((*it)[1].str(), entry.path().filename().string());
        }
    }
    return names;
}

bool isPicture(const std::string& name) { return name.ends_with(".png") || name.ends_with(".jpg"); }

Size manifestSize(const std::string& name) {
    const auto it = manifest().find(name);
    return it == manifest().end() ? Size{} : it->second;
}

TEST(Resources, EveryNameTheGameLoadsIsBuilt) {
    const auto names = namesInCode();
    ASSERT_FALSE(names.empty()) << "found no resource names under " << WOBBLECORK_SOURCE_DIR << "/Classes";
    for (const auto& [name, file] : names) {
        EXPECT_TRUE(fs::exists(builtDir / name))
            << name << " (named in " << file << ") is not in " << builtDir;
        if (isPicture(name)) {
            EXPECT_TRUE(manifest().contains(name))
                << name << " (named in " << file << ") has no line in " << WOBBLECORK_ART_MANIFEST;
        }
    }
}

TEST(Resources, EveryPictureIsTwiceItsManifestSize) {
    ASSERT_FALSE(manifest().empty());
    for (const auto& [name, size] : manifest()) {
        SDL_Surface* picture = IMG_Load((builtDir / name).c_str());
        if (picture == nullptr) {
            ADD_FAILURE() << "cannot load " << name << ": " << IMG_GetError();
            continue;
        }
        EXPECT_EQ(picture->w, 2 * size.w) << name;
        EXPECT_EQ(picture->h, 2 * size.h) << name;
        SDL_FreeSurface(picture);
    }
}

// A sprite whose texture is swapped keeps its size, and these swap places or are drawn one
// exactly over another, so each group has one size.
TEST(Resources, PicturesThatReplaceEachOtherHaveEqualSizes) {
    const std::vector<std::vector<std::string>> groups = {
        {"red-circle.png", "green-circle.png"},
        {"27-balloon.png", "27-burst.png"},
        {"40-lightOn.png", "40-lightOff.png"},
        {"star-off.png", "star-on.png"},
        {"header-bar-1.png", "header-bar-2.png"},
        {"40-bluebtn.png", "40-greenbtn.png", "40-yellowbtn.png", "40-redbtn.png"},
        {"80-egg.png", "80-crack.png"},
        {"30-candle.png", "30-candlelit.png"}, // one lit over each unlit candle
    };
    for (const auto& group : groups) {
        std::vector<std::string> present;
        for (const auto& name : group) {
            if (manifest().contains(name)) {
                present.push_back(name);
            }
        }
        for (const auto& name : present) {
            const Size first = manifestSize(present.front());
            const Size size = manifestSize(name);
            EXPECT_TRUE(size.w == first.w && size.h == first.h)
                << name << " is " << size.w << "x" << size.h << " but " << present.front() << " is "
                << first.w << "x" << first.h;
        }
    }
}

// Hit tests use the unscaled picture, so these sizes decide whether a layout works.
TEST(Resources, SizesStayWithinWhatTheLayoutsAllow) {
    struct Limit {
        const char* name;
        int maxW;
        int maxH;
        const char* why;
    };
    const Limit limits[] = {
        {"header-pause-btn.png", 48, 19,
         "its area, grown by 20, must stay on screen and above the stage area (y 265)"},
        {"header-solution-btn.png", 60, 58, "it must stay inside the top band"},
        {"checkpoint-finger.png", 200, 24, "it must stay under the instruction box"},
        {"checkpoint-next-btn.png", 144, 64, "it must stay on screen"},
        {"star-off.png", 30, 30, "neighbouring stars are 30 apart"},
        {"main-credits-btn.png", 400, 40, "credits and options are 40 apart"},
        {"main-options-btn.png", 400, 40, "credits and options are 40 apart"},
        {"settings-back-to-main-btn.png", 144, 83, "it must stay on screen"},
        {"red-circle.png", 200, 112, "the scrolled circles must start fully off screen"},
        {"done-btn.png", 200, 55, "the count label stands above it"},
        {"owl-1.png", 159, 122, "the owl grid's pitch is 160x123"},
        {"owl-2.png", 159, 122, "the owl grid's pitch is 160x123"},
        {"40-bluebtn.png", 137, 65, "the buttons' grown areas must stay apart"},
        {"75-apple.png", 84, 400, "the fruits' grown areas must stay apart"},
        {"75-bananas.png", 84, 400, "the fruits' grown areas must stay apart"},
        {"75-cherries.png", 84, 400, "the fruits' grown areas must stay apart"},
        {"77-tree1a.png", 229, 180, "the middle tree must stay under the instruction line"},
        {"30-candle.png", 36, 400, "candles stand 96 apart with 30 points of grip on each side"},
        {"72-man.png", 102, 400, "the woman's centre must lie outside the man's grown area"},
        {"60-blueCircle.png", 120, 400, "a finger must land on the rectangle beside the circle"},
        {"gold-bar.png", 290, 400, "no strip of the bar may lie outside the resting stone's grip"},
        {"31-lens.png", 400, 170, "its area, grown by 20, must stay below the bar's band (y 265)"},
        {"69-arrow-horizontal.png", 189, 400, "the two arrows at x 144 and 336 must stay apart"},
        {"iphone-cracked.png", 400, 72,
         "lying with its middle 35 above the bottom edge, it must stay on the screen"},
        {"68-orange.png", 48, 400,
         "at (336, 64) its area, grown by 10, must stop short of the box's right wall at x 302"},
    };
    for (const Limit& limit : limits) {
        if (!manifest().contains(limit.name)) {
            continue;
        }
        const Size size = manifestSize(limit.name);
        EXPECT_TRUE(size.w <= limit.maxW && size.h <= limit.maxH)
            << limit.name << " is " << size.w << "x" << size.h << ", at most " << limit.maxW << "x"
            << limit.maxH << " allowed: " << limit.why;
    }
    // A JPEG has no transparency: it is a full-screen picture, or a strip that spans the screen's
    // width along its bottom edge (the floor).
    const std::set<std::string> strips = {"concrete-floor.jpg"};
    for (const auto& [name, size] : manifest()) {
        if (name.ends_with(".jpg") && strips.contains(name)) {
            EXPECT_TRUE(size.w == 480 && size.h < 320)
                << name << " is a strip across the screen but " << size.w << "x" << size.h;
        } else if (name.ends_with(".jpg")) {
            EXPECT_TRUE(size.w == 480 && size.h == 320)
                << name << " is a full-screen picture but " << size.w << "x" << size.h;
        }
    }
    // The two bars show through the frame's window; the frame's width places the hint button.
    EXPECT_LT(manifestSize("header-bar-2.png").w, manifestSize("header-bar-3.png").w);
    // The lift's call button stands 35 points left of the lift and must stay on screen.
    EXPECT_LE(manifestSize("lift.png").w + manifestSize("lift-btn.png").w, 410);
    // The stone rests wholly inside the gold bar drawn at 0.8; the price tag's halves meet.
    EXPECT_LE(manifestSize("stone.png").w, 0.8 * manifestSize("gold-bar.png").w);
    EXPECT_LE(manifestSize("stone.png").h, 0.8 * manifestSize("gold-bar.png").h);
    EXPECT_EQ(manifestSize("price-tag-L.png").w + manifestSize("price-tag-R.png").w, 172);
    EXPECT_GT(manifestSize("60-redRectangle.png").w, 140);
    // The cracked phone is placed by the phone's height and lies where the phone lands only at 130.
    EXPECT_EQ(manifestSize("iphone.png").h, 130);
    // The candle's area, grown by 60, must not reach the kettle drawn at scale 0.9 beside it.
    EXPECT_LT(manifestSize("30-candlelit.png").w / 2.0 + 0.45 * manifestSize("25-kettle.png").w, 84.0);
}

// What the player rubs must lie where rubbing counts: every pixel of the cigarettes' filters and
// paper, with the picture centred at (120, 160), inside the fixed rub patch (x 15 to 110, y 65 to
// 205), so that rubbing any part of a cigarette counts.
TEST(Resources, TheCigarettesLieInsideTheirRubPatch) {
    SDL_Surface* loaded = IMG_Load((builtDir / "cigarettes.png").c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);
    // The filters' orange and the paper's white, as the art draws them.
    const auto isCigarette = [](const Uint8* p) {
        const auto near = [&](int r, int g, int b) {
            return std::abs(p[0] - r) < 12 && std::abs(p[1] - g) < 12 && std::abs(p[2] - b) < 12 &&
                   p[3] > 240;
        };
        return near(0xe5, 0xa4, 0x5a) || near(0xf6, 0xf3, 0xec);
    };
    const float scale = static_cast<float>(picture->w) / 230; // pixels per point
    const float left = 120 - 230 / 2.0f, top = 160 + 190 / 2.0f;
    int outside = 0, inside = 0;
    for (int y = 0; y < picture->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
        for (int x = 0; x < picture->w; ++x) {
            if (!isCigarette(row + 4 * x)) continue;
            const float sx = left + (static_cast<float>(x) + 0.5f) / scale;
            const float sy = top - (static_cast<float>(y) + 0.5f) / scale;
            (sx >= 15 && sx <= 110 && sy >= 65 && sy <= 205 ? inside : outside) += 1;
        }
    }
    SDL_FreeSurface(picture);
    EXPECT_GT(inside, 0) << "no cigarette found in the picture";
    EXPECT_EQ(outside, 0)
        << "pixels of the cigarettes lie outside the rub patch, where rubbing counts nothing";
}

TEST(Resources, SoundsDecodeWithSensibleLengths) {
    struct Expected {
        const char* name;
        double minSeconds;
        double maxSeconds;
    };
    const Expected sounds[] = {
        {"click.caf", 0.01, 0.15},
        {"buzz-short.caf", 0.1, 0.6},
        {"background-music.mp3", 20.0, 60.0},
    };
    for (const Expected& sound : sounds) {
        SF_INFO info{};
        SNDFILE* file = sf_open((builtDir / sound.name).c_str(), SFM_READ, &info);
        if (file == nullptr) {
            ADD_FAILURE() << "cannot decode " << sound.name << ": " << sf_strerror(nullptr);
            continue;
        }
        const double seconds = static_cast<double>(info.frames) / info.samplerate;
        EXPECT_GE(seconds, sound.minSeconds) << sound.name;
        EXPECT_LE(seconds, sound.maxSeconds) << sound.name;
        sf_close(file);
    }
}

TEST(Resources, FontsTheGameNamesAreInstalled) {
    backend::FontResolver fonts;
    EXPECT_EQ(fonts.checkAliases(), "");
}

} // namespace

// The table the game decodes the next screen's pictures from: each screen's line holds its
// background, and every picture it lists is built.
TEST(Resources, ThePictureTableListsEachScreensPictures) {
    std::ifstream in(builtDir / "Pictures.txt");
    ASSERT_TRUE(in) << "Pictures.txt is not in " << builtDir;
    std::map<std::string, std::set<std::string>> table;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string name;
        words >> name;
        for (std::string picture; words >> picture;) {
            EXPECT_TRUE(fs::exists(builtDir / picture))
                << picture << " (listed for " << name << ") is not built";
            table[name].insert(picture);
        }
    }
    const std::pair<const char*, const char*> screens[] = {{"MainMenu", "main-bg.jpg"},
                                                           {"Settings", "settings-bg.jpg"},
                                                           {"Credit", "credits.jpg"},
                                                           {"FailScene", "fail-bg.jpg"},
                                                           {"StageScene", "bg.jpg"},
                                                           {"PauseLayer", "pause-bg.jpg"},
                                                           {"CheckPoint", "checkpoint-bg.jpg"},
                                                           {"StageHeader", "header-bar-boy.png"}};
    for (const auto& [screen, picture] : screens) {
        EXPECT_TRUE(table[screen].count(picture)) << screen << " lacks " << picture;
    }
}
