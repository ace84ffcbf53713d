// MAX's banners and MRecs: created at a place, loaded (and refreshed while auto-refresh runs),
// shown and hidden on screen.
#include "services/sims/ad_placement.h"
#include "services/sims/max_sim.h"

namespace services {
namespace {

// Gives the position as fractions of the screen, x to the right and y downwards, so BottomRight is
// (1, 1).
eng::Vec2 anchorOf(ov::MaxAdViewPosition p) {
    switch (p) {
        case ov::MaxAdViewPosition::TopLeft:
            return {0, 0};
        case ov::MaxAdViewPosition::TopCenter:
            return {0.5f, 0};
        case ov::MaxAdViewPosition::TopRight:
            return {1, 0};
        case ov::MaxAdViewPosition::Centered:
            return {0.5f, 0.5f};
        case ov::MaxAdViewPosition::CenterLeft:
            return {0, 0.5f};
        case ov::MaxAdViewPosition::CenterRight:
            return {1, 0.5f};
        case ov::MaxAdViewPosition::BottomLeft:
            return {0, 1};
        case ov::MaxAdViewPosition::BottomCenter:
            return {0.5f, 1};
        case ov::MaxAdViewPosition::BottomRight:
            return {1, 1};
    }
    // Reached just for a value outside the enumeration; it falls back to the bottom centre.
    return {0.5f, 1};
}

}  // namespace

// Puts a fresh entry in place of the unit's old one and starts its first load. The whole entry is
// replaced, so width, shown, auto-refresh and loaded state go back to their defaults.
void MaxSim::createAdView(ov::MaxAdFormat format, const std::string& adUnitId, AdView view) {
    {
        std::lock_guard lock(mutex_);
        AdView& slot = adViews_[{format, adUnitId}];
        // The raw view pointer is followed only while its alive flag is true; a slot just made by
        // the lookup has no flag and skips this.
        if (slot.viewAlive && *slot.viewAlive) slot.view->remove();
        slot = std::move(view);
    }
    // Called after the lock is released, because loadAdView takes the same non-recursive mutex.
    loadAdView(format, adUnitId);
}

void MaxSim::CreateBanner(const std::string& adUnitId, ov::MaxAdViewPosition position) {
    record("CreateBanner", ov::MaxAdFormat::Banner, adUnitId, {{"position", ov::maxAdViewPositionName(position)}});
    AdView view;
    view.position = position;
    createAdView(ov::MaxAdFormat::Banner, adUnitId, std::move(view));
}

// Stores the width for display, which reads it when it builds the view. Call it after
// CreateBanner, since creating the banner resets the entry and its width.
void MaxSim::SetBannerWidth(const std::string& adUnitId, float width) {
    record("SetBannerWidth", ov::MaxAdFormat::Banner, adUnitId, {{"width", width}});
    std::lock_guard lock(mutex_);
    adViews_[{ov::MaxAdFormat::Banner, adUnitId}].width = width;
}

void MaxSim::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) {
    record("SetBannerExtraParameter", ov::MaxAdFormat::Banner, adUnitId, {{"key", key}, {"value", value}});
}

void MaxSim::LoadBanner(const std::string& adUnitId) { loadAdView(ov::MaxAdFormat::Banner, adUnitId); }

void MaxSim::CreateMRec(const std::string& adUnitId, ov::MaxAdViewPosition position) {
    record("CreateMRec", ov::MaxAdFormat::MRec, adUnitId, {{"position", ov::maxAdViewPositionName(position)}});
    AdView view;
    view.position = position;
    createAdView(ov::MaxAdFormat::MRec, adUnitId, std::move(view));
}

// The point is kept as given and scaled by kDp when display places the view, with the ad's top
// left corner as its origin.
void MaxSim::CreateMRec(const std::string& adUnitId, float x, float y) {
    record("CreateMRec", ov::MaxAdFormat::MRec, adUnitId, {{"x", x}, {"y", y}});
    AdView view;
    view.custom = true;
    view.customPoint = {x, y};
    createAdView(ov::MaxAdFormat::MRec, adUnitId, std::move(view));
}

