/*
 * Checks a store of typed preferences kept in a JSON file, which is read on construction and
 * written by Save() or by a flush in the background. What reached the disk is proved by opening a
 * second Prefs or by reading the bytes. Writes go through prefs.json.tmp first, so the tests make
 * one fail by placing a directory under that name. Bad data does not stop a load: the file is kept
 * under a prefs.json.corrupt- name, and the store starts with whatever could be read.
 */
#include "engine/data/prefs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <limits>

#include "engine/core/log.h"

namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run side by side out of each other's
        // files; clearing the directory removes what an interrupted run may have left.
        dir =
            std::filesystem::temp_directory_path() / ("prefs-test-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        file = dir / "prefs.json";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string read(const std::filesystem::path& p) {
        // Reads the whole file as it is; a missing file gives an empty string.
        std::ifstream in(p);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::filesystem::path dir, file;
};

TEST_F(PrefsTest, RoundTripsEveryTypeAndReadsWrongTypesAsDefault) {
    {
        // This store lives in a scope of its own, so the one opened after it has nothing but the
        // file to read from.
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
    // The entry exists but holds a float. It is not converted: the caller's default comes back, as
    // it would for a missing key.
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
    // The capture has to exist before the save whose message it is to catch.
    eng::LogCapture log;
    EXPECT_FALSE(p.Save());
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "preference store not saved"));
    EXPECT_EQ(read(file), before);
    EXPECT_TRUE(p.dirty()) << "the change is kept for the next save";
    std::filesystem::remove_all(dir / "prefs.json.tmp");
    // With the obstacle gone the same object saves again without another Set call, which works
    // because the failed save kept the change.
    EXPECT_TRUE(p.Save());
    EXPECT_EQ(eng::Prefs(file).GetInt("Level"), 5);
}

TEST_F(PrefsTest, ACorruptStoreIsMovedAsideAndTheGameStartsEmpty) {
    // The last one is nested deeper than any reader should follow (it would overflow the stack).
    const std::string deep = R"({"values":{"k":)" + std::string(100000, '[') + std::string(100000, ']') + "}}";
    // Text that is not JSON, a store without values, a store with one entry of an unknown kind,
    // and the deep one. The third loses just that entry, but as it has no other it comes out empty
    // too.
    const std::string broken[] = {"{not json", R"({"version":1})", R"({"version":1,"values":{"k":{"q":1}}})", deep};
    for (const std::string& text : broken) {
        // Each case starts from an empty directory; otherwise the files set aside by earlier cases
        // would add to the count.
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
                // The file set aside holds the original bytes, so nothing the player had is lost.
                EXPECT_EQ(read(e.path()), text);
            }
        EXPECT_EQ(aside, 1) << text;
        p.SetInt("fresh", 1);
        EXPECT_TRUE(p.Save());
    }
}

// JSON has no infinity or NaN: a store that took one would write null and be thrown away at the
// next start with everything in it.
TEST_F(PrefsTest, ValuesJsonCannotHoldAreRefusedSoTheStoreAlwaysReadsBack) {
    {
        eng::Prefs p(file);
        p.SetInt("Coins", 5);
        p.SetFloat("volume", 0.5f);
        eng::LogCapture log;
        // "volume" already holds 0.5 and must keep it, while "gain" and "name" have no earlier
        // value and must stay absent.
        p.SetFloat("volume", std::numeric_limits<float>::infinity());
        p.SetFloat("gain", std::numeric_limits<float>::quiet_NaN());
        p.SetString("name", std::string("caf\xe9"));  // Latin-1, not UTF-8
        EXPECT_TRUE(log.contains(eng::LogLevel::Error, "preference 'volume': refused the non-finite float"));
        EXPECT_TRUE(log.contains(eng::LogLevel::Error, "preference 'gain': refused the non-finite float"));
        EXPECT_TRUE(log.contains(eng::LogLevel::Error, "preference 'name': refused a text that is not UTF-8"));
        ASSERT_TRUE(p.Save());
    }
    // A new capture around the reload alone, as the question here is whether the written file
    // reads back without complaint.
    eng::LogCapture log;
    eng::Prefs p(file);
    EXPECT_FALSE(log.contains("unreadable"));
    EXPECT_EQ(p.GetInt("Coins"), 5);
    EXPECT_FLOAT_EQ(p.GetFloat("volume"), 0.5f) << "the refused value leaves the stored one";
    EXPECT_FALSE(p.HasKey("gain"));
    EXPECT_FALSE(p.HasKey("name"));
}

