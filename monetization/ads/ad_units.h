#pragma once
// The network-neutral ad units each network implements, one abstract class per format. Units are
// plain objects owned by their network's registry; the library events they subscribe to arrive on
// library threads and are brought to the main thread (onMainThread) before they touch anything.
#include <functional>
#include <memory>
#include <string>

#include "monetization/ads/ad_format.h"
#include "monetization/sdk/configuration_records.h"
#include "monetization/sdk/thread_dispatcher.h"

namespace eng {
class GameObject;
}

namespace ov {

class AdUnit : public std::enable_shared_from_this<AdUnit> {
public:
    virtual ~AdUnit() = default;
    std::string adUnitId;

    virtual void Initialize(const std::string& id) = 0;
    virtual AdFormat AdType() const = 0;
    bool IsAdUnitEmpty() const { return adUnitId.empty(); }

protected:
    /// A handler for a library event: it copies the event's arguments and runs `work` with them on
    /// the main thread during the SDK's next per-frame pass, as long as this unit still exists.
    template <class F>
    auto onMainThread(F work) {
        return [weak = weak_from_this(), work = std::move(work)](const auto&... args) {
            ThreadDispatcher::Enqueue([weak, work, args...] {
                if (auto alive = weak.lock()) work(args...);
            });
        };
    }
    /// `work` after `seconds` of unscaled time (main thread), as long as this unit still exists.
    void after(float seconds, std::function<void()> work);
};

class IntersitialAdUnit : public AdUnit {
public:
    std::string placementName;
    AdFormat AdType() const override { return AdFormat::Interstitial; }
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placementName) = 0;
    virtual bool HasInterstitial(bool doRequest) = 0;
};

class RewardedAdUnit : public AdUnit {
public:
    std::string placementName;
    std::function<void()> onRewardComplete;
    AdFormat AdType() const override { return AdFormat::Rewarded; }
    virtual void LoadRewarded() = 0;
    virtual void ShowRewarded(const std::string& placementName, std::function<void()> onRewardedCallback) = 0;
    virtual bool HasRewarded(bool doRequest) = 0;
};

class AppOpenAdUnit : public AdUnit {
public:
    std::string placementName;
    bool isAppOpenVisible = false;
    bool showAppOpenOnLoad = false;
    AdFormat AdType() const override { return AdFormat::AppOpen; }
    virtual void LoadAppOpen() = 0;
    virtual void ShowAppOpen(const std::string& placementName) = 0;
    virtual bool HasAppOpen(bool doRequest) = 0;
    void ShowAppopenOnLoad(bool value) { showAppOpenOnLoad = value; }
};

class BannerAdUnit : public AdUnit {
public:
    bool isLoading = false;
    bool hasBanner = false;
    bool _isBannerActive = false;
    BannerInfo bannerInfo;
    AdFormat AdType() const override { return AdFormat::Banner; }
    void SetBannerPosition(const BannerInfo& info) { bannerInfo = info; }
    virtual void LoadBanner() = 0;
    virtual bool HasBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual bool IsBannerActive() = 0;
};

class MRecAdUnit : public AdUnit {
public:
    bool isLoaded = false;
    BannerInfo bannerInfo;
    AdFormat AdType() const override { return AdFormat::MRec; }
    void SetMRecPosition(const BannerInfo& info) { bannerInfo = info; }
    virtual bool HasMRec() = 0;
    virtual void ShowMRec() = 0;
    virtual void HideMRec() = 0;
    virtual void LoadMRec() = 0;
    virtual void DestroyMRec() = 0;
};

class ImmersiveAdUnit : public AdUnit {
public:
    std::string placementName;
    AdFormat AdType() const override { return AdFormat::Immersive; }
    virtual void LoadImmersiveAd(float yPosition) = 0;
    virtual void ShowImmersive(const std::string& placementName) = 0;
    virtual bool HasImmersiveAd(bool doRequest) = 0;
    virtual void SetCanvas(eng::GameObject* canvasObj) = 0;
};

}  // namespace ov
