/*
 * Checks the rules by which AdsManager decides when an ad may appear and which network serves it:
 * the pacing of interstitials, fallback from MAX to AdMob, the wanted status of banners and MRecs,
 * and app-open ads on load and on return to the foreground. Tests launch with fake services, start
 * the ads, advance simulated time and look at the screen, the log and the recorded calls. The
 * manager keeps static state, such as BannerStatus, that says what is wanted, which can differ
 * from what is on screen. Many tests wait 10 or 11 seconds first, because ads are refused for a
 * while after the start.
 */
#include "monetization/ads/ads_manager.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "monetization/ads/avoid_app_open.h"
#include "monetization/sdk/monetization_preferences.h"
#include "monetization/sdk/monetization_services.h"
#include "support/ads_fixture.h"

namespace {

using ov::AdsManager;
using Ads = ov::MonetizationServices::Ads;
using Prefs = ov::MonetizationPreferences;

class AdsManagerTest : public testing_support::AdsFixture {
protected:
    /// Asks for an interstitial; whether one came up on screen.
    bool interstitialShows() {
        Ads::ShowInterstitial("level_end");
        tw.step(2);
        return shown("InterstitialAd") != nullptr;
    }
    // The close button becomes clickable only after a countdown, so this waits up to 4 s. A failed
    // ASSERT here ends the helper, not the test that called it.
    void closeAfterCountdown(const std::string& ad) {
        ASSERT_TRUE(runUntil([&] { return clickable(ad + "Close"); }, 4)) << ad << " offers no close button";
        click(ad + "Close");
    }
    /// The placements of the app-open ads shown so far, by either network.
    std::vector<std::string> appOpenPlacements() {
        std::vector<std::string> out;
        const std::string shownText = "Appopen Showed: ";
        // Takes the rest of the line after the marker: "Appopen Showed: on_app_pause" yields
        // "on_app_pause". As it reads the whole log, the list grows over a test unless the log is
        // cleared.
        for (auto& line : log.lines())
            if (auto at = line.text.find(shownText); at != std::string::npos)
                out.push_back(line.text.substr(at + shownText.size()));
        return out;
    }
    // The pause is entered and left without a frame between; the two frames after it let the ad
    // come up.
    void returnToForeground() {
        tw.world().setApplicationPause(true);
        tw.world().setApplicationPause(false);
        tw.step(2);
    }
};

struct PacingCase {
    const char* name;
    const char* before;  // "", "interstitial" or "rewarded": shown this long before the request
    float secondsBefore;
    bool shows;
};

class InterstitialPacing : public AdsManagerTest, public testing::WithParamInterface<PacingCase> {};

// The time runs either from the start of the ads or from the moment an earlier ad was shown. A
// rewarded ad counts too: an interstitial asked for 3.5 s after one is refused.
TEST_P(InterstitialPacing, ShowsOnlyOnceTheIntervalHasPassed) {
    const PacingCase& c = GetParam();
    launch(fastConfig());
    startAds();
    if (std::string(c.before).empty()) {
        tw.run(c.secondsBefore);
    } else {
        // Gets past the wait that follows the start, so that the earlier ad can be shown at all.
        tw.run(11);
        const float shownAt = eng::Time::time();
        if (std::string(c.before) == "interstitial")
            ASSERT_TRUE(interstitialShows());
        else
            Ads::ShowRewarded([] {}, "hint");
        closeAfterCountdown(std::string(c.before) == "interstitial" ? "InterstitialAd" : "RewardedAd");
        // Counts from the showing and not from the closing, so the seconds spent on the countdown
        // are part of the interval.
        runUntil([&] { return eng::Time::time() >= shownAt + c.secondsBefore; }, c.secondsBefore);
    }
    // The earlier interstitial logged its own readiness line, which could satisfy the log check
    // below.
    log.clear();
    EXPECT_EQ(interstitialShows(), c.shows);
    EXPECT_TRUE(log.contains(std::string("ReadyForNextInterstitial : ") + (c.shows ? "True" : "False")));
}

// Refused at 3.5 and 5 seconds, allowed at 11 and 12, so the cases enclose the limit without
// sitting right on it.
INSTANTIATE_TEST_SUITE_P(Windows, InterstitialPacing,
                         testing::Values(PacingCase{"FiveSecondsAfterAdsStart", "", 5, false},
                                         PacingCase{"TwelveSecondsAfterAdsStart", "", 12, true},
                                         PacingCase{"ThreeSecondsAfterAnInterstitial", "interstitial", 3.5f, false},
                                         PacingCase{"ElevenSecondsAfterAnInterstitial", "interstitial", 11, true},
                                         PacingCase{"ThreeSecondsAfterARewardedAd", "rewarded", 3.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerTest, NoInterstitialWhileAdsAreRemovedForTheSession) {
    launch(fastConfig());
    startAds();
    // With the pacing interval over, the removal of ads is what remains to refuse the request, and
    // the warning confirms it.
    tw.run(11);
    Prefs::AdsRemovedForSession.Set(true);
    EXPECT_FALSE(interstitialShows());
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "Cannot show interstitial ad because ads are removed!"));
}

// index is the network's position in the manager's list, as text. admobShows counts AdMob's share
// of the two interstitials shown.
struct FirstInterstitialCase {
    const char* name;
    int memoryMB;
    const char* index;
    std::size_t admobShows;
};

class FirstInterstitial : public AdsManagerTest, public testing::WithParamInterface<FirstInterstitialCase> {};

// With 4096 MB MAX serves the first and AdMob the second: index "0", one AdMob show. With 2048 MB
// MAX is off and AdMob serves both: index "1", two shows.
TEST_P(FirstInterstitial, IsReportedOncePerProcessWithItsNetwork) {
    auto config = fastConfig();
    config.memoryMB = GetParam().memoryMB;
    // MAX serves the first interstitial, then has none: the second comes from AdMob.
    config.ads.max.interstitial.outcomes = {{}, {services::AdLoadOutcome::Kind::NoFill, ""}};
    launch(config);
    startAds();
    tw.run(11);
    ASSERT_TRUE(interstitialShows());
    closeAfterCountdown("InterstitialAd");
    // The second interstitial needs the interval to pass again.
    tw.run(11);
    ASSERT_TRUE(interstitialShows());
    EXPECT_EQ(recorded("Admob", "Show").size(), GetParam().admobShows);

    std::vector<eng::OrderedJson> extras;
    for (auto& e : recorded("FirebaseAnalytics", "LogEvent"))
        if (e["name"] == "Extras") extras.push_back(e["parameters"]);
    // Two interstitials were shown, yet one event is expected, and it names the network of the
    // first.
    ASSERT_EQ(extras.size(), 1u);
    EXPECT_EQ(extras[0].dump(), std::string(R"([{"name":"FirstInterstitialNetworkIndex","type":"string","value":")") +
                                    GetParam().index + "\"}]");
}

INSTANTIATE_TEST_SUITE_P(Networks, FirstInterstitial,
                         testing::Values(FirstInterstitialCase{"AppLovinFirst", 4096, "0", 1},
                                         FirstInterstitialCase{"AdmobWhenMaxIsOffOnA2GBDevice", 2048, "1", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerTest, ALateAppLovinBannerTakesOverFromTheCollapsibleBanner) {
    auto config = fastConfig();
    // The first load finds nothing; the empty second entry is a load that succeeds, so the banner
    // becomes available on the retry.
    config.ads.max.banner.outcomes = {{services::AdLoadOutcome::Kind::NoFill, ""}, {}};
    launch(config);
    startAds();
    Ads::ShowBanner();
    ASSERT_TRUE(runUntil([&] { return shown("AdmobCollapsibleBannerAdCanvas"); }, 1));
    EXPECT_FALSE(shown("MaxBannerAdCanvas"));
    // The AppLovin banner loads on its retry and shows itself while banners are wanted.
    ASSERT_TRUE(runUntil([&] { return shown("MaxBannerAdCanvas"); }, 3));
    // Gives the AdMob banner time to go once the MAX one is up, so that a single banner is left on
    // screen.
    tw.step(2);
    EXPECT_FALSE(shown("AdmobCollapsibleBannerAdCanvas"));
    EXPECT_TRUE(AdsManager::BannerStatus);

    Ads::HideBanner();
    tw.step(2);
    EXPECT_FALSE(shown("MaxBannerAdCanvas"));
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "HideBanner, Status = false"));
}

struct MaxOffCase {
    const char* name;
    int memoryMB;
    bool initSuccess;
};

class MaxNeverStarted : public AdsManagerTest, public testing::WithParamInterface<MaxOffCase> {};

// MAX is idle for one of two reasons, too little memory or a failed start-up, and both must end
// the same way: AdMob shows the banner and no banner call reaches the MAX SDK.
TEST_P(MaxNeverStarted, GetsNoBannerCallsWhileAdmobServesBanners) {
    auto config = fastConfig();
    config.memoryMB = GetParam().memoryMB;
    config.ads.max.initSuccess = GetParam().initSuccess;
    launch(config);
    startAds();
    ASSERT_FALSE(AdsManager::adNetworks.at(0)->IsInitialized());
    Ads::ShowBanner();
    ASSERT_TRUE(runUntil([&] { return shown("AdmobCollapsibleBannerAdCanvas"); }, 1));
    Ads::ShowBanner();
    Ads::HideBanner();
    // Whatever still reaches the idle MAX banner stays with it.
    ov::BannerAdUnit& maxBanner = *AdsManager::adNetworks.at(0)->GetAdType<ov::BannerAdUnit>();
    EXPECT_FALSE(maxBanner.HasBanner());
    // Called on the unit directly, past the manager, to show that the unit itself holds back while
    // its network is not initialised.
    maxBanner.ShowBanner();
    maxBanner.HideBanner();
    maxBanner.DestroyBanner();
    EXPECT_FALSE(maxBanner.IsBannerActive());
    tw.step(2);
    // Other formats may be recorded under the same call names, so the check is on the format and
    // not on the calls being absent.
    for (const char* call : {"CreateBanner", "Load", "Show", "Hide"})
        for (auto& r : recorded("Max", call)) EXPECT_NE(r["format"], "Banner") << call;
}

INSTANTIATE_TEST_SUITE_P(Reasons, MaxNeverStarted,
                         testing::Values(MaxOffCase{"OffOnA2GBDevice", 2048, true},
                                         MaxOffCase{"FailedStartUp", 4096, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerTest, ResumingWithNothingWantedShowsNothing) {
    launch(fastConfig());
    startAds();
    tw.run(1);
    // Resuming brings back what was wanted before the hiding. No banner or MRec was asked for
    // here, so a plain "show everything" would fail.
    AdsManager::HideAllBanners();
    AdsManager::ResumeAllBanners();
    tw.run(1);
    EXPECT_FALSE(shown("MaxBannerAdCanvas"));
    EXPECT_FALSE(shown("MaxMRecAdCanvas"));
    EXPECT_FALSE(AdsManager::BannerStatus || AdsManager::MRecStatus);
}

struct MRecCase {
    const char* name;
    bool hiddenBeforeLoad;
};

class LateMRec : public AdsManagerTest, public testing::WithParamInterface<MRecCase> {};

// The MRec looks at the wanted status at the moment it finishes loading. Hiding it while the load
// is under way must therefore keep it off the screen when the ad arrives.
TEST_P(LateMRec, FollowsTheStatusWhenItLoads) {
    launch(fastConfig());
    startAds();
    Ads::ShowMRec();  // creates the MRec; it loads later
    if (GetParam().hiddenBeforeLoad) Ads::HideMRec();
    tw.run(1);
    EXPECT_EQ(shown("MaxMRecAdCanvas") != nullptr, !GetParam().hiddenBeforeLoad);
}

INSTANTIATE_TEST_SUITE_P(Status, LateMRec,
                         testing::Values(MRecCase{"Wanted", false}, MRecCase{"HiddenMeanwhile", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AppOpenOnLoadCase {
    const char* name;
    int sessionCount;
    bool hasUserConsent;
    bool touchFirst;
    bool shows;
};

class AppOpenOnLoad : public AdsManagerTest, public testing::WithParamInterface<AppOpenOnLoadCase> {};

// Three conditions must hold together: a launch after the first, consent gathered, and no touch
// before the ad has loaded. The three failing cases break one of them each.
TEST_P(AppOpenOnLoad, ShowsTheFirstLoadedAdOnlyOnALaterLaunchWithConsentAndNoTouch) {
    const AppOpenOnLoadCase& c = GetParam();
    auto config = fastConfig();
    // Both networks take a second to load, which leaves room for the touch to come first.
    config.ads.max.appOpen.loadLatency = config.ads.admob.appOpen.loadLatency = 1.0;
    launch(config, {c.sessionCount, c.hasUserConsent});
    // Put in the scene before the ads start, so that it is there when the touch arrives.
    tw.create("Splash")->AddComponent<ov::AvoidAppOpen>();
    startAds(adUnits(true));
    if (c.touchFirst) {
        tw.press(540, 900);
        tw.step();
        tw.release();
    }
    // Twice the load time, so both networks have had the chance to show their ad when the
    // placements are counted.
    tw.run(2);
    EXPECT_EQ(appOpenPlacements(), c.shows ? std::vector<std::string>{"on_first_load"} : std::vector<std::string>{})
        << "one ad at most: showing it clears the flag on every unit";
    EXPECT_EQ(shown("AppOpenAd") != nullptr, c.shows);
}

INSTANTIATE_TEST_SUITE_P(Rules, AppOpenOnLoad,
                         testing::Values(AppOpenOnLoadCase{"LaterLaunch", 2, true, false, true},
                                         AppOpenOnLoadCase{"FirstLaunch", 1, true, false, false},
                                         AppOpenOnLoadCase{"ConsentNotGathered", 3, false, false, false},
                                         AppOpenOnLoadCase{"CancelledByTheFirstTouch", 2, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second return comes about 3 s after the first ad and is refused. The third comes 8 s after
// that refusal, some 11 s after the ad, and is allowed, so a refused return does not start the 10
// s anew.
TEST_F(AdsManagerTest, ReturningToTheForegroundShowsAnAppOpenAdAtMostOncePerInterval) {
    launch(fastConfig());
    startAds();
    tw.run(10);
    returnToForeground();
    EXPECT_EQ(appOpenPlacements(), std::vector<std::string>{"on_app_pause"});
    ASSERT_TRUE(runUntil([&] { return clickable("AppOpenAdClose"); }, 3));
    click("AppOpenAdClose");

    tw.run(3);
    returnToForeground();
    EXPECT_TRUE(log.contains("isReady: False")) << "within 10 s of the last attempt";
    EXPECT_EQ(appOpenPlacements().size(), 1u);

    tw.run(8);
    returnToForeground();
    EXPECT_EQ(appOpenPlacements().size(), 2u);
}

TEST_F(AdsManagerTest, AnAppOpenAdThatFailsToShowBringsTheBannersBack) {
    auto config = fastConfig();
    config.ads.max.appOpen.showError = "Display failed";
    // AdMob has no app-open ad to offer, so the failure in MAX is not covered up by the other
    // network.
    config.ads.admob.appOpen.outcomes = {{services::AdLoadOutcome::Kind::NoFill, ""}};
    launch(config);
    startAds();
    Ads::ShowBanner();
    ASSERT_TRUE(runUntil([&] { return shown("MaxBannerAdCanvas"); }, 2));
    tw.run(10);
    returnToForeground();
    EXPECT_EQ(recorded("Max", "AdDisplayFailed").size(), 1u);
    // The banner must return within a second although no app-open ad was ever closed; the failed
    // display alone has to trigger it.
    EXPECT_TRUE(runUntil([&] { return shown("MaxBannerAdCanvas"); }, 1));
    EXPECT_TRUE(AdsManager::BannerStatus);
}

}  // namespace
