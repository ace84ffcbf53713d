/*
 * Checks what accepting the privacy policy sets off. Handlers subscribed to the acceptance event
 * are held until Accept runs on a shown panel; they then run in order, the preference is stored
 * and the canvas is switched off. The remaining tests cover the reports sent, the log switch that
 * comes with the panel, the link, and the loss of waiting handlers when a panel is destroyed.
 */
#include "monetization/consent/privacy_policy_panel.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/data/resources.h"
#include "engine/data/scene_loader.h"
#include "engine/ui/canvas.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/sdk/monetization_debugger.h"
#include "monetization/sdk/monetization_preferences.h"
#include "monetization/sdk/monetization_services.h"
#include "support/sdk_fixture.h"

namespace {

using Accepted = ov::MonetizationServices::SDK::OnPolicyAccepted;

class PrivacyPanelTest : public testing_support::SdkFixture {
protected:
    void SetUp() override {
        installServices();
        writePanelTemplate("sdk/test_privacy", "PrivacyPolicyPanel");
    }
    // Gives null when the template doesn't load or carries no such component. Each call makes a
    // new panel, and the tests step the world before they rely on its start-up work.
    ov::PrivacyPolicyPanel* showPanel() {
        auto asset = tw.resources().load<eng::Template>("sdk/test_privacy");
        eng::GameObject* object = asset ? eng::Instantiate(*asset) : nullptr;
        return object ? object->GetComponent<ov::PrivacyPolicyPanel>() : nullptr;
    }
};

TEST_F(PrivacyPanelTest, HandlersWaitForAcceptanceAndRunInSubscriptionOrder) {
    std::vector<std::string> order;
    Accepted::add([&] { order.push_back("game boot"); });
    // The id returned by add is what remove takes. This handler sits between the two others, so
    // removing it also shows that their order survives.
    auto removed = Accepted::add([&] { order.push_back("removed"); });
    Accepted::add([&] { order.push_back("SDK continuation"); });
    Accepted::remove(removed);
    auto* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    tw.step();
    EXPECT_TRUE(order.empty());
    panel->Accept();
    EXPECT_EQ(order, (std::vector<std::string>{"game boot", "SDK continuation"}));
    EXPECT_TRUE(ov::MonetizationPreferences::PrivacyPolicy.Get());
    EXPECT_FALSE(panel->m_Canvas->enabled()) << "the panel disappears";
    EXPECT_NE(tw.world().Find("Panel"), nullptr) << "its object stays";

    bool later = false;
    // This handler captures a local by reference, so it is removed again before that local goes
    // out of scope.
    auto id = Accepted::add([&] { later = true; });
    EXPECT_TRUE(later) << "after acceptance a new subscriber runs during the add";
    Accepted::remove(id);
}

TEST_F(PrivacyPanelTest, AThrowingHandlerDoesNotStopTheOthers) {
    bool sdkRan = false;
    // The throwing handler is subscribed first. If its exception ended the loop, the second one
    // would not run.
    Accepted::add([] { throw std::runtime_error("game handler broke"); });
    Accepted::add([&] { sdkRan = true; });
    auto* panel = showPanel();
    tw.step();
    panel->Accept();
    EXPECT_TRUE(sdkRan);
    EXPECT_FALSE(panel->m_Canvas->enabled());
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "Exception > Message : game handler broke"));
}

TEST_F(PrivacyPanelTest, ReportsToAppMetricaAndBringsUpTheLogSwitch) {
    auto* panel = showPanel();
    tw.step();
    EXPECT_NE(tw.world().FindObjectOfType<ov::MonetizationDebugger>(), nullptr);
    panel->Accept();
    auto reports = recorded("AppMetrica", "ReportEvent");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["parameters"].dump(), R"({"PrivacyPolicy":"Show"})");
    EXPECT_EQ(reports[1]["parameters"].dump(), R"({"PrivacyPolicy":"Accept"})");
    // Half a second past the switch's life, to leave room for frame steps.
    tw.run(10.5f);
    EXPECT_EQ(tw.world().FindObjectOfType<ov::MonetizationDebugger>(), nullptr) << "the switch lives 10 s";
}

// The handler is subscribed before the first panel exists and is still dropped with it, so
// accepting on a second panel doesn't run it.
TEST_F(PrivacyPanelTest, DestroyingThePanelForgetsItsHandlers) {
    bool ran = false;
    Accepted::add([&] { ran = true; });
    auto* panel = showPanel();
    eng::Destroy(panel->gameObject());
    tw.step();
    auto* second = showPanel();
    tw.step();
    second->Accept();
    EXPECT_FALSE(ran);
}

TEST_F(PrivacyPanelTest, VisitLinkOpensTheConfiguredAddress) {
    writeConfiguration("PrivacyPolicyPanel", R"({"version": 1, "PrivacyPolicyLink": "https://x.example/p"})");
    auto* panel = showPanel();
    panel->VisitLink();
    auto opened = recorded("UrlOpener", "OpenUrl");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["url"], "https://x.example/p");
    // The timer holds a point in time, not a remaining duration: at time 2 it has to be above 11.
    EXPECT_GT(ov::AdsManager::AppOpenTimer, eng::Time::time() + 9) << "the app-open interval restarts";
}

}  // namespace
