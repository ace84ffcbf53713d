#include "game/shell/optimize_for_mobile.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/platform/device.h"
#include "support/test_world.h"

namespace {

// A destroyed target leaves its entry: another pass (the data may call Optimize again) must not
// reach the freed object, and nothing may keep pointing at it.
TEST(OptimizeForMobileTest, ADestroyedTargetIsLetGoOf) {
    testing_support::TestWorld tw;
    tw.world().require<eng::Device>().overrideSystemMemory(2048);
    tw.loadSceneJson(R"({"version": 1, "objects": [
        {"id": "heavy", "name": "Heavy"},
        {"name": "Optimizer", "components": [{"type": "OptimizeForMobile", "m_ObjectsToOptimize": [
            {"Action": 2, "RamRange": [1, 4], "TargetObj": "#heavy"}]}]}]})");
    tw.step();
    EXPECT_EQ(tw.world().Find("Heavy"), nullptr);
    auto* optimizer = tw.world().Find("Optimizer")->GetComponent<MobileOptimization::OptimizeForMobile>();
    EXPECT_EQ(optimizer->m_ObjectsToOptimize[0].TargetObj, nullptr);
    optimizer->Optimize();
    tw.step();
}

}  // namespace
