// The win screen's multiplier bar: the pointer's animation sweeps the zones 2, 3, 5, 3, 2 and each
// zone reports its value; the label follows, and the value under the pointer is what gets paid.
#include "game/level/reward_multiplier.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/ui/rect_transform.h"
#include "game/level/level_tasks_manager.h"
#include "game/level/ui_manager.h"
#include "support/level_fixture.h"

namespace {

// Drives the win screen frame by frame and compares the arrow's position, the reward label and the
// coins. toWinScreen() plays a one-task level worth 20 coins and reports it complete directly, so
// no task has to be solved first; it has to run before the arrow or the label is read. zoneAt()
// holds the test's own table of the bar, so a shifted border or a swapped value shows up as a
// disagreement with the component. The first test needs no level and uses a bare component.
class RewardMultiplierTest : public testing_support::LevelFixture {
protected:
    void toWinScreen() {
        play(taskLevel(1, 90, 20));
        hud().OnLevelComplete();
        runWinSequence();
        ASSERT_TRUE(active(hud().WinScreen));
    }
    /// The zone of the bar art under the arrow's tip (px from the bar's left edge).
    static int zoneAt(float x) {
        // A tip exactly on a border counts for the zone to its right. At x = 300 the loop passes
        // 164 and 298 and stops before 422, so zone 2 gives 5.
        const float borders[] = {164, 298, 422, 556};
        const int values[] = {2, 3, 5, 3, 2};
        int zone = 0;
        while (zone < 4 && x >= borders[zone]) ++zone;
        return values[zone];
    }
};

TEST_F(RewardMultiplierTest, SetMultiplierReportsAndLogs) {
    glowcare::RewardMultiplier multiplier;
    std::vector<int> seen;
    multiplier.OnMultiplierChanged.add([&](int m) { seen.push_back(m); });
    EXPECT_EQ(multiplier.GetMultiplier(), 1) << "before any zone: the plain reward";
    multiplier.SetMultiplier(5);
    EXPECT_EQ(multiplier.GetMultiplier(), 5);
    EXPECT_EQ(seen, std::vector<int>{5});
    EXPECT_TRUE(log.contains("Multiplier set to: 5"));
}

TEST_F(RewardMultiplierTest, ThePointerSweepsTheZonesAndTheLabelFollows) {
    toWinScreen();
    auto* arrow = hud().rewardMultiplier->transform()->Find("Arrow")->GetComponent<eng::ui::RectTransform>();
    ASSERT_NE(arrow, nullptr);
    std::set<int> values;
    float minX = 1e9f, maxX = -1e9f;
    for (int frame = 0; frame < 150; ++frame) {
        tw.step();
        const float x = arrow->anchoredPosition.x;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        const int value = hud().rewardMultiplier->currentMultiplier;
        values.insert(value);
        // Within 12 px of a border either neighbour's value is accepted; the label still has to
        // match on those frames.
        const bool nearBorder =
            std::abs(x - 164) < 12 || std::abs(x - 298) < 12 || std::abs(x - 422) < 12 || std::abs(x - 556) < 12;
        if (!nearBorder) {
            EXPECT_EQ(value, zoneAt(x)) << "arrow at " << x;
        }
        EXPECT_EQ(hud().levelReward->text, std::to_string(20 * value));
    }
    EXPECT_EQ(values, (std::set<int>{2, 3, 5}));
    EXPECT_LT(minX, 60);
    EXPECT_GT(maxX, 660);
}

TEST_F(RewardMultiplierTest, TheValueUnderThePointerWhenTheRewardArrivesIsPaid) {
    toWinScreen();
    data().Coins = 0;
    hud().CollectReward();
    for (int frame = 0; frame < 300 && hud().rewardMultiplier->currentMultiplier != 5; ++frame) tw.step();
    ASSERT_EQ(hud().rewardMultiplier->currentMultiplier, 5);
    // No frame runs between the loop's stop on 5 and the reward, so the pointer cannot move on: 20
    // * 5 = 100 coins.
    ads->earn();
    EXPECT_EQ(data().Coins, 100);
    const float stopped =
        hud().rewardMultiplier->transform()->Find("Arrow")->GetComponent<eng::ui::RectTransform>()->anchoredPosition.x;
    tw.run(1);
    EXPECT_FLOAT_EQ(
        hud().rewardMultiplier->transform()->Find("Arrow")->GetComponent<eng::ui::RectTransform>()->anchoredPosition.x,
        stopped);
    EXPECT_EQ(hud().rewardMultiplier->currentMultiplier, 5);
}

}  // namespace
