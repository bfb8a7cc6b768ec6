// See SdlRenderer.h.
#include "backend/sdl/SdlRenderer.h"

#include "backend/sdl/ControlsHelp.h"
#include "backend/sdl/FrameEvents.h"
#include "backend/sdl/SdlFontMetrics.h"
#include "backend/sdl/SdlImage.h"

#include "engine/Texture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace backend {

using engine::AffineTransform;
using engine::DrawCommand;
using engine::Point;
using engine::Rect;

namespace {

SDL_FPoint toPixels(const Letterbox& output, Point scene) {
    const Point p = output.sceneToWindow(scene);
    return {p.x, p.y};
}

constexpr const char* kHelpFont = "Arial";
constexpr float kHelpFontSize = 11;

} // namespace

void SdlRenderer::quad(const AffineTransform& toScreen, const Rect& rect, SDL_Color color,
                       SDL_Texture* texture, SDL_FPoint uv0, SDL_FPoint uv1, const Letterbox& output,
                       bool opaque) {
    const SDL_BlendMode blend = opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (!vertices_.empty() && (texture != batchTexture_ || blend != batchBlend_)) flush();
    batchTexture_ = texture;
    batchBlend_ = blend;
    // Corners from the top left, clockwise on screen; the image's top row is the rectangle's top.
    const Point corners[4] = {{rect.minX(), rect.maxY()},
                              {rect.maxX(), rect.maxY()},
                              {rect.maxX(), rect.minY()},
                              {rect.minX(), rect.minY()}};
    const SDL_FPoint uvs[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
    const int first = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({toPixels(output, toScreen.apply(corners[i])), color, uvs[i]});
    for (int i : {0, 1, 2, 2, 3, 0}) indices_.push_back(first + i);
}

void SdlRenderer::flush() {
    if (vertices_.empty()) return;
    // SDL takes the blend mode along with each queued call, so setting it here is enough.
    if (batchTexture_)
        SDL_SetTextureBlendMode(batchTexture_, batchBlend_);
    else
        SDL_SetRenderDrawBlendMode(renderer_, batchBlend_);
    Uint32 format = 0;
    if (batchTexture_) SDL_QueryTexture(batchTexture_, &format, nullptr, nullptr, nullptr);
    if (usedStates_.insert({format, batchBlend_}).second) ++FrameEvents::current().newStates;
    SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void SdlRenderer::textLine(const AffineTransform& toScreen, const Rect& rect, const std::string& font,
                           float fontSize, const std::string& text, SDL_Color color,
                           const Letterbox& output) {
    if (fontSize <= 0) return;
    const int px = SdlFontMetrics::pixelSize(fontSize, output.scale());
    const TextTextureCache::Line& line = text_.line(font, px, text);
    if (!line.texture) return;
    // The line keeps its rendered proportions and hangs from the top of its box.
    const float pointsPerPixel = fontSize / static_cast<float>(px);
    const float w = line.width * pointsPerPixel;
    const float h = line.height * pointsPerPixel;
    const Rect box{rect.minX(), rect.maxY() - h, w, h};
    quad(toScreen, box, color, line.texture, {0, 0}, {1, 1}, output);
}

void SdlRenderer::draw(const engine::DrawList& list, const Letterbox& output) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const Rect vp = output.viewport();
    const SDL_Rect clip{static_cast<int>(std::lround(vp.minX())), static_cast<int>(std::lround(vp.minY())),
                        static_cast<int>(std::lround(vp.size.width)),
                        static_cast<int>(std::lround(vp.size.height))};
    SDL_RenderSetClipRect(renderer_, &clip);
    // Untextured quads (fills, dots, the help panel) blend by the renderer's draw mode, which
    // starts as "none" on some renderers: a translucent dimmer would come out solid black. Each
    // batch sets the mode it needs (flush).

    for (const DrawCommand& c : list.commands()) {
        const SDL_Color color{c.color.r, c.color.g, c.color.b, c.color.a};
        if (color.a == 0) continue;
        switch (c.kind) {
        case DrawCommand::Kind::Fill:
            quad(c.transform, c.rect, color, nullptr, {0, 0}, {0, 0}, output, true);
            break;
        case DrawCommand::Kind::Image: {
            if (!c.texture || c.texture->isEmpty()) break;
            const auto* image = dynamic_cast<const SdlImage*>(c.texture->handle());
            if (!image) break;
            const engine::LoadedImage& li = c.texture->image();
            const float sx = li.scale / static_cast<float>(li.pixelWidth);
            const float sy = li.scale / static_cast<float>(li.pixelHeight);
            const Rect& tr = c.textureRect;
            quad(c.transform, c.rect, color, image->texture(), {tr.minX() * sx, tr.minY() * sy},
                 {tr.maxX() * sx, tr.maxY() * sy}, output, image->isOpaque());
            break;
        }
        case DrawCommand::Kind::Text:
            textLine(c.transform, c.rect, c.font, c.fontSize, c.text, color, output);
            break;
        }
    }
    flush();
}

void SdlRenderer::drawFingerDots(const std::vector<Point>& viewPoints, const Letterbox& output) {
    constexpr int kSegments = 24;
    constexpr float kRadius = 9; // points
    constexpr float kOutline = 1.5f; // a dark rim, then a light one: the dot reads on any background
    const float r = kRadius * output.scale();
    for (const Point& view : viewPoints) {
        const Point c = output.viewToWindow(view);
        SDL_Vertex v[kSegments + 1];
        int indices[kSegments * 3];
        v[0] = {{c.x, c.y}, {255, 255, 255, 140}, {0, 0}};
        for (int i = 0; i < kSegments; ++i) {
            const double a = 2 * std::numbers::pi * i / kSegments;
            v[i + 1] = {
                {c.x + r * static_cast<float>(std::cos(a)), c.y + r * static_cast<float>(std::sin(a))},
                {255, 80, 80, 110},
                {0, 0}};
            indices[i * 3] = 0;
            indices[i * 3 + 1] = i + 1;
            indices[i * 3 + 2] = (i + 1) % kSegments + 1;
        }
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, nullptr, v, kSegments + 1, indices, kSegments * 3);
        ring(c, r, kOutline * output.scale(), {59, 42, 32, 230});
        ring(c, r + kOutline * output.scale(), kOutline * 0.6f * output.scale(), {255, 255, 255, 200});
    }
}

