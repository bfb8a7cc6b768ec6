// Turns the engine's draw list into pixels with SDL_RenderGeometry: every command is one quad,
// its node-space rectangle carried to screen points by the command's transform, then into the
// letterboxed window; text lines through the text cache at the output scale. Quads in a row with
// the same texture and blending go to SDL as one call. Desktop overlays (pinned-finger dots, the
// rings of marked fingers, the controls help) are drawn above everything. Nothing outside the
// 480 by 320 screen is drawn, so sliding scenes never show in the bars.
#pragma once

#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/Letterbox.h"
#include "backend/sdl/TextTextureCache.h"

#include "engine/DrawList.h"

#include <SDL.h>

#include <array>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace backend {

// What each kind of quad costs decides how it is drawn:
// - A picture without transparency at full opacity is copied rather than blended (the same
//   pixels; the software renderer then copies rows). One without a visible pixel is not drawn
//   (its node still takes touches).
// - SDL's software renderer fills a turned quad pixel by pixel, so there a scene turned as a whole
//   (a transition) is drawn upright once and resampled to the nearest pixel into the window, and
//   a turned picture that keeps its angle (and its place within a pixel) for two frames is kept
//   turned in a texture of its own and copied from then on: the pixels the quads give.
// - OpenGL compiles a shader the first time a drawing state is used: warmNextState() uses each
//   once while nothing is shown.
class SdlRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, FontLibrary& fonts);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears the window and draws the list; `output` maps points to the renderer's pixels.
    void draw(const engine::DrawList& list, const Letterbox& output);
    // Translucent dots at view points (pinned fingers).
    void drawFingerDots(const std::vector<engine::Point>& viewPoints, const Letterbox& output);
    // Translucent rings at view points (marks where fingers will land together).
    void drawFingerMarks(const std::vector<engine::Point>& viewPoints, const Letterbox& output);
    void drawHelp(const Letterbox& output);
    // Frees text lines and turned pictures not drawn lately; once per drawn frame, after the
    // overlays.
    void endFrame();
    // Uses one drawing state the renderer can emit and has not used yet, in a corner of the
    // screen that the next frame clears, and hands it to the driver; false when every state has
    // been used (or the renderer compiles nothing). Call after a present, once a frame.
    bool warmNextState(const Letterbox& output);
    // Renders a text line the game will draw soon into the text cache at the output scale, kept
    // until it is drawn or dropTextAhead() lets go of it.
    void textAhead(const std::string& font, float fontSize, const std::string& text, const Letterbox& output);
    void dropTextAhead() { text_.dropAhead(); }
    // Bytes of the textures the renderer keeps itself (text lines, turned pictures and scenes).
    size_t textureBytes() const;

private:
    // A ring of that width just outside `inner` (window pixels) round the centre.
    void ring(engine::Point centre, float inner, float width, SDL_Color color);
    // Queues one quad; it joins the batch when the texture and blending are the batch's.
    void quad(const engine::AffineTransform& toScreen, const engine::Rect& rect, SDL_Color color,
              SDL_Texture* texture, SDL_FPoint uv0, SDL_FPoint uv1, const Letterbox& output,
              bool opaque = false);
    // Hands the batch to SDL.
    void flush();
    // One quad in that state in the screen's corner, handed to the driver at once.
    void warm(SDL_Texture* texture, SDL_BlendMode blend, const Letterbox& output);
    void command(const engine::DrawCommand& c, const engine::AffineTransform& transform,
                 const Letterbox& output);
    // The group drawn upright into a texture and turned into the window; false if it cannot be.
    bool turnedGroup(const engine::DrawList& list, const engine::DrawGroup& group, const Letterbox& output);
    // A turned picture copied from its kept texture; false to draw it as a quad.
    bool turnedPicture(const engine::AffineTransform& toScreen, const engine::Rect& rect, SDL_Color color,
                       SDL_Texture* texture, SDL_FPoint uv0, SDL_FPoint uv1, const Letterbox& output);
    void textLine(const engine::AffineTransform& toScreen, const engine::Rect& rect, const std::string& font,
                  float fontSize, const std::string& text, SDL_Color color, const Letterbox& output);

    SDL_Renderer* renderer_;
    TextTextureCache text_;
    // The batch: quads of one texture (or none) and one blend mode.
    SDL_Texture* batchTexture_ = nullptr;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    // A drawing state as OpenGL drivers compile it: texture format (0: none), blending, and
    // whether the texture's width and height are powers of two (llvmpipe's samplers differ).
    using State = std::tuple<Uint32, SDL_BlendMode, bool, bool>;
    static State stateOf(SDL_Texture* texture, SDL_BlendMode blend);
    std::set<State> usedStates_;
    // The formats of the renderer's textures: pictures with and without alpha, text lines.
    std::vector<Uint32> formats_;
    bool software_ = false;
    long long frame_ = 0;
    // A turned scene: drawn upright here, read back, turned into `turnedScene_`.
    Uint32 sceneFormat();
    Uint32 sceneFormat_ = 0;
    SDL_Texture* sceneTarget_ = nullptr;
    SDL_Texture* turnedScene_ = nullptr;
    std::vector<Uint32> scenePixels_;
    bool turnedThisFrame_ = false;
    bool intoTarget_ = false; // drawing into sceneTarget_: no turned picture is kept meanwhile
    // Turned pictures by texture, texture corners and their window corners relative to the box
    // round them (whole pixels away from the box's corner).
    struct TurnedKey {
        SDL_Texture* texture;
        std::array<float, 12> corners; // uv0, uv1, then the four window corners
        bool operator<(const TurnedKey& o) const {
            return texture != o.texture ? texture < o.texture : corners < o.corners;
        }
    };
    struct Turned {
        SDL_Texture* texture = nullptr; // made on the second frame in a row
        int w = 0, h = 0;
        long long lastFrame = 0;
    };
    std::map<TurnedKey, Turned> turned_;
};

} // namespace backend
