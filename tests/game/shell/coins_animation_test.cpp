// The coin fly effect: how many coins a burst shows and when, the arc to the target, one coin sound
// per landing, and a pool that grows when bursts overlap.
#include "game/shell/coins_animation.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/audio/recording_backend.h"
#include "engine/data/prefs.h"
#include "game/shell/audio_manager.h"
#include "support/test_wav.h"
#include "support/test_world.h"

namespace {

using glowcare::CoinsAnimation;
using testing_support::TestWorld;

// Starts bursts of the coin effect on a small canvas and follows the coins out of the pool, along
// their path and back, together with the sound of each landing. A coin counts as flying while it
// has been created but is not in the pool. The spawn radius of 0 puts each start exactly on the
// spawn point, which lets a test work out the straight line to the target. The coin template and
// its sound are written before the scene that names them is loaded.
constexpr const char* kScene = R"({"version":1,"objects":[
  {"id":"canvas","name":"Canvas","components":[{"type":"Canvas"}],"children":[
    {"id":"target","name":"Target","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[0,0],
      "anchoredPosition":[900,100],"sizeDelta":[80,80]}]},
    {"id":"spawn","name":"Spawn","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[0,0],
      "anchoredPosition":[300,1500],"sizeDelta":[10,10]}]},
    {"name":"CoinFly","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
      {"type":"CoinsAnimation","mainCanvas":"#canvas","coinTarget":"#target","coinSpawnArea":"#spawn",
       "coinPrefab":"ui/test_coin","spawnRadius":0}]}]},
  {"name":"AudioManager","components":[{"type":"AudioManager","m_AudioData":[{"ClipName":"Coins","Clips":["sounds/coin"]}]}]}]})";

class CoinsAnimationTest : public ::testing::Test {
protected:
    CoinsAnimationTest() {
        tw.writeContent(
            "templates/ui/test_coin.json",
            R"({"version":1,"root":{"name":"Coin","components":[{"type":"RectTransform","sizeDelta":[64,64]},{"type":"UIImage"}]}})");
        tw.writeContent("sounds/coin.wav", testing_support::makeLevelWav(0.1f));
        tw.loadSceneJson(kScene);
        tw.prefs().SetInt("Sound", 1);
        tw.step();
        coins = tw.world().Find("Canvas/CoinFly")->GetComponent<CoinsAnimation>();
    }
    // Coins made beyond the initial pool are in the created count too, so the difference stays
    // right when the pool grows.
    int flying() const { return static_cast<int>(coins->createdCount() - coins->pool.size()); }
    std::size_t coinSounds() const {
        return eng::AudioSystem::current()->recording()->count(eng::AudioRecord::Kind::OneShot, "sounds/coin");
    }

    TestWorld tw;
    CoinsAnimation* coins = nullptr;
};

TEST_F(CoinsAnimationTest, ABurstShowsAtMostTenCoinsOneEveryIntervalWithASoundEach) {
    struct Case {
        int reward;
        int shown;
    };
    // One reward lies under the limit of ten and is shown in full; the other lies over it, so 15
    // is cut to 10.
    for (Case c : {Case{3, 3}, Case{15, 10}}) {
        SCOPED_TRACE(c.reward);
        const std::size_t soundsBefore = coinSounds();
        coins->PlayCoinRewardAnimation(c.reward);
        tw.step();
        EXPECT_EQ(flying(), 1);
        // Stops shortly before the last coin is due. For three coins this is 0.05 * 2 - 0.03 =
        // 0.07 s, after the second at 0.05 s and before the third at 0.10 s. The next 0.05 s
        // brings out the last one while the first is still in the air.
        tw.run(0.05f * static_cast<float>(c.shown - 1) - 0.03f);
        EXPECT_EQ(flying(), c.shown - 1);
        tw.run(0.05f);
        EXPECT_EQ(flying(), c.shown);
        tw.run(1.0f);
        EXPECT_EQ(flying(), 0);
        EXPECT_EQ(coinSounds() - soundsBefore, static_cast<std::size_t>(c.shown));
        // Twenty coins exist after either burst, so both were served from the pool without making
        // more.
        EXPECT_EQ(coins->createdCount(), 20);
    }
}

TEST_F(CoinsAnimationTest, ACoinArcsAboveTheStraightLineAndLandsOnTheTarget) {
    coins->PlayCoinRewardAnimation(1);
    tw.step();
    eng::GameObject* coin = nullptr;
    // A reward of 1 puts a single coin in the air, so the one active object named Coin is the one
    // to follow.
    tw.world().forEachObject([&](eng::GameObject& o) {
        if (o.name() == "Coin" && o.activeInHierarchy()) coin = &o;
    });
    ASSERT_NE(coin, nullptr);
    auto* rect = coin->GetComponent<eng::ui::RectTransform>();
    tw.run(0.4f);
    const eng::Vec2 mid = rect->screenCenter();
    const eng::Vec2 start{300, 1500}, end{900, 100};
    // Height of the straight line at the coin's current x. At x = 600, halfway across, it is 1500
    // - 1400 * 300 / 600 = 800, so the coin would have to be above 760.
    const float lineY = start.y + (end.y - start.y) * (mid.x - start.x) / (end.x - start.x);
    EXPECT_LT(mid.y, lineY - 40);  // lifted: smaller y on screen
    tw.run(0.36f);
    EXPECT_LT(eng::Vec2::distance(rect->screenCenter(), end), 20);
    EXPECT_LT(coin->transform()->localScale().x, 0.6f);
}

TEST_F(CoinsAnimationTest, OverlappingBurstsMakeMoreCoinsAndTheyAllJoinThePool) {
    for (int burst = 0; burst < 3; ++burst) {
        coins->PlayCoinRewardAnimation(10);
        tw.run(0.1f);
    }
    // The bursts start at 0, 0.1 and 0.2 s, and ten coins at 0.05 s apart take 0.45 s to leave, so
    // the last coin is out at about 0.65 s. At 0.7 s all 30 are in the air and none has landed,
    // which a pool of 20 cannot supply.
    tw.run(0.4f);
    EXPECT_EQ(flying(), 30);
    EXPECT_GT(coins->createdCount(), 20);
    tw.run(1.0f);
    EXPECT_EQ(flying(), 0);
    // The extra coins are kept after landing, so the pool ends at 30 and does not shrink back to
    // 20.
    EXPECT_EQ(coins->pool.size(), 30u);
    for (eng::GameObject* coin : coins->pool)
        EXPECT_EQ(coin->transform()->parent(), coins->mainCanvas->transform())
            << "pooled and extra coins share the canvas";
}

}  // namespace
