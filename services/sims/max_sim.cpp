/*
 * Plays the ad network for full-screen ads, and holds the set-up, subscriptions and helpers that
 * the banner code shares. A load marks its unit as loading, waits out the format's latency in the
 * completions queue, then stores whether it filled and raises the matching event. Showing spends
 * the ready flag and opens a view whose hooks turn clicks, rewards and closing into events. A unit
 * therefore has to be loaded again before each successful show.
 */
#include "services/sims/max_sim.h"

namespace services {
namespace {
constexpr const char* kService = "Max";
constexpr int kNoFillCode = 204;
constexpr int kInternalErrorCode = -5001;

// Only show calls this, with the three full-screen formats, so the default stands for
// Interstitial.
FullScreenKind viewKindOf(ov::MaxAdFormat format) {
    switch (format) {
        case ov::MaxAdFormat::Rewarded:
            return FullScreenKind::Rewarded;
        case ov::MaxAdFormat::AppOpen:
            return FullScreenKind::AppOpen;
        default:
            return FullScreenKind::Interstitial;
    }
}

}  // namespace

// Meant for outcomes that are not a fill: NoFill gives code 204 with "No Fill", and the rest give
// -5001 with the outcome's own message.
ov::MaxErrorInfo MaxSim::errorInfoOf(const AdLoadOutcome& o) {
    if (o.kind == AdLoadOutcome::Kind::NoFill) return {kNoFillCode, "No Fill"};
    return {kInternalErrorCode, o.message};
}

AdLoadOutcome MaxSim::answer(ov::MaxAdFormat format) { return answerNow(deps_.sim, outcomesOf(format), "No network"); }

// Builds one outcome sequence per format, so ad units of the same format share it. formatOf reads
// config_, which is already set when the body runs.
MaxSim::MaxSim(const AdNetworkSim& config, AdSimDeps deps) : config_(config), deps_(std::move(deps)) {
    for (auto format : {ov::MaxAdFormat::Interstitial, ov::MaxAdFormat::Rewarded, ov::MaxAdFormat::AppOpen,
                        ov::MaxAdFormat::Banner, ov::MaxAdFormat::MRec})
        outcomes_[format] = std::make_shared<OutcomeSequence>(formatOf(format).outcomes);
}

const char* MaxSim::formatName(ov::MaxAdFormat format) {
    // Indexed by the enumerator's value, so the names must follow the enumeration's order, and a
    // new format needs a name here to keep the index in range.
    constexpr const char* names[] = {"Interstitial", "Rewarded", "AppOpen", "Banner", "MRec"};
    return names[static_cast<int>(format)];
}

// The reference points into config_ and stays valid as long as this object does.
const AdFormatSim& MaxSim::formatOf(ov::MaxAdFormat format) const {
    switch (format) {
        case ov::MaxAdFormat::Interstitial:
            return config_.interstitial;
        case ov::MaxAdFormat::Rewarded:
            return config_.rewarded;
        case ov::MaxAdFormat::AppOpen:
            return config_.appOpen;
        case ov::MaxAdFormat::Banner:
            return config_.banner;
        case ov::MaxAdFormat::MRec:
            return config_.mrec;
    }
    return config_.interstitial;
}

// Throws std::out_of_range for a format the constructor did not fill in.
OutcomeSequence& MaxSim::outcomesOf(ov::MaxAdFormat format) { return *outcomes_.at(format); }

ov::MaxAdInfo MaxSim::infoOf(ov::MaxAdFormat format, const std::string& adUnitId, const std::string& placement) const {
    const AdFormatSim& f = formatOf(format);
    return {adUnitId, f.network, placement, f.revenue};
}

// Does not take mutex_, so callers may use it while holding the lock, as the ignored loads do.
void MaxSim::record(const std::string& call, ov::MaxAdFormat format, const std::string& adUnitId,
                    eng::OrderedJson extra) const {
    deps_.recordAd(kService, call, formatName(format), adUnitId, std::move(extra));
}

void MaxSim::InitializeSdk(std::function<void(const ov::MaxSdkConfiguration&)> onSdkInitialized) {
    deps_.sim.recorder->record(kService, "InitializeSdk");
    const ov::MaxSdkConfiguration configuration{config_.initSuccess, config_.countryCode};
    // The completion holds the recorder and a copy of the configuration instead of this object, so
    // it does not depend on the simulation still existing. The callback is called straight from
    // the completion, not through raise, and may be empty.
    auto recorder = deps_.sim.recorder;
    deps_.sim.completions->after(config_.initLatency, [recorder, configuration, onSdkInitialized] {
        recorder->record(kService, "SdkInitialized",
                         {{"isSuccessfullyInitialized", configuration.IsSuccessfullyInitialized},
                          {"countryCode", configuration.CountryCode}});
        if (onSdkInitialized) onSdkInitialized(configuration);
    });
}

void MaxSim::SetInvokeEventsOnUnityMainThread(bool onMainThread) {
    // Recorded only; raise takes the same route whatever this flag says.
    deps_.sim.recorder->record(kService, "SetInvokeEventsOnUnityMainThread", {{"onMainThread", onMainThread}});
}

void MaxSim::SetVerboseLogging(bool verbose) {
    deps_.sim.recorder->record(kService, "SetVerboseLogging", {{"verbose", verbose}});
}

void MaxSim::SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) {
    deps_.sim.recorder->record(kService, "SetTestDeviceAdvertisingIdentifiers", {{"ids", ids}});
}

