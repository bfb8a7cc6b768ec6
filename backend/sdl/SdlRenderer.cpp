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
#include <span>
#include <string_view>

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

// Only the help panel uses these; the size is in scene points, and textLine turns it into pixels
// for the window's scale.
constexpr const char* kHelpFont = "Arial";
constexpr float kHelpFontSize = 11;

// Compares with exact zero, so even the smallest leftover of a turn counts as one (upright()
// removes such leftovers). A plain scale, shift or mirror is not a turn.
bool isTurned(const AffineTransform& t) { return t.b != 0 || t.c != 0; }

// Scene points to window pixels, as an affine map.
AffineTransform sceneToPixels(const Letterbox& output) {
    // Three probes give the whole map, since it is affine: the origin's image is the translation,
    // and the steps to the two unit points are the columns. If (0,0) lands at (10,650), (1,0) at
    // (12,650) and (0,1) at (10,648), the result is {2, 0, 0, -2, 10, 650}.
    const Point o = output.sceneToWindow({0, 0});
    const Point x = output.sceneToWindow({1, 0});
    const Point y = output.sceneToWindow({0, 1});
    return {x.x - o.x, x.y - o.y, y.x - o.x, y.y - o.y, o.x, o.y};
}

// A transform with the group's turn taken out again, rid of the rounding that the turn and its
// inverse leave: an upright quad must be exactly upright, or SDL fills it as two triangles
// instead of copying its rows.
AffineTransform upright(AffineTransform t) {
    // Two strengths of cleaning. The off-diagonal terms become exactly 0 only when within 0.0001
    // of it, so an element with a turn of its own keeps it; the others go to the nearest 1/1024,
    // so a scale of 0.99999 becomes 1 and a shift of 100.0003 becomes 100.
    const auto snap = [](float v, float to, float within) { return std::abs(v - to) < within ? to : v; };
    const auto steps = [](float v) { return std::round(v * 1024) / 1024; };
    t.b = snap(t.b, 0, 1e-4f);
    t.c = snap(t.c, 0, 1e-4f);
    t.a = steps(t.a);
    t.d = steps(t.d);
    t.tx = steps(t.tx);
    t.ty = steps(t.ty);
    return t;
}

// The viewport in whole window pixels. It is the clip for drawing, and its size is also the size
// of the turned scene's pixel buffer, so the two must come from the same rounding.
SDL_Rect clipOf(const Letterbox& output) {
    const Rect vp = output.viewport();
    return {static_cast<int>(std::lround(vp.minX())), static_cast<int>(std::lround(vp.minY())),
            static_cast<int>(std::lround(vp.size.width)), static_cast<int>(std::lround(vp.size.height))};
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), text_(renderer, fonts) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0) return;
    // "software" is SDL's name for its CPU renderer. The flag turns on the shortcuts for turned
    // scenes and turned pictures, and turns off warming, which has no driver to prepare there.
    software_ = std::string_view(info.name) == "software";
    // As SdlImageSource chooses them (the first with and without alpha), and text lines' own.
    Uint32 alpha = 0, opaque = 0;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        const Uint32 format = info.texture_formats[i];
        if (SDL_ISPIXELFORMAT_FOURCC(format) || SDL_BYTESPERPIXEL(format) != 4) continue;
        Uint32& slot = SDL_ISPIXELFORMAT_ALPHA(format) ? alpha : opaque;
        if (!slot) slot = format;
    }
    // Zero means no such format was found and is skipped; a repeat is dropped. With ARGB8888 as
    // the alpha format and RGB888 as the opaque one, the list has two entries, not three, so
    // warmNextState does not go over the same states twice.
    for (const Uint32 format : {alpha, opaque, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888)})
        if (format && std::find(formats_.begin(), formats_.end(), format) == formats_.end())
            formats_.push_back(format);
}

