/*
 * Answers the ad client's calls by recording them and scheduling delayed completions. A load is
 * recorded at once; after the format's latency its outcome is taken, and a fill hands the caller a
 * new ad object while anything else hands it null and an error text. The three full-screen loaders
 * share loadFullScreen, while banners get their own object at once and do their loading through
 * it. The outcome sequences are shared by pointer between this object, the pending answers and the
 * banner views.
 */
#include "services/sims/admob_sim.h"

#include "services/sims/admob_banner_sim.h"
#include "services/sims/admob_full_screen_sim.h"

namespace services {
namespace {
constexpr const char* kService = "Admob";
// Fixed here, unlike the start-up latency of Initialize, which comes from the configuration.
constexpr double kImmersiveInitLatency = 0.3;
}  // namespace

// One sequence per format is made here and lives as long as the client or anything still using it.
// Creating a sequence per load instead would start each load from a fresh one, and the configured
// outcomes would no longer be spread over successive loads.
AdmobSim::AdmobSim(const AdNetworkSim& config, AdSimDeps deps)
    : config_(config),
      deps_(std::move(deps)),
      interstitial_(std::make_shared<OutcomeSequence>(config.interstitial.outcomes)),
      rewarded_(std::make_shared<OutcomeSequence>(config.rewarded.outcomes)),
      appOpen_(std::make_shared<OutcomeSequence>(config.appOpen.outcomes)),
      banner_(std::make_shared<OutcomeSequence>(config.banner.outcomes)),
      collapsible_(std::make_shared<OutcomeSequence>(config.collapsibleBanner.outcomes)),
      immersive_(std::make_shared<OutcomeSequence>(config.immersive.outcomes)) {}

// A request with no extras gives an empty object, not null, so the recorded field keeps its type.
eng::OrderedJson AdmobSim::extrasJson(const ov::AdRequest& request) {
    eng::OrderedJson extras = eng::OrderedJson::object();
    for (auto& [key, value] : request.Extras) extras[key] = value;
    return extras;
}

void AdmobSim::SetRequestConfiguration(const ov::RequestConfiguration& c) {
    deps_.sim.recorder->record(kService, "SetRequestConfiguration",
                               {{"testDeviceIds", c.TestDeviceIds},
                                {"tagForUnderAgeOfConsent", c.TagForUnderAgeOfConsent},
                                {"tagForChildDirectedTreatment", c.TagForChildDirectedTreatment}});
}

void AdmobSim::SetiOSAppPauseOnBackground(bool pause) {
    deps_.sim.recorder->record(kService, "SetiOSAppPauseOnBackground", {{"pause", pause}});
}

void AdmobSim::SetRaiseAdEventsOnMainThread(bool onMainThread) {
    deps_.sim.recorder->record(kService, "SetRaiseAdEventsOnMainThread", {{"onMainThread", onMainThread}});
}

void AdmobSim::Initialize(std::function<void()> onInitComplete) {
    deps_.sim.recorder->record(kService, "Initialize");
    // The completion captures the recorder rather than this, so it doesn't depend on the client
    // still existing when the latency ends.
    auto recorder = deps_.sim.recorder;
    deps_.sim.completions->after(config_.initLatency, [recorder, onInitComplete] {
        recorder->record(kService, "InitializationComplete");
        if (onInitComplete) onInitComplete();
    });
}

// Shared path of the interstitial, rewarded and app-open loads. The format's name builds the
// recorded call, so Rewarded becomes "LoadRewardedAd", and is also the "format" field of the later
// result.
void AdmobSim::loadFullScreen(FullScreenKind fullScreen, const AdFormatSim& format,
                              const std::shared_ptr<OutcomeSequence>& outcomes, const std::string& adUnitId,
                              const ov::AdRequest& request, ov::FullScreenAdLoaded onLoaded) {
    const char* name = fullScreenFormatName(fullScreen);
    deps_.sim.recorder->record(kService, std::string("Load") + name + "Ad",
                               {{"adUnitId", adUnitId}, {"extras", extrasJson(request)}});
    // Everything the answer needs is copied into the lambda, including the format's settings.
    // Capturing name as a bare pointer works because fullScreenFormatName returns string literals.
    AdSimDeps deps = deps_;
    deps_.sim.completions->after(format.loadLatency, [deps, fullScreen, name, format, outcomes, adUnitId, onLoaded] {
        // The outcome is taken when the latency ends, not when the load is requested, so the
        // connection state that counts is the one at answer time.
        const AdLoadOutcome outcome = answerNow(deps.sim, *outcomes, kOfflineError);
        if (outcome.kind != AdLoadOutcome::Kind::Fill) {
            deps.sim.recorder->record(kService, "AdFailedToLoad",
                                      {{"format", name}, {"adUnitId", adUnitId}, {"error", errorOf(outcome)}});
            if (onLoaded) onLoaded(nullptr, errorOf(outcome));
            return;
        }
        deps.sim.recorder->record(kService, "AdLoaded", {{"format", name}, {"adUnitId", adUnitId}});
        // Without a callback the outcome is still taken and recorded, but no ad object is made.
        // The empty string is the error argument of a successful load.
        if (onLoaded) onLoaded(std::make_shared<AdmobFullScreenSim>(fullScreen, adUnitId, format, deps), "");
    });
}

void AdmobSim::LoadInterstitialAd(const std::string& adUnitId, const ov::AdRequest& request,
                                  ov::FullScreenAdLoaded onLoaded) {
    loadFullScreen(FullScreenKind::Interstitial, config_.interstitial, interstitial_, adUnitId, request,
                   std::move(onLoaded));
}

void AdmobSim::LoadRewardedAd(const std::string& adUnitId, const ov::AdRequest& request,
                              ov::FullScreenAdLoaded onLoaded) {
    loadFullScreen(FullScreenKind::Rewarded, config_.rewarded, rewarded_, adUnitId, request, std::move(onLoaded));
}

void AdmobSim::LoadAppOpenAd(const std::string& adUnitId, const ov::AdRequest& request,
                             ov::FullScreenAdLoaded onLoaded) {
    loadFullScreen(FullScreenKind::AppOpen, config_.appOpen, appOpen_, adUnitId, request, std::move(onLoaded));
}

// Records an adaptive size as "anchoredAdaptive" and a fixed one as a pair, so 320 by 50 becomes
// [320, 50]. The view gets both the plain and the collapsible settings, because which kind is
// loaded is decided by its later requests.
std::shared_ptr<ov::IAdmobBannerView> AdmobSim::CreateBannerView(const std::string& adUnitId, ov::AdSize size,
                                                                 ov::AdmobAdPosition position) {
    deps_.sim.recorder->record(kService, "CreateBannerView",
                               {{"adUnitId", adUnitId},
                                {"size", size.AnchoredAdaptive ? eng::OrderedJson("anchoredAdaptive")
                                                               : eng::OrderedJson{size.Width, size.Height}},
                                {"position", ov::admobAdPositionName(position)}});
    return std::make_shared<AdmobBannerSim>(adUnitId, size, position, config_.banner, config_.collapsibleBanner,
                                            banner_, collapsible_, deps_);
}

void AdmobSim::InitializeImmersive(std::function<void()> onComplete) {
    deps_.sim.recorder->record(kService, "InitializeImmersive");
    // Only the call is recorded; its completion leaves no record, unlike that of Initialize.
    deps_.sim.completions->after(kImmersiveInitLatency, [onComplete] {
        if (onComplete) onComplete();
    });
}

// The ad kind is ignored: it is neither recorded nor passed on. Loading follows the same steps as
// loadFullScreen, but draws on the immersive sequence and creates an AdmobImmersiveSim.
void AdmobSim::LoadImmersiveAd(const std::string& adUnitId, ov::ImmersiveAdKind, float aspectRatio,
                               const ov::AdRequest& request, ov::ImmersiveAdLoaded onLoaded) {
    deps_.sim.recorder->record(kService, "LoadImmersiveAd",
                               {{"adUnitId", adUnitId}, {"aspectRatio", aspectRatio}, {"extras", extrasJson(request)}});
    AdSimDeps deps = deps_;
    const AdFormatSim format = config_.immersive;
    auto outcomes = immersive_;
    deps_.sim.completions->after(format.loadLatency, [deps, format, outcomes, adUnitId, onLoaded] {
        const AdLoadOutcome outcome = answerNow(deps.sim, *outcomes, kOfflineError);
        if (outcome.kind != AdLoadOutcome::Kind::Fill) {
            deps.sim.recorder->record(kService, "ImmersiveAdFailedToLoad",
                                      {{"adUnitId", adUnitId}, {"error", errorOf(outcome)}});
            if (onLoaded) onLoaded(nullptr, errorOf(outcome));
            return;
        }
        deps.sim.recorder->record(kService, "ImmersiveAdLoaded", {{"adUnitId", adUnitId}});
        if (onLoaded) onLoaded(std::make_shared<AdmobImmersiveSim>(adUnitId, format, deps), "");
    });
}

}  // namespace services
