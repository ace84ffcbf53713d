/*
 * Shows one message at a time as text on a rounded pill near a fixed place on the screen.
 * showToast stores the message and its time, advance counts that time down, and drawScreen paints
 * what is left. An empty message_ is the idle state that makes both advance and drawScreen return
 * at once.
 */
#include "services/toast_overlay.h"

#include <algorithm>

namespace services {
namespace {
constexpr eng::Rect kPill{140, 1560, 800, 150};
constexpr eng::Color kPillColor{0.13f, 0.12f, 0.16f, 0.88f};
constexpr float kCornerInset = 24;
constexpr double kFadeSeconds = 0.25;

/// A pill: a centre band and two narrower bands, so the corners read as rounded.
void addPill(eng::ui::UiMesh& mesh, const eng::Rect& r, eng::Color color) {
    const eng::Rect uv{0, 0, 1, 1};
    // The five bands meet without overlapping, since a translucent colour would look darker where
    // two covered each other. For kPill the centre band spans y 1584 to 1686, the next ones start
    // at 1568 and 1686, and the outer 8-unit strips at 1560 and 1702.
    mesh.addQuad({r.x, r.y + kCornerInset, r.w, r.h - 2 * kCornerInset}, uv, color);
    mesh.addQuad({r.x + kCornerInset / 3, r.y + kCornerInset / 3, r.w - 2 * kCornerInset / 3, kCornerInset * 2 / 3}, uv, color);
    mesh.addQuad({r.x + kCornerInset / 3, r.y + r.h - kCornerInset, r.w - 2 * kCornerInset / 3, kCornerInset * 2 / 3}, uv, color);
    mesh.addQuad({r.x + kCornerInset, r.y, r.w - 2 * kCornerInset, kCornerInset / 3}, uv, color);
    mesh.addQuad({r.x + kCornerInset, r.y + r.h - kCornerInset / 3, r.w - 2 * kCornerInset, kCornerInset / 3}, uv, color);
}
}  // namespace

ToastOverlay::ToastOverlay(const ServicesConfig& config, std::shared_ptr<CallRecorder> recorder, eng::ui::FontLibrary* fonts)
    : shortSeconds_(config.toastShortSeconds), longSeconds_(config.toastLongSeconds), recorder_(std::move(recorder)), fonts_(fonts) {}

bool ToastOverlay::showToast(const std::string& message, bool isLong, std::string*) {
    recorder_->record("Toast", "Show", {{"message", message}, {"long", isLong}});
    // There is no queue: a new toast replaces the current one and restarts the time.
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
    // Opaque until the last quarter second, then fading out: 0.125 s left gives 0.5.
    const float alpha = static_cast<float>(std::clamp(remaining_ / kFadeSeconds, 0.0, 1.0));
    batcher_.begin(backend);
    mesh_.clear();
    addPill(mesh_, kPill, kPillColor);
    batcher_.add(mesh_, {}, eng::Color::white().withAlpha(alpha));
    eng::ui::TextStyle style;
    style.font = "body";
    style.fontSize = 44;
    style.alignment = eng::ui::TextAnchor::MiddleCenter;
    style.bestFit = true;
    style.minSize = 28;
    style.maxSize = 44;
    mesh_.clear();
    // The text box is 40 units narrower on each side, so x runs from 180 to 900.
    label_.build(*fonts_, message_, style, {kPill.x + 40, kPill.y, kPill.w - 80, kPill.h}, mesh_);
    batcher_.add(mesh_, {}, eng::Color::white().withAlpha(alpha));
    batcher_.end();
}

}  // namespace services
