/*
 * Drives one strip through its states: a press takes it from Flat to Held, a release to
 * FallingBack, and progress past completeAt to Finishing, which ends in Gone and is never left.
 * The pointer handlers set corner_ and tip_ in local units, and Update moves tip_ once the pointer
 * no longer does. Drawing, bounds and progress work out the fold anew from those two points, so no
 * fold is stored that could go stale.
 */
#include "engine/curl/page_curl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/pointer_event.h"
#include "engine/render/camera.h"
#include "engine/tween/ease.h"

namespace eng {
namespace {

// How much darker the turned part is right at the fold than at its far edge.
constexpr float kFoldShadow = 0.35f;

}  // namespace

void PageCurl::fields(Fields<PageCurl> f) {
    Renderer::fields(f);
    f.add("sprite", &PageCurl::sprite);
    f.add("color", &PageCurl::color);
    f.add("backColor", &PageCurl::backColor);
    f.add("interactable", &PageCurl::interactable);
    f.add("index", &PageCurl::index);
    f.add("completeAt", &PageCurl::completeAt);
    f.add("fallBackTime", &PageCurl::fallBackTime);
    f.add("finishTime", &PageCurl::finishTime);
    f.add("peeledActions", &PageCurl::peeledActions);
}

PageQuad PageCurl::quad() const {
    PageQuad q;
    if (!sprite || !sprite->image || sprite->image->empty()) return q;
    const Rect r = sprite->localRect(), uv = sprite->uvRect();
    float left = r.x, bottom = r.y, right = r.x + r.w, top = r.y + r.h;
    float u0 = uv.x, u1 = uv.x + uv.w, v0 = uv.y, v1 = uv.y + uv.h;
    // Local y grows upwards but v grows downwards, so the bottom corners take v1.
    q.corners[0] = {{left, bottom}, {u0, v1}};
    q.corners[1] = {{right, bottom}, {u1, v1}};
    q.corners[2] = {{right, top}, {u1, v0}};
    q.corners[3] = {{left, top}, {u0, v0}};
    return q;
}

PageFold PageCurl::currentFold() const {
    PageQuad q = quad();
    // With the same point as start and target the pull has no direction, and foldPage returns the
    // whole quad as flat.
    if (state_ == State::Flat) return foldPage(q, corner_, corner_);
    return foldPage(q, corner_, tip_);
}

float PageCurl::peelProgress() const {
    if (state_ == State::Gone) return 1.0f;
    if (state_ == State::Flat) return 0.0f;
    return currentFold().turnedFraction;
}

bool PageCurl::toLocal(Vec2 screen, Vec2& local) const {
    Camera* cam = Camera::main();
    if (!cam) {
        Log::warning("PageCurl on '" + gameObject()->path() + "': no camera to convert the pointer");
        return false;
    }
    local = transform()->InverseTransformPoint(cam->ScreenToWorldPoint({screen, 0})).xy();
    return true;
}

void PageCurl::OnPointerDown(const PointerEventData& e) {
    if (!interactable || peeled() || !sprite) return;
    Vec2 at;
    if (!toLocal(e.screenPosition, at)) return;
    // The corner nearest the press is the one lifted. A strip still falling back is caught again.
    PageQuad q = quad();
    if (state_ != State::FallingBack) {
        // Only a strictly smaller distance replaces the choice, so a tie goes to the earlier
        // corner.
        corner_ = q.corners[0].position;
        for (const auto& c : q.corners)
            if (Vec2::distance(c.position, at) < Vec2::distance(corner_, at)) corner_ = c.position;
        tip_ = corner_;
    }
    // Keeps the tip from jumping to the pointer. With the corner at (0, 0) and a press at (0.2,
    // 0.1) the offset is (-0.2, -0.1), so a drag to (1, 0.5) puts the tip at (0.8, 0.4).
    grabOffset_ = tip_ - at;
    state_ = State::Held;
}

void PageCurl::OnPointerDrag(const PointerEventData& e) {
    if (state_ != State::Held) return;
    if (!interactable) {
        letGo();
        return;
    }
    Vec2 at;
    if (!toLocal(e.screenPosition, at)) return;
    tip_ = at + grabOffset_;
    // Reads the tip_ set just above. On a 4 by 1 strip, pulling (0, 0) to (2, 0) folds at x = 1
    // and turns a quarter; with completeAt at 0.5 the tip must get past (4, 0).
    if (peelProgress() <= completeAt) return;
    // State and motion are set before the listeners run, so they already see peeled() as true, and
    // later drags stop at the Held check instead of raising the event again.
    state_ = State::Finishing;
    motionFrom_ = tip_;
    motionTo_ = fullTurnPoint(quad(), corner_, tip_);
    motionTime_ = 0;
    onPeeled.raise(index);
    peeledActions.Invoke();
}

void PageCurl::OnPointerUp(const PointerEventData&) {
    // A release after the peel has completed must not pull the strip back.
    if (state_ == State::Held) letGo();
}

void PageCurl::letGo() {
    state_ = State::FallingBack;
    motionFrom_ = tip_;
    motionTo_ = corner_;
    motionTime_ = 0;
}

void PageCurl::Update() {
    if (state_ != State::FallingBack && state_ != State::Finishing) return;
    float length = state_ == State::FallingBack ? fallBackTime : finishTime;
    motionTime_ += Time::deltaTime();
    // A length of zero or less ends the motion in this frame and avoids the division.
    float t = length > 0 ? std::min(motionTime_ / length, 1.0f) : 1.0f;
    tip_ = Vec2::lerp(motionFrom_, motionTo_, evaluate(Ease::OutQuad, t));
    if (t < 1.0f) return;
    state_ = state_ == State::FallingBack ? State::Flat : State::Gone;
}

void PageCurl::draw(DrawContext& ctx) {
    if (!visible || !sprite || !sprite->image || state_ == State::Gone) return;
    // Fades linearly with time, not with the eased motion: 0.175 s into a finishTime of 0.35 gives
    // 0.5.
    float fade = state_ == State::Finishing && finishTime > 0 ? 1.0f - std::min(motionTime_ / finishTime, 1.0f) : 1.0f;
    PageFold fold = currentFold();
    // The small floor keeps the shade division below finite when the turned part has hardly any
    // depth.
    float deepest = 1e-4f;
    for (const auto& v : fold.turned) deepest = std::max(deepest, v.depth);

    Affine2 m = transform()->worldMatrix();
    vertices_.clear();
    indices_.clear();
    auto addPolygon = [&](const std::vector<FoldVertex>& poly, bool back) {
        int first = static_cast<int>(vertices_.size());
        for (const auto& v : poly) {
            Color c = color;
            if (back) {
                // Gives 0.65 at the fold (depth 0), 0.825 halfway and 1 at the deepest vertex.
                float shade = 1.0f - kFoldShadow * (1.0f - v.depth / deepest);
                c = {color.r * backColor.r * shade, color.g * backColor.g * shade, color.b * backColor.b * shade,
                     color.a * backColor.a};
            }
            c.a *= fade;
            vertices_.push_back({m.apply(v.position), v.uv, c});
        }
        // A fan around the first vertex is enough because both polygons are convex; five vertices
        // give three triangles, fewer than three give none.
        for (int i = 1; i + 1 < static_cast<int>(poly.size()); ++i)
            indices_.insert(indices_.end(), {first, first + i, first + i + 1});
    };
    addPolygon(fold.flat, false);
    addPolygon(fold.turned, true);  // drawn last: it lies on top of the flat part
    if (!indices_.empty()) ctx.drawWorldTriangles(sprite->image, vertices_, indices_);
}

// Covers both parts, since the mirrored one can reach outside the strip's own rectangle.
Rect PageCurl::worldBounds() const {
    if (!sprite || state_ == State::Gone) return {};
    PageFold fold = currentFold();
    Affine2 m = transform()->worldMatrix();
    bool any = false;
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (const auto* poly : {&fold.flat, &fold.turned})
        for (const auto& v : *poly) {
            Vec2 p = m.apply(v.position);
            // The first vertex seeds the extremes; starting from the zeros would pull the world
            // origin into the bounds.
            if (!any) {
                x0 = x1 = p.x;
                y0 = y1 = p.y;
                any = true;
            }
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng
