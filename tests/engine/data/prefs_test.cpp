#include "engine/data/prefs.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"

namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir =
            std::filesystem::temp_directory_path() / ("prefs-test-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        file = dir / "prefs.json";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string read(const std::filesystem::path& p) {
        std::ifstream in(p);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::filesystem::path dir, file;
};

TEST_F(PrefsTest, RoundTripsEveryTypeAndReadsWrongTypesAsDefault) {
    {
        eng::Prefs p(file);
        p.SetInt("Sound", 1);
        p.SetFloat("volume", 0.25f);
        p.SetString("GameData_PrefsKey", R"({"a":"\"quoted\""})");
        p.SetInt("gone", 3);
        p.DeleteKey("gone");
        ASSERT_TRUE(p.Save());
    }
    eng::Prefs p(file);
    EXPECT_EQ(p.GetInt("Sound"), 1);
    EXPECT_FLOAT_EQ(p.GetFloat("volume"), 0.25f);
    EXPECT_EQ(p.GetString("GameData_PrefsKey"), R"({"a":"\"quoted\""})");
    EXPECT_FALSE(p.HasKey("gone"));
    EXPECT_EQ(p.GetInt("volume", -1), -1);
    EXPECT_EQ(p.GetString("Sound", "x"), "x");
}

TEST_F(PrefsTest, AFailedSaveLeavesTheOldStoreIntact) {
    {
        eng::Prefs p(file);
        p.SetInt("Level", 4);
        ASSERT_TRUE(p.Save());
    }
    std::string before = read(file);
    eng::Prefs p(file);
    p.SetInt("Level", 5);
    // The temporary file's name taken by a directory: the write fails before any rename.
    std::filesystem::create_directories(dir / "prefs.json.tmp");
    eng::LogCapture log;
    EXPECT_FALSE(p.Save());
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "preference store not saved"));
    EXPECT_EQ(read(file), before);
    EXPECT_TRUE(p.dirty()) << "the change is kept for the next save";
    std::filesystem::remove_all(dir / "prefs.json.tmp");
    EXPECT_TRUE(p.Save());
    EXPECT_EQ(eng::Prefs(file).GetInt("Level"), 5);
}

TEST_F(PrefsTest, ACorruptStoreIsMovedAsideAndTheGameStartsEmpty) {
    const char* broken[] = {"{not json", R"({"version":1})", R"({"version":1,"values":{"k":{"q":1}}})"};
    for (const char* text : broken) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ofstream(file) << text;
        eng::LogCapture log;
        eng::Prefs p(file);
        EXPECT_TRUE(p.values().empty()) << text;
        EXPECT_TRUE(log.contains(eng::LogLevel::Error, "is unreadable")) << text;
        int aside = 0;
        for (auto& e : std::filesystem::directory_iterator(dir))
            if (e.path().filename().string().starts_with("prefs.json.corrupt-")) {
                ++aside;
                EXPECT_EQ(read(e.path()), text);
            }
        EXPECT_EQ(aside, 1) << text;
        p.SetInt("fresh", 1);
        EXPECT_TRUE(p.Save());
    }
}

}  // namespace
