/*
 * Follows the SDK's startup from counting the session to the consent request. Activate handles the
 * session count and AppMetrica; Initialize creates the runtime object and then either shows the
 * privacy panel or, with a policy already accepted, goes straight on. Analytics, ads and consent
 * follow in that order once the policy is accepted and the network is reachable. Tests set stored
 * preferences and reachability first, then step frames and read the log and the recorded service
 * calls.
 */
#include "monetization/sdk/monetization_initialize_on_load.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/world.h"
#include "engine/data/scene_manager.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/consent/privacy_policy_panel.h"
#include "monetization/sdk/delayed_actions.h"
#include "monetization/sdk/monetization_preferences.h"
#include "monetization/sdk/monetization_runtime.h"
#include "monetization/sdk_setup.h"
#include "support/sdk_fixture.h"

namespace {

using ov::MonetizationInitializeOnLoad;
using Prefs = ov::MonetizationPreferences;

class StartupTest : public testing_support::SdkFixture {
protected:
    void SetUp() override {
        writePanelTemplate("sdk/test_privacy", "PrivacyPolicyPanel");
        // PanelPath has to name the template written above, or Initialize cannot create the panel;
        // one test below overwrites this asset to cause exactly that.
        writeConfiguration(
            "PrivacyPolicyPanel",
            R"({"version": 1, "PrivacyPolicyLink": "https://x.example/p", "PanelPath": "sdk/test_privacy"})");
        installServices();
    }

    void setOnline(bool online) { host->reachability().setOverride(online); }

    ov::PrivacyPolicyPanel* panel() { return tw.world().FindObjectOfType<ov::PrivacyPolicyPanel>(true); }

    /// Steps frames until the log holds `fragment`; the seconds it took, or -1 after `limit`.
    float secondsUntilLog(const std::string& fragment, float limit = 5) {
        // The log is checked before each step, so a line already present gives 0. Since the call
        // returns on the frame where the line appears, consecutive calls measure the gap between
        // one startup stage and the next. With the default limit the last check is at frame 300,
        // or 5 s.
        for (int frame = 0; frame <= static_cast<int>(limit * 60); ++frame) {
            if (log.contains(fragment)) return static_cast<float>(frame) / 60.0f;
            tw.step();
        }
        return -1;
    }

    // AppMetrica is left out on purpose: it is activated before the policy is accepted, so
    // including it would make the checks for an empty list fail.
    std::vector<std::string> analyticsCalls() {
        return calls({"FirebaseApp", "FirebaseAnalytics", "FirebaseRemoteConfig", "Adjust"});
    }
};

// The count of a store at the int limit, or one gone below zero, stays a valid count.
TEST_F(StartupTest, TheSessionCountStopsAtItsLimits) {
    // Pairs of stored value and expected count. INT_MAX stays put instead of overflowing, INT_MAX
    // - 1 still gains one, and both negative values restart at 1, as if no session had been
    // stored.
    const int cases[][2] = {{INT_MAX, INT_MAX}, {INT_MAX - 1, INT_MAX}, {-7, 1}, {INT_MIN, 1}};
    for (auto [stored, counted] : cases) {
        Prefs::SessionCount.Set(stored);
        MonetizationInitializeOnLoad::Activate();
        EXPECT_EQ(Prefs::SessionCount.Get(), counted) << stored;
        // All four cases share one fixture, so the startup state is cleared before the next
        // Activate.
        MonetizationInitializeOnLoad::reset();
    }
}

TEST_F(StartupTest, FirstLaunchShowsThePanelAndStartsNothingElseUntilAcceptedAndOnline) {
    setOnline(false);
    MonetizationInitializeOnLoad::Activate();
    MonetizationInitializeOnLoad::Initialize();
    EXPECT_EQ(Prefs::SessionCount.Get(), 1);
    EXPECT_TRUE(log.contains("[SDK] Session Count : 1"));
    EXPECT_TRUE(log.contains("[SDK] Initializing OVMonetization v5.1.1"));
    ASSERT_EQ(recorded("AppMetrica", "Activate").size(), 1u);
    EXPECT_EQ(recorded("AppMetrica", "Activate")[0]["firstActivationAsUpdate"], false);
    ASSERT_NE(panel(), nullptr);
    EXPECT_NE(tw.world().Find("MonetizationObject"), nullptr);

    // Three seconds with the panel open, then three more after acceptance while offline, show that
    // neither condition is enough without the other.
    tw.run(3);
    EXPECT_TRUE(analyticsCalls().empty());
    panel()->Accept();
    EXPECT_TRUE(Prefs::PrivacyPolicy.Get());
    tw.run(3);
    EXPECT_TRUE(analyticsCalls().empty()) << "accepted but offline: still nothing";

    setOnline(true);
    EXPECT_GE(secondsUntilLog("[Firebase] Initializing..."), 0);
    // Measured from the frame that logged Firebase, so this is a delay of one second between
    // stages, and the next line expects another second for consent. The tolerance of 0.05 s is
    // three frames.
    EXPECT_NEAR(secondsUntilLog("[SDK] Initializing Ads"), 1.0f, 0.05f);
    EXPECT_NEAR(secondsUntilLog("[Consent] GatherConsent"), 1.0f, 0.05f);
    // The order shows that Adjust starts while Firebase's dependency check is still pending, and
    // that remote settings are fetched and activated before the first event is logged.
    EXPECT_EQ(analyticsCalls(),
              (std::vector<std::string>{
                  "FirebaseApp.CheckAndFixDependenciesAsync", "Adjust.InitSdk", "FirebaseApp.DependencyStatus",
                  "FirebaseAnalytics.SetAnalyticsCollectionEnabled", "FirebaseRemoteConfig.SetDefaultsAsync",
                  "FirebaseRemoteConfig.FetchAsync", "FirebaseRemoteConfig.FetchCompleted",
                  "FirebaseRemoteConfig.ActivateAsync", "FirebaseAnalytics.LogEvent", "Adjust.Attribution"}));
    ASSERT_FALSE(recorded("FirebaseAnalytics", "LogEvent").empty());
    EXPECT_EQ(recorded("FirebaseAnalytics", "LogEvent")[0]["name"], "Monetization");
}

// The game subscribes when its splash scene is enabled, which comes after the first scene that starts
// the SDK; the SDK's continuation (online: analytics at once) still runs after the game's handler.
class AcceptanceOrder : public StartupTest, public testing::WithParamInterface<bool> {};

TEST_P(AcceptanceOrder, TheGameHandlerRunsBeforeTheSdkContinues) {
    const bool gameSubscribesFirst = GetParam();
    // Being online matters: the continuation then starts analytics at once, so the handler below
    // can tell by Initialized() whether it ran before or after the SDK.
    setOnline(true);
    std::vector<std::string> order;
    auto subscribeGame = [&] {
        ov::PrivacyPolicyPanel::OnPolicyAcceptedEvent::add(
            [&] { order.push_back(ov::AnalyticsManager::Initialized() ? "game after the SDK" : "game"); });
    };
    if (gameSubscribesFirst) subscribeGame();
    MonetizationInitializeOnLoad::Initialize();
    if (!gameSubscribesFirst) subscribeGame();
    tw.step();
    ASSERT_NE(panel(), nullptr);
    panel()->Accept();
    // No frame is stepped after Accept, so both the game's handler and the SDK's continuation must
    // run inside that call.
    EXPECT_EQ(order, (std::vector<std::string>{"game"}));
    EXPECT_TRUE(ov::AnalyticsManager::Initialized()) << "the SDK continued right after the game";
}

// The generator replaces the numeric suffix of each test name with the order of subscription it
// covers.
INSTANTIATE_TEST_SUITE_P(Subscription, AcceptanceOrder, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "GameBeforeSdkStart" : "GameAfterSdkStart"; });

TEST_F(StartupTest, LaterLaunchRunsTheContinuationAtOnceAndPollsUntilOnline) {
    // Both values are stored before Activate, so this launch looks like a later one; AppMetrica is
    // then told to treat its first activation as an update.
    Prefs::SessionCount.Set(1);
    Prefs::PrivacyPolicy.Set(true);
    setOnline(false);
    MonetizationInitializeOnLoad::Activate();
    ASSERT_EQ(recorded("AppMetrica", "Activate").size(), 1u);
    EXPECT_EQ(recorded("AppMetrica", "Activate")[0]["firstActivationAsUpdate"], true);
    MonetizationInitializeOnLoad::Initialize();
    bool gameRan = false;
    ov::PrivacyPolicyPanel::OnPolicyAcceptedEvent::add([&] { gameRan = true; });
    EXPECT_TRUE(gameRan) << "an accepted policy calls a new subscriber during the add";
    EXPECT_EQ(panel(), nullptr);
    tw.run(4);
    EXPECT_TRUE(analyticsCalls().empty());

    setOnline(true);
    // The wait depends on where in the one-second polling cycle the network comes back, hence a
    // range instead of a fixed time.
    float untilAnalytics = secondsUntilLog("[Firebase] Initializing...");
    EXPECT_GE(untilAnalytics, 0.0f);
    EXPECT_LE(untilAnalytics, 1.05f) << "reachability is tested once a second";
    EXPECT_NEAR(secondsUntilLog("[SDK] Initializing Ads"), 1.0f, 0.05f);
    EXPECT_NEAR(secondsUntilLog("[Consent] GatherConsent"), 1.0f, 0.05f);
}

TEST_F(StartupTest, ConsentNotYetGivenMakesAdsPersonalised) {
    Prefs::PersonalizedAds.Set(false);
    MonetizationInitializeOnLoad::Initialize();
    // A bool never written also reads false, so Stored() is needed to show that the value really
    // is in the store.
    EXPECT_TRUE(Prefs::PersonalizedAds.Stored());
    EXPECT_FALSE(Prefs::PersonalizedAds.Get()) << "nothing is personalised until consent is obtained";
}

TEST_F(StartupTest, ASecondInitializeIsRefused) {
    MonetizationInitializeOnLoad::Initialize();
    tw.step();
    MonetizationInitializeOnLoad::Initialize();
    tw.step();
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "already initialized"));
    EXPECT_EQ(tw.world().FindObjectsOfType<ov::MonetizationRuntime>().size(), 1u);
    bool ran = false;
    ov::DelayedActionManager::Add([&] { ran = true; }, 1.0f, true);
    // Two runtimes, or two ticks a frame, would use up the 1 s delay after about half a second, so
    // silence at 0.9 s proves a single tick. The next 0.2 s brings the total to 1.1 s.
    tw.run(0.9f);
    EXPECT_FALSE(ran) << "delayed actions are ticked once a frame";
    tw.run(0.2f);
    EXPECT_TRUE(ran);
}