// Must run while the SDL renderer still exists: destroying a renderer destroys its textures as
// well, and these pointers would then be dangling.
SdlRenderer::~SdlRenderer() {
    if (sceneTarget_) SDL_DestroyTexture(sceneTarget_);
    if (turnedScene_) SDL_DestroyTexture(turnedScene_);
    for (auto& [key, t] : turned_)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

void SdlRenderer::endFrame() {
    text_.endFrame();
    // The turned scene's buffers are for a transition's half second, not for the frames after.
    if (!turnedThisFrame_) {
        if (sceneTarget_) SDL_DestroyTexture(sceneTarget_);
        if (turnedScene_) SDL_DestroyTexture(turnedScene_);
        sceneTarget_ = turnedScene_ = nullptr;
        // Swapping with an empty vector gives the memory back; clear() would keep the capacity of
        // a whole viewport of pixels.
        std::vector<Uint32>().swap(scenePixels_);
    }
    turnedThisFrame_ = false;
    ++frame_;
    // A turned picture not drawn in the frame just ended has moved or turned: let it go.
    for (auto it = turned_.begin(); it != turned_.end();) {
        // frame_ has just moved on, so the frame that ended is frame_ - 1. When it goes from 7 to
        // 8, an entry last drawn in 7 stays and one last drawn in 6 goes. This test depends on the
        // increment coming first.
        if (it->second.lastFrame < frame_ - 1) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = turned_.erase(it);
        } else {
            ++it;
        }
    }
}

size_t SdlRenderer::textureBytes() const {
    size_t total = text_.bytes();
    // Counted at four bytes a pixel, so a 100 by 50 picture adds 20000.
    for (const auto& [key, t] : turned_) total += static_cast<size_t>(t.w) * static_cast<size_t>(t.h) * 4;
    for (SDL_Texture* texture : {sceneTarget_, turnedScene_}) {
        int w = 0, h = 0;
        if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0)
            total += static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    }
    return total;
}

// The key under which usedStates_ remembers a kind of draw call: format, blend mode and whether
// each side is a power of two. Without a texture it is {0, blend, false, false}, the same key
// warmNextState looks up for plain fills.
SdlRenderer::State SdlRenderer::stateOf(SDL_Texture* texture, SDL_BlendMode blend) {
    Uint32 format = 0;
    int w = 0, h = 0;
    if (texture) SDL_QueryTexture(texture, &format, nullptr, &w, &h);
    // n & (n - 1) clears the lowest set bit, which leaves zero only for a power of two: 8 & 7 is
    // 0, 6 & 5 is 4. Zero itself is ruled out first.
    const auto pot = [](int n) { return n > 0 && (n & (n - 1)) == 0; };
    return {format, blend, texture && pot(w), texture && pot(h)};
}

// Prepares at most one state per call, so the cost can be spread out by calling again while it
// returns true. False means nothing is left to warm. States that real drawing has already used are
// skipped, because flush records them in the same set.
bool SdlRenderer::warmNextState(const Letterbox& output) {
    if (software_) return false;
    constexpr SDL_BlendMode kBlends[] = {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND};
    for (const SDL_BlendMode blend : kBlends)
        if (!usedStates_.count({0, blend, false, false})) {
            // No insert is needed here: warm() ends in flush, which records exactly this state.
            warm(nullptr, blend, output);
            return true;
        }
    // Two is a power of two and three is not, so these four sizes cover each combination of the
    // two size flags in State with the smallest textures.
    constexpr int kSizes[][2] = {{2, 2}, {3, 3}, {2, 3}, {3, 2}};
    for (const Uint32 format : formats_)
        for (const auto& [w, h] : kSizes)
            for (const SDL_BlendMode blend : kBlends) {
                const State state{format, blend, w == 2, h == 2};
                // A picture with alpha is always blended (only opaque ones are copied).
                if (usedStates_.count(state) ||
                    (SDL_ISPIXELFORMAT_ALPHA(format) && blend == SDL_BLENDMODE_NONE))
                    continue;
                SDL_Texture* texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, w, h);
                // Uploaded too: a driver may compile its format's conversion on the first upload.
                const Uint32 pixels[9] = {};
                if (texture) SDL_UpdateTexture(texture, nullptr, pixels, w * 4);
                if (texture) warm(texture, blend, output);
                if (texture) SDL_DestroyTexture(texture);
                // Used, or not one the game can make either.
                usedStates_.insert(state);
                // Recorded even if the texture could not be created; otherwise the same state
                // would be tried again on each call and the function would never get to false.
                return true;
            }
    return false;
}

