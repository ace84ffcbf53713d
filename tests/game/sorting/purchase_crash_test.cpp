// Paying for a Sorting card and storing it as bought happen in one write of the preference store: a
// process killed at any moment of a run of purchases leaves a store where every coin spent bought a
// card and every bought card was paid for.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "engine/core/world.h"
#include "engine/data/json.h"
#include "engine/data/prefs.h"
#include "engine/engine_setup.h"
#include "game/data/game_data.h"
#include "game/sorting/sorting_level.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kStartCoins = 1000000;
constexpr const char* kDirVariable = "GLOWCARE_PURCHASE_LOOP_DIR";
constexpr const char* kKeyPrefix = "SortingCrash_";

/// The store of `dir` as a world would open it.
struct StoreWorld {
    explicit StoreWorld(const fs::path& dir) {
        eng::EngineOptions options;
        options.headless = true;
        options.dataDir = dir;
        eng::installEngineSystems(world, options);
        glowcare::GameData::SetInstance(nullptr);
    }
    ~StoreWorld() { glowcare::GameData::SetInstance(nullptr); }
    eng::World world;
};

// Run in a process of its own by the test below, which kills it; skipped otherwise.
TEST(PurchaseCrashChild, BuysCardsUntilKilled) {
    const char* dir = std::getenv(kDirVariable);
    if (!dir) GTEST_SKIP() << "only run by PurchaseCrashTest";
    StoreWorld store(dir);
    // Keys of this process only, so every purchase is of a card not bought before.
    const std::string prefix = kKeyPrefix + std::to_string(::getpid()) + "_";
    for (int i = 0;; ++i) glowcare::payAndUnlock(1, prefix + std::to_string(i));
}

TEST(PurchaseCrashTest, AKillAtAnyMomentLeavesCoinsAndCardsInStep) {
    const fs::path dir = fs::temp_directory_path() / ("glowcare-purchase-crash-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    {
        StoreWorld store(dir);
        glowcare::GameData::Instance().Coins = kStartCoins;
        glowcare::GameData::Save();
        ASSERT_TRUE(store.world.require<eng::Prefs>().Save());
    }
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=PurchaseCrashChild.BuysCardsUntilKilled";
    std::string variable = std::string(kDirVariable) + "=" + dir.string();
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    env.push_back(variable.data());
    env.push_back(nullptr);
    char* argv[] = {const_cast<char*>(self.c_str()), filter.data(), nullptr};

    std::mt19937 random(7);
    int bought = 0;
    for (int round = 0; round < 12; ++round) {
        const auto before = fs::last_write_time(dir / "prefs.json");
        pid_t child = 0;
        ASSERT_EQ(::posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, env.data()), 0);
        // Once the child's purchases reach the disk (its start-up time varies with the machine's
        // load), it is killed at a random moment among them.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (fs::last_write_time(dir / "prefs.json") == before && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        std::ifstream in(dir / "prefs.json");
        const eng::Json prefs = eng::Json::parse(in, nullptr, false);
        ASSERT_FALSE(prefs.is_discarded()) << "round " << round << ": the store is not whole";
        const eng::Json& values = prefs["values"];
        int cards = 0;
        for (auto it = values.begin(); it != values.end(); ++it)
            if (it.key().rfind(kKeyPrefix, 0) == 0 && it.value()["i"] == 1) ++cards;
        const eng::Json record = eng::Json::parse(values["GameData_PrefsKey"]["s"].get<std::string>());
        EXPECT_EQ(kStartCoins - record["Coins"].get<int>(), cards) << "round " << round;
        EXPECT_GT(cards, bought) << "round " << round << ": a purchase on disk was lost, or none was made";
        bought = cards;
    }
    fs::remove_all(dir);
}

}  // namespace
