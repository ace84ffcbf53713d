// Plays tests/scenarios/interstitial_pacing.txt through the built game and checks what the
// simulated services were asked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/data/json.h"

namespace {

namespace fs = std::filesystem;

// The services log holds one JSON document per line; blank lines are skipped because they would
// not parse.
std::vector<eng::OrderedJson> readLines(const fs::path& file) {
    std::vector<eng::OrderedJson> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(eng::OrderedJson::parse(line));
    return out;
}

TEST(InterstitialPacingScenario, TheSecondRequestShowsTheAdAndClosingItBooksTheRevenue) {
    const fs::path here = fs::path(GLOWCARE_TEST_DATA).parent_path() / "scenarios";
    // The process id in the name keeps test processes running at the same time out of each other's
    // data.
    const fs::path data = fs::temp_directory_path() / ("glowcare-pacing-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game starts.
    std::ofstream(data / "prefs.json")
        << R"({"values": {"OVPrefs_PrivacyPolicy": {"i": 1}, "OVPrefs_HasUserConsent": {"i": 1}, "OVPrefs_SessionCount": {"i": 1}}})";

    const std::string command =
        std::string("SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen ") + GLOWCARE_BINARY + " --headless --data-dir " +
        data.string() + " --script " + (here / "interstitial_pacing.txt").string() + " --services " +
        (here / "interstitial_pacing.services.json").string() + " > " + (data / "run.log").string() + " 2>&1";
    // A failed run puts the game's own output in the test message. The early return also skips the
    // cleanup at the end, so the data directory stays for inspection.
    ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(data / "run.log").rdbuf();

    // The expected unit id is read from the game's own asset, so changing the id there does not
    // break the test.
    std::string maxInterstitial;
    std::ifstream unitsFile(here.parent_path().parent_path() / "content/resources/Configurations/AdUnitsSettings.json");
    const eng::OrderedJson units = eng::OrderedJson::parse(unitsFile);
    for (auto& unit : units["Applovin"]["AdUnitsInfo"])
        if (unit["AdType"] == 0) maxInterstitial = unit["AdUnitId"];

    std::vector<eng::OrderedJson> shows, impressions, extras, adjust;
    // -1 means not seen yet; the test in the loop keeps the time of the first InitializeSdk call
    // only.
    double adsStartedAt = -1;
    for (auto& line : readLines(data / "services.jsonl")) {
        if (line["service"] == "Max" && line["call"] == "InitializeSdk" && adsStartedAt < 0)
            adsStartedAt = line["time"];
        // Shows from both networks are counted, so a second interstitial from either one would
        // break the expected count of one.
        if ((line["service"] == "Max" || line["service"] == "Admob") && line["call"] == "Show" &&
            line["payload"]["format"] == "Interstitial")
            shows.push_back(line);
        // Banners the menu asks for pay too: only the interstitial's revenue is looked at.
        if (line["service"] == "FirebaseAnalytics" && line["call"] == "LogEvent" &&
            line["payload"]["name"] == "ad_impression" && line["payload"]["parameters"][3]["value"] == "Interstitial")
            impressions.push_back(line);
        // Matching on the unit id keeps revenue from banners out of the list.
        if (line["service"] == "Adjust" && line["call"] == "TrackAdRevenue" &&
            line["payload"]["unit"] == maxInterstitial)
            adjust.push_back(line["payload"]);
        if (line["service"] == "FirebaseAnalytics" && line["call"] == "LogEvent" && line["payload"]["name"] == "Extras")
            extras.push_back(line["payload"]["parameters"]);
    }
    ASSERT_GE(adsStartedAt, 0) << "the ads never started";
    ASSERT_EQ(shows.size(), 1u) << "the request at 5 s shows nothing";
    EXPECT_EQ(shows[0]["payload"]["placement"], "test_ads");
    // The bound is relative: if the ads started at 2 s, the show must come after 12 s.
    EXPECT_GT(shows[0]["time"].get<double>(), adsStartedAt + 10);

    ASSERT_EQ(impressions.size(), 1u);
    std::map<std::string, eng::OrderedJson> p;
    // Turning the list into a map lets the checks below go by name; the filter that collected the
    // event relies on the format being its fourth parameter.
    for (auto& parameter : impressions[0]["payload"]["parameters"]) p[parameter["name"]] = parameter["value"];
    EXPECT_EQ(p["ad_platform"], "AppLovin");
    EXPECT_EQ(p["ad_source"], "Mintegral");
    EXPECT_EQ(p["ad_unit_name"], maxInterstitial);
    EXPECT_EQ(p["ad_format"], "Interstitial");
    EXPECT_DOUBLE_EQ(p["value"].get<double>(), 0.014);
    EXPECT_EQ(p["currency"], "USD");
    EXPECT_EQ(p["ad_placement"], "test_ads");
    // Revenue booked when the ad appeared would carry nearly the same time as the show, so a gap
    // of over three seconds separates the two cases.
    EXPECT_GT(impressions[0]["time"].get<double>(), shows[0]["time"].get<double>() + 3)
        << "booked when the ad was closed";
    ASSERT_EQ(adjust.size(), 1u);
    EXPECT_EQ(adjust[0]["source"], "applovin_max_sdk");
    EXPECT_EQ(adjust[0]["network"], "Mintegral");
    ASSERT_EQ(extras.size(), 1u);
    EXPECT_EQ(extras[0][0]["value"], "0") << "the first interstitial came from AppLovin MAX";
    // Reached even when an EXPECT has failed; only a failed ASSERT leaves the directory behind.
    fs::remove_all(data);
}

}  // namespace
