/*
 * Defines the boundary between the ad units and AppLovin MAX: plain data structs, a bundle of
 * event callbacks and the abstract client that starts the SDK and drives each format. A unit
 * subscribes its MaxAdEvents for a format first and then loads or creates its ad, so that the
 * outcome finds a handler. Load calls return nothing; their results are learned from the events or
 * from the readiness queries.
 */
#pragma once
// The AppLovin MAX client calls the SDK makes. Events are subscribed per format, not per ad unit;
// with main-thread delivery turned off they may arrive on a library thread. The calls themselves
// are made on the main thread.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ov {

struct MaxSdkConfiguration {
    // False by default, so a configuration nobody filled in reads as a failed start-up.
    bool IsSuccessfullyInitialized = false;
    // AdNetworkAppLovin takes an empty code to mean that no country was found.
    std::string CountryCode;
};

struct MaxAdInfo {
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string Placement;
    double Revenue = 0;  // US dollars
};

struct MaxErrorInfo {
    int Code = 0;
    std::string Message;
};

struct MaxReward {
    std::string Label;
    int Amount = 0;
};

enum class MaxAdFormat { Interstitial, Rewarded, AppOpen, Banner, MRec };

/// Any member may be left empty.
struct MaxAdEvents {
    // The first argument of every event names the ad unit, because one subscription covers its
    // whole format.
    std::function<void(const std::string& adUnitId, const MaxAdInfo&)> OnAdLoadedEvent;
    std::function<void(const std::string& adUnitId, const MaxErrorInfo&)> OnAdLoadFailedEvent;
    std::function<void(const std::string& adUnitId, const MaxAdInfo&)> OnAdDisplayedEvent;
    std::function<void(const std::string& adUnitId, const MaxErrorInfo&, const MaxAdInfo&)> OnAdDisplayFailedEvent;
    // The full-screen units load their next ad from this event.
    std::function<void(const std::string& adUnitId, const MaxAdInfo&)> OnAdHiddenEvent;
    std::function<void(const std::string& adUnitId, const MaxAdInfo&)> OnAdClickedEvent;
    std::function<void(const std::string& adUnitId, const MaxAdInfo&)> OnAdRevenuePaidEvent;
    // Separate from the ad being hidden. The rewarded unit runs its caller's callback here and
    // ignores the label and amount.
    std::function<void(const std::string& adUnitId, const MaxReward&, const MaxAdInfo&)> OnAdReceivedRewardEvent;
};

// The order must match the names in maxAdViewPositionName, which are looked up by value.
enum class MaxAdViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

// Centered, for example, has the value 3 and gives names[3], "Centered". A value cast from outside
// the enum would index past the array.
constexpr const char* maxAdViewPositionName(MaxAdViewPosition p) {
    constexpr const char* names[] = {"TopLeft",     "TopCenter",  "TopRight",     "Centered",   "CenterLeft",
                                     "CenterRight", "BottomLeft", "BottomCenter", "BottomRight"};
    return names[static_cast<int>(p)];
}

class IMaxClient {
public:
    virtual ~IMaxClient() = default;

    /// Starts the SDK; `onSdkInitialized` is its SDK-initialised event.
    virtual void InitializeSdk(std::function<void(const MaxSdkConfiguration&)> onSdkInitialized) = 0;
    // With false, a handler that needs the main thread must get there itself, as the ad units do
    // by wrapping theirs in onMainThread.
    virtual void SetInvokeEventsOnUnityMainThread(bool onMainThread) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetHasUserConsent(bool hasUserConsent) = 0;

    // Returns the id that Unsubscribe takes. The ad units subscribe once at initialisation and do
    // not keep it.
    virtual std::uint32_t Subscribe(MaxAdFormat format, MaxAdEvents events) = 0;
    virtual void Unsubscribe(std::uint32_t id) = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    // A query only: a caller that gets false has to ask for the load itself, as readyOrLoad does.
    virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                  const std::string& customData) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                                const std::string& customData) = 0;

    virtual void LoadAppOpenAd(const std::string& adUnitId) = 0;
    virtual bool IsAppOpenAdReady(const std::string& adUnitId) = 0;
    virtual void ShowAppOpenAd(const std::string& adUnitId, const std::string& placement) = 0;

    /// Creating a banner or MRec starts its first load.
    virtual void CreateBanner(const std::string& adUnitId, MaxAdViewPosition position) = 0;
    // ApplovinBanner calls this after CreateBanner, with 320 for the 320x50 size; for other sizes
    // it sets the adaptive_banner extra parameter instead.
    virtual void SetBannerWidth(const std::string& adUnitId, float width) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void StartBannerAutoRefresh(const std::string& adUnitId) = 0;
    virtual void StopBannerAutoRefresh(const std::string& adUnitId) = 0;
    // Asks for a load outside the auto-refresh, such as a retry after a failure has stopped the
    // refresh.
    virtual void LoadBanner(const std::string& adUnitId) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    virtual void CreateMRec(const std::string& adUnitId, MaxAdViewPosition position) = 0;
    /// At a custom point, in density-independent pixels from the screen's top-left.
    virtual void CreateMRec(const std::string& adUnitId, float x, float y) = 0;
    virtual void StartMRecAutoRefresh(const std::string& adUnitId) = 0;
    virtual void StopMRecAutoRefresh(const std::string& adUnitId) = 0;
    virtual void ShowMRec(const std::string& adUnitId) = 0;
    virtual void HideMRec(const std::string& adUnitId) = 0;
    // Afterwards the unit needs CreateMRec again before it can be shown, which ApplovinMRec tracks
    // with isCreated.
    virtual void DestroyMRec(const std::string& adUnitId) = 0;
};

}  // namespace ov
