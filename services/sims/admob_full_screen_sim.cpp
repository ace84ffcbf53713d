/*
 * Runs one loaded full-screen ad from its single show to its close. Show decides under mutex_
 * whether the ad may appear, then either reports a failure or opens a view whose hooks turn the
 * player's actions into records and events. CanShowAd, Show and Destroy work on the same two
 * flags, shown_ and destroyed_, and nothing here clears either once it is set.
 */
#include "services/sims/admob_full_screen_sim.h"

#include "services/sims/ad_outcomes.h"

namespace services {

const char* fullScreenFormatName(FullScreenKind kind) {
    switch (kind) {
        case FullScreenKind::Interstitial:
            return "Interstitial";
        case FullScreenKind::Rewarded:
            return "Rewarded";
        case FullScreenKind::AppOpen:
            return "AppOpen";
    }
    return "?";
}

void AdmobFullScreenSim::record(const std::string& call, eng::OrderedJson extra) const {
    deps_.recordAd("Admob", call, fullScreenFormatName(kind_), adUnitId_, std::move(extra));
}

void AdmobFullScreenSim::SetEvents(ov::FullScreenAdEvents events) {
    std::lock_guard lock(mutex_);
    events_ = std::move(events);
}

// Doesn't look at format_.showError, so a true here can still be followed by a refused Show.
bool AdmobFullScreenSim::CanShowAd() {
    std::lock_guard lock(mutex_);
    return !shown_ && !destroyed_;
}

void AdmobFullScreenSim::Show(std::function<void(const ov::Reward&)> onUserEarnedReward) {
    std::string refusal;
    {
        // The refusal is picked under the lock but reported after it is released, since raise is
        // given this same non-recursive mutex_.
        std::lock_guard lock(mutex_);
        if (destroyed_)
            refusal = "The ad has been destroyed.";
        else if (shown_)
            refusal = "The ad has already been shown.";
        else if (format_.showError)
            refusal = *format_.showError;
        // Set on a refusal too: with showError configured, the first Show fails with that text and
        // a second one with "The ad has already been shown."
        shown_ = true;
    }
    if (!refusal.empty()) {
        record("AdFailedToShow", {{"error", refusal}});
        raise(&ov::FullScreenAdEvents::OnAdFullScreenContentFailed, refusal);
        return;
    }
    record("Show");
    // The hooks hold the ad weakly, so an open view doesn't keep it alive; once its last owner
    // lets go, they do nothing.
    std::weak_ptr<AdmobFullScreenSim> weak = weak_from_this();
    FullScreenAdHooks hooks;
    hooks.clicked = [weak] {
        if (auto self = weak.lock()) {
            self->record("AdClicked");
            self->raise(&ov::FullScreenAdEvents::OnAdClicked);
        }
    };
    hooks.earned = [weak, onUserEarnedReward] {
        auto self = weak.lock();
        if (!self) return;
        self->record("UserEarnedReward", {{"type", "coins"}, {"amount", 1}});
        if (onUserEarnedReward) self->deps_.raise([onUserEarnedReward] { onUserEarnedReward({"coins", 1}); });
    };
    hooks.closed = [weak] {
        auto self = weak.lock();
        if (!self) return;
        const ov::AdValue value = microsOf(self->format_.revenue);
        self->record("AdPaid", {{"valueMicros", value.Value}, {"currencyCode", value.CurrencyCode}});
        self->raise(&ov::FullScreenAdEvents::OnAdPaid, value);
        self->record("AdFullScreenContentClosed");
        self->raise(&ov::FullScreenAdEvents::OnAdFullScreenContentClosed);
    };
    FullScreenAdView::open(*deps_.world, kind_, format_.closeAfter, format_.watchSeconds, std::move(hooks));
    record("AdFullScreenContentOpened");
    raise(&ov::FullScreenAdEvents::OnAdFullScreenContentOpened);
}

void AdmobFullScreenSim::Destroy() {
    std::lock_guard lock(mutex_);
    destroyed_ = true;
}

}  // namespace services