void SdlRenderer::warm(SDL_Texture* texture, SDL_BlendMode blend, const Letterbox& output) {
    const SDL_Rect clip = clipOf(output);
    SDL_RenderSetClipRect(renderer_, &clip);
    const Rect corner{0, 0, 1, 1};
    // Alpha must be 255 here, because quad falls back to blending for anything less and the
    // unblended state would not be reached.
    quad(AffineTransform::identity(), corner, {0, 0, 0, 255}, texture, {0, 0}, {1, 1}, output,
         blend == SDL_BLENDMODE_NONE);
    flush();
    // SDL queues its draw calls; this makes it carry out the queued one now, while the caller's
    // temporary texture still exists.
    SDL_RenderFlush(renderer_);
}

// Adds two triangles to the current batch and draws nothing yet. `opaque` is a promise about the
// texture's pixels only: a translucent colour still makes the quad blend.
void SdlRenderer::quad(const AffineTransform& toScreen, const Rect& rect, SDL_Color color,
                       SDL_Texture* texture, SDL_FPoint uv0, SDL_FPoint uv1, const Letterbox& output,
                       bool opaque) {
    const SDL_BlendMode blend = opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // The batch has one texture and one blend mode for all its vertices, so what is queued must go
    // out before either is overwritten. This also keeps the drawing order.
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
    // Two triangles sharing the diagonal, offset by the vertices already queued: the second quad
    // in a batch gets 4, 5, 6 and 6, 7, 4.
    for (int i : {0, 1, 2, 2, 3, 0}) indices_.push_back(first + i);
}

