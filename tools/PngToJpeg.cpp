// Build-time tool: turns a rasterised picture (PNG) into the JPEG the game loads, for the pictures
// whose names end in .jpg (full-screen backgrounds). Any transparency is laid on the paper colour,
// since a JPEG has no alpha.
// Usage: png_to_jpeg <input.png> <output.jpg>
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

namespace {

constexpr int jpegQuality = 92;
// The warm paper of every screen, so a forgotten transparent corner still looks intended.
constexpr Uint8 paperR = 0xfb, paperG = 0xf1, paperB = 0xdc;

int fail(const char* what, const char* path) {
    std::fprintf(stderr, "png_to_jpeg: %s %s: %s\n", what, path, SDL_GetError());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: png_to_jpeg <input.png> <output.jpg>\n");
        return 2;
    }
    const char* input = argv[1];
    const char* output = argv[2];

    SDL_Surface* picture = IMG_Load(input);
    if (picture == nullptr) {
        return fail("cannot read", input);
    }
    SDL_Surface* flat = SDL_CreateRGBSurfaceWithFormat(0, picture->w, picture->h, 24, SDL_PIXELFORMAT_RGB24);
    if (flat == nullptr) {
        SDL_FreeSurface(picture);
        return fail("cannot make a surface for", input);
    }
    SDL_FillRect(flat, nullptr, SDL_MapRGB(flat->format, paperR, paperG, paperB));
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
    int result = SDL_BlitSurface(picture, nullptr, flat, nullptr) == 0 ? 0 : fail("cannot flatten", input);
    if (result == 0 && IMG_SaveJPG(flat, output, jpegQuality) != 0) {
        result = fail("cannot write", output);
    }
    SDL_FreeSurface(flat);
    SDL_FreeSurface(picture);
    return result;
}
