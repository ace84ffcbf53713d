/*
 * Checks the AdMob units through the requests they send, the canvases they show and the revenue
 * they book. Most tests configure MAX to have no fill, so that AdMob serves, then drive the public
 * Ads calls and read back what the fake services recorded. The immersive test builds its own
 * network controller, and the start-up tests put in a hand-written AdMob client to control when,
 * and on which thread, initialisation completes. Simulated time matters throughout, since loads,
 * countdowns and work queued for the main thread happen as frames run.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <thread>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "monetization/ads/absent_ad_clients.h"
#include "monetization/ads/admob/ad_network_admob.h"
#include "monetization/ads/admob/admob_immersive.h"
#include "monetization/ads/admob/admob_revenue.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/sdk/monetization_preferences.h"
#include "monetization/sdk/monetization_services.h"
#include "monetization/sdk/outside_services.h"
#include "support/ads_fixture.h"

namespace {

using ov::AdsManager;
using Ads = ov::MonetizationServices::Ads;
using Prefs = ov::MonetizationPreferences;
using Outcome = services::AdLoadOutcome;

class AdmobUnitsTest : public testing_support::AdsFixture {
protected:
    /// MAX offers nothing, so AdMob serves every format.
    static services::ServicesConfig admobOnly() {
        auto config = fastConfig();
        // The list holds pointers so that the loop changes the configuration itself and not copies
        // of its entries.
        for (auto* f :
             {&config.ads.max.interstitial, &config.ads.max.rewarded, &config.ads.max.appOpen, &config.ads.max.banner})
            f->outcomes = {{Outcome::Kind::NoFill, ""}};
        return config;
    }
};

// npa is the text sent with the request: "1" asks for non-personalised ads, "0" allows
// personalised ones.
struct NpaCase {
    const char* name;
    bool personalized;
    const char* npa;
    bool consentObtained = true;
};

class NpaExtra : public AdmobUnitsTest, public testing::WithParamInterface<NpaCase> {};

// The result is "0" only when consent was obtained and personalised ads are on. With consent
// missing, the preference alone is not enough and "1" is sent.
TEST_P(NpaExtra, FollowsPersonalizedAdsOnEveryRequest) {
    launch(admobOnly(), {.hasUserConsent = GetParam().consentObtained});
    // Set before the ads start, because the first requests go out then and carry the value with
    // them.
    Prefs::PersonalizedAds.Set(GetParam().personalized);
    startAds();
    // The banner has to be asked for, unlike the other three formats, which load by themselves
    // once the ads start.
    Ads::ShowBanner();
    tw.run(1);
    int requests = 0;
    for (const char* call : {"LoadInterstitialAd", "LoadRewardedAd", "LoadAppOpenAd", "BannerLoadAd"})
        for (auto& r : recorded("Admob", call)) {
            EXPECT_EQ(r["extras"]["npa"], GetParam().npa) << call;
            ++requests;
        }
    // Guards the loop above: a format that sent no request would run none of its checks and pass
    // unnoticed.
    EXPECT_EQ(requests, 4);
}

INSTANTIATE_TEST_SUITE_P(Consent, NpaExtra,
                         testing::Values(NpaCase{"Personalized", true, "0"}, NpaCase{"NotPersonalized", false, "1"},
                                         NpaCase{"ConsentNotObtained", true, "1", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CollapsibleCase {
    const char* name;
    int sessionCount;
    ov::BannerPosition position;
    const char* collapsible;  // the request's extra; null: no load at all
    const char* admobPosition;
};

class CollapsibleRequest : public AdmobUnitsTest, public testing::WithParamInterface<CollapsibleCase> {};

// Two show calls in a row must lead to one load. The position is set before the start and decides
// two things: the collapsible extra, which names an edge, and the place of the banner view.
TEST_P(CollapsibleRequest, LoadsFromTheSecondLaunchAtItsPosition) {
    const CollapsibleCase& c = GetParam();
    launch(admobOnly(), {.sessionCount = c.sessionCount});
    auto units = adUnits();
    units.BannerSettings.BannerPosition = c.position;
    startAds(units);
    Ads::ShowBanner();
    Ads::ShowBanner();
    tw.run(1);
    auto loads = recorded("Admob", "BannerLoadAd");
    // On the first launch there is no request or banner view to look at, so the test ends before
    // it indexes the records.
    if (!c.collapsible) {
        EXPECT_TRUE(loads.empty()) << "no collapsible banner on the first launch";
        return;
    }
    ASSERT_EQ(loads.size(), 1u) << "one load per process";
    EXPECT_EQ(loads[0]["extras"]["collapsible"], c.collapsible);
    EXPECT_EQ(recorded("Admob", "CreateBannerView")[0]["position"], c.admobPosition);
    EXPECT_EQ(recorded("Admob", "CreateBannerView")[0]["size"].dump(), "[320,50]");
}

// TopRight keeps its corner for the view but sends just "top" as the extra. Custom falls back to
// the bottom for both.
INSTANTIATE_TEST_SUITE_P(Positions, CollapsibleRequest,
                         testing::Values(CollapsibleCase{"FirstLaunch", 1, ov::BannerPosition::Bottom, nullptr, ""},
                                         CollapsibleCase{"TopRight", 2, ov::BannerPosition::TopRight, "top",
                                                         "TopRight"},
                                         CollapsibleCase{"Bottom", 2, ov::BannerPosition::Bottom, "bottom", "Bottom"},
                                         CollapsibleCase{"Custom", 2, ov::BannerPosition::Custom, "bottom", "Bottom"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The checks at 2.5 s and 3.5 s after the collapse lie on either side of the three-second delay,
// so hiding too early fails as well as not hiding.
TEST_F(AdmobUnitsTest, ACollapsedBannerGivesTheSlotBackThreeSecondsLater) {
    launch(admobOnly());
    startAds();
    Ads::ShowBanner();
    ASSERT_TRUE(runUntil([&] { return clickable("AdmobCollapsibleBannerAdCollapse"); }, 1));
    click("AdmobCollapsibleBannerAdCollapse");
    tw.run(2.5f);
    EXPECT_TRUE(shown("AdmobCollapsibleBannerAdCanvas")) << "collapsed, still shown";
    tw.run(1);
    EXPECT_FALSE(shown("AdmobCollapsibleBannerAdCanvas"));
    EXPECT_TRUE(log.contains("[Admob] CollapsibleBanner is hidden"));
    ASSERT_FALSE(recorded("Adjust", "TrackAdRevenue").empty());
    EXPECT_EQ(recorded("Adjust", "TrackAdRevenue").back()["placement"], "collapsible");
}

// The expected value is computed in float and then widened, and compared exactly. For 1234 micros
// this gives the float nearest to 0.001234, which is not the double written as 0.001234.
TEST(AdmobRevenue, MicrosAreDividedInSinglePrecision) {
    for (std::int64_t micros : {std::int64_t{1234}, std::int64_t{0}, std::int64_t{1000000}, std::int64_t{98765432}})
        EXPECT_EQ(ov::admobRevenueOf(micros), static_cast<double>(static_cast<float>(micros) / 1000000.0f)) << micros;
    EXPECT_NE(ov::admobRevenueOf(1234), 0.001234) << "single precision, not double";
}

TEST_F(AdmobUnitsTest, APaidInterstitialIsBookedWithItsPlacement) {
    auto config = admobOnly();
    // Equals 1234 micros, which is why the booked value is compared with 1234.0f / 1000000.0f
    // further down and not with this literal.
    config.ads.admob.interstitial.revenue = 0.001234;
    launch(config);
    startAds();
    // An interstitial is refused for the first seconds after the ads start, so the test waits that
    // period out.
    tw.run(11);
    Ads::ShowInterstitial("level_end");
    ASSERT_TRUE(runUntil([&] { return clickable("InterstitialAdClose"); }, 4));
    click("InterstitialAdClose");
    tw.step(2);
    std::vector<eng::OrderedJson> impressions;
    for (auto& e : recorded("FirebaseAnalytics", "LogEvent"))
        if (e["name"] == "ad_impression") impressions.push_back(e["parameters"]);
    ASSERT_EQ(impressions.size(), 1u);
    std::vector<std::string> names;
    std::map<std::string, eng::OrderedJson> value;
    // The names are kept in a list to check their order; the map then allows a look-up of the
    // values by name.
    for (auto& p : impressions[0]) {
        names.push_back(p["name"]);
        value[p["name"]] = p["value"];
    }
    EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value",
                                               "currency", "ad_placement"}));
    EXPECT_EQ(value["ad_platform"], "Admob");
    EXPECT_EQ(value["ad_source"], "Admob_Native");
    EXPECT_EQ(value["ad_unit_name"], "admob-inter");
    EXPECT_EQ(value["ad_format"], "Interstitial");
    EXPECT_EQ(value["value"].get<double>(), static_cast<double>(1234.0f / 1000000.0f));
    EXPECT_EQ(value["currency"], "USD");
    EXPECT_EQ(value["ad_placement"], "level_end");
    EXPECT_EQ(recorded("Admob", "LoadInterstitialAd").size(), 2u) << "closing loads the next one";
}

// Builds the controller by hand with one unit, so nothing else loads. The canvas is given before
// Initialize because the ads are placed on it. The first sits at 1503 and the others follow 1660
// apart: 1503, 3163, 4823, 6483. Their requests carry no extras, so no npa either.
TEST_F(AdmobUnitsTest, ImmersiveAdsAreLaidOutDownTheHostCanvasWithAPlainRequest) {
    launch(fastConfig());
    eng::GameObject* menu = tw.create("MenuCanvas");
    menu->AddComponent<eng::ui::Canvas>();
    auto immersive = std::make_shared<ov::AdmobImmersive>();
    immersive->SetCanvas(menu);
    auto registry = std::make_shared<ov::AdNetworkController>(
        std::vector<std::shared_ptr<ov::AdUnit>>{immersive}, std::make_shared<ov::AdNetworkAdmob>(),
        ov::AdNetworkInfo{"app", {{ov::AdFormat::Immersive, "immersive-id"}}});
    registry->Initialize();
    ASSERT_TRUE(runUntil([&] { return immersive->immersiveAds.size() == 4; }, 2));
    for (auto& load : recorded("Admob", "LoadImmersiveAd")) EXPECT_EQ(load["extras"].dump(), "{}");
    std::vector<float> ys;
    for (auto& placed : recorded("Admob", "ImmersivePlaced")) ys.push_back(placed["anchoredPosition"][1]);
    EXPECT_EQ(ys, (std::vector<float>{1503, 3163, 4823, 6483}));
    EXPECT_TRUE(shown("MenuCanvas/ImmersiveAdHolder/ImmersiveAd"));
}

/// Keeps the start-up completion for the test to raise, and notes the thread of the immersive start-up.
class StartWatchingAdmob : public ov::AbsentAdmob {
public:
    std::function<void()> onInitComplete;
    // Stays empty until the immersive start-up is called, so it tells whether that happened as
    // well as where.
    std::optional<std::thread::id> immersiveThread;
    void Initialize(std::function<void()> done) override { onInitComplete = std::move(done); }
    void InitializeImmersive(std::function<void()>) override { immersiveThread = std::this_thread::get_id(); }
};

struct AdmobStartCase {
    const char* name;
    bool networkAlive;  // still there when the main thread drains
};

class AdmobStart : public testing_support::SdkFixture, public testing::WithParamInterface<AdmobStartCase> {};

// The completion arrives on a foreign thread, and the network has to pass the rest on to the main
// thread. If the network is destroyed before that work runs, neither the immersive start-up nor
// the caller's callback may follow.
TEST_P(AdmobStart, FinishesOnTheMainThreadAndOnlyWhileTheNetworkLives) {
    installServices();
    startRuntime();
    auto admob = std::make_shared<StartWatchingAdmob>();
    // Takes the host's full set and replaces just the AdMob client, so the other services stay as
    // they were. This comes before the network is initialised, which is when the client is called.
    ov::OutsideServiceSet set = host->serviceSet();
    set.admob = admob;
    ov::OutsideServices::install(set);
    auto network = std::make_shared<ov::AdNetworkAdmob>();
    std::optional<std::thread::id> initialisedThread;
    network->Initialize("", [&] { initialisedThread = std::this_thread::get_id(); });
    ASSERT_TRUE(admob->onInitComplete);

    std::thread library([&] { admob->onInitComplete(); });
    // Joining first means the completion has fully run when the checks are made, so the empty
    // values show that the work was put off, not that it is still on its way.
    library.join();
    EXPECT_FALSE(admob->immersiveThread) << "nothing from the library's thread";
    EXPECT_FALSE(initialisedThread);
    // Falls in the gap between the library's completion and the frame that runs the queued work.
    if (!GetParam().networkAlive) network.reset();
    tw.step();
    // One expected value serves both checks: the main thread's id while the network lives, or
    // nothing at all.
    const auto expected = GetParam().networkAlive ? std::optional(std::this_thread::get_id()) : std::nullopt;
    EXPECT_EQ(admob->immersiveThread, expected);
    EXPECT_EQ(initialisedThread, expected);
    EXPECT_EQ(log.contains("[Admob] Successfully initialized"), GetParam().networkAlive);
}

INSTANTIATE_TEST_SUITE_P(Lifetimes, AdmobStart,
                         testing::Values(AdmobStartCase{"Alive", true}, AdmobStartCase{"GoneMeanwhile", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