// Sends the batch as one call; empty batches are ignored. Anything that draws through SDL
// directly, or changes the render target, has to call this first, or the queued quads land later
// or on the wrong target.
void SdlRenderer::flush() {
    if (vertices_.empty()) return;
    // SDL takes the blend mode along with each queued call, so setting it here is enough.
    if (batchTexture_)
        SDL_SetTextureBlendMode(batchTexture_, batchBlend_);
    else
        SDL_SetRenderDrawBlendMode(renderer_, batchBlend_);
    // Counts a state's first use in the frame's events; a state warmed earlier is in the set
    // already and does not count again when the game draws with it.
    if (usedStates_.insert(stateOf(batchTexture_, batchBlend_)).second) ++FrameEvents::current().newStates;
    SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void SdlRenderer::textLine(const AffineTransform& toScreen, const Rect& rect, const std::string& font,
                           float fontSize, const std::string& text, SDL_Color color,
                           const Letterbox& output) {
    if (fontSize <= 0) return;
    // Text is rendered at the window's pixel size, not scaled up from points, and then mapped back
    // to points below so that it passes through the same transform as everything else.
    const int px = SdlFontMetrics::pixelSize(fontSize, output.scale());
    const TextTextureCache::Line& line = text_.line(font, px, text);
    if (!line.texture) return;
    // The line keeps its rendered proportions and hangs from the top of its box.
    const float pointsPerPixel = fontSize / static_cast<float>(px);
    const float w = line.width * pointsPerPixel;
    const float h = line.height * pointsPerPixel;
    // Scene y grows upwards, so the box's origin is its bottom edge: the top of `rect` less the
    // line's height.
    const Rect box{rect.minX(), rect.maxY() - h, w, h};
    quad(toScreen, box, color, line.texture, {0, 0}, {1, 1}, output);
}

void SdlRenderer::textAhead(const std::string& font, float fontSize, const std::string& text,
                            const Letterbox& output) {
    if (fontSize <= 0) return;
    // The pixel size must be worked out just as in textLine; with another size the prepared line
    // would not be the one looked up when drawing.
    text_.ahead(font, SdlFontMetrics::pixelSize(fontSize, output.scale()), text);
}

void SdlRenderer::command(const DrawCommand& c, const AffineTransform& transform, const Letterbox& output) {
    const SDL_Color color{c.color.r, c.color.g, c.color.b, c.color.a};
    // Leaves before any work, so fully faded text is not even rendered into the cache.
    if (color.a == 0) return;
    switch (c.kind) {
    case DrawCommand::Kind::Fill:
        // Passing true is fine for a translucent fill, since quad checks the alpha as well.
        quad(transform, c.rect, color, nullptr, {0, 0}, {0, 0}, output, true);
        break;
    case DrawCommand::Kind::Image: {
        if (!c.texture || c.texture->isEmpty()) break;
        // A null handle, or one of another type, gives null here and the command draws nothing.
        const auto* image = dynamic_cast<const SdlImage*>(c.texture->handle());
        // A picture decoded on demand whose pixels turned out unreadable draws nothing.
        if (!image || image->isInvisible() || !image->texture()) break;
        const engine::LoadedImage& li = c.texture->image();
        // Points to texture coordinates: at scale 2, an image 200 pixels wide has 0.01 per point,
        // so a rectangle reaching 100 points ends at 1.0.
        const float sx = li.scale / static_cast<float>(li.pixelWidth);
        const float sy = li.scale / static_cast<float>(li.pixelHeight);
        const Rect& tr = c.textureRect;
        const SDL_FPoint uv0{tr.minX() * sx, tr.minY() * sy}, uv1{tr.maxX() * sx, tr.maxY() * sy};
        // Not while turnedGroup is drawing into its target: turnedPicture ends by setting the
        // target back to the window, which would send the rest of the group there. When it returns
        // false the picture is drawn as an ordinary quad below.
        if (software_ && !intoTarget_ && isTurned(transform) &&
            turnedPicture(transform, c.rect, color, image->texture(), uv0, uv1, output))
            break;
        quad(transform, c.rect, color, image->texture(), uv0, uv1, output, image->isOpaque());
        break;
    }
    case DrawCommand::Kind::Text:
        textLine(transform, c.rect, c.font, c.fontSize, c.text, color, output);
        break;
    }
}

void SdlRenderer::draw(const engine::DrawList& list, const Letterbox& output) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    // This clear is what blackens the bars around the viewport; the scene drawn after it is
    // clipped to the viewport.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect clip = clipOf(output);
    SDL_RenderSetClipRect(renderer_, &clip);
    // Untextured quads (fills, dots, the help panel) blend by the renderer's draw mode, which
    // starts as "none" on some renderers: a translucent dimmer would come out solid black. Each
    // batch sets the mode it needs (flush).

    const std::span<const DrawCommand> commands = list.commands();
    const std::span<const engine::DrawGroup> groups = list.groups();
    // Only moves forward, so the groups must come in the order of their commands. `end` is one
    // past a group's last command; an empty group at the start ends at 0 and is stepped over, so
    // the jump to `end` below makes progress.
    size_t group = 0;
    for (size_t i = 0; i < commands.size();) {
        while (group < groups.size() && groups[group].end <= i) ++group;
        // A turned scene with nothing under it but the cleared window.
        if (software_ && i == 0 && group < groups.size() && groups[group].first == 0 &&
            isTurned(groups[group].transform) && turnedGroup(list, groups[group], output)) {
            i = groups[group].end;
            continue;
        }
        // The command's own transform already includes its group's, so groups that do not take the
        // shortcut need no extra step.
        command(commands[i], commands[i].transform, output);
        ++i;
    }
    flush();
}

Uint32 SdlRenderer::sceneFormat() {
    // The window's own format: blending into it has SDL's fast paths, and the copy back is a copy.
    if (!sceneFormat_) {
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        // Without a window (headless) the picture keeps an alpha channel for the screenshot.
        const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_ARGB8888};
        // Four bytes a pixel are required because the pixels are read back into Uint32 values with
        // a row length of four times the width; other window formats are replaced by RGB888.
        sceneFormat_ = SDL_BYTESPERPIXEL(format) == 4 && !SDL_ISPIXELFORMAT_FOURCC(format)
                           ? format
                           : Uint32{SDL_PIXELFORMAT_RGB888};
    }
    return sceneFormat_;
}

