/*
 * Routes the per-format client calls into a few shared private methods, with the ad format passed
 * as an argument. Full-screen units and ad views live in separate maps keyed by format and ad unit
 * id. Calls, delayed answers and display work meet in those maps, so each step changes them under
 * mutex_ and releases it before raising events. Delayed work looks its entry up again by key
 * instead of holding a reference, because the entry may have been replaced or erased meanwhile.
 */
#pragma once
// AppLovin MAX as the SDK sees it: start-up after a latency (with the configured success and
// country), loads answered after their latency with the configured outcomes (an error while
// offline), one load at a time per ad unit, full-screen ads, banners and MRecs drawn on screen,
// auto-refresh, and every event raised on the library thread to the subscribers of its format.
// Every call and event is recorded under "Max".
#include <map>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

#include "monetization/ads/applovin/max_client.h"
#include "services/host/ad_sim_config.h"
#include "services/sims/ad_outcomes.h"
#include "services/sims/ad_screen/banner_ad_view.h"
#include "services/sims/ad_screen/full_screen_ad_view.h"
#include "services/sims/ad_sim_deps.h"

namespace services {

// Must be owned by a std::shared_ptr: delayed work takes weak_from_this(), and without an owner
// that pointer is empty and the load answers would be dropped.
class MaxSim : public ov::IMaxClient, public std::enable_shared_from_this<MaxSim> {
public:
    // Queues no work, since weak_from_this() has nothing to point to until construction is over.
    MaxSim(const AdNetworkSim& config, AdSimDeps deps);

    void InitializeSdk(std::function<void(const ov::MaxSdkConfiguration&)> onSdkInitialized) override;
    void SetInvokeEventsOnUnityMainThread(bool onMainThread) override;
    void SetVerboseLogging(bool verbose) override;
    void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) override;
    void SetDoNotSell(bool doNotSell) override;
    void SetHasUserConsent(bool hasUserConsent) override;

    // Handlers left empty in events are skipped when that event is raised.
    std::uint32_t Subscribe(ov::MaxAdFormat format, ov::MaxAdEvents events) override;
    void Unsubscribe(std::uint32_t id) override;

    void LoadInterstitial(const std::string& adUnitId) override { load(ov::MaxAdFormat::Interstitial, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) override {
        return ready(ov::MaxAdFormat::Interstitial, adUnitId);
    }
    // The last string is accepted for the interface and ignored.
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement, const std::string&) override {
        show(ov::MaxAdFormat::Interstitial, adUnitId, placement);
    }
    void LoadRewardedAd(const std::string& adUnitId) override { load(ov::MaxAdFormat::Rewarded, adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) override { return ready(ov::MaxAdFormat::Rewarded, adUnitId); }
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement, const std::string&) override {
        show(ov::MaxAdFormat::Rewarded, adUnitId, placement);
    }
    void LoadAppOpenAd(const std::string& adUnitId) override { load(ov::MaxAdFormat::AppOpen, adUnitId); }
    bool IsAppOpenAdReady(const std::string& adUnitId) override { return ready(ov::MaxAdFormat::AppOpen, adUnitId); }
    void ShowAppOpenAd(const std::string& adUnitId, const std::string& placement) override {
        show(ov::MaxAdFormat::AppOpen, adUnitId, placement);
    }

    void CreateBanner(const std::string& adUnitId, ov::MaxAdViewPosition position) override;
    void SetBannerWidth(const std::string& adUnitId, float width) override;
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value) override;
    void StartBannerAutoRefresh(const std::string& adUnitId) override {
        setAutoRefresh(ov::MaxAdFormat::Banner, adUnitId, true);
    }
    void StopBannerAutoRefresh(const std::string& adUnitId) override {
        setAutoRefresh(ov::MaxAdFormat::Banner, adUnitId, false);
    }
    void LoadBanner(const std::string& adUnitId) override;
    void ShowBanner(const std::string& adUnitId) override { setShown(ov::MaxAdFormat::Banner, adUnitId, true); }
    void HideBanner(const std::string& adUnitId) override { setShown(ov::MaxAdFormat::Banner, adUnitId, false); }

    void CreateMRec(const std::string& adUnitId, ov::MaxAdViewPosition position) override;
    void CreateMRec(const std::string& adUnitId, float x, float y) override;
    void StartMRecAutoRefresh(const std::string& adUnitId) override {
        setAutoRefresh(ov::MaxAdFormat::MRec, adUnitId, true);
    }
    void StopMRecAutoRefresh(const std::string& adUnitId) override {
        setAutoRefresh(ov::MaxAdFormat::MRec, adUnitId, false);
    }
    void ShowMRec(const std::string& adUnitId) override { setShown(ov::MaxAdFormat::MRec, adUnitId, true); }
    void HideMRec(const std::string& adUnitId) override { setShown(ov::MaxAdFormat::MRec, adUnitId, false); }
    void DestroyMRec(const std::string& adUnitId) override;

    static const char* formatName(ov::MaxAdFormat format);

