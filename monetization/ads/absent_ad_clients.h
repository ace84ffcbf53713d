/*
 * Null objects for the AdMob client, its banner view and the MAX client. Callbacks passed in are
 * dropped without being called, not even with an error, so code that waits for an answer simply
 * keeps waiting. Readiness queries answer false, and the only object handed out, a banner view, is
 * itself a stub. None of the classes holds state.
 */
#pragma once
// The ad libraries as they answer when absent: they never report themselves started, so nothing is
// ever loaded, and every other call does nothing. The SDK falls back to them when no library is
// installed; a test stand-in derives from them and overrides only what it watches.
#include <memory>

#include "monetization/ads/admob/admob_client.h"
#include "monetization/ads/applovin/max_client.h"

namespace ov {

// CreateBannerView returns this instead of null, so a caller such as AdmobBanner can call
// SetEvents and LoadAd on the result without a null check.
class AbsentBannerView : public IAdmobBannerView {
public:
    // The handlers are destroyed unfired, so neither the loaded nor the failed branch of a banner
    // unit runs.
    void SetEvents(BannerViewEvents) override {}
    void LoadAd(const AdRequest&) override {}
    void Show() override {}
    void Hide() override {}
    void Destroy() override {}
    // No creative is ever loaded, so there is no collapsible one to report.
    bool IsCollapsible() override { return false; }
};

class AbsentAdmob : public IAdmobClient {
public:
    void SetRequestConfiguration(const RequestConfiguration&) override {}
    void SetiOSAppPauseOnBackground(bool) override {}
    void SetRaiseAdEventsOnMainThread(bool) override {}
    // Dropping the completion stops the start-up chain here: AdNetworkAdmob's completion handler
    // is not queued, its registry is not told to hand out ad-unit ids, and InitializeImmersive is
    // not reached.
    void Initialize(std::function<void()>) override {}
    // The loaded callback is not called with a null ad either, so the caller sees neither success
    // nor failure.
    void LoadInterstitialAd(const std::string&, const AdRequest&, FullScreenAdLoaded) override {}
    void LoadRewardedAd(const std::string&, const AdRequest&, FullScreenAdLoaded) override {}
    void LoadAppOpenAd(const std::string&, const AdRequest&, FullScreenAdLoaded) override {}
    std::shared_ptr<IAdmobBannerView> CreateBannerView(const std::string&, AdSize, AdmobAdPosition) override {
        // A new view for each call, so destroying or replacing one cannot affect another holder.
        return std::make_shared<AbsentBannerView>();
    }
    void InitializeImmersive(std::function<void()>) override {}
    void LoadImmersiveAd(const std::string&, ImmersiveAdKind, float, const AdRequest&, ImmersiveAdLoaded) override {}
};

class AbsentMax : public IMaxClient {
public:
    // The callback is dropped, so no MaxSdkConfiguration is ever delivered.
    void InitializeSdk(std::function<void(const MaxSdkConfiguration&)>) override {}
    void SetInvokeEventsOnUnityMainThread(bool) override {}
    void SetVerboseLogging(bool) override {}
    void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>&) override {}
    void SetDoNotSell(bool) override {}
    void SetHasUserConsent(bool) override {}
    // The handlers are discarded and 0 is only a filler handle; Unsubscribe ignores its argument,
    // so the 0 can be passed back like a real one.
    std::uint32_t Subscribe(MaxAdFormat, MaxAdEvents) override { return 0; }
    void Unsubscribe(std::uint32_t) override {}
    void LoadInterstitial(const std::string&) override {}
    // Agrees with LoadInterstitial doing nothing: a caller that checks readiness first does not go
    // on to show.
    bool IsInterstitialReady(const std::string&) override { return false; }
    void ShowInterstitial(const std::string&, const std::string&, const std::string&) override {}
    void LoadRewardedAd(const std::string&) override {}
    bool IsRewardedAdReady(const std::string&) override { return false; }
    void ShowRewardedAd(const std::string&, const std::string&, const std::string&) override {}
    void LoadAppOpenAd(const std::string&) override {}
    bool IsAppOpenAdReady(const std::string&) override { return false; }
    void ShowAppOpenAd(const std::string&, const std::string&) override {}
    void CreateBanner(const std::string&, MaxAdViewPosition) override {}
    void SetBannerWidth(const std::string&, float) override {}
    void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void StartBannerAutoRefresh(const std::string&) override {}
    void StopBannerAutoRefresh(const std::string&) override {}
    void LoadBanner(const std::string&) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    void CreateMRec(const std::string&, MaxAdViewPosition) override {}
    void CreateMRec(const std::string&, float, float) override {}
    void StartMRecAutoRefresh(const std::string&) override {}
    void StopMRecAutoRefresh(const std::string&) override {}
    void ShowMRec(const std::string&) override {}
    void HideMRec(const std::string&) override {}
    void DestroyMRec(const std::string&) override {}
};

}  // namespace ov
