// Turns the engine's draw list into pixels with SDL_RenderGeometry: every command is one quad,
// its node-space rectangle carried to screen points by the command's transform, then into the
// letterboxed window. Text lines are rendered at the output scale through the text cache.
// Quads that follow each other with the same texture and blending go to SDL as one call. A
// picture without transparency drawn at full opacity is copied rather than blended: the same
// pixels, and the software renderer then copies rows instead of blending every pixel.
// Desktop overlays (pinned-finger dots, the rings of marked fingers, the controls help) are drawn
// above everything.
// Nothing outside the 480 by 320 screen is drawn, so sliding scenes never show in the bars.
#pragma once

#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/Letterbox.h"
#include "backend/sdl/TextTextureCache.h"

#include "engine/DrawList.h"

#include <SDL.h>

#include <set>
#include <utility>
#include <vector>

namespace backend {

class SdlRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), text_(renderer, fonts) {}

    // Clears the window and draws the list; `output` maps points to the renderer's pixels.
    void draw(const engine::DrawList& list, const Letterbox& output);
    // Translucent dots at view points (pinned fingers).
    void drawFingerDots(const std::vector<engine::Point>& viewPoints, const Letterbox& output);
    // Translucent rings at view points (marks where fingers will land together).
    void drawFingerMarks(const std::vector<engine::Point>& viewPoints, const Letterbox& output);
    void drawHelp(const Letterbox& output);
    // Frees text lines not drawn lately; once per drawn frame, after the overlays.
    void endFrame() { text_.endFrame(); }

private:
    // A ring of that width just outside `inner` (window pixels) round the centre.
    void ring(engine::Point centre, float inner, float width, SDL_Color color);
    // Queues one quad; it joins the batch when the texture and blending are the batch's.
    void quad(const engine::AffineTransform& toScreen, const engine::Rect& rect, SDL_Color color,
              SDL_Texture* texture, SDL_FPoint uv0, SDL_FPoint uv1, const Letterbox& output,
              bool opaque = false);
    // Hands the batch to SDL.
    void flush();
    void textLine(const engine::AffineTransform& toScreen, const engine::Rect& rect, const std::string& font,
                  float fontSize, const std::string& text, SDL_Color color, const Letterbox& output);

    SDL_Renderer* renderer_;
    TextTextureCache text_;
    // The batch: quads of one texture (or none) and one blend mode.
    SDL_Texture* batchTexture_ = nullptr;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    // The drawing states used so far: texture format (0: none) and blending.
    std::set<std::pair<Uint32, SDL_BlendMode>> usedStates_;
};

} // namespace backend
