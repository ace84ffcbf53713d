#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/data/prefs.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/consent/admob_consent_management.h"
#include "monetization/consent/consent_preferences_button.h"
#include "monetization/sdk/monetization_initialize_on_load.h"
#include "monetization/sdk/monetization_preferences.h"
#include "support/ads_fixture.h"

namespace {

using ov::AdmobConsentManagement;
using Prefs = ov::MonetizationPreferences;
using Geography = services::ConsentSim::Geography;
using Answer = services::ConsentSim::Answer;

class ConsentFlowTest : public testing_support::AdsFixture {
protected:
    /// Starts gathering as the SDK's start-up does; the completion's text once it has come.
    std::string gather(float seconds = 5) {
        ov::MonetizationInitializeOnLoad::GatherConsent();
        runUntil([&] { return log.contains("[Consent] Response : "); }, seconds);
        for (auto& line : log.lines())
            if (auto at = line.text.find("[Consent] Response : "); at != std::string::npos) {
                tw.step(2);  // the forwarding is posted to the next dispatcher pass
                return line.text.substr(at + 21);
            }
        return "(no response)";
    }
    /// What reached the three services: Firebase's ad-storage status, MAX's do-not-sell flag and
    /// Adjust's "eea" and "ad_personalization" options; empty when nothing was forwarded.
    std::string forwarded() {
        std::string out;
        if (auto f = recorded("FirebaseAnalytics", "SetConsent"); !f.empty())
            out += f.back()["consent"]["AdStorage"].get<std::string>();
        if (auto m = recorded("Max", "SetDoNotSell"); !m.empty())
            out += std::string(" doNotSell=") + (m.back()["doNotSell"] ? "1" : "0");
        if (auto a = recorded("Adjust", "TrackThirdPartySharing"); !a.empty())
            for (auto& option : a.back()["granularOptions"])
                if (option["key"] != "ad_user_data")
                    out += " " + option["key"].get<std::string>() + "=" + option["value"].get<std::string>();
        return out;
    }
};

struct PurposeCase {
    const char* purposes;
    int gdprApplies;
    bool personalized;
};

TEST_F(ConsentFlowTest, PersonalisedAdsNeedPurposes1To4And7And9And10) {
    const PurposeCase cases[] = {{"1111111111", 1, true},  {"1111101111", 1, true},  {"1110111111", 1, false},
                                 {"1111110111", 1, false}, {"1111111110", 1, false}, {"111111111", 1, false},
                                 {"11111111111", 0, true}, {"", 0, false},           {"0111111111", 1, false}};
    for (const PurposeCase& c : cases) {
        tw.prefs().SetString("IABTCF_PurposeConsents", c.purposes);
        tw.prefs().SetInt("IABTCF_gdprApplies", c.gdprApplies);
        log.clear();
        AdmobConsentManagement::CheckPurposeConsent();
        EXPECT_EQ(Prefs::PersonalizedAds.Stored(), c.personalized) << c.purposes;
        EXPECT_EQ(Prefs::ConsentEuropeanArea.Get(), c.gdprApplies == 1) << c.purposes;
        EXPECT_TRUE(log.contains(std::string("[Consent] PurposeConsents = ") + c.purposes +
                                 ", gdprApplies = " + std::to_string(c.gdprApplies)));
    }
}

struct FlowCase {
    const char* name;
    Geography geography;
    Answer answer;
    const char* custom;
    const char* updateError;
    const char* formError;
    bool consentedBefore;
    const char* response;
    bool hasUserConsent;
    bool personalized;
    const char* forwarded;
};

class ConsentOutcomes : public ConsentFlowTest, public testing::WithParamInterface<FlowCase> {};

TEST_P(ConsentOutcomes, OnlyAGatheredConsentIsRecordedAndForwarded) {
    const FlowCase& c = GetParam();
    auto config = fastConfig();
    config.ads.consent.geography = c.geography;
    config.ads.consent.answer = c.answer;
    config.ads.consent.answerAfter = 0.2;
    if (c.custom) config.ads.consent.purposeConsents = c.custom;
    if (c.updateError) config.ads.consent.updateError = c.updateError;
    if (c.formError) config.ads.consent.formError = c.formError;
    launch(config, {.hasUserConsent = c.consentedBefore});
    // A later launch keeps the earlier answer; a first one starts from the start-up default.
    Prefs::PersonalizedAds.Set(!c.consentedBefore);
    Prefs::ConsentEuropeanArea.Set(c.consentedBefore);
    tw.run(0.5f);  // Firebase is up

    EXPECT_EQ(gather(), c.response);
    EXPECT_EQ(Prefs::HasUserConsent.Get(), c.hasUserConsent);
    EXPECT_EQ(Prefs::PersonalizedAds.Get(), c.personalized);
    EXPECT_EQ(forwarded(), c.forwarded);
    EXPECT_EQ(
        log.contains(eng::LogLevel::Warning, "Consent has not been obtained; forwarding non-personalised settings"),
        !c.hasUserConsent);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ConsentOutcomes,
    testing::Values(
        FlowCase{"OutsideTheEea", Geography::Other, Answer::All, nullptr, nullptr, nullptr, false, "CanRequestAds",
                 true, true, "Granted doNotSell=0 eea=0 ad_personalization=1"},
        FlowCase{"EeaAllPurposes", Geography::EEA, Answer::All, nullptr, nullptr, nullptr, false,
                 "Obtained Successfully", true, true, "Granted doNotSell=0 eea=1 ad_personalization=1"},
        FlowCase{"EeaNoPurposes", Geography::EEA, Answer::None, nullptr, nullptr, nullptr, false,
                 "Obtained Successfully", true, false, "Denied doNotSell=1 eea=1 ad_personalization=0"},
        FlowCase{"EeaWithoutPurpose4", Geography::EEA, Answer::Custom, "11101111111", nullptr, nullptr, false,
                 "Obtained Successfully", true, false, "Denied doNotSell=1 eea=1 ad_personalization=0"},
        FlowCase{"UpdateError", Geography::EEA, Answer::All, nullptr, "Timeout", nullptr, false,
                 "UpdateError : Timeout", false, false, "Denied doNotSell=1 eea=0 ad_personalization=0"},
        FlowCase{"FormError", Geography::EEA, Answer::All, nullptr, nullptr, "Form unavailable", false,
                 "ShowError : Form unavailable", false, false, "Denied doNotSell=1 eea=0 ad_personalization=0"},
        FlowCase{"UpdateErrorAfterAnEarlierConsent", Geography::EEA, Answer::All, nullptr, "Timeout", nullptr, true,
                 "UpdateError : Timeout", true, false, "Denied doNotSell=1 eea=1 ad_personalization=0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsentFlowTest, ALaterLaunchInTheEeaNeedsNoFormAndKeepsTheDerivedValues) {
    auto config = fastConfig();
    config.ads.consent.geography = Geography::EEA;
    config.ads.consent.answer = Answer::None;
    config.ads.consent.answerAfter = 0.2;
    launch(config, {.hasUserConsent = false});
    ASSERT_EQ(gather(), "Obtained Successfully");
    ov::ConsentManager::reset();
    log.clear();
    EXPECT_EQ(gather(), "CanRequestAds");
    EXPECT_EQ(recorded("UMP", "FormShown").size(), 1u);
    EXPECT_FALSE(Prefs::PersonalizedAds.Get()) << "not re-derived";
}

struct FocusCase {
    const char* name;
    bool pauseTimeScale;
    float frozenScale;
};

class ConsentFocus : public ConsentFlowTest, public testing::WithParamInterface<FocusCase> {};

TEST_P(ConsentFocus, TheFormFreezesAndMutesUntilTheFlowCompletes) {
    auto config = fastConfig();
    config.ads.consent.geography = Geography::EEA;
    config.ads.consent.answer = Answer::Player;
    launch(config, {.hasUserConsent = false});
    writeConfiguration("ConsentDebugging", std::string(R"({"version": 1, "PauseTimeScale": )") +
                                               (GetParam().pauseTimeScale ? "true" : "false") +
                                               R"(, "MuteAudioListener": true})");
    eng::Time::setTimeScale(0.5f);
    ov::MonetizationInitializeOnLoad::GatherConsent();
    ASSERT_TRUE(runUntil([&] { return clickable("ConsentFormConsent"); }, 2));
    EXPECT_EQ(eng::Time::timeScale(), GetParam().frozenScale);
    EXPECT_TRUE(eng::AudioListener::paused());
    EXPECT_TRUE(log.contains("[AppCycle] TimeScale : 0"));
    EXPECT_GT(ov::AdsManager::AppOpenTimer, eng::Time::time() + 9) << "no app-open ad right after the form";

    click("ConsentFormConsent");
    runUntil([&] { return log.contains("[Consent] Response : Obtained Successfully"); }, 2);
    EXPECT_EQ(eng::Time::timeScale(), 0.5f);
    EXPECT_FALSE(eng::AudioListener::paused());
    EXPECT_TRUE(log.contains("[AppCycle] TimeScale : 0.5"));
    EXPECT_TRUE(Prefs::PersonalizedAds.Get());
    eng::Time::setTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(Settings, ConsentFocus,
                         testing::Values(FocusCase{"PausingTime", true, 0.0f}, FocusCase{"KeepingTime", false, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsentFlowTest, AFormThatNeverCameUpDoesNotFreezeALaterLossOfFocus) {
    auto config = fastConfig();
    config.ads.consent.geography = Geography::EEA;
    config.ads.consent.formError = "Form unavailable";
    launch(config, {.hasUserConsent = false});
    ASSERT_EQ(gather(), "ShowError : Form unavailable");
    tw.world().setApplicationFocus(false);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(eng::AudioListener::paused());
    tw.world().setApplicationFocus(true);
}

struct ForwardCase {
    const char* name;
    bool analytics;
    int memoryMB;
    bool firebaseSet;
    bool maxSet;
};

class ConsentForwarding : public ConsentFlowTest, public testing::WithParamInterface<ForwardCase> {};

TEST_P(ConsentForwarding, SkipsServicesThatAreNotRunning) {
    auto config = fastConfig();
    config.memoryMB = GetParam().memoryMB;
    launch(config, {.analytics = GetParam().analytics});
    tw.run(0.5f);
    ASSERT_EQ(gather(), "CanRequestAds");
    EXPECT_EQ(recorded("FirebaseAnalytics", "SetConsent").size(), GetParam().firebaseSet ? 1u : 0u);
    EXPECT_EQ(log.contains(eng::LogLevel::Warning,
                           "[Firebase] Failed to apply consent settings because analytics not initialized."),
              !GetParam().firebaseSet);
    EXPECT_EQ(recorded("Max", "SetHasUserConsent").size(), GetParam().maxSet ? 1u : 0u);
    EXPECT_EQ(recorded("Adjust", "TrackThirdPartySharing").size(), 1u);
    EXPECT_TRUE(log.contains("[Adjust] Consent Applied"));
}

INSTANTIATE_TEST_SUITE_P(Services, ConsentForwarding,
                         testing::Values(ForwardCase{"AllRunning", true, 4096, true, true},
                                         ForwardCase{"FirebaseNotUp", false, 4096, false, true},
                                         ForwardCase{"MaxOffOnA2GBDevice", true, 2048, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsentFlowTest, ThePreferencesButtonOpensOneFormAndForwardsTheNewChoice) {
    auto config = fastConfig();
    config.ads.consent.geography = Geography::EEA;
    config.ads.consent.answer = Answer::Player;
    launch(config, {.hasUserConsent = false});
    ov::MonetizationInitializeOnLoad::GatherConsent();
    ASSERT_TRUE(runUntil([&] { return clickable("ConsentFormDoNotConsent"); }, 2));
    click("ConsentFormDoNotConsent");
    ASSERT_TRUE(runUntil([&] { return log.contains("[Consent] Response : Obtained Successfully"); }, 2));
    ASSERT_FALSE(Prefs::PersonalizedAds.Get());

    eng::GameObject* holder = tw.create("ConsentButton");
    auto* button = holder->AddComponent<ov::ConsentPreferencesButton>();
    button->buttonParent = holder;
    tw.step();
    ASSERT_TRUE(holder->activeSelf()) << "privacy options are required in the EEA";
    button->OpenSettings();
    button->OpenSettings();
    ASSERT_TRUE(runUntil([&] { return clickable("ConsentFormConsent"); }, 2));
    click("ConsentFormConsent");
    tw.run(0.5f);
    EXPECT_EQ(recorded("UMP", "ShowPrivacyOptionsForm").size(), 1u);
    EXPECT_EQ(recorded("Toast", "Show").size(), 1u);
    EXPECT_EQ(recorded("Toast", "Show")[0]["message"], "Loading Consent!");
    EXPECT_TRUE(Prefs::PersonalizedAds.Get());
    EXPECT_EQ(forwarded(), "Granted doNotSell=0 eea=1 ad_personalization=1");
    EXPECT_FALSE(button->isLoading);
}

}  // namespace