// One entry the store cannot hold costs only that entry: the progress, consent and settings beside
// it stay, the original file is kept beside the store, and the next save writes a clean store.
TEST_F(PrefsTest, AnUnreadableEntryIsSetAsideAndTheRestIsKept) {
    // A readable entry is an object with exactly one of the keys i, f or s and a fitting value.
    // The numbers stand just outside the ranges: 2147483648 is one above the largest 32-bit int,
    // -2147483649 one below the smallest, and 1e39 is beyond the largest float of about 3.4e38.
    // The last two have two keys and no object at all.
    const char* bad[] = {
        R"({"i":1.5})",        R"({"i":18446744073709551616})",
        R"({"i":2147483648})", R"({"i":-2147483649})",
        R"({"f":1e39})",       R"({"f":null})",
        R"({"s":3})",          R"({"q":1})",
        R"({"i":1,"s":"x"})",  R"(7)",
    };
    for (const char* entry : bad) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The neighbours sit on the limits themselves, the smallest int and the largest float, so
        // a range check that is too strict by one step would reject them and fail the test.
        const std::string text = std::string(R"({"version":1,"values":{"Music":)") + entry +
                                 R"(,"Sound":{"i":-2147483648},"volume":{"f":3.4028234663852886e38},)" +
                                 R"("GameData_PrefsKey":{"s":"{\"Coins\":70}"}}})";
        std::ofstream(file) << text;
        eng::LogCapture log;
        {
            eng::Prefs p(file);
            EXPECT_FALSE(p.HasKey("Music")) << entry;
            EXPECT_EQ(p.GetInt("Sound"), -2147483648) << entry;
            EXPECT_EQ(p.GetFloat("volume"), std::numeric_limits<float>::max()) << entry;
            EXPECT_EQ(p.GetString("GameData_PrefsKey"), R"({"Coins":70})") << entry;
            EXPECT_TRUE(log.contains(eng::LogLevel::Error, "entry 'Music' is unreadable")) << entry;
            EXPECT_FALSE(log.contains("'Sound'") || log.contains("'volume'")) << entry;
            int aside = 0;
            for (auto& e : std::filesystem::directory_iterator(dir))
                if (e.path().filename().string().starts_with("prefs.json.corrupt-")) {
                    ++aside;
                    EXPECT_EQ(read(e.path()), text) << entry;
                }
            EXPECT_EQ(aside, 1) << entry;
            // Saving after the loss must work, and it writes the store without the bad entry.
            EXPECT_TRUE(p.Save());
        }
        // The first load's messages contain "unreadable" and would spoil the check on the second.
        log.clear();
        eng::Prefs again(file);
        EXPECT_FALSE(log.contains("unreadable")) << entry << ": the saved store is clean";
        // Sound, volume and GameData_PrefsKey; the unreadable Music is not written back.
        EXPECT_EQ(again.values().size(), 3u) << entry;
    }
}

// A flush reaches the disk without a save and without the caller waiting; a burst of flushes ends
// with the newest on disk, and each completed write names the hash of what it wrote.
TEST_F(PrefsTest, AFlushReachesTheDiskInTheBackgroundAndTheNewestWins) {
    eng::LogCapture log;
    eng::Prefs p(file);
    for (int i = 1; i <= 200; ++i) {
        p.SetInt("Coins", i);
        p.flush();
        // False as soon as flush() returns, since the change has been handed over. Whether the
        // disk holds it is what dirty() tells, and that is settled only after waitForFlushes().
        EXPECT_FALSE(p.unflushed());
    }
    p.waitForFlushes();
    EXPECT_FALSE(p.dirty());
    EXPECT_EQ(eng::Prefs(file).GetInt("Coins"), 200) << "no Save() was called";
    std::string last;
    int flushes = 0;
    for (auto& line : log.lines())
        if (line.text.starts_with("preference store flushed #")) {
            ++flushes;
            last = line.text;
        }
    // The number of writes depends on timing: a burst may be merged into fewer writes than
    // flushes, but at least one must complete.
    EXPECT_GE(flushes, 1);
    EXPECT_LE(flushes, 200);
    // 16 hex digits for a 64-bit hash, padded with zeros, and the terminating null.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(eng::fnv1a(read(file))));
    // The last message must name the hash of the bytes now in the file, which ties the log to the
    // newest write and not to an earlier one.
    EXPECT_NE(last.find(std::string("fnv1a=") + hash), std::string::npos) << last;
}

TEST_F(PrefsTest, AFailedFlushIsLoggedKeptAndTriedAgain) {
    eng::Prefs p(file);
    std::filesystem::create_directories(dir / "prefs.json.tmp");
    eng::LogCapture log;
    p.SetInt("Level", 5);
    p.flush();
    // The write fails in the background, so the log and dirty() can be checked only after this
    // wait.
    p.waitForFlushes();
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "preference store not saved"));
    EXPECT_TRUE(p.dirty());
    std::filesystem::remove_all(dir / "prefs.json.tmp");
    p.flush();  // nothing changed since, but the disk does not hold the change
    p.waitForFlushes();
    EXPECT_FALSE(p.dirty());
    EXPECT_EQ(eng::Prefs(file).GetInt("Level"), 5);
}

}  // namespace