void MaxSim::DestroyMRec(const std::string& adUnitId) {
    record("DestroyMRec", ov::MaxAdFormat::MRec, adUnitId);
    std::lock_guard lock(mutex_);
    auto it = adViews_.find({ov::MaxAdFormat::MRec, adUnitId});
    if (it == adViews_.end()) return;
    if (it->second.viewAlive && *it->second.viewAlive) it->second.view->remove();
    // With the entry gone, a load answer or refresh timer still on its way finds nothing and
    // stops.
    adViews_.erase(it);
}

// Starts one load for a created unit. Unlike the full-screen load, it accepts a unit that is
// already loaded, because a refresh replaces the current creative.
void MaxSim::loadAdView(ov::MaxAdFormat format, const std::string& adUnitId) {
    {
        std::lock_guard lock(mutex_);
        auto it = adViews_.find({format, adUnitId});
        if (it == adViews_.end()) {
            record("Load", format, adUnitId, {{"ignored", "not created"}});
            return;
        }
        if (it->second.loading) {
            record("Load", format, adUnitId, {{"ignored", "already loading"}});
            return;
        }
        it->second.loading = true;
    }
    record("Load", format, adUnitId);
    // A weak pointer keeps a waiting completion from prolonging the simulation's life; if the
    // object is gone, the answer is dropped.
    std::weak_ptr<MaxSim> weak = weak_from_this();
    deps_.sim.completions->after(formatOf(format).loadLatency, [weak, format, adUnitId] {
        auto self = weak.lock();
        if (!self) return;
        // The outcome is drawn when the latency has passed, not when the load was asked for, so
        // the network state at that later moment counts.
        self->onAdViewAnswered(format, adUnitId, self->answer(format));
    });
}

// Stores the answer under the lock, then records and raises with the lock released, since raise
// locks the mutex itself. The next refresh is timed from this answer, not from the request.
void MaxSim::onAdViewAnswered(ov::MaxAdFormat format, const std::string& adUnitId, const AdLoadOutcome& outcome) {
    const bool filled = outcome.kind == AdLoadOutcome::Kind::Fill;
    // Generations start at 0 and go up, so -1 can stand for no refresh.
    int refresh = -1;
    {
        std::lock_guard lock(mutex_);
        auto it = adViews_.find({format, adUnitId});
        if (it == adViews_.end()) return;
        AdView& view = it->second;
        view.loading = false;
        view.loaded = filled;
        // A new answer opens a new payment: display pays once per filled load, not once per show.
        view.paid = false;
        // MAX keeps refreshing while auto-refresh runs, after a failure too.
        if (view.autoRefresh) refresh = view.refreshGeneration;
    }
    if (filled) {
        record("AdLoaded", format, adUnitId);
        raise(format, &ov::MaxAdEvents::OnAdLoadedEvent, adUnitId, infoOf(format, adUnitId));
    } else {
        const ov::MaxErrorInfo error = errorInfoOf(outcome);
        record("AdLoadFailed", format, adUnitId, {{"code", error.Code}, {"message", error.Message}});
        raise(format, &ov::MaxAdEvents::OnAdLoadFailedEvent, adUnitId, error);
    }
    // The view follows the new creative (or its absence) on the main thread.
    std::weak_ptr<MaxSim> weak = weak_from_this();
    deps_.onScreen(0, [weak, format, adUnitId] {
        if (auto self = weak.lock()) self->display(format, adUnitId);
    });
    if (refresh >= 0) scheduleRefresh(format, adUnitId, refresh);
}

// Waits the format's refresh time and loads again if the unit still exists, still refreshes and
// has the same generation. That load's answer schedules the next round, which keeps the cycle
// going.
void MaxSim::scheduleRefresh(ov::MaxAdFormat format, const std::string& adUnitId, int generation) {
    std::weak_ptr<MaxSim> weak = weak_from_this();
    deps_.sim.completions->after(formatOf(format).refreshSeconds, [weak, format, adUnitId, generation] {
        auto self = weak.lock();
        if (!self) return;
        {
            std::lock_guard lock(self->mutex_);
            auto it = self->adViews_.find({format, adUnitId});
            if (it == self->adViews_.end() || !it->second.autoRefresh || it->second.refreshGeneration != generation)
                return;
        }
        self->loadAdView(format, adUnitId);
    });
}

