/*
 * Installs the simulated services into a test world and checks what the SDK then does with them.
 * Config files are written first, then installServices connects the world, and booting the scene
 * or initialising the SDK produces calls that the tests read from the data directory or from the
 * recorder. SDK state outlives a world, so it is reset around each test that uses it. The last
 * test skips the world and drives a single simulator by hand.
 */
#include "services/host/services_setup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/world.h"
#include "engine/data/scene_manager.h"
#include "monetization/sdk/logger_service.h"
#include "monetization/sdk/monetization_preferences.h"
#include "monetization/sdk/monetization_services.h"
#include "monetization/sdk_setup.h"
#include "services/host/services_host.h"
#include "services/sims/analytics_sims.h"
#include "support/test_world.h"

namespace {

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The SDK state is reset both before and after each test, so neither an earlier test nor a failed
// one can influence the next.
class ServicesSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ov::resetSdkState();
        dataDir = tw.contentDir() / "data";
        // Must be written before installServices reads it. Completions on the main loop keep the
        // tests on this fixture single-threaded.
        std::ofstream(tw.contentDir() / "services.json") << R"({"completions": "main", "internet": "on"})";
        services::installServices(tw.world(), {tw.contentDir() / "services.json", dataDir});
    }
    void TearDown() override { ov::resetSdkState(); }
    testing_support::TestWorld tw;
    std::filesystem::path dataDir;
};

TEST_F(ServicesSetupTest, RecordsCallsAndSdkLinesInTheDataDirectoryWithoutSecrets) {
    ASSERT_TRUE(tw.world().require<eng::SceneManager>().LoadSceneNow("Boot"));
    tw.run(1);
    // The world is still alive at this point, so the check passes only if lines reach the file as
    // they are recorded and not just at shutdown.
    std::string jsonl = readFile(dataDir / "services.jsonl");
    std::string sdkLog = readFile(dataDir / "sdk.log");
    std::istringstream lines(jsonl);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        // Parsing without exceptions turns a broken line into a discarded value, so the failure
        // message can show that line.
        auto j = eng::Json::parse(line, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << line;
        EXPECT_TRUE(j.contains("service") && j.contains("call") && j.contains("payload") && j.contains("time")) << line;
    }
    EXPECT_GT(count, 0);
    EXPECT_NE(jsonl.find(R"("service":"AppMetrica","call":"Activate")"), std::string::npos);
    EXPECT_NE(sdkLog.find("info [SDK] Session Count : 1"), std::string::npos);
    EXPECT_NE(sdkLog.find("[SDK] Initializing OVMonetization v5.1.1"), std::string::npos);
    const std::string apiKey = "4f7b2c91-6e3a-4d8f-b015-9c2e7a6d3b48";
    // Absence proves something only because the checks above have shown that both files hold the
    // expected lines.
    EXPECT_EQ(jsonl.find(apiKey), std::string::npos);
    EXPECT_EQ(sdkLog.find(apiKey), std::string::npos);
}

TEST_F(ServicesSetupTest, SetInternetOverridesReachability) {
    services::setInternet(false);
    auto& host = tw.world().require<services::ServicesHost>();
    EXPECT_EQ(host.reachability().internetReachability(), ov::NetworkReachability::NotReachable);
    services::setInternet(true);
    EXPECT_NE(host.reachability().internetReachability(), ov::NetworkReachability::NotReachable);
}

TEST(ServicesWorkerTest, CompletionsFromTheWorkerReachTheSdkOnTheMainThread) {
    ov::resetSdkState();
    {
        // The world is destroyed at the end of this block, so the reset after it runs with no
        // world left.
        testing_support::TestWorld tw;
        std::ofstream(tw.contentDir() / "services.json") << R"({"completions": "worker", "internet": "on"})";
        // No data directory is given, so the recorder keeps its lines in memory, where the lambda
        // below looks for them; with a file, lines() would be empty.
        services::installServices(tw.world(), {tw.contentDir() / "services.json", {}});
        // Consent is set before Initialize, as the SDK holds its analytics services back until the
        // policy is accepted.
        ov::MonetizationPreferences::PrivacyPolicy.Set(true);
        ov::MonetizationServices::SDK::Initialize();
        auto& recorder = tw.world().require<services::ServicesHost>().recorder();
        // Activation is the last link of the chain, so finding it shows that the earlier answers
        // came back too.
        auto activated = [&] {
            for (auto& line : recorder.lines())
                if (line["call"] == "ActivateAsync") return true;
            return false;
        };
        // The worker needs real time as well as frames, hence the short sleep. If activation never
        // comes, the loop ends after 3000 frames and at least 0.6 seconds of sleeping.
        for (int frame = 0; frame < 3000 && !activated(); ++frame) {
            tw.step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        EXPECT_TRUE(activated()) << "dependency check, defaults, fetch and activation all came back";
    }
    ov::resetSdkState();
}

TEST(GameAnalyticsSimTest, BecomesReadyAfterItsDelayOnlyWhileOnline) {
    auto clock = std::make_shared<services::SimClock>();
    auto completions = std::make_shared<services::MainLoopCompletions>();
    auto reachability = std::make_shared<services::DesktopReachability>();
    reachability->setOverride(false);
    services::ServicesConfig config;
    config.gameAnalyticsValues = {{"DoubleAd", "4"}};
    services::GameAnalyticsSim ga(config,
                                  {std::make_shared<services::CallRecorder>("", clock), completions, reachability});
    ga.Initialize();
    completions->frame(5);
    EXPECT_FALSE(ga.IsRemoteConfigsReady()) << "offline: never ready";
    // Until the configs are ready the caller's fallback "6" is returned, although "4" is already
    // configured.
    EXPECT_EQ(ga.GetRemoteConfigsValueAsString("DoubleAd", "6"), "6");
    reachability->setOverride(true);
    // Initialize is not called again: the simulator must notice by itself that the internet is
    // back and become ready between 5 and 6.5.
    completions->frame(6.5);
    EXPECT_TRUE(ga.IsRemoteConfigsReady());
    EXPECT_EQ(ga.GetRemoteConfigsValueAsString("DoubleAd", "6"), "4");
    // Being ready does not help a key that was never configured; it still gets the caller's
    // fallback.
    EXPECT_EQ(ga.GetRemoteConfigsValueAsString("AdPriority", "Collapsible"), "Collapsible");
}

}  // namespace
