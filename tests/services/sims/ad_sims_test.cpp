/*
 * Checks the simulated ad networks and consent platform through the same ov::OutsideServices
 * interfaces the SDK calls. Each test first calls launch, which installs the simulators, then
 * makes requests and steps frames, because answers arrive only as simulated time passes. Results
 * are read from three places: the callbacks, the recorder's lines, and the objects the simulators
 * draw over the game. Latencies come from fastConfig, so the waits below are sized against its 0.1
 * s.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/data/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/sdk/outside_services.h"
#include "support/ads_fixture.h"

namespace {

using Outcome = services::AdLoadOutcome;

class AdSimsTest : public testing_support::AdsFixture {
protected:
    /// A game button filling the screen, under whatever the simulators draw.
    void gameButton() {
        eng::GameObject* canvas = tw.create("GameCanvas");
        canvas->AddComponent<eng::ui::Canvas>();
        eng::GameObject* play = tw.create("PlayButton", canvas->transform());
        auto* rect = play->AddComponent<eng::ui::RectTransform>();
        // Anchors at opposite corners with a zero sizeDelta stretch the button over its whole
        // parent, so whatever a simulator draws on top must overlap it.
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
        play->AddComponent<eng::ui::UIImage>();
        play->AddComponent<eng::ui::Button>();
    }
    // Steps frames for at most two seconds until the load is answered. Null means either that the
    // load failed or that no answer came in that time; the error text is dropped.
    std::shared_ptr<ov::IAdmobFullScreenAd> loadInterstitial() {
        std::shared_ptr<ov::IAdmobFullScreenAd> loaded;
        std::atomic<bool> answered{false};
        ov::OutsideServices::admob().LoadInterstitialAd(
            "admob-inter", {}, [&](std::shared_ptr<ov::IAdmobFullScreenAd> ad, const std::string&) {
                loaded = std::move(ad);
                // Set last: the waiting side reads the ad only after seeing this flag, so the
                // pointer must already be in place when the answer comes from another thread.
                answered = true;
            });
        runUntil([&] { return answered.load(); }, 2);
        return loaded;
    }
};

TEST_F(AdSimsTest, LoadsAnswerTheConfiguredOutcomesInOrderOnTheLibraryThread) {
    auto config = fastConfig();
    // Three outcomes for four loads: no fill, an error with its own text, and a default one, which
    // fills. The fourth load runs past the end of the list and shows that the last outcome stays
    // in force.
    config.ads.admob.interstitial.outcomes = {{Outcome::Kind::NoFill, ""}, {Outcome::Kind::Error, "Timeout"}, {}};
    launch(config, {.workerThread = true});
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::string> answers;
    for (int i = 0; i < 4; ++i) {
        // Fresh for each load, so an answer to an earlier one cannot end the wait for the next.
        std::atomic<bool> answered{false};
        std::thread::id on;
        std::string answer;
        ov::OutsideServices::admob().LoadInterstitialAd(
            "admob-inter", {}, [&](std::shared_ptr<ov::IAdmobFullScreenAd> ad, const std::string& error) {
                answer = ad ? "fill" : error;
                on = std::this_thread::get_id();
                answered = true;
            });
        // The wait must succeed before the thread id and the text are read, since the callback
        // writes both before it raises the flag.
        ASSERT_TRUE(runUntil([&] { return answered.load(); }, 2));
        EXPECT_NE(on, main) << "delivered off the main thread, as the real library is asked to";
        answers.push_back(answer);
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"No fill.", "Timeout", "fill", "fill"})) << "the last outcome repeats";
}

TEST_F(AdSimsTest, OfflineEveryNetworkLoadFails) {
    launch(fastConfig());
    // fastConfig starts online and the host exists only after launch, so the connection is cut
    // here.
    host->reachability().setOverride(false);
    EXPECT_EQ(loadInterstitial(), nullptr);
    EXPECT_EQ(recorded("Admob", "AdFailedToLoad")[0]["error"], "Network error.");
    // MAX loads take no callback; the failure is visible only as a recorded event, hence the fixed
    // wait of 0.3 s against a load latency of 0.1 s.
    ov::OutsideServices::max().LoadInterstitial("max-inter");
    tw.run(0.3f);
    EXPECT_EQ(recorded("Max", "AdLoadFailed")[0]["message"], "No network");
}

// Every latency 0 (the file refuses a refresh this fast; code can still set it): the services answer
// at once, yet once a frame, so the game runs on instead of delivering loads and payments forever.
TEST_F(AdSimsTest, ServicesAnsweringAtOnceLetTheFramesGoOn) {
    auto config = fastConfig();
    for (services::AdNetworkSim* network : {&config.ads.admob, &config.ads.max}) {
        network->initLatency = 0;
        for (services::AdFormatSim* f :
             {&network->interstitial, &network->rewarded, &network->appOpen, &network->banner, &network->mrec,
              &network->collapsibleBanner, &network->immersive}) {
            f->loadLatency = 0;
            f->refreshSeconds = 0;
        }
    }
    config.dependencyLatency = config.setDefaultsLatency = config.fetchLatency = config.activateLatency = 0;
    config.attributionLatency = 0;
    config.ads.consent.updateLatency = config.ads.consent.formLatency = 0;
    launch(config);
    startAds();
    ov::AdsManager::ShowBanner();
    ov::AdsManager::ShowMRec();
    // Unscaled time is compared, so a change of the game's time scale cannot distort how far the
    // frames got.
    const double before = tw.world().clock().unscaledTime;
    // settle(1) steps frames 0 to 60, which is 61 frames or about 1.017 s, inside the tolerance of
    // 0.05 below.
    settle(1);
    EXPECT_NEAR(tw.world().clock().unscaledTime - before, 1.0, 0.05);
    EXPECT_GT(recorded("Max", "AdLoaded").size(), 10u) << "the views refresh every frame";
    // Two views, the banner and the MRec, over the 61 frames of settle plus one spare give the
    // limit of 124.
    EXPECT_LE(recorded("Max", "AdLoaded").size(), 2u * 62) << "at most one answer a frame per view";
}

// The second request comes before any frame has run, so the first is still in flight; the third
// comes after 0.3 s, when the ad is loaded and not yet shown. All three are recorded, the refused
// ones with the reason under "ignored", and only the first leads to a loaded ad.
TEST_F(AdSimsTest, MaxLoadsOneAdAtATimePerUnit) {
    launch(fastConfig());
    ov::OutsideServices::max().LoadInterstitial("max-inter");
    ov::OutsideServices::max().LoadInterstitial("max-inter");
    tw.run(0.3f);
    ov::OutsideServices::max().LoadInterstitial("max-inter");
    auto loads = recorded("Max", "Load");
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_FALSE(loads[0].contains("ignored"));
    EXPECT_EQ(loads[1]["ignored"], "already loading");
    EXPECT_EQ(loads[2]["ignored"], "already loaded");
    EXPECT_EQ(recorded("Max", "AdLoaded").size(), 1u);
}

TEST_F(AdSimsTest, AShownInterstitialCoversTheGameAndClosesOnlyAfterItsCountdown) {
    launch(fastConfig());
    gameButton();
    // One frame lets the new canvas and button take effect, so the check below proves the button
    // works before the ad covers it.
    tw.step();
    ASSERT_TRUE(clickable("PlayButton"));
    auto ad = loadInterstitial();
    ASSERT_NE(ad, nullptr);
    std::vector<std::string> events;
    ov::FullScreenAdEvents handlers;
    handlers.OnAdFullScreenContentOpened = [&] { events.push_back("opened"); };
    handlers.OnAdClicked = [&] { events.push_back("clicked"); };
    handlers.OnAdPaid = [&](const ov::AdValue& v) { events.push_back("paid " + std::to_string(v.Value)); };
    handlers.OnAdFullScreenContentClosed = [&] { events.push_back("closed"); };
    // The handlers go in before Show, otherwise the opened event could pass unseen.
    ad->SetEvents(handlers);
    ad->Show();
    tw.step(2);
    EXPECT_TRUE(shown("InterstitialAd"));
    EXPECT_FALSE(clickable("PlayButton")) << "the game is covered";
    EXPECT_FALSE(clickable("InterstitialAdClose"));
    // The ad's install button works during the countdown and does not close the ad.
    click("InterstitialAdInstall");
    // Two frames, the three frames of the click and 2.5 s make about 2.6 s, still inside the
    // countdown. The next 0.6 s bring it to about 3.2 s, past its end.
    tw.run(2.5f);
    EXPECT_FALSE(clickable("InterstitialAdClose"));
    tw.run(0.6f);
    click("InterstitialAdClose");
    tw.step(2);
    EXPECT_FALSE(shown("InterstitialAd"));
    EXPECT_TRUE(clickable("PlayButton"));
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "clicked", "paid 12000", "closed"}));
    EXPECT_FALSE(ad->CanShowAd()) << "an ad is shown once";
}

TEST_F(AdSimsTest, TheConsentFormTakesTheFocusAndWritesTheTcfStringsBeforeItIsDismissed) {
    auto config = fastConfig();
    config.ads.consent.geography = services::ConsentSim::Geography::EEA;
    // With this answer the form stays up until a button is clicked, so the test controls when
    // consent is given.
    config.ads.consent.answer = services::ConsentSim::Answer::Player;
    launch(config);
    // Keeps every focus change in order, so the test sees both that focus was lost and that it
    // came back exactly once.
    struct FocusProbe : eng::Component {
        std::vector<bool> seen;
        void OnApplicationFocus(bool focused) override { seen.push_back(focused); }
    };
    auto* probe = tw.create("Probe")->AddComponent<FocusProbe>();
    ov::IUmpClient& ump = ov::OutsideServices::ump();
    bool updated = false;
    // Stays false if the update reports an error, so the wait below also fails on a refused
    // update.
    ump.Update({}, [&](const ov::UmpError& error) { updated = !error; });
    ASSERT_TRUE(runUntil([&] { return updated; }, 1));
    EXPECT_FALSE(ump.CanRequestAds());
    // A text no preference would hold tells a callback that never ran from one that found nothing
    // written.
    std::string tcfWhenDismissed = "(not dismissed)";
    // The preference is read inside the dismissal callback, not after it: that is what proves the
    // strings were stored first.
    ump.LoadAndShowConsentFormIfRequired(
        [&](const ov::UmpError&) { tcfWhenDismissed = tw.prefs().GetString("IABTCF_PurposeConsents"); });
    ASSERT_TRUE(runUntil([&] { return clickable("ConsentFormConsent"); }, 1));
    EXPECT_EQ(probe->seen, std::vector<bool>{false});
    click("ConsentFormConsent");
    tw.step(2);
    EXPECT_EQ(probe->seen, (std::vector<bool>{false, true}));
    // In a TCF string the digit at position n answers for purpose n, so eleven ones mean consent
    // to purposes 1 to 11.
    EXPECT_EQ(tcfWhenDismissed, "11111111111");
    EXPECT_EQ(tw.prefs().GetInt("IABTCF_gdprApplies"), 1);
    EXPECT_TRUE(ump.CanRequestAds());
    EXPECT_EQ(ump.PrivacyOptionsRequirementStatus(), ov::PrivacyOptionsRequirementStatus::Required);
}

}  // namespace