void MaxSim::setAutoRefresh(ov::MaxAdFormat format, const std::string& adUnitId, bool on) {
    record(on ? "StartAutoRefresh" : "StopAutoRefresh", format, adUnitId);
    int generation = -1;
    {
        std::lock_guard lock(mutex_);
        AdView& view = adViews_[{format, adUnitId}];
        // A repeated start or stop changes nothing, so a second start does not add another timer.
        if (view.autoRefresh == on) return;
        view.autoRefresh = on;
        // Cancels older timers without touching them. A start makes generation 1, a stop 2 and a
        // new start 3; the timer holding 1 then no longer matches and ends.
        ++view.refreshGeneration;
        // While a load is running no timer is set here, because its answer will see autoRefresh
        // and schedule one.
        if (on && view.loaded && !view.loading) generation = view.refreshGeneration;
    }
    if (generation >= 0) scheduleRefresh(format, adUnitId, generation);
}

// Hiding affects the screen alone: loads and refreshes do not look at shown. It calls display
// directly, so it belongs on the main thread.
void MaxSim::setShown(ov::MaxAdFormat format, const std::string& adUnitId, bool shown) {
    record(shown ? "Show" : "Hide", format, adUnitId);
    {
        std::lock_guard lock(mutex_);
        auto it = adViews_.find({format, adUnitId});
        if (it == adViews_.end()) return;
        it->second.shown = shown;
    }
    display(format, adUnitId);
}

void MaxSim::display(ov::MaxAdFormat format, const std::string& adUnitId) {
    BannerAdView* view = nullptr;
    bool visible = false, pay = false;
    AdView place;
    {
        std::lock_guard lock(mutex_);
        auto it = adViews_.find({format, adUnitId});
        if (it == adViews_.end()) return;
        AdView& v = it->second;
        // Showing before the load has answered puts nothing up; the answer calls display again,
        // and the ad appears then.
        visible = v.shown && v.loaded;
        pay = visible && !v.paid;
        // Claimed under the lock, so hiding and showing the same creative, or a second display
        // call, does not pay again.
        if (pay) v.paid = true;
        view = v.viewAlive && *v.viewAlive ? v.view : nullptr;
        // Copies the entry so that placement can be worked out after the lock is released.
        place = v;
    }
    if (!visible) {
        // The view is hidden, not removed, so a later show can reuse it.
        if (view) view->setVisible(false);
        return;
    }
    if (!view) {
        const bool mrec = format == ov::MaxAdFormat::MRec;
        // An MRec has a fixed size and ignores width. A banner of width 320 becomes 320 * kDp by
        // 50 * kDp, and width 0 selects the adaptive size.
        const eng::Vec2 size = mrec              ? kMediumRectangle
                               : place.width > 0 ? eng::Vec2{place.width * adui::kDp, 50 * adui::kDp}
                                                 : kAdaptiveBanner;
        const adui::Place at = place.custom ? adui::Place::at({0, 0}, size, place.customPoint * adui::kDp, {0, 0})
                                            : screenPlace(anchorOf(place.position), size);
        std::weak_ptr<MaxSim> weak = weak_from_this();
        BannerAdHooks hooks;
        hooks.clicked = [weak, format, adUnitId] {
            if (auto self = weak.lock()) {
                self->record("AdClicked", format, adUnitId);
                self->raise(format, &ov::MaxAdEvents::OnAdClickedEvent, adUnitId, self->infoOf(format, adUnitId));
            }
        };
        view = BannerAdView::create(*deps_.world, mrec ? "MaxMRecAd" : "MaxBannerAd",
                                    mrec ? BannerLook::Card : BannerLook::Strip, at, std::move(hooks));
        std::lock_guard lock(mutex_);
        // Looked up again because the lock was released while the view was built, and an iterator
        // from before could be stale.
        auto it = adViews_.find({format, adUnitId});
        if (it != adViews_.end()) {
            it->second.view = view;
            it->second.viewAlive = view->alive();
        }
    }
    view->setVisible(true);
    // Payment follows setVisible, so revenue is reported once the view has been made visible.
    if (!pay) return;
    const ov::MaxAdInfo info = infoOf(format, adUnitId);
    record("AdRevenuePaid", format, adUnitId, {{"networkName", info.NetworkName}, {"revenue", info.Revenue}});
    raise(format, &ov::MaxAdEvents::OnAdRevenuePaidEvent, adUnitId, info);
}

}  // namespace services
