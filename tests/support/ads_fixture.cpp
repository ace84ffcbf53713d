/*
 * Brings the ad SDK up on simulated services and drives it frame by frame. launch comes first,
 * since it installs the host that the other steps rely on; startAds then initializes the networks,
 * and the remaining helpers look at or click what is drawn, or read what was recorded. The waits
 * go through runUntil, which also paces simulated time when answers come from a worker thread.
 */
#include "support/ads_fixture.h"

#include <chrono>
#include <thread>

#include "engine/core/world.h"
#include "engine/ui/find_clickable.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/sdk/monetization_initialize_on_load.h"
#include "monetization/sdk/monetization_preferences.h"
#include "monetization/sdk/outside_services.h"

namespace testing_support {

using Prefs = ov::MonetizationPreferences;

// A worker thread or the caller's own completions need a host built here; otherwise the base
// fixture installs one. The preferences are set before the runtime and analytics start, so both
// begin with this launch's values.
void AdsFixture::launch(services::ServicesConfig config, Launch how) {
    worker_ = how.workerThread;
    if (how.workerThread || how.completions) {
        config.workerThread = true;
        config.launchUrls = false;
        host =
            &tw.world().addSystem<services::ServicesHost>(tw.world(), config, std::filesystem::path{}, how.completions);
        // From here on the SDK's calls through OutsideServices reach this host, so it must precede
        // anything that starts the SDK.
        ov::OutsideServices::install(host->serviceSet());
    } else {
        installServices(std::move(config));
    }
    Prefs::SessionCount.Set(how.sessionCount);
    Prefs::HasUserConsent.Set(how.hasUserConsent);
    Prefs::PrivacyPolicy.Set(how.policyAccepted);
    startRuntime();
    ov::MonetizationInitializeOnLoad::SetDefaultRemoteValues();
    if (how.analytics) ov::AnalyticsManager::Initialize();
    tw.step();
}

// Banner and MRec have ids only with MAX, and the collapsible banner only with AdMob. Each id
// names its network and format, so a recorded call shows which unit made it.
ov::AdUnitsConfiguration AdsFixture::adUnits(bool showAppOpenOnLoad) {
    ov::AdUnitsConfiguration units;
    units.ShowAppopenOnLoad = showAppOpenOnLoad;
    units.BannerSettings.BannerPosition = ov::BannerPosition::Bottom;
    units.BannerSettings.MrecPosition = ov::BannerPosition::Center;
    units.Applovin = {"max-sdk-key",
                      {{ov::AdFormat::Interstitial, "max-inter"},
                       {ov::AdFormat::Rewarded, "max-rewarded"},
                       {ov::AdFormat::AppOpen, "max-appopen"},
                       {ov::AdFormat::Banner, "max-banner"},
                       {ov::AdFormat::MRec, "max-mrec"}}};
    units.Admob = {"admob-app",
                   {{ov::AdFormat::Interstitial, "admob-inter"},
                    {ov::AdFormat::Rewarded, "admob-rewarded"},
                    {ov::AdFormat::AppOpen, "admob-appopen"},
                    {ov::AdFormat::CollapsibleBanner, "admob-collapsible"}}};
    return units;
}

// The result of the wait is not checked: after 3 s the test goes on even if a network is not up,
// and its own expectations must notice. An empty network list counts as ready.
void AdsFixture::startAds(const ov::AdUnitsConfiguration& units) {
    ov::AdsManager::Initialize(units);
    runUntil(
        [] {
            for (auto& network : ov::AdsManager::adNetworks)
                if (!network->IsInitialized()) return false;
            return true;
        },
        3);
}

// The condition is checked before each step, so one that already holds costs no frame. For 0.5 s
// the loop steps frames 0 to 30, 31 in all, and the last check sees the effect of the final step.
bool AdsFixture::runUntil(const std::function<bool()>& done, float seconds) {
    for (int frame = 0; frame <= static_cast<int>(seconds * 60); ++frame) {
        if (done()) return true;
        tw.step();
        // The worker runs in real time while frames are simulated; without this pause all frames
        // could pass before it delivers anything.
        if (worker_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// An object that exists but is switched off, itself or through a parent, also gives null.
eng::GameObject* AdsFixture::shown(const std::string& path) {
    eng::GameObject* o = tw.world().Find(path);
    return o && o->activeInHierarchy() ? o : nullptr;
}

bool AdsFixture::clickable(const std::string& button) {
    std::string why;
    return eng::ui::findClickable(tw.world(), button, &why).has_value();
}

// Press and release fall in different frames, as with a real touch, and two more frames let the
// click take effect. A button that cannot be clicked fails the test with the reason, but the
// assertion leaves only this helper, so the calling test runs on.
void AdsFixture::click(const std::string& button) {
    std::string why;
    auto at = eng::ui::findClickable(tw.world(), button, &why);
    ASSERT_TRUE(at) << why;
    tw.press(at->x, at->y);
    tw.step();
    tw.release();
    tw.step(2);
}

std::vector<std::string> AdsFixture::callsOf(const std::string& service) const {
    std::vector<std::string> out;
    // Cuts the service name and the dot: for "Admob" the first 6 characters go, and "Admob.Load"
    // becomes "Load".
    for (auto& c : calls({service})) out.push_back(c.substr(service.size() + 1));
    return out;
}

int AdsFixture::firebaseEvents(const std::string& event) const {
    int n = 0;
    for (auto& e : recorded("FirebaseAnalytics", "LogEvent")) n += e["name"] == event;
    return n;
}

// Only the internet mode and the ad and consent latencies are changed; refresh times, outcomes and
// the other services keep their defaults.
services::ServicesConfig AdsFixture::fastConfig() {
    services::ServicesConfig config;
    config.internet = services::InternetMode::On;
    for (services::AdNetworkSim* network : {&config.ads.admob, &config.ads.max}) {
        network->initLatency = 0.1;
        for (services::AdFormatSim* f :
             {&network->interstitial, &network->rewarded, &network->appOpen, &network->banner, &network->mrec,
              &network->collapsibleBanner, &network->immersive})
            f->loadLatency = 0.1;
    }
    config.ads.consent.updateLatency = config.ads.consent.formLatency = 0.1;
    return config;
}

}  // namespace testing_support
