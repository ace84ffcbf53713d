#pragma once
// Ad-library stand-ins that keep the event handlers the SDK's units hand them, so a test can raise
// those events itself, from any thread. Everything else does nothing.
#include <memory>
#include <mutex>
#include <vector>

#include "monetization/ads/admob/admob_client.h"
#include "monetization/ads/applovin/max_client.h"

namespace testing_support {

class HandlerKeepingMax : public ov::IMaxClient {
public:
    std::vector<std::pair<ov::MaxAdFormat, ov::MaxAdEvents>> subscribed;

    std::uint32_t Subscribe(ov::MaxAdFormat format, ov::MaxAdEvents events) override {
        subscribed.emplace_back(format, std::move(events));
        return static_cast<std::uint32_t>(subscribed.size());
    }
    void InitializeSdk(std::function<void(const ov::MaxSdkConfiguration&)>) override {}
    void SetInvokeEventsOnUnityMainThread(bool) override {}
    void SetVerboseLogging(bool) override {}
    void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>&) override {}
    void SetDoNotSell(bool) override {}
    void SetHasUserConsent(bool) override {}
    void Unsubscribe(std::uint32_t) override {}
    void LoadInterstitial(const std::string&) override {}
    bool IsInterstitialReady(const std::string&) override { return false; }
    void ShowInterstitial(const std::string&, const std::string&, const std::string&) override {}
    void LoadRewardedAd(const std::string&) override {}
    bool IsRewardedAdReady(const std::string&) override { return false; }
    void ShowRewardedAd(const std::string&, const std::string&, const std::string&) override {}
    void LoadAppOpenAd(const std::string&) override {}
    bool IsAppOpenAdReady(const std::string&) override { return false; }
    void ShowAppOpenAd(const std::string&, const std::string&) override {}
    void CreateBanner(const std::string&, ov::MaxAdViewPosition) override {}
    void SetBannerWidth(const std::string&, float) override {}
    void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void StartBannerAutoRefresh(const std::string&) override {}
    void StopBannerAutoRefresh(const std::string&) override {}
    void LoadBanner(const std::string&) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    void CreateMRec(const std::string&, ov::MaxAdViewPosition) override {}
    void CreateMRec(const std::string&, float, float) override {}
    void StartMRecAutoRefresh(const std::string&) override {}
    void StopMRecAutoRefresh(const std::string&) override {}
    void ShowMRec(const std::string&) override {}
    void HideMRec(const std::string&) override {}
    void DestroyMRec(const std::string&) override {}
};

class HandlerKeepingBannerView : public ov::IAdmobBannerView {
public:
    ov::BannerViewEvents events;
    void SetEvents(ov::BannerViewEvents e) override { events = std::move(e); }
    void LoadAd(const ov::AdRequest&) override {}
    void Show() override {}
    void Hide() override {}
    void Destroy() override {}
    bool IsCollapsible() override { return false; }
};

class HandlerKeepingAdmob : public ov::IAdmobClient {
public:
    std::vector<std::shared_ptr<HandlerKeepingBannerView>> views;

    std::shared_ptr<ov::IAdmobBannerView> CreateBannerView(const std::string&, ov::AdSize, ov::AdmobAdPosition) override {
        views.push_back(std::make_shared<HandlerKeepingBannerView>());
        return views.back();
    }
    void SetRequestConfiguration(const ov::RequestConfiguration&) override {}
    void SetiOSAppPauseOnBackground(bool) override {}
    void SetRaiseAdEventsOnMainThread(bool) override {}
    void Initialize(std::function<void()>) override {}
    void LoadInterstitialAd(const std::string&, const ov::AdRequest&, ov::FullScreenAdLoaded) override {}
    void LoadRewardedAd(const std::string&, const ov::AdRequest&, ov::FullScreenAdLoaded) override {}
    void LoadAppOpenAd(const std::string&, const ov::AdRequest&, ov::FullScreenAdLoaded) override {}
    void InitializeImmersive(std::function<void()>) override {}
    void LoadImmersiveAd(const std::string&, ov::ImmersiveAdKind, float, const ov::AdRequest&, ov::ImmersiveAdLoaded) override {}
};

}  // namespace testing_support
