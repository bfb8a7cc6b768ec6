// Turns the engine's draw list into pixels with SDL_RenderGeometry: every command is one quad,
// its node-space rectangle carried to screen points by the command's transform, then into the
// letterboxed window. Text lines are rendered at the output scale through the text cache.
// Desktop overlays (pinned-finger dots, the rings of marked fingers, the controls help) are drawn above everything.
// Nothing outside the 480 by 320 screen is drawn, so sliding scenes never show in the bars.
#pragma once

#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/Letterbox.h"
#include "backend/sdl/TextTextureCache.h"

#include "engine/DrawList.h"

#include <SDL.h>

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
    void quad(const engine::AffineTransform& toScreen, const engine::Rect& rect, SDL_Color color,
              SDL_Texture* texture, SDL_FPoint uv0, SDL_FPoint uv1, const Letterbox& output);
    void textLine(const engine::AffineTransform& toScreen, const engine::Rect& rect, const std::string& font,
                  float fontSize, const std::string& text, SDL_Color color, const Letterbox& output);

    SDL_Renderer* renderer_;
    TextTextureCache text_;
};

} // namespace backend
