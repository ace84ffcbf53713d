/*
 * Puts two haptic managers in one world to see the later one removed, then moves the stored
 * "Haptic" value through its states and reads the recorded effects to see which calls got through.
 */
#include "game/shell/haptic_manager.h"

#include <gtest/gtest.h>

#include "engine/data/prefs.h"
#include "engine/platform/haptics.h"
#include "support/test_world.h"

using glowcare::HapticManager;
using testing_support::TestWorld;

TEST(HapticManagerTest, PlaysOnlyWhenTheSwitchIsOneAndKeepsTheFirstInstance) {
    TestWorld tw(false);
    auto* first = tw.create("Haptics")->AddComponent<HapticManager>();
    auto* second = tw.create("Haptics2")->AddComponent<HapticManager>();
    // The duplicate's object is gone after this step, so its pointer must not be used below.
    tw.step();
    EXPECT_EQ(HapticManager::Instance(), first);
    EXPECT_EQ(tw.world().Find("Haptics2"), nullptr);
    (void)second;

    // Held by reference, so effects played later show up here without asking again.
    auto& recorded = tw.world().require<eng::Haptics>().recorded();
    // -1 stands for a missing key, while 0 and 2 are really stored; just the exact value 1
    // switches haptics on.
    for (int stored : {-1, 0, 2}) {
        if (stored < 0)
            tw.prefs().DeleteKey("Haptic");
        else
            tw.prefs().SetInt("Haptic", stored);
        HapticManager::Instance()->PlaySoftHaptics();
        HapticManager::Instance()->PlaySuccesHaptics();
    }
    EXPECT_TRUE(recorded.empty());
    tw.prefs().SetInt("Haptic", 1);
    HapticManager::Instance()->PlaySoftHaptics();
    HapticManager::Instance()->PlaySuccesHaptics();
    HapticManager::Instance()->PlayContinuousHaptics(0.25f, 0.25f, 1.5f);
    // The checks below index three entries, so a shorter list has to end the test first.
    ASSERT_EQ(recorded.size(), 3u);
    EXPECT_EQ(recorded[0].kind, "LightImpact");
    EXPECT_EQ(recorded[1].kind, "Selection");
    EXPECT_EQ(recorded[2].kind, "continuous");
    EXPECT_FLOAT_EQ(recorded[2].duration, 1.5f);
}
