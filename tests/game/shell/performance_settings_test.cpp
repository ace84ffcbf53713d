/*
 * Gives the device chosen memory sizes and checks what the game derives from them: the memory
 * class, quality level and frame rate applied by PerformanceSettings, and the objects that
 * OptimizeForMobile switches on or off. Both read the memory through the Device service, so a test
 * overrides the size before the component starts or wakes. One test sends a low-memory notice
 * instead and watches the global physics step.
 */
#include "game/shell/performance_settings.h"

#include <gtest/gtest.h>

#include "engine/data/resources.h"
#include "engine/platform/device.h"
#include "game/shell/optimize_for_mobile.h"
#include "support/test_world.h"

using glowcare::PerformanceSettings;
using testing_support::TestWorld;

TEST(PerformanceSettingsTest, MemoryClassesAtTheirBorders) {
    TestWorld tw(false);
    struct Case {
        int mb, cls, quality, fps;
    };
    // The upper border belongs to the lower class: 1024 MB is class 0 and 1025 MB is class 1. The
    // frame rate rises to 60 just above 2048 MB, and quality stays at 3 for classes 4 and 5.
    const Case cases[] = {{1024, 0, 0, 30}, {1025, 1, 1, 30}, {2048, 1, 1, 30}, {2049, 2, 1, 60},
                          {4096, 3, 2, 60}, {6144, 4, 3, 60}, {6145, 5, 3, 60}};
    for (auto& c : cases) {
        tw.world().require<eng::Device>().overrideSystemMemory(c.mb);
        EXPECT_EQ(PerformanceSettings::RamIndex(), c.cls) << c.mb;
        auto* s = tw.create("Perf")->AddComponent<PerformanceSettings>();
        tw.step();
        EXPECT_EQ(tw.world().require<eng::Device>().qualityLevel(), c.quality) << c.mb;
        EXPECT_EQ(tw.world().require<eng::Device>().targetFrameRate(), c.fps) << c.mb;
        // Settings are applied when a component starts, so each case removes its own and the next
        // adds a new one.
        eng::Destroy(s->gameObject());
        tw.step();
    }
}

TEST(PerformanceSettingsTest, LowMemoryNoticeSlowsThePhysicsStepWhileEnabled) {
    TestWorld tw(false);
    auto* s = tw.create("Perf")->AddComponent<PerformanceSettings>();
    tw.step();
    tw.world().require<eng::Device>().reportLowMemory();
    EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.025f);
    // Put back to 0.02 so that a second reaction would show as a change to 0.025.
    eng::Time::setFixedDeltaTime(0.02f);
    s->setEnabled(false);
    tw.world().require<eng::Device>().reportLowMemory();
    EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.02f);
}

TEST(PerformanceSettingsTest, RamRangeMatchesByRoundedUpGigabytes) {
    TestWorld tw(false);
    struct Case {
        int mb;
        eng::Vec2 range;
        bool valid;
    };
    // 3584 MB is 3.5 GB and rounds up to 4, inside 1 to 4, while 4300 MB is about 4.2 GB and
    // rounds up to 5, outside it. 12 GB fits 6 to 8 but not 6 to 7, so an upper end of 8 also
    // takes in larger devices.
    const Case cases[] = {{3584, {1, 4}, true},
                          {4300, {1, 4}, false},
                          {12288, {6, 8}, true},
                          {12288, {6, 7}, false},
                          {512, {1, 4}, true}};
    for (auto& c : cases) {
        tw.world().require<eng::Device>().overrideSystemMemory(c.mb);
        MobileOptimization::ObjectOptimization o;
        o.RamRange = c.range;
        EXPECT_EQ(o.DeviceRamIsValid(), c.valid) << c.mb;
    }
}

TEST(PerformanceSettingsTest, OptimizeActsOnMatchingEntriesAndResetPutsThemBack) {
    TestWorld tw(false);
    tw.world().require<eng::Device>().overrideSystemMemory(2048);
    auto* hidden = tw.create("Hidden");
    hidden->SetActive(false);
    auto* shown = tw.create("Shown");
    auto* owner = tw.create("Opt");
    // Inactive while the component is added, so Awake waits until the entries below are filled in.
    owner->SetActive(false);
    auto* opt = owner->AddComponent<MobileOptimization::OptimizeForMobile>();
    // 2048 MB counts as 2 GB: the first two ranges match and the third, 5 to 8, does not.
    opt->m_ObjectsToOptimize = {{MobileOptimization::ObjectsAction::Enable, {1, 4}, hidden},
                                {MobileOptimization::ObjectsAction::Disable, {1, 2}, shown},
                                {MobileOptimization::ObjectsAction::Disable, {5, 8}, hidden}};
    owner->SetActive(true);  // Awake runs the optimisation
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_FALSE(shown->activeSelf());
    // Reset also undoes the third entry, though its range did not match; coming last, it decides
    // the state of Hidden.
    opt->ResetObjects();
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_TRUE(hidden->activeSelf()) << "the last entry (a Disable) re-activates it";
}