// Draws the group upright into sceneTarget_, reads those pixels back, picks one of them for each
// viewport pixel of turnedScene_, and copies that to the window. On false nothing of the group has
// reached the window, and draw goes on with the commands one by one.
bool SdlRenderer::turnedGroup(const engine::DrawList& list, const engine::DrawGroup& group,
                              const Letterbox& output) {
    const SDL_Rect clip = clipOf(output);
    if (clip.w <= 0 || clip.h <= 0) return false;
    // The target has the size of the whole window, not just the viewport, so the same
    // scene-to-window mapping and clip rectangle hold inside it unchanged.
    const int winW = static_cast<int>(std::lround(output.windowSize().width));
    const int winH = static_cast<int>(std::lround(output.windowSize().height));
    int w = 0, h = 0;
    if (sceneTarget_) SDL_QueryTexture(sceneTarget_, nullptr, nullptr, &w, &h);
    if (w != winW || h != winH) {
        if (sceneTarget_) SDL_DestroyTexture(sceneTarget_);
        sceneTarget_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, winW, winH);
    }
    w = h = 0;
    if (turnedScene_) SDL_QueryTexture(turnedScene_, nullptr, nullptr, &w, &h);
    if (w != clip.w || h != clip.h) {
        if (turnedScene_) SDL_DestroyTexture(turnedScene_);
        turnedScene_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         clip.w, clip.h);
    }
    if (!sceneTarget_ || !turnedScene_ || SDL_SetRenderTarget(renderer_, sceneTarget_) != 0) return false;
    // Tells endFrame to keep the buffers; a run of turned frames then reuses them instead of
    // creating them each time.
    turnedThisFrame_ = true;

    // Upright: each command without the group's own transform.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderSetClipRect(renderer_, &clip);
    // undo.after(t) applies t first and then the inverse, which leaves the part of the command's
    // transform below the group.
    const AffineTransform undo = group.transform.inverted();
    intoTarget_ = true;
    const std::span<const DrawCommand> commands = list.commands();
    for (size_t i = group.first; i < group.end; ++i)
        command(commands[i], upright(undo.after(commands[i].transform)), output);
    // The last batch must be drawn before the pixels are read and the target changes; otherwise it
    // would be missing from the picture and end up in the window.
    flush();
    intoTarget_ = false;
    scenePixels_.resize(static_cast<size_t>(clip.w) * static_cast<size_t>(clip.h));
    const bool read =
        SDL_RenderReadPixels(renderer_, &clip, sceneFormat(), scenePixels_.data(), clip.w * 4) == 0;
    // Target and clip are restored before the result of the read is looked at, because the
    // fallback in draw needs both as they were.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, &clip);
    if (!read) return false;

    // Each window pixel's centre carried back through the group's transform into the upright
    // picture: its nearest pixel there, or the cleared window's black.
    const AffineTransform toPixels = sceneToPixels(output);
    // Read from right to left: window pixel to scene point, the group's turn taken out, scene
    // point to pixel again.
    const AffineTransform back = toPixels.after(undo).after(toPixels.inverted());
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(turnedScene_, nullptr, &locked, &pitch) != 0) return false;
    // Half a pixel leads to the centre, so that dropping the fraction later gives the nearest
    // source pixel. With no turn at all, the first pixel has its source at 0.5 and takes pixel 0.
    const float ox = static_cast<float>(clip.x) + 0.5f, oy = static_cast<float>(clip.y) + 0.5f;
    const Uint32* src = scenePixels_.data();
    Uint32 black = 0xFF000000u;
    if (SDL_PixelFormat* f = SDL_AllocFormat(sceneFormat())) {
        black = SDL_MapRGBA(f, 0, 0, 0, 255);
        SDL_FreeFormat(f);
    }
    // Along a row the source point moves by (back.a, back.b) a pixel: the pixels whose source
    // lies inside the picture form one run, found first; inside it the point steps in 16.16
    // fixed point with no test.
    const double fw = clip.w, fh = clip.h;
    const double da = back.a, db = back.b;
    for (int y = 0; y < clip.h; ++y) {
        // Rows are stepped in bytes by the texture's pitch, which may be larger than four times
        // the width; the read-back pixels have no such gap.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(locked) + y * pitch);
        const Point start = back.apply({ox, oy + static_cast<float>(y)});
        const double x0 = start.x - clip.x, y0 = start.y - clip.y;
        // The run of x with 0 <= x0 + da x < fw and 0 <= y0 + db x < fh.
        double lo = 0, hi = clip.w;
        // Narrows [lo, hi) to the x whose coordinate p0 + d x lies in [0, size). With p0 = -10, d
        // = 0.5 and size = 100 that is 20 to 220. If d is 0 the coordinate is the same along the
        // row, so the row is either left as it is or emptied.
        const auto within = [&](double p0, double d, double size) {
            if (d == 0) {
                if (p0 < 0 || p0 >= size) hi = lo;
                return;
            }
            double a = (0 - p0) / d, b = (size - p0) / d;
            // A negative step enters at the far edge: p0 = 50, d = -1, size = 100 gives 50 and
            // -50, which are put in order.
            if (a > b) std::swap(a, b);
            lo = std::max(lo, a);
            hi = std::min(hi, b);
        };
        within(x0, da, fw);
        within(y0, db, fh);
        // Rounding both up gives a half-open range of whole pixels: the first at or after lo, and
        // the end just past the last one below hi. The clamps keep last at or above first, so a
        // row that misses the picture has an empty run and the two fills below blacken all of it.
        int first = static_cast<int>(std::ceil(lo)), last = static_cast<int>(std::ceil(hi));
        first = std::clamp(first, 0, clip.w);
        last = std::clamp(last, first, clip.w);
        // Rounding at the run's ends: step in until the point is really inside.
        const auto inside = [&](int x) {
            const double sx = x0 + da * x, sy = y0 + db * x;
            return sx >= 0 && sy >= 0 && sx < fw && sy < fh;
        };
        while (first < last && !inside(first)) ++first;
        while (last > first && !inside(last - 1)) --last;
        std::fill(row, row + first, black);
        std::fill(row + last, row + clip.w, black);
        if (first == last) continue;
        constexpr double kOne = 65536;
        // A start of 3.25 becomes 212992, and shifting right by 16 gives pixel 3. Each row starts
        // afresh from the exact value, so the rounding of the step adds up over one row only:
        // under 0.01 pixel across 1000 pixels.
        long long fx = std::llround((x0 + da * first) * kOne), fy = std::llround((y0 + db * first) * kOne);
        const long long sx = std::llround(da * kOne), sy = std::llround(db * kOne);
        // The largest value that still shifts down to the last column or row: for a width of 640
        // it is 41943039, which gives 639. Clamping to it keeps the drift of the fixed-point steps
        // from reading outside the buffer.
        const long long maxX = (static_cast<long long>(clip.w) << 16) - 1,
                        maxY = (static_cast<long long>(clip.h) << 16) - 1;
        for (int x = first; x < last; ++x, fx += sx, fy += sy) {
            const long long cx = std::clamp(fx, 0LL, maxX), cy = std::clamp(fy, 0LL, maxY);
            row[x] = src[static_cast<size_t>(cy >> 16) * static_cast<size_t>(clip.w) +
                         static_cast<size_t>(cx >> 16)];
        }
    }
    SDL_UnlockTexture(turnedScene_);
    // Each pixel of the viewport has been written, black included, so the picture replaces what is
    // there and no blending is wanted.
    SDL_SetTextureBlendMode(turnedScene_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, turnedScene_, nullptr, &clip);
    return true;
}

