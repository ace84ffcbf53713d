// An autoplay without --data-dir plays in a scratch folder of its own, which goes with the run
// even when the game fails to start.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Starts the real game binary with build lists it cannot boot from, then checks its exit code and
// the folder it was given for temporary files. POSIX leaves the declaration of environ to the
// program; the test needs it to copy its own environment for the child.
extern char** environ;

namespace {

TEST(AppScratchDirTest, AFailedBootLeavesNoScratchFolder) {
    struct Case {
        const char* what;
        const char* buildList;
    };
    const Case cases[] = {{"empty build list", R"({"version": 1, "scenes": []})"},
                          {"first scene missing", R"({"version": 1, "scenes": ["NoSuchScene"]})"}};
    const auto dir = std::filesystem::temp_directory_path() / ("glowcare-scratch-dir-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        // Each case starts from an empty tree, so leftovers of the previous one cannot decide the
        // result.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "tmp");
        std::filesystem::create_directories(dir / "content" / "scenes");
        std::ofstream(dir / "content" / "scenes" / "build.json") << c.buildList;

        // The app makes its scratch folder under TMPDIR; its own content root comes first.
        std::vector<std::string> env{"TMPDIR=" + (dir / "tmp").string(),
                                     "GLOWCARE_CONTENT=" + (dir / "content").string()};
        // Inherited copies of the two variables are left out, as a name set twice would leave it
        // open which value the child reads. The lengths 7 and 17 include the "=", so a longer name
        // such as "TMPDIR2" is kept.
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "TMPDIR=", 7) != 0 && std::strncmp(*e, "GLOWCARE_CONTENT=", 17) != 0)
                env.emplace_back(*e);
        // These pointers lead into the strings of env, so they are taken only once env has stopped
        // growing: a reallocation would leave them dangling.
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string binary = GLOWCARE_BINARY, a0 = "glowcare", a1 = "--autoplay", a2 = "0";
        char* argv[] = {a0.data(), a1.data(), a2.data(), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, binary.c_str(), nullptr, nullptr, argv, envp.data()), 0) << binary;
        int status = 0;
        waitpid(pid, &status, 0);
        // A child killed by a signal has no exit code to compare.
        ASSERT_TRUE(WIFEXITED(status)) << c.what;
        EXPECT_EQ(WEXITSTATUS(status), 2) << c.what << ": the boot fails";
        EXPECT_TRUE(std::filesystem::is_empty(dir / "tmp")) << c.what << ": the scratch folder is gone";
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
