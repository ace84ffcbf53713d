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
    /// The "Haptic" switch is stored as 1.
    static bool allowed();

    static void fields(eng::Fields<HapticManager> f);
};

// Haptics from level code: a scene played without the haptic manager (tests, a broken boot) stays
// still instead of failing.
inline void playSoftHaptic() {
    if (auto* haptics = HapticManager::Instance()) haptics->PlaySoftHaptics();
}

inline void playSuccessHaptic() {
    if (auto* haptics = HapticManager::Instance()) haptics->PlaySuccesHaptics();
}

}  // namespace glowcare
