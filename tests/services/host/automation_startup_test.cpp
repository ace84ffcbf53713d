/*
 * Runs the built application as a child process with a generated script and services config, then
 * judges the run from the call log it leaves behind. The child must have exited before the log is
 * read. The log is walked in order, and the line recording the internet's return divides it into
 * an offline and an online part.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/data/json.h"

// POSIX leaves it to the program to declare this; it hands the child the same environment as the
// test.
extern char** environ;

namespace {

// The whole application in automation mode, from an empty data directory with the internet off:
// the privacy panel comes up; after it is accepted nothing reaches Firebase or Adjust until the
// internet is back, and then they start in order.
TEST(AutomationStartupTest, AcceptedOfflineThenOnline) {
    // The process id keeps parallel test runs apart, and the removal clears anything left by an
    // earlier run with the same id.
    auto dir = std::filesystem::temp_directory_path() / ("glowcare-sdk-automation-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // child starts.
    std::ofstream(dir / "services.json") << R"({"version": 1, "internet": "off", "urlOpener": {"launch": false}})";
    std::ofstream(dir / "script.txt") << "wait 1\n"
                                         "expect active PrivacyPolicyPanel/Card/PrivacyAcceptButton\n"
                                         "click PrivacyAcceptButton\n"
                                         "wait 3\n"
                                         "set internet on\n"
                                         "wait 4\n";
    std::string binary = GLOWCARE_BINARY, dataDir = (dir / "data").string(), script = (dir / "script.txt").string(),
                services = (dir / "services.json").string();
    // argv needs writable char pointers, hence named strings rather than literals; they must
    // outlive the spawn call.
    std::string a0 = "glowcare", a1 = "--data-dir", a2 = "--script", a3 = "--services";
    char* argv[] = {a0.data(),     a1.data(), dataDir.data(),  a2.data(),
                    script.data(), a3.data(), services.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, binary.c_str(), nullptr, nullptr, argv, environ), 0);
    int status = 0;
    waitpid(pid, &status, 0);
    // The exit code has a meaning only if the child ended normally rather than by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the script failed";

    std::ifstream in(dir / "data" / "services.jsonl");
    std::vector<std::string> calls;
    bool online = false, startedOffline = false;
    for (std::string line; std::getline(in, line);) {
        auto j = eng::Json::parse(line);
        std::string call = j["service"].get<std::string>() + "." + j["call"].get<std::string>();
        // The flag flips on this line itself, so an analytics call logged earlier counts as
        // started offline.
        if (call == "Reachability.SetInternet") online = true;
        bool analytics =
            j["service"] == "FirebaseApp" || j["service"] == "FirebaseAnalytics" || j["service"] == "Adjust";
        if (analytics && !online) startedOffline = true;
        if (analytics) calls.push_back(call);
    }
    EXPECT_TRUE(online);
    EXPECT_FALSE(startedOffline) << "nothing from Firebase or Adjust before the internet came back";
    // Stops the test here rather than letting the indexing below run past the end.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], "FirebaseApp.CheckAndFixDependenciesAsync");
    EXPECT_EQ(calls[1], "Adjust.InitSdk");
    EXPECT_EQ(calls[2], "FirebaseApp.DependencyStatus");
    std::filesystem::remove_all(dir);
}

}  // namespace
