// Plays tests/scenarios/win_level.txt through the built game: level 1 to its win screen, the
// multiplied reward through the rewarded ad, out by the next-level button; then reads what was
// stored and what the ad network was asked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/data/json.h"

namespace {

namespace fs = std::filesystem;

TEST(WinLevelScenario, TheMultipliedRewardIsPaidAndTheLevelBooked) {
    const fs::path here = fs::path(GLOWCARE_TEST_DATA).parent_path() / "scenarios";
    const fs::path data = fs::temp_directory_path() / ("glowcare-win-level-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    // A returning player: the privacy policy accepted and consent given, nothing played yet.
    std::ofstream(data / "prefs.json")
        << R"({"values": {"OVPrefs_PrivacyPolicy": {"i": 1}, "OVPrefs_HasUserConsent": {"i": 1}, "OVPrefs_SessionCount": {"i": 1}}})";

    const std::string command = "cd " + data.string() + " && SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen " +
                                GLOWCARE_BINARY + " --headless --data-dir " + data.string() + " --script " +
                                (here / "win_level.txt").string() + " --services " +
                                (here / "win_level.services.json").string() + " > run.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(data / "run.log").rdbuf();

    std::ifstream prefsFile(data / "prefs.json");
    const eng::Json prefs = eng::Json::parse(prefsFile);
    const eng::Json record = eng::Json::parse(prefs["values"]["GameData_PrefsKey"]["s"].get<std::string>());
    EXPECT_EQ(record["UnlockedLevels"], 2) << "level 1 booked";
    EXPECT_EQ(record["SelectedLevel"], 1) << "the next level is the one played";
    const int paid = record["Coins"].get<int>() - 25;  // a new player starts with 25
    EXPECT_TRUE(paid == 25 * 2 || paid == 25 * 3 || paid == 25 * 5)
        << "paid " << paid << ": the reward of 25 times a zone";

    int rewardedShows = 0, rewardsEarned = 0, completes = 0;
    std::ifstream lines(data / "services.jsonl");
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        const eng::Json l = eng::Json::parse(line);
        if (l["call"] == "Show" && l["payload"]["format"] == "Rewarded") {
            ++rewardedShows;
            EXPECT_EQ(l["payload"]["placement"], "RewardMultiplier");
        }
        if (l["call"] == "AdReceivedReward" || l["call"] == "UserEarnedReward") ++rewardsEarned;
        if (l["service"] == "FirebaseAnalytics" && l["call"] == "LogEvent" && l["payload"]["name"] == "Complete") {
            ++completes;
            EXPECT_EQ(l["payload"]["parameters"].dump(), R"([{"name":"Level","type":"long","value":0}])");
        }
    }
    EXPECT_EQ(rewardedShows, 1);
    EXPECT_EQ(rewardsEarned, 1);
    EXPECT_EQ(completes, 1);
    fs::remove_all(data);
}

}  // namespace
