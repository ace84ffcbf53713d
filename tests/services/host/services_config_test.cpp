/*
 * Tests reading a services config, both from JSON already parsed and from a file on disk. Problems
 * fall into three grades. A bad or unknown field is an error and costs just that field, an
 * unexpected version is a warning and the rest is read as usual, and a file that is unreadable or
 * nested too deeply yields the defaults as a whole. The tests capture the log before parsing,
 * because the log is where problems are reported; the caller gets a usable config in each case.
 */
#include "services/host/services_config.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"

namespace {

TEST(ServicesConfigTest, EveryBranchCanBeSet) {
    auto c = services::parseServicesConfig(eng::OrderedJson::parse(R"({
        "version": 1, "completions": "main", "internet": "off",
        "device": {"language": "German", "advertisingId": null},
        "firebase": {"dependencies": "UnavailableMissing", "dependencyLatency": 1,
                     "remoteConfig": {"fetch": "Failure", "fetchLatency": 2, "setDefaultsLatency": 0, "activateLatency": 0,
                                      "values": {"AdsSettings": "{\"NextInterstitialDelay\":5}", "ShowAdsAfterLevel": 3}}},
        "adjust": {"attribution": null, "attributionLatency": 0},
        "gameAnalytics": {"readyAfter": null, "values": {"DoubleAd": "4"}},
        "urlOpener": {"launch": false}, "wifiPicker": {"available": false},
        "toast": {"shortSeconds": 1, "longSeconds": 2}
    })"),
                                           "test");
    // "completions": "main" is stored as this flag being off; the default is the worker thread.
    EXPECT_FALSE(c.workerThread);
    EXPECT_EQ(c.internet, services::InternetMode::Off);
    EXPECT_EQ(c.language, "German");
    // null is how a file says there is no value. It clears this field, and likewise the
    // attribution and the GameAnalytics delay below, rather than being refused as a wrong type.
    EXPECT_FALSE(c.advertisingId);
    EXPECT_EQ(c.dependencies, ov::DependencyStatus::UnavailableMissing);
    EXPECT_EQ(c.fetch, services::FetchOutcome::Failure);
    EXPECT_EQ(c.fetchLatency, 2);
    // Remote values are kept as text. A JSON string is taken as it is, even when it contains JSON,
    // and the number 3 becomes "3".
    EXPECT_EQ(c.remoteValues,
              (services::TextValues{{"AdsSettings", "{\"NextInterstitialDelay\":5}"}, {"ShowAdsAfterLevel", "3"}}));
    EXPECT_FALSE(c.attribution);
    EXPECT_FALSE(c.gameAnalyticsReadyAfter);
    EXPECT_EQ(c.gameAnalyticsValues, (services::TextValues{{"DoubleAd", "4"}}));
    EXPECT_FALSE(c.launchUrls);
    EXPECT_FALSE(c.wifiPickerAvailable);
    EXPECT_EQ(c.toastLongSeconds, 2);
}

TEST(ServicesConfigTest, BadFieldsAreLoggedAndKeepTheirDefaults) {
    struct Case {
        const char* json;
        const char* logged;
    };
    // One case for each way to go wrong: a word outside the list, a number out of range, a wrong
    // type, a misspelt section, a list where an object belongs, and a root that is not an object.
    // A misspelt section is reported under its own name.
    const Case cases[] = {
        {R"({"internet": "maybe"})", "field 'internet': expected one of os, on, off"},
        {R"({"firebase": {"dependencyLatency": -1}})",
         "field 'firebase.dependencyLatency': expected a number of seconds"},
        {R"({"firebase": {"remoteConfig": {"fetch": true}}})",
         "field 'firebase.remoteConfig.fetch': expected one of Success"},
        {R"({"firebase": {"remoteConfg": {}}})", "field 'firebase.remoteConfg': unknown field"},
        {R"({"device": []})", "field 'device': expected an object"},
        {"[1]", "not a JSON object"},
    };
    // The reference for the checks below, so they do not repeat the default values.
    const services::ServicesConfig defaults;
    for (auto& c : cases) {
        eng::LogCapture log;
        auto config = services::parseServicesConfig(eng::OrderedJson::parse(c.json), "test.json");
        EXPECT_TRUE(log.contains(eng::LogLevel::Error, c.logged)) << c.json;
        EXPECT_EQ(config.internet, defaults.internet);
        EXPECT_EQ(config.dependencyLatency, defaults.dependencyLatency);
        EXPECT_EQ(config.fetch, defaults.fetch);
    }
}

// The version is optional: a file without one logs nothing. When present it must be the number 1;
// the text "1" draws a warning too, and the message keeps the quotes so that the two can be told
// apart.
TEST(ServicesConfigTest, AVersionOtherThanOneIsLoggedAndTheFileIsStillRead) {
    struct Case {
        const char* json;
        const char* logged;  // null: nothing logged
    };
    const Case cases[] = {
        {R"({"version": 1, "internet": "off"})", nullptr},
        {R"({"internet": "off"})", nullptr},
        {R"({"version": 2, "internet": "off"})", "test.json: version 2 is not 1"},
        {R"({"version": "1", "internet": "off"})", "test.json: version \"1\" is not 1"},
    };
    for (auto& c : cases) {
        eng::LogCapture log;
        auto config = services::parseServicesConfig(eng::OrderedJson::parse(c.json), "test.json");
        // Holds for all four cases, since the version never stops the other fields from being
        // read.
        EXPECT_EQ(config.internet, services::InternetMode::Off) << c.json;
        // With no message expected, the whole log must be empty, so a stray warning of another
        // kind fails the case as well.
        if (c.logged)
            EXPECT_TRUE(log.contains(eng::LogLevel::Warning, c.logged)) << c.json;
        else
            EXPECT_TRUE(log.lines().empty()) << c.json;
    }
}

