// The command line refuses what it cannot honour instead of quietly doing something else, and a
// run whose last save failed says so in its exit code.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app.h"

extern char** environ;

namespace {

TEST(CommandLineTest, RefusesValuesItCannotHonour) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--data-dir", ""}, "--data-dir needs a folder name (an empty one is refused)"},
        {{"--script", ""}, "--script needs a file name"},
        {{"--frames", "-5"}, "--frames needs a whole number of frames, 0 or more (got '-5')"},
        {{"--frames", "12abc"}, "--frames needs a whole number of frames, 0 or more (got '12abc')"},
        {{"--frames", "99999999999"}, "--frames needs a whole number of frames, 0 or more (got '99999999999')"},
        {{"--autoplay", "1x"}, "--autoplay takes level numbers (got '1x')"},
        {{"--autoplay", "-2"}, "--autoplay takes level numbers (got '-2')"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(glowcare::parseArgs(c.args, &error)) << c.args[0] << " " << c.args[1];
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    auto ok = glowcare::parseArgs({"--frames", "0", "--data-dir", "d"}, &error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(ok->frames, 0);
}

class AppRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("glowcare-command-line-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    /// Runs the game with `args`; its exit code, with what it printed on stderr in `err`.
    int run(std::vector<std::string> args, std::string& err) {
        args.insert(args.begin(), "glowcare");
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const std::string errFile = (dir / "stderr.txt").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        const std::string binary = GLOWCARE_BINARY;
        EXPECT_EQ(posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        waitpid(pid, &status, 0);
        std::ifstream in(errFile);
        err.assign(std::istreambuf_iterator<char>(in), {});
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::filesystem::path dir;
};

TEST_F(AppRunTest, AScriptThatIsAFolderIsRefused) {
    std::filesystem::create_directories(dir / "scripts");
    std::string err;
    EXPECT_EQ(run({"--data-dir", (dir / "data").string(), "--script", (dir / "scripts").string()}, err), 2);
    EXPECT_NE(err.find("cannot read script " + (dir / "scripts").string() + ": it is a folder"), std::string::npos)
        << err;
    EXPECT_TRUE(std::filesystem::is_empty(dir / "data")) << "the game did not start";
}

TEST_F(AppRunTest, AFailedLastSaveGivesANonZeroExitCode) {
    // The store's temporary file name taken by a folder: every write of the store fails, as on a
    // full disk or a read-only folder (which root would still write).
    std::filesystem::create_directories(dir / "data" / "prefs.json.tmp");
    std::string err;
    EXPECT_EQ(run({"--headless", "--frames", "3", "--data-dir", (dir / "data").string()}, err), 3);
    EXPECT_NE(err.find("preference store not saved"), std::string::npos) << err;
    EXPECT_NE(err.find("the player's data was not saved"), std::string::npos) << err;
}

}  // namespace