private:
    // Both false means idle. A load sets loading, its answer clears it and sets ready on a fill,
    // and show clears ready; the two are not true together.
    struct FullScreenUnit {
        bool loading = false, ready = false;
    };
    /// A banner or MRec: its place, its loads and refreshes, and its view (main thread only).
    struct AdView {
        // Used while custom is false; otherwise customPoint decides the place.
        ov::MaxAdViewPosition position = ov::MaxAdViewPosition::BottomCenter;
        bool custom = false;
        eng::Vec2 customPoint;
        // Zero means no width was set, and the banner takes the adaptive size.
        float width = 0;
        // The view is visible when loaded and shown are both true. A load answer sets loaded and
        // resets paid; autoRefresh decides whether that answer schedules another load.
        bool loading = false, loaded = false, shown = false, autoRefresh = false, paid = false;
        // Goes up at each real start or stop of auto-refresh, so a timer from an earlier period
        // can tell that it is out of date.
        int refreshGeneration = 0;
        // Not owned here, and the view can end on its own; check viewAlive before following the
        // pointer.
        BannerAdView* view = nullptr;
        std::shared_ptr<const bool> viewAlive;
    };
    using Key = std::pair<ov::MaxAdFormat, std::string>;

    static ov::MaxErrorInfo errorInfoOf(const AdLoadOutcome& outcome);
    /// The next load's answer: an error while the device is offline.
    AdLoadOutcome answer(ov::MaxAdFormat format);
    // Chooses the part of config_ that holds the format's latencies, outcomes, revenue and
    // timings.
    const AdFormatSim& formatOf(ov::MaxAdFormat format) const;
    OutcomeSequence& outcomesOf(ov::MaxAdFormat format);
    // Ad views leave placement at its default; full-screen shows pass the caller's.
    ov::MaxAdInfo infoOf(ov::MaxAdFormat format, const std::string& adUnitId, const std::string& placement = "") const;
    void record(const std::string& call, ov::MaxAdFormat format, const std::string& adUnitId,
                eng::OrderedJson extra = eng::OrderedJson::object()) const;
    /// Raises `member` of every subscriber of `format`, later, on the library thread.
    template <class Member, class... A>
    void raise(ov::MaxAdFormat format, Member member, A... args);

    void load(ov::MaxAdFormat format, const std::string& adUnitId);
    bool ready(ov::MaxAdFormat format, const std::string& adUnitId);
    void show(ov::MaxAdFormat format, const std::string& adUnitId, const std::string& placement);

    // Takes the prepared entry by value and moves it into the map.
    void createAdView(ov::MaxAdFormat format, const std::string& adUnitId, AdView view);
    void loadAdView(ov::MaxAdFormat format, const std::string& adUnitId);
    void onAdViewAnswered(ov::MaxAdFormat format, const std::string& adUnitId, const AdLoadOutcome& outcome);
    // The generation is the one current when the timer is set; the timer does nothing if it has
    // changed by the time it fires.
    void scheduleRefresh(ov::MaxAdFormat format, const std::string& adUnitId, int generation);
    void setAutoRefresh(ov::MaxAdFormat format, const std::string& adUnitId, bool on);
    void setShown(ov::MaxAdFormat format, const std::string& adUnitId, bool shown);
    /// Main thread: puts a loaded, shown ad view on screen and pays a new creative once.
    void display(ov::MaxAdFormat format, const std::string& adUnitId);

    // A copy, so later changes to the caller's configuration do not reach this object.
    AdNetworkSim config_;
    AdSimDeps deps_;
    // Filled in the constructor and not changed as a map afterwards, which is why outcomesOf looks
    // it up without the lock.
    std::map<ov::MaxAdFormat, std::shared_ptr<OutcomeSequence>> outcomes_;
    // Guards subscribers_, lastSubscription_, fullScreen_ and adViews_. It is not recursive, so
    // raise, loadAdView and display must be called without it held.
    mutable std::mutex mutex_;
    // Ordered by id, so the handlers of one event run in the order they subscribed.
    std::map<std::uint32_t, std::pair<ov::MaxAdFormat, ov::MaxAdEvents>> subscribers_;
    std::uint32_t lastSubscription_ = 0;
    std::map<Key, FullScreenUnit> fullScreen_;
    // The format is part of the key, so the same ad unit id used for a banner and an MRec has two
    // independent entries.
    std::map<Key, AdView> adViews_;
};

// Copies the matching handlers under the lock and hands them over as one task. The handlers run
// without mutex_ held, so they can call back into this object, for example to load the next ad.
template <class Member, class... A>
void MaxSim::raise(ov::MaxAdFormat format, Member member, A... args) {
    // Reading the member through a const reference gives a const reference type; both are stripped
    // so the vector can hold copies.
    std::vector<std::remove_cvref_t<decltype(std::declval<const ov::MaxAdEvents&>().*member)>> handlers;
    {
        std::lock_guard lock(mutex_);
        for (auto& [id, subscriber] : subscribers_)
            if (subscriber.first == format && subscriber.second.*member) handlers.push_back(subscriber.second.*member);
    }
    if (handlers.empty()) return;
    // The arguments are captured by value, because the caller's strings and infos may be gone when
    // the task runs.
    deps_.raise([handlers = std::move(handlers), args...] {
        for (auto& handler : handlers) handler(args...);
    });
}

}  // namespace services
