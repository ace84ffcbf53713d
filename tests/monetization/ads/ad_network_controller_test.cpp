/*
 * Runs the ad networks against fake services and checks which of them start, which units they hold
 * and what they ask of their SDKs. A test launches with a configuration, starts the ads through
 * AdsManager, lets time run, then reads the recorded calls, the log and the controllers' state.
 * The networks live in a static list that the tests reach by position, MAX first and AdMob second.
 * Settings that affect the start have to be in place before AdsManager is initialised.
 */
#include <gtest/gtest.h>

#include "monetization/ads/admob/admob_collapsible_banner.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/remote/remote_config_manager.h"
#include "support/ads_fixture.h"

namespace {

using ov::AdsManager;

class AdNetworkControllerTest : public testing_support::AdsFixture {
protected:
    // Both accessors rely on the order of the list and on AdsManager having filled it, so they are
    // used after the ads were initialised.
    ov::AdNetworkController& applovin() { return *AdsManager::adNetworks.at(0); }
    ov::AdNetworkController& admob() { return *AdsManager::adNetworks.at(1); }
};

TEST_F(AdNetworkControllerTest, AnEmptyIdLeavesOnlyItsUnitUninitialised) {
    launch(fastConfig());
    auto units = adUnits();
    units.Admob.AdUnitsInfo[0].AdUnitId = "";  // the interstitial
    // The id is blanked before the start, when the units take their ids. The network as a whole
    // still initialises and the rewarded unit still loads once.
    startAds(units);
    ASSERT_TRUE(admob().IsInitialized());
    EXPECT_TRUE(admob().GetAdType<ov::IntersitialAdUnit>()->IsAdUnitEmpty());
    EXPECT_EQ(admob().GetAdType<ov::RewardedAdUnit>()->adUnitId, "admob-rewarded");
    tw.run(0.5f);
    EXPECT_TRUE(recorded("Admob", "LoadInterstitialAd").empty());
    EXPECT_EQ(recorded("Admob", "LoadRewardedAd").size(), 1u);
}

// A lookup by base type returns the concrete unit, so asking for a banner yields the collapsible
// one. For a kind that the network lacks, the lookup returns false, leaves the pointer null and
// logs a warning with the full type name.
TEST_F(AdNetworkControllerTest, LookupsFindUnitsByKind) {
    launch(fastConfig());
    startAds();
    EXPECT_NE(dynamic_cast<ov::AdmobCollapsibleBanner*>(admob().GetAdType<ov::BannerAdUnit>()), nullptr)
        << "the collapsible banner is AdMob's banner";
    EXPECT_EQ(admob().GetAdType<ov::BannerAdUnit>()->adUnitId, "admob-collapsible")
        << "its id is the CollapsibleBanner entry";
    ov::MRecAdUnit* mrec = nullptr;
    EXPECT_FALSE(admob().TryGetAdType(mrec));
    EXPECT_EQ(mrec, nullptr);
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "No ad found for type : ov::MRecAdUnit"));
}

TEST_F(AdNetworkControllerTest, NoNetworkIsAskedAnythingBeforeThePolicyIsAccepted) {
    launch(fastConfig(), {.policyAccepted = false});
    AdsManager::Initialize(adUnits());
    // A full second passes, so a start that was merely delayed would be caught too.
    tw.run(1);
    EXPECT_TRUE(callsOf("Admob").empty());
    EXPECT_TRUE(callsOf("Max").empty());
    EXPECT_FALSE(applovin().IsInitialized() || admob().IsInitialized());
    EXPECT_TRUE(
        log.contains(eng::LogLevel::Warning, "Ad network not started: the privacy policy has not been accepted"));
}

// started and initialised differ when the SDK is called but reports failure: InitializeSdk is then
// recorded, yet the controller stays uninitialised.
struct MaxStartCase {
    const char* name;
    int memoryMB;
    bool remoteSwitch;  // DisableMaxOn2GBDevices
    bool initSuccess;
    const char* countryCode;
    bool started;
    bool initialised;
    const char* reported;  // the AppMetrica "Monetization" text, when started
};

class MaxStart : public AdNetworkControllerTest, public testing::WithParamInterface<MaxStartCase> {};

// MAX is held back when two things hold together: the switch is on and the device has no more than
// 2048 MB. So 2048 with the switch on does not start, while 2049, or 2048 with the switch off,
// does.
TEST_P(MaxStart, MarksTheRegistryOnlyOnASuccessfulStart) {
    const MaxStartCase& c = GetParam();
    auto config = fastConfig();
    config.memoryMB = c.memoryMB;
    config.ads.max.initSuccess = c.initSuccess;
    config.ads.max.countryCode = c.countryCode;
    launch(config, {.analytics = false});  // the remote switch is then read from the local default
    // Written after the launch and before the ads start, so the start sees it. A case with the
    // switch on stores {"DisableMaxOn2GBDevices":true}.
    ov::RemoteConfigManager::AddOrUpdateValue(
        ov::RemoteConfigManager::REMOTE_KEY,
        std::string(R"({"DisableMaxOn2GBDevices":)") + (c.remoteSwitch ? "true}" : "false}"));
    AdsManager::Initialize(adUnits());
    tw.run(1);
    EXPECT_EQ(!recorded("Max", "InitializeSdk").empty(), c.started);
    EXPECT_EQ(applovin().IsInitialized(), c.initialised);
    EXPECT_TRUE(admob().IsInitialized()) << "AdMob serves either way";
    std::vector<std::string> reports;
    // Other Monetization events may be recorded as well, so those without an Applovin entry are
    // passed over. The parameters are compared as text, which makes the key order part of the
    // check.
    for (auto& e : recorded("AppMetrica", "ReportEvent"))
        if (e["name"] == "Monetization" && e["parameters"].contains("Applovin"))
            reports.push_back(e["parameters"].dump());
    // A started MAX reports exactly once, even after a failed start-up. A blocked one reports
    // nothing, so its expected text is left empty and is not used.
    EXPECT_EQ(reports, c.started ? std::vector<std::string>{c.reported} : std::vector<std::string>{});
    if (!c.started) {
        EXPECT_TRUE(log.contains(eng::LogLevel::Warning,
                                 "Failed to initialize MAX because 2GB devices are disabled via remote config!"));
    }
}

// An empty country code does not stop the start; it only turns CountryFound to false. The two
// memory cases, 2048 and 2049, sit on either side of the limit.
INSTANTIATE_TEST_SUITE_P(Starts, MaxStart,
                         testing::Values(MaxStartCase{"Started", 4096, true, true, "US", true, true,
                                                      R"({"Applovin":{"Initialized":true,"CountryFound":true}})"},
                                         MaxStartCase{"NoCountry", 4096, true, true, "", true, true,
                                                      R"({"Applovin":{"Initialized":true,"CountryFound":false}})"},
                                         MaxStartCase{"FailedStartUp", 4096, true, false, "US", true, false,
                                                      R"({"Applovin":{"Initialized":false,"CountryFound":true}})"},
                                         MaxStartCase{"TwoGigabyteDevice", 2048, true, true, "US", false, false, ""},
                                         MaxStartCase{"JustAboveTwoGigabytes", 2049, true, true, "US", true, true,
                                                      R"({"Applovin":{"Initialized":true,"CountryFound":true}})"},
                                         MaxStartCase{"TwoGigabyteDeviceWithTheSwitchOff", 2048, false, true, "US",
                                                      true, true,
                                                      R"({"Applovin":{"Initialized":true,"CountryFound":true}})"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
