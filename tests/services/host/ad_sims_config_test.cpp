/*
 * Checks how the advertising, consent, device and developer sections of a services config are
 * turned into a ServicesConfig. The first test parses one JSON document full of good values and
 * reads them back from the resulting struct. The second feeds in documents with a single bad
 * field, captures the log while each is parsed, and compares the result with a default-constructed
 * config. Together they pin the parser's contract: a bad field costs an error line and falls back
 * to its default, and parsing still returns a config.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "services/host/services_config.h"

namespace {

using Outcome = services::AdLoadOutcome;

TEST(AdSimsConfigTest, NetworksConsentAndThePanelCanBeSet) {
    auto c = services::parseServicesConfig(eng::OrderedJson::parse(R"({
        "device": {"memoryMB": 2048},
        "admob": {"initLatency": 0, "interstitial": {"outcomes": ["noFill", {"error": "Timeout"}, "fill"], "showError": "Busy"},
                  "collapsibleBanner": {"revenue": 0.5}, "immersive": {"loadLatency": 0}},
        "max": {"initSuccess": false, "countryCode": "", "mrec": {"refreshSeconds": 5, "network": "Pangle"},
                "rewarded": {"watchSeconds": 1, "closeAfter": 0}},
        "consent": {"geography": "EEA", "formRequired": false, "answer": "custom", "purposeConsents": "1010",
                    "updateError": "Offline", "formError": null},
        "developer": {"adsTestPanel": true}
    })"),
                                           "test");
    EXPECT_EQ(c.memoryMB, 2048);
    EXPECT_EQ(c.ads.admob.initLatency, 0);
    // An outcome may be written as a bare word or as an object carrying an error text, and both
    // forms may be mixed in one list. The order is kept: "noFill", {"error": "Timeout"}, "fill"
    // becomes NoFill, Error with "Timeout", Fill.
    EXPECT_EQ(c.ads.admob.interstitial.outcomes,
              (std::vector<Outcome>{
                  {Outcome::Kind::NoFill, ""}, {Outcome::Kind::Error, "Timeout"}, {Outcome::Kind::Fill, ""}}));
    EXPECT_EQ(c.ads.admob.interstitial.showError, "Busy");
    EXPECT_EQ(c.ads.admob.collapsibleBanner.revenue, 0.5);
    EXPECT_FALSE(c.ads.max.initSuccess);
    EXPECT_EQ(c.ads.max.countryCode, "");
    EXPECT_EQ(c.ads.max.mrec.network, "Pangle");
    EXPECT_EQ(c.ads.max.rewarded.watchSeconds, 1);
    EXPECT_EQ(c.ads.consent.geography, services::ConsentSim::Geography::EEA);
    EXPECT_EQ(c.ads.consent.answer, services::ConsentSim::Answer::Custom);
    EXPECT_EQ(c.ads.consent.updateError, "Offline");
    // The JSON null is a legal value here and leaves the error unset, while updateError next to it
    // holds a text.
    EXPECT_FALSE(c.ads.consent.formError);
    EXPECT_TRUE(c.ads.adsTestPanel);
    // The document sets a network for max.mrec only, so this also shows that one format's value
    // does not spill over into another format of the same section.
    EXPECT_EQ(c.ads.max.interstitial.network, "Mintegral") << "untouched formats keep their defaults";
}

TEST(AdSimsConfigTest, BadFieldsAreLoggedAndKeepTheirDefaults) {
    // One bad document and a fragment of the error it must produce. The fragment names the full
    // dotted path of the field, so an error about the wrong field does not satisfy the case.
    struct Case {
        const char* json;
        const char* logged;
    };
    // Each document breaks a single rule, which lets the loop below run the same checks on all of
    // them. The 1e-320 refresh is a positive number, so a test for "greater than zero" would let
    // it through; only the floor of 5 seconds refuses it.
    const Case cases[] = {
        {R"({"admob": {"interstitial": {"outcomes": ["maybe"]}}})",
         "field 'admob.interstitial.outcomes': expected \"fill\", \"noFill\""},
        {R"({"max": {"banner": {"outcomes": []}}})",
         "field 'max.banner.outcomes': expected a list of one or more outcomes"},
        {R"({"max": {"interstitial": {"revenue": -1}}})",
         "field 'max.interstitial.revenue': expected an amount of US dollars"},
        {R"({"admob": {"mrec": {}}})", "field 'admob.mrec': unknown field"},
        // A field the format does not use is unknown there.
        {R"({"admob": {"banner": {"refreshSeconds": 5}}})", "field 'admob.banner.refreshSeconds': unknown field"},
        {R"({"admob": {"interstitial": {"network": "Pangle"}}})", "field 'admob.interstitial.network': unknown field"},
        {R"({"admob": {"immersive": {"showError": "Busy"}}})", "field 'admob.immersive.showError': unknown field"},
        {R"({"max": {"interstitial": {"watchSeconds": 1}}})", "field 'max.interstitial.watchSeconds': unknown field"},
        {R"({"max": {"mrec": {"closeAfter": 0}}})", "field 'max.mrec.closeAfter': unknown field"},
        {R"({"max": {"rewarded": {"refreshSeconds": 5}}})", "field 'max.rewarded.refreshSeconds': unknown field"},
        {R"({"consent": {"geography": "Mars"}})", "field 'consent.geography': expected one of EEA, Other"},
        {R"({"consent": {"answer": "yes"}})", "field 'consent.answer': expected one of all, none, custom, player"},
        {R"({"device": {"memoryMB": -5}})", "field 'device.memoryMB': expected a number of megabytes"},
        {R"({"developer": {"adsTestPanel": 1}})", "field 'developer.adsTestPanel': expected true or false"},
        // Faster refreshes would load and pay several times a second.
        {R"({"max": {"banner": {"refreshSeconds": 0}}})",
         "field 'max.banner.refreshSeconds': expected a number of seconds, 5 or more"},
        {R"({"max": {"mrec": {"refreshSeconds": 1e-320}}})",
         "field 'max.mrec.refreshSeconds': expected a number of seconds, 5 or more"},
    };
    // Comparing with a fresh config keeps the default values out of this test, so changing a
    // default does not break it.
    const services::ServicesConfig defaults;
    for (auto& c : cases) {
        // A new capture for each case, in place before parsing starts, so that a line logged for
        // an earlier case cannot satisfy a later one.
        eng::LogCapture log;
        auto config = services::parseServicesConfig(eng::OrderedJson::parse(c.json), "test.json");
        EXPECT_TRUE(log.contains(eng::LogLevel::Error, c.logged)) << c.json;
        // These checks run for every case, not just the one that touches the field: a bad value
        // must change neither its own field nor the others looked at here.
        EXPECT_EQ(config.ads.admob.interstitial.outcomes, defaults.ads.admob.interstitial.outcomes);
        EXPECT_EQ(config.ads.max.banner.outcomes, defaults.ads.max.banner.outcomes);
        EXPECT_EQ(config.ads.max.interstitial.revenue, defaults.ads.max.interstitial.revenue);
        EXPECT_EQ(config.ads.consent.geography, defaults.ads.consent.geography);
        // Here the expected default is spelled out: a refused -5 must leave memoryMB testing
        // false, and the number 1 must not be taken as true for the panel.
        EXPECT_FALSE(config.memoryMB);
        EXPECT_FALSE(config.ads.adsTestPanel);
        EXPECT_EQ(config.ads.admob.banner.refreshSeconds, defaults.ads.admob.banner.refreshSeconds);
        EXPECT_EQ(config.ads.admob.interstitial.network, defaults.ads.admob.interstitial.network);
        EXPECT_FALSE(config.ads.admob.immersive.showError);
        EXPECT_EQ(config.ads.max.interstitial.watchSeconds, defaults.ads.max.interstitial.watchSeconds);
        EXPECT_EQ(config.ads.max.mrec.closeAfter, defaults.ads.max.mrec.closeAfter);
        EXPECT_EQ(config.ads.max.rewarded.refreshSeconds, defaults.ads.max.rewarded.refreshSeconds);
        EXPECT_EQ(config.ads.max.banner.refreshSeconds, defaults.ads.max.banner.refreshSeconds);
        EXPECT_EQ(config.ads.max.mrec.refreshSeconds, defaults.ads.max.mrec.refreshSeconds);
    }
}

}  // namespace
