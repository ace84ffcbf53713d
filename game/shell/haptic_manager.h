#pragma once
// Short vibration patterns, each played only while the "Haptic" switch is stored as 1. One instance
// for the whole run: a later duplicate destroys itself.
#include "engine/data/fields.h"
#include "game/shell/persistent_singleton.h"

namespace glowcare {

class HapticManager : public PersistentSingleton<HapticManager> {
public:
    void PlaySoftHaptics();
    void PlaySuccesHaptics();
    void PlayContinuousHaptics(float amplitude, float frequency, float duration);

    void Awake() override { claimInstance(); }

    static void fields(eng::Fields<HapticManager> f) {
        f.method("PlaySoftHaptics", &HapticManager::PlaySoftHaptics);
        f.method("PlaySuccesHaptics", &HapticManager::PlaySuccesHaptics);
    }

private:
    static bool allowed();
};

}  // namespace glowcare
