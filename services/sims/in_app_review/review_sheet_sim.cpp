/*
 * Simulates the review flow with two timed completions and a countdown. A request and a launch
 * each queue a job in jobs_; beginFrame advances the countdown and the jobs, and drawScreen
 * derives the whole sheet from sheetLeft_, so there is no separate animation state. Touch blocking
 * reads the same value through sheetShown(). Without a UI system nothing is attached to the
 * screen, yet requests and launches still answer.
 */
#include "services/sims/in_app_review/review_sheet_sim.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/data/resources.h"
#include "engine/ui/ui_system.h"

namespace services {
namespace {
constexpr eng::Rect kSheet{0, 1320, 1080, 600};
constexpr float kSlideSeconds = 0.25f;
constexpr eng::Color kShade{0.1f, 0.06f, 0.1f, 0.45f};
constexpr eng::Color kSheetColor{1, 1, 1, 1};
constexpr eng::Color kHandle{0.78f, 0.78f, 0.8f, 1};
constexpr eng::Color kInk{0.2f, 0.2f, 0.24f, 1};

// Turns the sprite's pixel rectangle into fractions of its image: x 256 and width 128 in a
// 1024-wide image give 0.25 and 0.125.
eng::Rect uvOf(const eng::Sprite& s) {
    const float w = static_cast<float>(s.image->width()), h = static_cast<float>(s.image->height());
    return {s.rect.x / w, s.rect.y / h, s.rect.w / w, s.rect.h / h};
}
}  // namespace

ReviewSheetSim::ReviewSheetSim(eng::World& world, const InAppReviewConfig& config, CallRecorder& recorder)
    : world_(&world), config_(config), recorder_(recorder) {
    // A request before the first frame waits its whole latency too.
    jobs_.frame(world.clock().unscaledTime);
    // Leaving here keeps attached_ false, so detach has nothing to undo.
    if (!world.system<eng::ui::UiSystem>()) return;
    if (auto* list = world.system<eng::RenderList>()) list->addScreenLayer(this, eng::screen_order::Overlay + 20);
    if (auto* router = world.system<eng::PointerRouter>()) router->addLayer(this, eng::pointer_priority::Overlay + 20);
    if (auto* resources = world.system<eng::Resources>()) {
        logo_ = resources->load<eng::Sprite>("art/backgrounds/logo");
        star_ = resources->load<eng::Sprite>("art/ui/star_empty");
    }
    attached_ = true;
}

ReviewSheetSim::~ReviewSheetSim() { detach(); }

// Runs from both shutdown and the destructor; attached_ makes the second call return before it
// touches world_.
void ReviewSheetSim::detach() {
    if (!attached_) return;
    attached_ = false;
    if (auto* list = world_->system<eng::RenderList>()) list->removeScreenLayer(this);
    if (auto* router = world_->system<eng::PointerRouter>()) router->removeLayer(this);
}

void ReviewSheetSim::shutdown(eng::World&) {
    // Queued jobs capture this, so they are stopped before the layers go.
    jobs_.stop();
    detach();
}

void ReviewSheetSim::requestReviewFlow(RequestDone done) {
    recorder_.record("InAppReview", "RequestReviewFlow");
    jobs_.after(config_.requestLatency, [this, done = std::move(done)] {
        if (config_.requestError) {
            recorder_.record("InAppReview", "RequestReviewFlowFailed", {{"error", *config_.requestError}});
            done(*config_.requestError, std::nullopt);
            return;
        }
        // The counter rises on successful requests alone: the first info is review-flow-1, and a
        // failed request uses up no number.
        const eng::ReviewInfo info{"review-flow-" + std::to_string(++flows_)};
        recorder_.record("InAppReview", "ReviewInfo", {{"id", info.id}});
        done("", info);
    });
}

void ReviewSheetSim::launchReviewFlow(const eng::ReviewInfo& info, LaunchDone done) {
    recorder_.record("InAppReview", "LaunchReviewFlow", {{"id", info.id}});
    sheetLeft_ = config_.sheetSeconds;
    // The id is copied because the caller's info may be gone when the job runs.
    jobs_.after(config_.sheetSeconds, [this, id = info.id, done = std::move(done)] {
        const std::string error = config_.launchError.value_or("");
        recorder_.record("InAppReview", "ReviewFlowFinished", {{"id", id}, {"error", error}});
        done(error);
    });
}

void ReviewSheetSim::beginFrame(eng::World& world) {
    // Counts down before running the jobs, so a sheet launched from inside a completion keeps its
    // full time this frame.
    sheetLeft_ = std::max(0.0, sheetLeft_ - world.clock().unscaledDeltaTime);
    jobs_.frame(world.clock().unscaledTime);
}

void ReviewSheetSim::drawScreen(eng::RenderBackend& backend) {
    auto* ui = world_->system<eng::ui::UiSystem>();
    if (!sheetShown() || !ui) return;
    // The smaller of time shown and time left drives the slide, so one formula covers both
    // directions. With 2.5 seconds in all, 0.1 seconds in gives 0.1 / 0.25 = 0.4 and y = 1320 +
    // 0.6 * 600 = 1680; at slide 0 the sheet starts at 1920, just below the screen.
    const double shownFor = config_.sheetSeconds - sheetLeft_;
    const float slide = static_cast<float>(std::clamp(std::min(shownFor, sheetLeft_) / kSlideSeconds, 0.0, 1.0));
    const float y = kSheet.y + (1 - slide) * kSheet.h;
    const eng::Rect whole{0, 0, 1, 1};

    batcher_.begin(backend);
    mesh_.clear();
    // The shade fades with the slide, and is added first so that the sheet covers it.
    mesh_.addQuad({0, 0, 1080, 1920}, whole, kShade.withAlpha(kShade.a * slide));
    mesh_.addQuad({kSheet.x, y + 24, kSheet.w, kSheet.h}, whole, kSheetColor);
    mesh_.addQuad({kSheet.x + 24, y, kSheet.w - 48, 24}, whole, kSheetColor);  // the rounded top edge
    mesh_.addQuad({490, y + 28, 100, 12}, whole, kHandle);
    batcher_.add(mesh_, {}, eng::Color::white());
    if (logo_ && logo_->image) {
        mesh_.clear();
        mesh_.image = logo_->image;
        mesh_.addQuad({390, y + 70, 300, 120}, uvOf(*logo_), eng::Color::white());
        batcher_.add(mesh_, {}, eng::Color::white());
    }
    if (star_ && star_->image) {
        mesh_.clear();
        mesh_.image = star_->image;
        // Five stars 130 apart run from 230 to 850, leaving 230 on both sides of the 1080 width.
        for (int i = 0; i < 5; ++i)
            mesh_.addQuad({230.0f + i * 130.0f, y + 360, 100, 104}, uvOf(*star_), eng::Color::white());
        batcher_.add(mesh_, {}, eng::Color::white());
    }
    eng::ui::TextStyle style;
    style.alignment = eng::ui::TextAnchor::MiddleCenter;
    style.color = kInk;
    style.fontSize = 54;
    mesh_.clear();
    title_.build(ui->fonts(), "Rate Glow Care", style, {90, y + 200, 900, 80}, mesh_);
    batcher_.add(mesh_, {}, eng::Color::white());
    // The subtitle keeps the title's alignment and colour; just the font and size change.
    style.font = "body";
    style.fontSize = 38;
    mesh_.clear();
    subtitle_.build(ui->fonts(), "Tell others what you think", style, {90, y + 280, 900, 60}, mesh_);
    batcher_.add(mesh_, {}, eng::Color::white());
    batcher_.end();
}

}  // namespace services
