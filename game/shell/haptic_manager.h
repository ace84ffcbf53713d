#pragma once
// Short vibration patterns, each played only while the "Haptic" switch is stored as 1. One instance
// for the whole run: a later duplicate destroys itself.
#include "engine/core/component.h"
#include "engine/data/fields.h"

namespace glowcare {

class HapticManager : public eng::Component {
public:
    static HapticManager* Instance() { return instance_; }

    void PlaySoftHaptics();
    void PlaySuccesHaptics();
    void PlayContinuousHaptics(float amplitude, float frequency, float duration);

    void Awake() override;
    void OnDestroy() override;

    static void fields(eng::Fields<HapticManager> f) {
        f.method("PlaySoftHaptics", &HapticManager::PlaySoftHaptics);
        f.method("PlaySuccesHaptics", &HapticManager::PlaySuccesHaptics);
    }

private:
    static bool allowed();
    static inline HapticManager* instance_ = nullptr;
};

}  // namespace glowcare
