// The simulated store review: answers after its latency, shows its sheet for its time, and
// finishes with or without the configured errors; every step is recorded.
#include "services/sims/in_app_review/review_sheet_sim.h"

#include <gtest/gtest.h>

#include <optional>

#include "services/host/call_recorder.h"
#include "support/test_world.h"

namespace {

// What the callbacks of one case reported. The errors start as "unset", so a callback that never
// ran cannot pass for one that reported success.
struct Flow {
    bool requested = false, finished = false;
    std::string requestError = "unset", launchError = "unset";
    std::optional<eng::ReviewInfo> info;
};

// Each case gets its own world, recorder and simulator, so neither a sheet nor a recorded line
// carries over to the next.
TEST(ReviewSheetSim, RequestThenLaunchShowsTheSheetAndFinishes) {
    struct Case {
        const char* what;
        std::optional<std::string> requestError, launchError;
    };
    const Case cases[] = {{"all well", std::nullopt, std::nullopt},
                          {"request refused", std::string("Review flow unavailable"), std::nullopt},
                          {"launch failed", std::nullopt, std::string("Play Store not found")}};
    for (const Case& c : cases) {
        testing_support::TestWorld tw;
        services::CallRecorder recorder({}, std::make_shared<services::SimClock>());
        services::InAppReviewConfig config;
        config.requestError = c.requestError;
        config.launchError = c.launchError;
        auto& review = tw.world().addSystem<services::ReviewSheetSim>(tw.world(), config, recorder);
        // The game finds the review service by this lookup, so adding the simulator as a system
        // must be enough to make it the one in use.
        ASSERT_EQ(eng::InAppReview::of(tw.world()), &review);

        Flow flow;
        review.requestReviewFlow([&](const std::string& error, std::optional<eng::ReviewInfo> info) {
            flow.requested = true;
            flow.requestError = error;
            flow.info = info;
        });
        // Two waits bracket the latency: no answer after 0.2 s, an answer by 0.4 s.
        tw.run(0.2f);
        EXPECT_FALSE(flow.requested) << c.what << ": answers after its latency";
        tw.run(0.2f);
        ASSERT_TRUE(flow.requested) << c.what;
        EXPECT_EQ(flow.requestError, c.requestError.value_or("")) << c.what;
        EXPECT_EQ(flow.info.has_value(), !c.requestError) << c.what;
        // A refused request hands out no review info and there is nothing to launch, so that case
        // ends here.
        if (!flow.info) continue;

        review.launchReviewFlow(*flow.info, [&](const std::string& error) {
            flow.finished = true;
            flow.launchError = error;
        });
        // The sheet needs one frame to come up after the launch.
        tw.step();
        EXPECT_TRUE(review.sheetShown()) << c.what;
        EXPECT_TRUE(review.hitTest({540, 300})) << c.what << ": the sheet takes every touch";
        // Longer than the sheet's configured time, so it has closed by itself without a touch.
        tw.run(2.6f);
        EXPECT_FALSE(review.sheetShown()) << c.what;
        EXPECT_TRUE(flow.finished) << c.what;
        // A failed launch still shows its sheet and finishes; the error is only reported with the
        // finish.
        EXPECT_EQ(flow.launchError, c.launchError.value_or("")) << c.what;
        std::vector<std::string> calls;
        for (auto& line : recorder.lines()) calls.push_back(line["call"]);
        // Both the requests and their answers are recorded, four lines in order, and the list is
        // the same whether or not the launch failed.
        EXPECT_EQ(calls, (std::vector<std::string>{"RequestReviewFlow", "ReviewInfo", "LaunchReviewFlow",
                                                   "ReviewFlowFinished"}))
            << c.what;
    }
}

}  // namespace