void MaxSim::SetDoNotSell(bool doNotSell) {
    // Recorded only; loads and shows do not consult it.
    deps_.sim.recorder->record(kService, "SetDoNotSell", {{"doNotSell", doNotSell}});
}

void MaxSim::SetHasUserConsent(bool hasUserConsent) {
    deps_.sim.recorder->record(kService, "SetHasUserConsent", {{"hasUserConsent", hasUserConsent}});
}

std::uint32_t MaxSim::Subscribe(ov::MaxAdFormat format, ov::MaxAdEvents events) {
    std::lock_guard lock(mutex_);
    // Ids are counted up before use, so the first one is 1.
    subscribers_[++lastSubscription_] = {format, std::move(events)};
    return lastSubscription_;
}

// An unknown id is ignored. An event raised before this call still reaches the handler, because
// raise has already copied it.
void MaxSim::Unsubscribe(std::uint32_t id) {
    std::lock_guard lock(mutex_);
    subscribers_.erase(id);
}

// --- full-screen formats

void MaxSim::load(ov::MaxAdFormat format, const std::string& adUnitId) {
    {
        std::lock_guard lock(mutex_);
        FullScreenUnit& unit = fullScreen_[{format, adUnitId}];
        // Asking again is refused while a load runs and also while a loaded ad waits to be shown;
        // show clears ready and opens the way for the next load.
        if (unit.loading || unit.ready) {
            record("Load", format, adUnitId, {{"ignored", unit.loading ? "already loading" : "already loaded"}});
            return;
        }
        unit.loading = true;
    }
    record("Load", format, adUnitId);
    std::weak_ptr<MaxSim> weak = weak_from_this();
    deps_.sim.completions->after(formatOf(format).loadLatency, [weak, format, adUnitId] {
        auto self = weak.lock();
        if (!self) return;
        // Drawn before locking, when the latency is over, so the sequence moves on in the order
        // the loads finish.
        const AdLoadOutcome outcome = self->answer(format);
        {
            std::lock_guard lock(self->mutex_);
            FullScreenUnit& unit = self->fullScreen_[{format, adUnitId}];
            unit.loading = false;
            // Set before the loaded event is raised, so a handler that asks whether the ad is
            // ready finds the new state.
            unit.ready = outcome.kind == AdLoadOutcome::Kind::Fill;
        }
        if (outcome.kind == AdLoadOutcome::Kind::Fill) {
            self->record("AdLoaded", format, adUnitId);
            self->raise(format, &ov::MaxAdEvents::OnAdLoadedEvent, adUnitId, self->infoOf(format, adUnitId));
            return;
        }
        const ov::MaxErrorInfo error = errorInfoOf(outcome);
        self->record("AdLoadFailed", format, adUnitId, {{"code", error.Code}, {"message", error.Message}});
        self->raise(format, &ov::MaxAdEvents::OnAdLoadFailedEvent, adUnitId, error);
    });
}

