#pragma once
// The Google Mobile Ads client calls the SDK makes, with the immersive in-game display ads beside
// it. The SDK turns main-thread delivery off, so every callback here may arrive on a library thread;
// the calls themselves are made on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "monetization/ads/ad_request.h"

namespace eng {
class GameObject;
}

namespace ov {

/// A paid event's value: micros of the currency.
struct AdValue {
    std::int64_t Value = 0;
    std::string CurrencyCode = "USD";
};

struct Reward {
    std::string Type;
    double Amount = 0;
};

struct RequestConfiguration {
    std::vector<std::string> TestDeviceIds;
    bool TagForUnderAgeOfConsent = false;
    bool TagForChildDirectedTreatment = false;
};

enum class AdmobAdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

constexpr const char* admobAdPositionName(AdmobAdPosition p) {
    constexpr const char* names[] = {"Top", "Bottom", "TopLeft", "TopRight", "BottomLeft", "BottomRight", "Center"};
    return names[static_cast<int>(p)];
}

/// A banner size in density-independent pixels; an anchored adaptive banner takes the full width
/// and picks its own height.
struct AdSize {
    int Width = 320;
    int Height = 50;
    bool AnchoredAdaptive = false;
    static AdSize Banner() { return {320, 50, false}; }
    static AdSize FullWidthAnchoredAdaptive() { return {0, 0, true}; }
};

/// Events of a loaded interstitial, rewarded or app-open ad.
struct FullScreenAdEvents {
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const std::string& error)> OnAdFullScreenContentFailed;
    std::function<void()> OnAdClicked;
    std::function<void(const AdValue&)> OnAdPaid;
};

class IAdmobFullScreenAd {
public:
    virtual ~IAdmobFullScreenAd() = default;
    virtual void SetEvents(FullScreenAdEvents events) = 0;
    virtual bool CanShowAd() = 0;
    /// A rewarded ad calls `onUserEarnedReward` once it has been watched to its end; the other
    /// kinds ignore it.
    virtual void Show(std::function<void(const Reward&)> onUserEarnedReward = {}) = 0;
    virtual void Destroy() = 0;
};

/// `ad` is null when the load failed or found no ad; `error` then says why.
using FullScreenAdLoaded = std::function<void(std::shared_ptr<IAdmobFullScreenAd> ad, const std::string& error)>;

struct BannerViewEvents {
    std::function<void()> OnBannerAdLoaded;
    std::function<void(const std::string& error)> OnBannerAdLoadFailed;
    std::function<void()> OnAdClicked;
    std::function<void(const AdValue&)> OnAdPaid;
    /// The player collapsed an expanded collapsible banner.
    std::function<void()> OnAdFullScreenContentClosed;
};

/// A banner view: displayed as soon as it loads unless hidden.
class IAdmobBannerView {
public:
    virtual ~IAdmobBannerView() = default;
    virtual void SetEvents(BannerViewEvents events) = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    /// Whether the loaded creative is the collapsible kind.
    virtual bool IsCollapsible() = 0;
};

enum class ImmersiveAdKind { DisplayCanvas };

/// Where a loaded immersive ad sits under its parent: UI anchors and pivot, an anchored position
/// and a uniform scale (the ad's own size is 320 x 100 reference pixels).
struct ImmersivePlacement {
    eng::Vec2 anchorMin;
    eng::Vec2 anchorMax;
    eng::Vec2 pivot;
    eng::Vec2 anchoredPosition;
    float scale = 1;
};

struct ImmersiveAdEvents {
    std::function<void(const AdValue&)> OnAdPaid;
    std::function<void()> OnAdClicked;
};

class IImmersiveAd {
public:
    virtual ~IImmersiveAd() = default;
    virtual void SetEvents(ImmersiveAdEvents events) = 0;
    /// Puts the ad under `parent` (a UI object); it stays hidden until shown.
    virtual void Place(eng::GameObject* parent, const ImmersivePlacement& placement) = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

using ImmersiveAdLoaded = std::function<void(std::shared_ptr<IImmersiveAd> ad, const std::string& error)>;

class IAdmobClient {
public:
    virtual ~IAdmobClient() = default;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    /// iOS only: pause the app while a full-screen ad is displayed.
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
    virtual void Initialize(std::function<void()> onInitComplete) = 0;

    virtual void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                    FullScreenAdLoaded onLoaded) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request, FullScreenAdLoaded onLoaded) = 0;
    virtual void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request, FullScreenAdLoaded onLoaded) = 0;
    virtual std::shared_ptr<IAdmobBannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                               AdmobAdPosition position) = 0;

    virtual void InitializeImmersive(std::function<void()> onComplete) = 0;
    virtual void LoadImmersiveAd(const std::string& adUnitId, ImmersiveAdKind kind, float aspectRatio,
                                 const AdRequest& request, ImmersiveAdLoaded onLoaded) = 0;
};

}  // namespace ov
