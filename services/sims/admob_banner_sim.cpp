/*
 * Simulates AdMob banners and immersive ads, recording calls and raising the library's events. For
 * a banner, LoadAd schedules an answer, onLoadAnswered stores the result and queues display on the
 * main loop, and display creates or reuses the view and reports revenue once per fill. The load
 * and visibility flags are guarded by mutex_, since answers and main-thread calls both touch them;
 * the view is an engine object and belongs to the main thread. An immersive ad has no load step
 * here: Place builds it and Show reveals it and reports its revenue.
 */
#include "services/sims/admob_banner_sim.h"

#include "services/sims/ad_placement.h"
#include "services/sims/admob_sim.h"

namespace services {
namespace {

// Anchors run from 0 at the left and top to 1 at the right and bottom, so TopRight is {1, 0}. A
// value outside the enum falls back to bottom centre.
eng::Vec2 anchorOf(ov::AdmobAdPosition p) {
    switch (p) {
        case ov::AdmobAdPosition::Top:
            return {0.5f, 0};
        case ov::AdmobAdPosition::TopLeft:
            return {0, 0};
        case ov::AdmobAdPosition::TopRight:
            return {1, 0};
        case ov::AdmobAdPosition::Bottom:
            return {0.5f, 1};
        case ov::AdmobAdPosition::BottomLeft:
            return {0, 1};
        case ov::AdmobAdPosition::BottomRight:
            return {1, 1};
        case ov::AdmobAdPosition::Center:
            return {0.5f, 0.5f};
    }
    return {0.5f, 1};
}

}  // namespace

AdmobBannerSim::AdmobBannerSim(std::string adUnitId, ov::AdSize size, ov::AdmobAdPosition position,
                               const AdFormatSim& banner, const AdFormatSim& collapsible,
                               std::shared_ptr<OutcomeSequence> bannerOutcomes,
                               std::shared_ptr<OutcomeSequence> collapsibleOutcomes, AdSimDeps deps)
    : adUnitId_(std::move(adUnitId)),
      size_(size),
      position_(position),
      banner_(banner),
      collapsible_(collapsible),
      bannerOutcomes_(std::move(bannerOutcomes)),
      collapsibleOutcomes_(std::move(collapsibleOutcomes)),
      deps_(std::move(deps)) {}

void AdmobBannerSim::record(const std::string& call, eng::OrderedJson extra) const {
    deps_.recordAd("Admob", call, "Banner", adUnitId_, std::move(extra));
}

void AdmobBannerSim::SetEvents(ov::BannerViewEvents events) {
    std::lock_guard lock(mutex_);
    events_ = std::move(events);
}

void AdmobBannerSim::LoadAd(const ov::AdRequest& request) {
    bool collapsible = false;
    // Only the key counts; its value is not read, and the edge comes from position_.
    for (auto& [key, value] : request.Extras) collapsible = collapsible || key == "collapsible";
    record("BannerLoadAd", {{"extras", AdmobSim::extrasJson(request)}});
    int generation = 0;
    {
        std::lock_guard lock(mutex_);
        // Numbers the request so that only the newest one is answered. After two quick loads
        // generation_ is 2, and the answer carrying 1 is dropped without a record or an event.
        generation = ++generation_;
    }
    const AdFormatSim& format = collapsible ? collapsible_ : banner_;
    auto outcomes = collapsible ? collapsibleOutcomes_ : bannerOutcomes_;
    // A weak pointer, so a pending answer does not keep a released banner alive. The outcome is
    // worked out when the latency is over, not at the time of the request.
    std::weak_ptr<AdmobBannerSim> weak = weak_from_this();
    deps_.sim.completions->after(format.loadLatency, [weak, generation, collapsible, outcomes] {
        if (auto self = weak.lock()) {
            self->onLoadAnswered(generation, collapsible,
                                 answerNow(self->deps_.sim, *outcomes, AdmobSim::kOfflineError));
        }
    });
}

void AdmobBannerSim::onLoadAnswered(int generation, bool collapsible, const AdLoadOutcome& outcome) {
    {
        std::lock_guard lock(mutex_);
        if (destroyed_ || generation != generation_) return;
        // A failed reload clears this too, after which Show returns early until another load
        // fills.
        loaded_ = outcome.kind == AdLoadOutcome::Kind::Fill;
        collapsibleLoaded_ = loaded_ && collapsible;
        // Each answered load may pay again.
        paid_ = false;
    }
    if (outcome.kind != AdLoadOutcome::Kind::Fill) {
        record("BannerAdLoadFailed", {{"error", errorOf(outcome)}});
        raise(&ov::BannerViewEvents::OnBannerAdLoadFailed, errorOf(outcome));
        return;
    }
    record("BannerAdLoaded", {{"collapsible", collapsible}});
    raise(&ov::BannerViewEvents::OnBannerAdLoaded);
    std::weak_ptr<AdmobBannerSim> weak = weak_from_this();
    // Queued because this runs with the library's completions, while views may be touched only on
    // the main loop.
    deps_.onScreen(0, [weak] {
        if (auto self = weak.lock()) self->display();
    });
}

void AdmobBannerSim::display() {
    bool collapsible = false, pay = false;
    {
        std::lock_guard lock(mutex_);
        // Checked here rather than by the callers, as the state can change while display is
        // queued. A fill that arrives after Hide stays unshown and unpaid until Show.
        if (destroyed_ || hidden_ || !loaded_) return;
        collapsible = collapsibleLoaded_;
        pay = !paid_;
        // Read and set under one lock, so one fill pays once however often it is shown.
        paid_ = true;
    }
    // A view that still exists is reused, so Hide followed by Show does not build a new one.
    if (!view()) {
        const eng::Vec2 size =
            size_.AnchoredAdaptive ? kAdaptiveBanner : eng::Vec2{size_.Width * adui::kDp, size_.Height * adui::kDp};
        std::weak_ptr<AdmobBannerSim> weak = weak_from_this();
        // The hooks hold weak pointers because the world owns the view, which can outlast this
        // object.
        BannerAdHooks hooks;
        hooks.clicked = [weak] {
            if (auto self = weak.lock()) {
                self->record("AdClicked");
                self->raise(&ov::BannerViewEvents::OnAdClicked);
            }
        };
        hooks.collapsed = [weak] {
            if (auto self = weak.lock()) {
                self->record("AdFullScreenContentClosed", {{"collapsed", true}});
                self->raise(&ov::BannerViewEvents::OnAdFullScreenContentClosed);
            }
        };
        view_ = BannerAdView::create(*deps_.world, collapsible ? "AdmobCollapsibleBannerAd" : "AdmobBannerAd",
                                     BannerLook::Strip, screenPlace(anchorOf(position_), size), std::move(hooks),
                                     collapsible);
        // The view's destructor turns this flag false, which tells when the raw view_ pointer has
        // gone stale.
        viewAlive_ = view_->alive();
    }
    view_->setVisible(true);
    if (!pay) return;
    // Uses the revenue of the format that was actually loaded.
    const ov::AdValue value = microsOf(collapsible ? collapsible_.revenue : banner_.revenue);
    record("AdPaid", {{"valueMicros", value.Value}, {"currencyCode", value.CurrencyCode}});
    raise(&ov::BannerViewEvents::OnAdPaid, value);
}

void AdmobBannerSim::Show() {
    record("BannerShow");
    {
        std::lock_guard lock(mutex_);
        // Before a fill, display returns at once; the cleared flag then lets the ad appear when
        // the load is answered.
        hidden_ = false;
    }
    display();
}

void AdmobBannerSim::Hide() {
    record("BannerHide");
    {
        std::lock_guard lock(mutex_);
        // Set before the view is touched, so a display still in the queue does not bring the
        // banner back.
        hidden_ = true;
    }
    if (BannerAdView* v = view()) v->setVisible(false);
}

void AdmobBannerSim::Destroy() {
    record("BannerDestroy");
    {
        std::lock_guard lock(mutex_);
        // Makes a late load answer or a queued display return without effect.
        destroyed_ = true;
    }
    if (BannerAdView* v = view()) v->remove();
    // The removed view lives until the end of the frame with its flag still true, so the flag is
    // dropped now.
    viewAlive_.reset();
}

// Describes the last answered load: false before a fill, and still true after the player has
// collapsed the panel.
bool AdmobBannerSim::IsCollapsible() {
    std::lock_guard lock(mutex_);
    return collapsibleLoaded_;
}

void AdmobImmersiveSim::SetEvents(ov::ImmersiveAdEvents events) {
    // AdSimDeps::raise copies the handler under this same mutex, then calls the copy without
    // holding it.
    std::lock_guard lock(mutex_);
    events_ = std::move(events);
}

void AdmobImmersiveSim::Place(eng::GameObject* parent, const ov::ImmersivePlacement& placement) {
    // A second call while the ad exists is ignored, so the first placement holds until Destroy.
    if (!parent || view()) return;
    std::weak_ptr<AdmobImmersiveSim> weak = weak_from_this();
    BannerAdHooks hooks;
    hooks.clicked = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->deps_.sim.recorder->record("Admob", "ImmersiveAdClicked", {{"adUnitId", self->adUnitId_}});
        self->deps_.raise(self->mutex_, self->events_, &ov::ImmersiveAdEvents::OnAdClicked);
    };
    // The ad's own size is 320 x 100 px; it is built at its scaled size so its text stays sharp.
    adui::Place place{placement.anchorMin,
                      placement.anchorMax,
                      placement.pivot,
                      placement.anchoredPosition,
                      {320 * placement.scale, 100 * placement.scale}};
    // The size is multiplied out instead of scaling the object: a scale of 2 builds a 640 x 200
    // tile.
    view_ = BannerAdView::createUnder(*deps_.world, parent, "ImmersiveAd", place, std::move(hooks));
    viewAlive_ = view_->alive();
    deps_.sim.recorder->record("Admob", "ImmersivePlaced",
                               {{"adUnitId", adUnitId_},
                                {"anchoredPosition", {placement.anchoredPosition.x, placement.anchoredPosition.y}},
                                {"scale", placement.scale}});
}

void AdmobImmersiveSim::Show() {
    BannerAdView* v = view();
    if (!v) return;
    v->setVisible(true);
    // Later calls only make the ad visible again. A call before Place has already returned, so it
    // neither shows nor pays.
    if (paid_) return;
    paid_ = true;
    const ov::AdValue value = microsOf(format_.revenue);
    deps_.sim.recorder->record("Admob", "ImmersiveAdPaid", {{"adUnitId", adUnitId_}, {"valueMicros", value.Value}});
    deps_.raise(mutex_, events_, &ov::ImmersiveAdEvents::OnAdPaid, value);
}

void AdmobImmersiveSim::Destroy() {
    if (BannerAdView* v = view()) v->remove();
    viewAlive_.reset();
}

}  // namespace services