bool MaxSim::ready(ov::MaxAdFormat format, const std::string& adUnitId) {
    std::lock_guard lock(mutex_);
    // Looks up without inserting, so asking about an unknown unit leaves no entry behind.
    auto it = fullScreen_.find({format, adUnitId});
    return it != fullScreen_.end() && it->second.ready;
}

void MaxSim::show(ov::MaxAdFormat format, const std::string& adUnitId, const std::string& placement) {
    bool wasReady = false;
    {
        std::lock_guard lock(mutex_);
        FullScreenUnit& unit = fullScreen_[{format, adUnitId}];
        // Reads and clears ready in one locked step, so two shows cannot both use one load. The ad
        // is spent even when the configured show error then makes the display fail.
        wasReady = unit.ready;
        unit.ready = false;
    }
    const ov::MaxAdInfo info = infoOf(format, adUnitId, placement);
    const AdFormatSim& f = formatOf(format);
    if (!wasReady || f.showError) {
        // showError is read only if the ad was ready; in that case the branch was entered because
        // an error is set.
        const ov::MaxErrorInfo error{kInternalErrorCode, wasReady ? *f.showError : "Ad not ready"};
        record("AdDisplayFailed", format, adUnitId, {{"placement", placement}, {"message", error.Message}});
        raise(format, &ov::MaxAdEvents::OnAdDisplayFailedEvent, adUnitId, error, info);
        return;
    }
    record("Show", format, adUnitId, {{"placement", placement}});
    std::weak_ptr<MaxSim> weak = weak_from_this();
    FullScreenAdHooks hooks;
    // The hooks carry their own copy of info, so later events report the placement passed to this
    // show.
    hooks.clicked = [weak, format, adUnitId, info] {
        if (auto self = weak.lock()) {
            self->record("AdClicked", format, adUnitId);
            self->raise(format, &ov::MaxAdEvents::OnAdClickedEvent, adUnitId, info);
        }
    };
    hooks.earned = [weak, format, adUnitId, info] {
        if (auto self = weak.lock()) {
            self->record("AdReceivedReward", format, adUnitId, {{"label", "coins"}, {"amount", 1}});
            self->raise(format, &ov::MaxAdEvents::OnAdReceivedRewardEvent, adUnitId, ov::MaxReward{"coins", 1}, info);
        }
    };
    // Closing reports the revenue first and the hidden event second, so a listener that reacts to
    // the ad being hidden has the payment raised before it.
    hooks.closed = [weak, format, adUnitId, info] {
        if (auto self = weak.lock()) {
            self->record("AdRevenuePaid", format, adUnitId,
                         {{"networkName", info.NetworkName}, {"revenue", info.Revenue}, {"placement", info.Placement}});
            self->raise(format, &ov::MaxAdEvents::OnAdRevenuePaidEvent, adUnitId, info);
            self->record("AdHidden", format, adUnitId);
            self->raise(format, &ov::MaxAdEvents::OnAdHiddenEvent, adUnitId, info);
        }
    };
    // The view is opened before the displayed event is recorded and raised.
    FullScreenAdView::open(*deps_.world, viewKindOf(format), f.closeAfter, f.watchSeconds, std::move(hooks));
    record("AdDisplayed", format, adUnitId);
    raise(format, &ov::MaxAdEvents::OnAdDisplayedEvent, adUnitId, info);
}

}  // namespace services
