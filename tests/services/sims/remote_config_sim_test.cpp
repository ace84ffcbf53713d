/*
 * Tests the simulated remote config without a world: time is a number moved by hand, and answers
 * wait in the completions queue until a frame reaches their moment. Values pass through stages,
 * from none to defaults to fetched to activated, and the tests read between the stages to see
 * which one is served. Each test builds its own Rig, so no values or clock are shared.
 */
#include "services/sims/remote_config_sim.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "services/host/desktop_reachability.h"

namespace {

// Everything one simulator needs. Members are built in the order they are declared, so the clock,
// completions and reachability must stay above deps, and deps above sim, which takes it in the
// constructor.
struct Rig {
    explicit Rig(services::ServicesConfig config = {}) : sim(config, deps) {}
    // Completions are given the total time, not the step: after advance(0.4) and advance(0.2) they
    // are told 0.6.
    void advance(double seconds) {
        now += seconds;
        completions->frame(now);
    }
    std::shared_ptr<services::SimClock> clock = std::make_shared<services::SimClock>();
    std::shared_ptr<services::MainLoopCompletions> completions = std::make_shared<services::MainLoopCompletions>();
    // Forced online, so results do not depend on the connection of the machine running the tests.
    std::shared_ptr<services::DesktopReachability> reachability = [] {
        auto r = std::make_shared<services::DesktopReachability>();
        r->setOverride(true);
        return r;
    }();
    services::SimDeps deps{std::make_shared<services::CallRecorder>("", clock), completions, reachability};
    services::RemoteConfigSim sim;
    double now = 0;
};

services::ServicesConfig serving(services::TextValues values) {
    services::ServicesConfig config;
    config.remoteValues = std::move(values);
    return config;
}

TEST(RemoteConfigSimTest, ServesActivatedValuesOverDefaultsWithTheirSource) {
    Rig rig(serving({{"level", "4"}}));
    bool defaultsSet = false;
    rig.sim.SetDefaultsAsync(ov::BoxedMap{{"level", 1}, {"flag", true}}, [&] { defaultsSet = true; });
    EXPECT_FALSE(defaultsSet) << "asynchronous";
    // With neither a default nor an activated value the source is static, even though the defaults
    // have already been handed over.
    EXPECT_EQ(rig.sim.Source("level"), ov::ValueSource::StaticValue);
    rig.advance(0.1);
    ASSERT_TRUE(defaultsSet);
    EXPECT_EQ(rig.sim.LongValue("level"), 1);
    EXPECT_EQ(rig.sim.Source("level"), ov::ValueSource::DefaultValue);
    EXPECT_TRUE(rig.sim.BooleanValue("flag"));

    bool fetched = false;
    rig.sim.FetchAsync(0, [&](bool completed) { fetched = completed; });
    // The fetch needs more than the 0.1 s that was enough for the defaults; FetchOutcomes shows it
    // unfinished at 0.4 s and done at 0.6 s.
    rig.advance(0.6);
    ASSERT_TRUE(fetched);
    EXPECT_EQ(rig.sim.Info().LastFetchStatus, ov::LastFetchStatus::Success);
    EXPECT_EQ(rig.sim.LongValue("level"), 1) << "fetched values wait for activation";
    // The completion callback may be left empty when the caller does not wait for it.
    rig.sim.ActivateAsync({});
    rig.advance(0.1);
    EXPECT_EQ(rig.sim.LongValue("level"), 4);
    EXPECT_EQ(rig.sim.Source("level"), ov::ValueSource::RemoteValue);
}

// Values are held as texts and converted at each read. An unknown key gives false or 0, while a
// known text that does not fit the type throws: "42" reads as a long and as a double, but "2.5"
// only as a double.
TEST(RemoteConfigSimTest, TypedReadsConvertTextsAsTheServiceDoes) {
    Rig rig(
        serving({{"t", "TRUE"}, {"y", "yes"}, {"zero", "0"}, {"n", "42"}, {"d", "2.5"}, {"s", "word"}, {"neg", "-7"}}));
    rig.sim.FetchAsync(0, {});
    rig.advance(1);
    rig.sim.ActivateAsync({});
    rig.advance(1);
    EXPECT_TRUE(rig.sim.BooleanValue("t"));
    EXPECT_TRUE(rig.sim.BooleanValue("y"));
    EXPECT_FALSE(rig.sim.BooleanValue("zero"));
    EXPECT_FALSE(rig.sim.BooleanValue("unknown"));
    EXPECT_EQ(rig.sim.LongValue("n"), 42);
    EXPECT_EQ(rig.sim.LongValue("neg"), -7);
    EXPECT_EQ(rig.sim.LongValue("unknown"), 0);
    EXPECT_DOUBLE_EQ(rig.sim.DoubleValue("d"), 2.5);
    EXPECT_DOUBLE_EQ(rig.sim.DoubleValue("n"), 42);
    EXPECT_EQ(rig.sim.StringValue("s"), "word");
    EXPECT_THROW(rig.sim.BooleanValue("s"), std::invalid_argument);
    EXPECT_THROW(rig.sim.LongValue("d"), std::invalid_argument);
    EXPECT_THROW(rig.sim.DoubleValue("s"), std::invalid_argument);
}

// The callback's flag and the fetch status are separate answers. A failed fetch still counts as
// completed, and only Unfinished reports false. The second case shows that being offline turns a
// configured success into a failure.
TEST(RemoteConfigSimTest, FetchOutcomes) {
    struct Case {
        services::FetchOutcome configured;
        bool online;
        bool completed;
        ov::LastFetchStatus status;
    };
    const Case cases[] = {
        {services::FetchOutcome::Success, true, true, ov::LastFetchStatus::Success},
        {services::FetchOutcome::Success, false, true, ov::LastFetchStatus::Failure},
        {services::FetchOutcome::Failure, true, true, ov::LastFetchStatus::Failure},
        {services::FetchOutcome::Pending, true, true, ov::LastFetchStatus::Pending},
        {services::FetchOutcome::Unfinished, true, false, ov::LastFetchStatus::Pending},
    };
    for (auto& c : cases) {
        services::ServicesConfig config = serving({{"k", "v"}});
        config.fetch = c.configured;
        Rig rig(config);
        rig.reachability->setOverride(c.online);
        // Optional, because false is a valid answer here: the checks before the comparison ask
        // whether the callback ran, not what it said.
        std::optional<bool> completed;
        rig.sim.FetchAsync(0, [&](bool done) { completed = done; });
        rig.advance(0.4);
        EXPECT_FALSE(completed) << "the fetch takes its latency";
        rig.advance(0.2);
        ASSERT_TRUE(completed);
        EXPECT_EQ(*completed, c.completed);
        EXPECT_EQ(rig.sim.Info().LastFetchStatus, c.status);
    }
}

// The record is written during the call itself, so no time is advanced. Entries keep the order
// they were given in and the type they were boxed with: 0.15f is written as 0.15, not as the
// longer number it becomes when widened to double.
TEST(RemoteConfigSimTest, DefaultsAreRecordedWithTheirTypes) {
    Rig rig;
    rig.sim.SetDefaultsAsync(ov::BoxedMap{{"f", 0.15f}, {"d", 0.03}, {"i", 2}, {"b", false}, {"s", "{}"}}, {});
    auto lines = rig.deps.recorder->lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(
        lines[0]["payload"]["defaults"].dump(),
        R"([{"key":"f","type":"float","value":0.15},{"key":"d","type":"double","value":0.03},)"
        R"({"key":"i","type":"int","value":2},{"key":"b","type":"bool","value":false},{"key":"s","type":"string","value":"{}"}])");
}

}  // namespace
