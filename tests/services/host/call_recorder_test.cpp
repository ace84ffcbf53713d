/*
 * Records two calls through a recorder without a file and one with a file, and checks where the
 * lines end up. The file is read back only after its recorder has been destroyed.
 */
#include "services/host/call_recorder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Lines go to the file when there is one, and are kept in memory only when there is none.
TEST(CallRecorderTest, LinesGoToTheFileOrElseStayInMemory) {
    const auto dir = std::filesystem::temp_directory_path() / ("glowcare-call-recorder-" + std::to_string(::getpid()));
    // The directory is removed and not created again, so the recorder has to cope with a missing
    // parent directory.
    std::filesystem::remove_all(dir);
    struct Case {
        const char* what;
        std::filesystem::path file;
    };
    const Case cases[] = {{"no file", {}}, {"a file", dir / "services.jsonl"}};
    for (const Case& c : cases) {
        {
            services::CallRecorder recorder(c.file, std::make_shared<services::SimClock>());
            recorder.record("Toast", "Show", {{"message", "Hi"}});
            recorder.record("Toast", "Show", {{"message", "Bye"}});
            EXPECT_EQ(recorder.lines().size(), c.file.empty() ? 2u : 0u) << c.what;
        }
        if (c.file.empty()) continue;
        std::ifstream in(c.file);
        int count = 0;
        // The count goes up after the body, so it is 0 for the first line ("Hi") and 1 for the
        // second ("Bye").
        for (std::string line; std::getline(in, line); ++count)
            EXPECT_EQ(eng::OrderedJson::parse(line)["payload"]["message"], count == 0 ? "Hi" : "Bye") << line;
        EXPECT_EQ(count, 2) << c.what;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