void SdlRenderer::ring(Point centre, float inner, float width, SDL_Color color) {
    constexpr int kSegments = 24;
    SDL_Vertex v[kSegments * 2];
    int indices[kSegments * 6];
    for (int i = 0; i < kSegments; ++i) {
        const double a = 2 * std::numbers::pi * i / kSegments;
        const float cx = static_cast<float>(std::cos(a)), sy = static_cast<float>(std::sin(a));
        v[i * 2] = {{centre.x + inner * cx, centre.y + inner * sy}, color, {0, 0}};
        v[i * 2 + 1] = {{centre.x + (inner + width) * cx, centre.y + (inner + width) * sy}, color, {0, 0}};
        const int a0 = i * 2, a1 = i * 2 + 1, b0 = (i + 1) % kSegments * 2, b1 = b0 + 1;
        const int quad[6] = {a0, a1, b0, b0, a1, b1};
        std::copy(std::begin(quad), std::end(quad), indices + i * 6);
    }
    SDL_RenderGeometry(renderer_, nullptr, v, kSegments * 2, indices, kSegments * 6);
}

// Points marked to land together: blue rings with the same dark rim as the pinned fingers.
void SdlRenderer::drawFingerMarks(const std::vector<Point>& viewPoints, const Letterbox& output) {
    constexpr float kOuter = 9, kInner = 6, kRimWidth = 1.5f; // points
    const float s = output.scale();
    for (const Point& view : viewPoints) {
        const Point c = output.viewToWindow(view);
        ring(c, kInner * s, (kOuter - kInner) * s, {80, 150, 255, 170});
        ring(c, kOuter * s, kRimWidth * s, {59, 42, 32, 230});
    }
}

void SdlRenderer::drawHelp(const Letterbox& output) {
    constexpr float kLineHeight = 16;
    constexpr int kLines = static_cast<int>(std::size(kControlsHelp));
    const float height = kLines * kLineHeight + 16;
    const Rect panel{20, 320 - 20 - height, 440, height};
    quad(AffineTransform::identity(), panel, {28, 20, 14, 238}, nullptr, {0, 0}, {0, 0}, output);
    for (int i = 0; i < kLines; ++i) {
        const Rect line{panel.minX() + 10, panel.maxY() - 8 - (i + 1) * kLineHeight, 420, kLineHeight};
        textLine(AffineTransform::identity(), line, kHelpFont, kHelpFontSize, kControlsHelp[i],
                 {255, 255, 255, 255}, output);
    }
    flush();
}

} // namespace backend
