/*
 * Shows one message at a time: showToast stores the text and its duration, advance counts the time
 * down, and drawScreen rebuilds the pill and the label from that state. An empty message_ is the
 * only sign that nothing is showing. A new toast replaces the current one at once, because there
 * is no queue.
 */
#include "services/host/toast_overlay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace services {
namespace {
constexpr eng::Rect kPill{140, 1690, 800, 140};
constexpr eng::Color kPillColor{0.13f, 0.12f, 0.16f, 0.88f};
constexpr float kRadius = 44;
constexpr int kCornerSegments = 10;
constexpr double kFadeSeconds = 0.25;

/// A rounded rectangle: a cross of two quads and a triangle fan in each corner.
void addRoundedRect(eng::ui::UiMesh& mesh, const eng::Rect& r, float radius, eng::Color color) {
    // The pieces meet edge to edge without overlapping, since a translucent fill would show darker
    // where two of them covered the same spot. For kPill the middle column is 712 wide and full
    // height, and each side strip is 44 wide and 52 high.
    const eng::Rect uv{0, 0, 1, 1};
    mesh.addQuad({r.x + radius, r.y, r.w - 2 * radius, r.h}, uv, color);
    mesh.addQuad({r.x, r.y + radius, radius, r.h - 2 * radius}, uv, color);
    mesh.addQuad({r.x + r.w - radius, r.y + radius, radius, r.h - 2 * radius}, uv, color);
    const eng::Vec2 centres[] = {{r.x + radius, r.y + radius},
                                 {r.x + r.w - radius, r.y + radius},
                                 {r.x + r.w - radius, r.y + r.h - radius},
                                 {r.x + radius, r.y + r.h - radius}};
    for (int corner = 0; corner < 4; ++corner) {
        // With y pointing down, the angles from pi to 1.5 pi run from left to top, which suits the
        // first centre, top left. Each later corner starts a quarter turn further, so the order of
        // centres must stay clockwise.
        const float start = std::numbers::pi_v<float> * (1.0f + 0.5f * static_cast<float>(corner));
        int centre = mesh.addVertex(centres[corner], {0.5f, 0.5f}, color);
        int previous = -1;
        // The inclusive bound gives 11 rim vertices for 10 triangles; the first vertex has no
        // predecessor and adds no triangle.
        for (int i = 0; i <= kCornerSegments; ++i) {
            float a = start + 0.5f * std::numbers::pi_v<float> * static_cast<float>(i) / kCornerSegments;
            int v = mesh.addVertex(centres[corner] + eng::Vec2{std::cos(a), std::sin(a)} * radius, {0.5f, 0.5f}, color);
            if (previous >= 0) mesh.addTriangle(centre, previous, v);
            previous = v;
        }
    }
}
}  // namespace

ToastOverlay::ToastOverlay(const ServicesConfig& config, std::shared_ptr<CallRecorder> recorder,
                           eng::ui::FontLibrary* fonts)
    : shortSeconds_(config.toastShortSeconds),
      longSeconds_(config.toastLongSeconds),
      recorder_(std::move(recorder)),
      fonts_(fonts) {}

bool ToastOverlay::showToast(const std::string& message, bool isLong, std::string*) {
    recorder_->record("Toast", "Show", {{"message", message}, {"long", isLong}});
    message_ = message;
    remaining_ = isLong ? longSeconds_ : shortSeconds_;
    return true;
}

void ToastOverlay::advance(float unscaledDt) {
    if (message_.empty()) return;
    remaining_ -= unscaledDt;
    if (remaining_ <= 0) message_.clear();
}

void ToastOverlay::drawScreen(eng::RenderBackend& backend) {
    if (message_.empty() || !fonts_) return;
    // Opacity drops only in the last quarter second: with 0.1 s left, alpha is 0.4.
    const float alpha = static_cast<float>(std::clamp(remaining_ / kFadeSeconds, 0.0, 1.0));
    batcher_.begin(backend);
    mesh_.clear();
    addRoundedRect(mesh_, kPill, kRadius, kPillColor);
    batcher_.add(mesh_, {}, eng::Color::white().withAlpha(alpha));
    eng::ui::TextStyle style;
    style.font = "body";
    style.fontSize = 44;
    style.alignment = eng::ui::TextAnchor::MiddleCenter;
    style.bestFit = true;
    style.minSize = 28;
    style.maxSize = 44;
    // The mesh is reused for the label, so the pill must already have been handed to the batcher.
    mesh_.clear();
    label_.build(*fonts_, message_, style, {kPill.x + 40, kPill.y, kPill.w - 80, kPill.h}, mesh_);
    batcher_.add(mesh_, {}, eng::Color::white().withAlpha(alpha));
    batcher_.end();
}

}  // namespace services