TEST_F(StartupTest, AMissingPanelLetsTheGameGoOnWithoutStartingAnalytics) {
    // Replaces the asset from SetUp with one whose panel template does not exist.
    writeConfiguration("PrivacyPolicyPanel", R"({"version": 1, "PanelPath": "sdk/does_not_exist"})");
    bool gameRan = false;
    ov::PrivacyPolicyPanel::OnPolicyAcceptedEvent::add([&] { gameRan = true; });
    MonetizationInitializeOnLoad::Initialize();
    EXPECT_TRUE(gameRan);
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "Privacy policy panel 'sdk/does_not_exist' could not be created"));
    // Letting the game continue does not count as acceptance: the policy stays unaccepted, and
    // analytics stays off.
    EXPECT_FALSE(Prefs::PrivacyPolicy.Get());
    tw.run(3);
    EXPECT_FALSE(ov::AnalyticsManager::Initialized());
    EXPECT_NE(tw.world().Find("MonetizationObject"), nullptr) << "the steps before the panel still ran";
}

TEST_F(StartupTest, TheEngineHooksStartTheSdkAfterTheFirstScene) {
    // Nothing here calls Activate or Initialize directly: installing the systems counts the
    // session, and the first scene load triggers the rest.
    ov::installSdkSystems(tw.world());
    EXPECT_EQ(Prefs::SessionCount.Get(), 1) << "the session is counted before any scene";
    EXPECT_FALSE(log.contains("Initializing OVMonetization"));
    ASSERT_TRUE(tw.world().require<eng::SceneManager>().LoadSceneNow("Boot"));
    EXPECT_TRUE(log.contains("[SDK] Initializing OVMonetization v5.1.1"));
    // If the hook fired again on this load, Initialize would log its "already initialized"
    // warning.
    ASSERT_TRUE(tw.world().require<eng::SceneManager>().LoadSceneNow("Boot"));
    EXPECT_FALSE(log.contains("already initialized")) << "only the first scene starts the SDK";
}

}  // namespace
