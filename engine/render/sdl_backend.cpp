#include "engine/render/sdl_backend.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace eng {
namespace {

Uint8 channel(float v) { return static_cast<Uint8>(clamp01(v) * 255.0f + 0.5f); }

SDL_Color toSdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

SDL_BlendMode toSdl(BlendMode mode) { return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

SDL_Rect wholePixels(const Rect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

// A few thousandths of a pixel, varying by vertex and away from zero (so truncation keeps the whole
// pixel): enough that SDL's software renderer no longer sees an upright rectangle.
float offTrue(int vertex, float x) { return std::copysign(static_cast<float>(vertex % 61) * (1.0f / 4096.0f), x); }

// SDL's software renderer truncates what it draws to whole pixels: a rectangle copy's position and
// size separately, so two quads sharing an edge at a fractional pixel can leave a one-pixel gap
// between them. Corners on whole pixels make shared edges land on the same pixel.
Vec2 snapToPixel(Vec2 p) { return {std::round(p.x), std::round(p.y)}; }

// It also truncates texture coordinates times the texture size to whole texels, and a coordinate
// meant to sit on a texel edge is often a rounding error short of it: a slice would then start a
// texel early. A coordinate that close to an edge becomes the float whose product with the size is
// exactly the edge (a nudge one way would break mirrored quads, whose spans run the other way).
float snapTexel(float uv, int size) {
    if (size <= 0) return uv;
    const float texels = static_cast<float>(size);
    const float edge = std::round(uv * texels);
    if (std::fabs(uv * texels - edge) > 1e-3f) return uv;
    float snapped = edge / texels;
    for (int step = 0; step < 4 && snapped * texels != edge; ++step)
        snapped = std::nextafter(snapped, snapped * texels < edge ? 2.0f : -1.0f);
    return snapped;
}

// Its rectangle copy also takes an upright quad's picture the right way up (or mirrored), whatever
// its texture coordinates say: a quad turned a quarter on whole pixels would be drawn unturned. A
// triangle with an upright edge along which the other texture coordinate changes is turned so.
bool turnedOnScreen(const SDL_Vertex& a, const SDL_Vertex& b) {
    const bool level = a.position.y == b.position.y, plumb = a.position.x == b.position.x;
    return (level && a.tex_coord.y != b.tex_coord.y) || (plumb && a.tex_coord.x != b.tex_coord.x);
}

void setDrawColor(SDL_Renderer* renderer, Color c) {
    SDL_Color s = toSdl(c);
    SDL_SetRenderDrawColor(renderer, s.r, s.g, s.b, s.a);
}

}  // namespace

SdlBackend::~SdlBackend() { release(); }

void SdlBackend::attach(SDL_Renderer* renderer) {
    renderer_ = renderer;
    textures_ = std::make_unique<TextureCache>(renderer);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlBackend::release() {
    textures_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

void SdlBackend::beginFrame(Color clear) {
    if (!renderer_) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    drawnWidth_ = w;
    drawnHeight_ = h;
    box_ = Letterbox::fit(w, h);
    SDL_Rect content = wholePixels(box_.content);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (content.w < w || content.h < h) {
        setDrawColor(renderer_, kLetterboxBars);
        SDL_RenderClear(renderer_);
    }
    setDrawColor(renderer_, clear);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &content);
    area_.reset();
    setClip(std::nullopt);
}

void SdlBackend::beginPartialFrame(Color clear, Rect area) {
    if (!renderer_ || !canRedrawPart()) {
        beginFrame(clear);
        return;
    }
    // Whole target pixels that cover the area, inside the picture.
    const Rect& c = box_.content;
    Vec2 a = box_.toTarget({area.x, area.y}), b = box_.toTarget({area.x + area.w, area.y + area.h});
    const float x0 = std::max(c.x, std::floor(std::min(a.x, b.x))), y0 = std::max(c.y, std::floor(std::min(a.y, b.y)));
    const float x1 = std::min(c.x + c.w, std::ceil(std::max(a.x, b.x)));
    const float y1 = std::min(c.y + c.h, std::ceil(std::max(a.y, b.y)));
    area_.reset();
    if (x1 <= x0 || y1 <= y0) {
        area_ = SDL_Rect{0, 0, 0, 0};
    } else {
        area_ = wholePixels({x0, y0, x1 - x0, y1 - y0});
        SDL_RenderSetClipRect(renderer_, &*area_);
        setDrawColor(renderer_, clear);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &*area_);
    }
    setClip(std::nullopt);
}

void SdlBackend::drawTriangles(const std::shared_ptr<Image>& image, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, BlendMode blend) {
    if (!renderer_ || clipEmpty_ || vertexCount <= 0 || (indices && indexCount <= 0)) return;
    auto [texture, opaque] = textures_->get(image ? image : white_);
    if (!texture) return;
    scratch_.resize(static_cast<std::size_t>(vertexCount));
    int texW = 0, texH = 0;
    if (software_) SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
    for (int i = 0; i < vertexCount; ++i) {
        Vec2 p = box_.toTarget(vertices[i].position);
        Vec2 uv = vertices[i].uv;
        if (software_) {
            p = snapToPixel(p);
            uv = {snapTexel(uv.x, texW), snapTexel(uv.y, texH)};
        }
        // SDL's software renderer redraws two triangles that make an upright one-colour rectangle as a
        // rectangle copy; for untextured triangles that copy blends as it likes (additive is lost).
        // Untextured triangles therefore sample a white texture and sit off true, which keeps them on
        // the triangle path.
        if (!image) p.x += offTrue(i, p.x);
        scratch_[static_cast<std::size_t>(i)] = {{p.x, p.y}, toSdl(vertices[i].color), {uv.x, uv.y}};
        opaque = opaque && scratch_[static_cast<std::size_t>(i)].color.a == 255;
    }
    if (software_ && image) keepTurnedQuadsOffTheCopyPath(indices, indices ? indexCount : vertexCount);
    // Opaque pixels blended over anything are themselves: copying them is the same picture, faster.
    SDL_SetTextureBlendMode(texture, blend == BlendMode::Alpha && opaque ? SDL_BLENDMODE_NONE : toSdl(blend));
    if (SDL_RenderGeometry(renderer_, texture, scratch_.data(), vertexCount, indices, indices ? indexCount : 0) != 0)
        Log::error(cat("drawing ", vertexCount, " vertices failed: ", SDL_GetError()));
}

bool SdlBackend::holdsLastFrame() const {
    if (!renderer_) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w == drawnWidth_ && h == drawnHeight_;
}

void SdlBackend::keepTurnedQuadsOffTheCopyPath(const int* indices, int count) {
    auto at = [&](int k) -> SDL_Vertex& { return scratch_[static_cast<std::size_t>(indices ? indices[k] : k)]; };
    for (int k = 0; k + 2 < count; k += 3) {
        SDL_Vertex &a = at(k), &b = at(k + 1), &c = at(k + 2);
        if (!turnedOnScreen(a, b) && !turnedOnScreen(b, c) && !turnedOnScreen(c, a)) continue;
        for (int corner = 0; corner < 3; ++corner) {
            SDL_Vertex& v = at(k + corner);
            v.position.x += offTrue(k + corner, v.position.x);
        }
    }
}

void SdlBackend::setClip(std::optional<Rect> clip) {
    if (!renderer_) return;
    const Rect& c = box_.content;
    Rect r = c;
    if (clip) {
        Vec2 a = box_.toTarget({clip->x, clip->y});
        Vec2 b = box_.toTarget({clip->x + clip->w, clip->y + clip->h});
        float x0 = std::max(c.x, std::round(std::min(a.x, b.x))), y0 = std::max(c.y, std::round(std::min(a.y, b.y)));
        float x1 = std::min(c.x + c.w, std::round(std::max(a.x, b.x)));
        float y1 = std::min(c.y + c.h, std::round(std::max(a.y, b.y)));
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    SDL_Rect sdl = wholePixels(r);
    if (area_ && !SDL_IntersectRect(&sdl, &*area_, &sdl)) sdl = {0, 0, 0, 0};
    // Some renderers treat an empty clip rectangle as no clip at all, so nothing is drawn instead.
    clipEmpty_ = sdl.w <= 0 || sdl.h <= 0;
    SDL_RenderSetClipRect(renderer_, clipEmpty_ ? nullptr : &sdl);
}

void SdlBackend::endFrame() {
    if (!renderer_) return;
    SDL_RenderFlush(renderer_);
    textures_->dropDead();
}

bool SdlBackend::readFrame(Image& out) {
    if (!renderer_) return false;
    SDL_Rect content = wholePixels(box_.content);
    if (content.w <= 0 || content.h <= 0) return false;
    Image frame(content.w, content.h);
    if (SDL_RenderReadPixels(renderer_, &content, SDL_PIXELFORMAT_RGBA32, frame.data(), content.w * 4) != 0) {
        Log::error(cat("cannot read the frame back: ", SDL_GetError()));
        return false;
    }
    out = std::move(frame);
    out.touch();
    return true;
}

}  // namespace eng