// The services files the scenarios run with use only fields the simulators read.
TEST(ServicesConfigTest, TheScenarioFilesLoadWithoutProblems) {
    // Counted so that a moved or empty directory fails the test instead of passing with no file
    // checked.
    int files = 0;
    for (auto& entry : std::filesystem::directory_iterator(std::string(GLOWCARE_TEST_DATA) + "/../scenarios")) {
        if (!entry.path().string().ends_with(".services.json")) continue;
        ++files;
        // One capture per file, so that a problem is blamed on the file that caused it.
        eng::LogCapture log;
        // The returned config is not needed; whether loading logged anything is the whole test.
        services::loadServicesConfig(entry.path());
        EXPECT_TRUE(log.lines().empty()) << entry.path() << " logged problems";
    }
    EXPECT_GT(files, 0);
}

// A field the table does not know is logged and the fields around it, before and after, are still read.
TEST(ServicesConfigTest, AnUnknownFieldIsLoggedAndTheRestIsRead) {
    eng::LogCapture log;
    // The unknown names sit between known ones, inside a section, in a nested format and at the
    // top level, to show that reading resumes after each of them.
    auto c = services::parseServicesConfig(eng::OrderedJson::parse(R"({
        "internet": "off",
        "toast": {"shortSeconds": 1, "mediumSeconds": 2, "longSeconds": 4},
        "max": {"interstitial": {"loadLatency": 0, "skipAfter": 1, "closeAfter": 0.5}},
        "inAppReview": {"sheetSeconds": -1, "requestLatency": 0},
        "telemetry": true
    })"),
                                           "extra.json");
    const services::ServicesConfig defaults;
    EXPECT_EQ(c.internet, services::InternetMode::Off);
    EXPECT_EQ(c.toastShortSeconds, 1);
    EXPECT_EQ(c.toastLongSeconds, 4);
    EXPECT_EQ(c.ads.max.interstitial.loadLatency, 0);
    EXPECT_EQ(c.ads.max.interstitial.closeAfter, 0.5);
    // The negative value keeps the default, and the field after it in the same section is still
    // read.
    EXPECT_EQ(c.inAppReview.sheetSeconds, defaults.inAppReview.sheetSeconds);
    EXPECT_EQ(c.inAppReview.requestLatency, 0);
    // Full lines with the file's name, since a user must be able to find both the file and the
    // field from the log alone.
    for (const char* logged : {
             "services config extra.json: field 'toast.mediumSeconds': unknown field; using the default",
             "services config extra.json: field 'max.interstitial.skipAfter': unknown field; using the default",
             "services config extra.json: field 'inAppReview.sheetSeconds': expected a number of seconds, 0 or more",
             "services config extra.json: field 'telemetry': unknown field; using the default",
         })
        EXPECT_TRUE(log.contains(eng::LogLevel::Error, logged)) << logged;
    // Three unknown fields and one value out of range make four lines; the accepted fields log
    // nothing.
    EXPECT_EQ(log.lines().size(), 4u) << "one line per problem";
}

// The deep value would overflow the stack when the file is read and again when the attribution and
// the remote values are copied out of it.
TEST(ServicesConfigTest, AFileNestedTooDeepIsRefusedWithTheDefaults) {
    const auto file = std::filesystem::temp_directory_path() / "glowcare_deep_services.json";
    {
        // The stream closes at the end of this block, so the whole file is on disk before it is
        // loaded.
        std::ofstream out(file);
        out << R"({"internet": "off", "adjust": {"attribution": )";
        // The braces are balanced, 100000 opened and 100000 closed, so the text is valid JSON and
        // its depth, far over the limit of 256, is the one reason to refuse it.
        for (int i = 0; i < 100000; ++i) out << R"({"a":)";
        out << "1";
        for (int i = 0; i < 100000; ++i) out << "}";
        out << "}}";
    }
    eng::LogCapture log;
    auto config = services::loadServicesConfig(file);
    std::filesystem::remove(file);
    // The file says "off", and says it before the deep value, yet the default comes back: too much
    // depth discards the entire file, unlike a bad field.
    EXPECT_EQ(config.internet, services::InternetMode::Os);
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "services config " + file.string() +
                                                       ": nested deeper than 256 levels; using the defaults"));
}

TEST(ServicesConfigTest, AnUnreadableFileGivesTheDefaults) {
    eng::LogCapture log;
    // A missing file is no exception for the caller to catch, just an error line and a default
    // config.
    auto config = services::loadServicesConfig("/nonexistent/services.json");
    EXPECT_TRUE(config.workerThread);
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "cannot be read"));
}

}  // namespace
