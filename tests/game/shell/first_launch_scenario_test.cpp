// The built game run on the first-launch automation script from an empty data directory.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>

// The child is given this process's environment unchanged; POSIX leaves it to the program to
// declare the variable.
extern char** environ;

namespace {

TEST(FirstLaunchScenarioTest, PrivacyPanelLoadingScreenAndMenuFromAnEmptyDataDirectory) {
    const auto dir = std::filesystem::temp_directory_path() / ("glowcare-first-launch-" + std::to_string(::getpid()));
    // A reused process id could bring back an old directory, so it is emptied before the run
    // starts from nothing.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    std::string binary = GLOWCARE_BINARY, dataDir = (dir / "data").string(),
                script = std::string(GLOWCARE_TEST_DATA) + "/../scenarios/first_launch.txt";
    std::string a0 = "glowcare", a1 = "--headless", a2 = "--data-dir", a3 = "--script";
    // posix_spawn takes mutable char pointers, so each argument is a named string that outlives
    // the call, and nullptr ends the list.
    char* argv[] = {a0.data(), a1.data(), a2.data(), dataDir.data(), a3.data(), script.data(), nullptr};

    // The script's screenshot lands in the run's own directory.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number. Stopping here matters, because with pid still 0
    // waitpid would wait for any child of the process group.
    ASSERT_EQ(spawned, 0) << binary;
    int status = 0;
    waitpid(pid, &status, 0);
    // The exit code below has meaning only after a normal exit; a child ended by a signal stops
    // the test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the script failed; its line is on the test's output";
    const auto screenshot = dir / "first_launch_menu.png";
    ASSERT_TRUE(std::filesystem::exists(screenshot));
    EXPECT_GT(std::filesystem::file_size(screenshot), 10000u);
    std::filesystem::remove_all(dir);
}

}  // namespace
