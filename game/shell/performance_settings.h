#pragma once
// Picks the quality level and frame rate from the device's memory, and frees memory when the
// system says it is low.
#include <array>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/data/fields.h"

namespace glowcare {

class PerformanceSettings : public eng::Component {
public:
    struct PerformanceData {
        int QualityIndex = 0;
        float CamerasFarView = 0;
        float OP_FarView = 0;
        int TargetFPS = 60;
        PerformanceData() = default;
        PerformanceData(int qualityIndex, int targetFPS, float camFarView, float OpenWorldcamFarView)
            : QualityIndex(qualityIndex),
              CamerasFarView(camFarView),
              OP_FarView(OpenWorldcamFarView),
              TargetFPS(targetFPS) {}
    };

    static PerformanceData CurrentProfile;

    /// The memory class 0..5 of the device.
    static int RamIndex();
    /// System memory in GB rounded up, clamped to 1..8.
    static int RamInGB();
    static std::array<PerformanceData, 6> Profiles();

    void SetQuality();
    void SetTargetFrameRate(int targetFPS);
    void Optimize_OnLowMemory();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void fields(eng::Fields<PerformanceSettings>);

private:
    eng::HandlerId lowMemoryHandler_ = 0;
};

}  // namespace glowcare
