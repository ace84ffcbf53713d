#pragma once
// Google Mobile Ads as the SDK sees it: start-up after a latency, loads answered after their
// latency with the configured outcomes (a network error while offline), full-screen ads and banners
// drawn on screen, and every event raised on the library thread. Every call and event is recorded
// under "Admob".
#include <memory>

#include "monetization/ads/admob/admob_client.h"
#include "services/host/ad_sim_config.h"
#include "services/sims/ad_outcomes.h"
#include "services/sims/ad_screen/full_screen_ad_view.h"
#include "services/sims/ad_sim_deps.h"

namespace services {

class AdmobSim : public ov::IAdmobClient {
public:
    AdmobSim(const AdNetworkSim& config, AdSimDeps deps);

    void SetRequestConfiguration(const ov::RequestConfiguration& configuration) override;
    void SetiOSAppPauseOnBackground(bool pause) override;
    void SetRaiseAdEventsOnMainThread(bool onMainThread) override;
    void Initialize(std::function<void()> onInitComplete) override;

    void LoadInterstitialAd(const std::string& adUnitId, const ov::AdRequest& request,
                            ov::FullScreenAdLoaded onLoaded) override;
    void LoadRewardedAd(const std::string& adUnitId, const ov::AdRequest& request,
                        ov::FullScreenAdLoaded onLoaded) override;
    void LoadAppOpenAd(const std::string& adUnitId, const ov::AdRequest& request,
                       ov::FullScreenAdLoaded onLoaded) override;
    std::shared_ptr<ov::IAdmobBannerView> CreateBannerView(const std::string& adUnitId, ov::AdSize size,
                                                           ov::AdmobAdPosition position) override;

    void InitializeImmersive(std::function<void()> onComplete) override;
    void LoadImmersiveAd(const std::string& adUnitId, ov::ImmersiveAdKind kind, float aspectRatio,
                         const ov::AdRequest& request, ov::ImmersiveAdLoaded onLoaded) override;

    /// The request's extras as a JSON object, as recorded.
    static eng::OrderedJson extrasJson(const ov::AdRequest& request);
    /// What every load answers while the device is offline.
    static constexpr const char* kOfflineError = "Network error.";

private:
    void loadFullScreen(FullScreenKind kind, const AdFormatSim& format,
                        const std::shared_ptr<OutcomeSequence>& outcomes, const std::string& adUnitId,
                        const ov::AdRequest& request, ov::FullScreenAdLoaded onLoaded);
    AdNetworkSim config_;
    AdSimDeps deps_;
    std::shared_ptr<OutcomeSequence> interstitial_, rewarded_, appOpen_, banner_, collapsible_, immersive_;
};

}  // namespace services