// Keeps a turned copy of a picture that stays at one angle, so that later frames copy a rectangle
// instead of filling triangles. On false nothing has been drawn and the caller draws the quad
// itself.
bool SdlRenderer::turnedPicture(const AffineTransform& toScreen, const Rect& rect, SDL_Color color,
                                SDL_Texture* texture, SDL_FPoint uv0, SDL_FPoint uv1,
                                const Letterbox& output) {
    const Point corners[4] = {{rect.minX(), rect.maxY()},
                              {rect.maxX(), rect.maxY()},
                              {rect.maxX(), rect.minY()},
                              {rect.minX(), rect.minY()}};
    SDL_FPoint px[4];
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (int i = 0; i < 4; ++i) {
        px[i] = toPixels(output, toScreen.apply(corners[i]));
        x0 = i ? std::min(x0, px[i].x) : px[i].x;
        y0 = i ? std::min(y0, px[i].y) : px[i].y;
        x1 = i ? std::max(x1, px[i].x) : px[i].x;
        y1 = i ? std::max(y1, px[i].y) : px[i].y;
    }
    // The whole-pixel box around the turned corners; the copy is placed at whole pixels, and the
    // fractions stay in the key.
    const float left = std::floor(x0), top = std::floor(y0);
    const int w = static_cast<int>(std::ceil(x1) - left), h = static_cast<int>(std::ceil(y1) - top);
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return false;
    // The corners are stored relative to the box, so a picture moved by whole pixels can find its
    // copy again: corners at 100.25 and 101.25 both give 0.25. The colour is left out because it
    // is applied when copying.
    TurnedKey key{texture, {uv0.x, uv0.y, uv1.x, uv1.y}};
    for (int i = 0; i < 4; ++i) {
        key.corners[4 + 2 * i] = px[i].x - left;
        key.corners[5 + 2 * i] = px[i].y - top;
    }
    const auto [it, first] = turned_.try_emplace(key);
    Turned& t = it->second;
    // Set for new entries too, or endFrame would drop them before a second frame could find them.
    t.lastFrame = frame_;
    // The first frame at this angle: drawn as a quad; kept only if it stays so.
    if (first) return false;
    if (!t.texture) {
        // The quads queued so far belong to the window and must go out before the target changes.
        flush();
        t.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!t.texture) return false;
        t.w = w;
        t.h = h;
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderTarget(renderer_, t.texture);
        // Fully transparent, so the parts of the box outside the turned picture do not cover
        // anything.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_Vertex v[4];
        const SDL_FPoint uvs[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
        // Drawn in plain white, so the copy holds the picture's own colours and one copy serves
        // any tint or fade.
        for (int i = 0; i < 4; ++i)
            v[i] = {{key.corners[4 + 2 * i], key.corners[5 + 2 * i]}, {255, 255, 255, 255}, uvs[i]};
        const int indices[6] = {0, 1, 2, 2, 3, 0};
        // Copies colour and alpha as they are. Blending here would multiply the colour by alpha
        // once now and again when the copy is drawn, darkening soft edges. The mode need not be
        // put back, since flush sets it for each batch.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
        SDL_SetRenderTarget(renderer_, nullptr);
        const SDL_Rect clip = clipOf(output);
        SDL_RenderSetClipRect(renderer_, &clip);
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    }
    // Needed for an existing copy too: the copy goes straight to SDL, so whatever was queued
    // before it must be drawn first to stay underneath.
    flush();
    // Set on each draw, because the same copy may be drawn with another colour or fade the next
    // time.
    SDL_SetTextureColorMod(t.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(t.texture, color.a);
    const SDL_Rect at{static_cast<int>(left), static_cast<int>(top), t.w, t.h};
    SDL_RenderCopy(renderer_, t.texture, nullptr, &at);
    return true;
}

void SdlRenderer::drawFingerDots(const std::vector<Point>& viewPoints, const Letterbox& output) {
    constexpr int kSegments = 24;
    constexpr float kRadius = 9; // points
    // A dark rim inside a light one, both solid, and a dark centre: whatever colour lies under
    // the dot, one of them stands out against it.
    constexpr float kDarkRim = 2, kLightRim = 1.5f, kCentre = 2;
    const float s = output.scale();
    const float r = kRadius * s;
    for (const Point& view : viewPoints) {
        const Point c = output.viewToWindow(view);
        SDL_Vertex v[kSegments + 1];
        int indices[kSegments * 3];
        // The first vertex is the centre of a fan; colours blend between vertices, so the dot runs
        // from whitish in the middle to blue at the edge.
        v[0] = {{c.x, c.y}, {255, 255, 255, 170}, {0, 0}};
        for (int i = 0; i < kSegments; ++i) {
            const double a = 2 * std::numbers::pi * i / kSegments;
            v[i + 1] = {
                {c.x + r * static_cast<float>(std::cos(a)), c.y + r * static_cast<float>(std::sin(a))},
                {80, 150, 255, 130},
                {0, 0}};
            indices[i * 3] = 0;
            indices[i * 3 + 1] = i + 1;
            // Wraps round to close the circle: the last segment, 23, joins vertex 24 to vertex 1.
            // The added 1 skips the centre.
            indices[i * 3 + 2] = (i + 1) % kSegments + 1;
        }
        // These calls bypass the batch, so the mode flush would have set must be set here; the
        // rings of the dot are drawn under it too.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, nullptr, v, kSegments + 1, indices, kSegments * 3);
        // An inner radius of 0 makes the ring a filled disc. The rims lie outside the dot: dark
        // from 9 to 11 points, light from 11 to 12.5.
        ring(c, 0, kCentre * s, {30, 22, 16, 235});
        ring(c, r, kDarkRim * s, {30, 22, 16, 255});
        ring(c, r + kDarkRim * s, kLightRim * s, {255, 255, 255, 255});
    }
}

// Lays a band of 24 four-sided pieces between two circles; the radii are in window pixels, so
// callers multiply by the scale first.
void SdlRenderer::ring(Point centre, float inner, float width, SDL_Color color) {
    constexpr int kSegments = 24;
    SDL_Vertex v[kSegments * 2];
    int indices[kSegments * 6];
    for (int i = 0; i < kSegments; ++i) {
        const double a = 2 * std::numbers::pi * i / kSegments;
        const float cx = static_cast<float>(std::cos(a)), sy = static_cast<float>(std::sin(a));
        v[i * 2] = {{centre.x + inner * cx, centre.y + inner * sy}, color, {0, 0}};
        v[i * 2 + 1] = {{centre.x + (inner + width) * cx, centre.y + (inner + width) * sy}, color, {0, 0}};
        // a is this step's inner and outer vertex, b the next step's. The last step takes vertices
        // 46 and 47 and wraps to 0 and 1.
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
        // The blue band covers 6 to 9 points from the centre and the rim 9 to 10.5, leaving the
        // middle open.
        ring(c, kInner * s, (kOuter - kInner) * s, {80, 150, 255, 170});
        ring(c, kOuter * s, kRimWidth * s, {59, 42, 32, 230});
    }
}

void SdlRenderer::drawHelp(const Letterbox& output) {
    constexpr float kLineHeight = 16;
    constexpr int kLines = static_cast<int>(std::size(kControlsHelp));
    const float height = kLines * kLineHeight + 16;
    // The height follows the number of lines, with 8 points spare above and below, and the top
    // edge stays at 300. Ten lines would give a panel 176 high starting at 124.
    const Rect panel{20, 320 - 20 - height, 440, height};
    quad(AffineTransform::identity(), panel, {28, 20, 14, 238}, nullptr, {0, 0}, {0, 0}, output);
    for (int i = 0; i < kLines; ++i) {
        // The first line hangs 8 points below the panel's top and each next one 16 lower, since y
        // grows upwards.
        const Rect line{panel.minX() + 10, panel.maxY() - 8 - (i + 1) * kLineHeight, 420, kLineHeight};
        textLine(AffineTransform::identity(), line, kHelpFont, kHelpFontSize, kControlsHelp[i],
                 {255, 255, 255, 255}, output);
    }
    // The last line of text would otherwise stay in the batch until something else flushed it.
    flush();
}

} // namespace backend
