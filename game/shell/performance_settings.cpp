/*
 * Chooses a quality level and frame rate once at Start, using the device's memory to index a fixed
 * table of profiles. The chosen row stays in the static CurrentProfile, which SetQuality reads, so
 * it must be filled first. While the component is enabled it also answers the device's low-memory
 * event.
 */
#include "game/shell/performance_settings.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/data/resources.h"
#include "engine/platform/device.h"

namespace glowcare {

void PerformanceSettings::fields(eng::Fields<PerformanceSettings>) {}

PerformanceSettings::PerformanceData PerformanceSettings::CurrentProfile;

// Rows are in RamIndex order, one for each result 0 to 5. A 3000 MB device gets index 2: quality 1
// at 60 frames per second.
std::array<PerformanceSettings::PerformanceData, 6> PerformanceSettings::Profiles() {
    return {PerformanceData(0, 30, 250, 300), PerformanceData(1, 30, 300, 450),   PerformanceData(1, 60, 400, 500),
            PerformanceData(2, 60, 500, 750), PerformanceData(3, 60, 1000, 1000), PerformanceData(3, 60, 1500, 1500)};
}

int PerformanceSettings::RamIndex() {
    int mb = eng::world().require<eng::Device>().systemMemorySize();
    // Upper bounds are inclusive: 4096 MB is class 3, 4097 is class 4.
    if (mb <= 1024) return 0;
    if (mb <= 2048) return 1;
    if (mb <= 3072) return 2;
    if (mb <= 4096) return 3;
    if (mb <= 6144) return 4;
    return 5;
}

int PerformanceSettings::RamInGB() {
    int mb = eng::world().require<eng::Device>().systemMemorySize();
    int gb = (mb + 1023) / 1024;
    return std::clamp(gb, 1, 8);
}

void PerformanceSettings::SetQuality() {
    eng::world().require<eng::Device>().setQualityLevel(CurrentProfile.QualityIndex);
    SetTargetFrameRate(CurrentProfile.TargetFPS);
}

void PerformanceSettings::SetTargetFrameRate(int targetFPS) {
    auto& device = eng::world().require<eng::Device>();
    if (device.targetFrameRate() != targetFPS) device.setTargetFrameRate(targetFPS);
}

void PerformanceSettings::Optimize_OnLowMemory() {
    eng::world().require<eng::Resources>().unloadUnused();
    // A 0.025 s step means 40 fixed updates per second.
    eng::Time::setFixedDeltaTime(0.025f);
}

void PerformanceSettings::Start() {
    CurrentProfile = Profiles()[static_cast<std::size_t>(RamIndex())];
    SetQuality();
}

void PerformanceSettings::OnEnable() {
    lowMemoryHandler_ = eng::world().require<eng::Device>().lowMemory.add([this] { Optimize_OnLowMemory(); });
}

void PerformanceSettings::OnDisable() {
    // Uses the lookup that can return null, because the Device system may already be gone when the
    // component is disabled.
    if (auto* device = eng::world().system<eng::Device>()) device->lowMemory.remove(lowMemoryHandler_);
}

}  // namespace glowcare
