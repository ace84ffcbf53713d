/*
 * Sends vibration requests to the engine's haptics service, each one first passing the stored
 * player switch.
 */
#include "game/shell/haptic_manager.h"

#include "engine/core/world.h"
#include "engine/data/prefs.h"
#include "engine/platform/haptics.h"

namespace glowcare {

void HapticManager::fields(eng::Fields<HapticManager> f) {
    f.method("PlaySoftHaptics", &HapticManager::PlaySoftHaptics);
    f.method("PlaySuccesHaptics", &HapticManager::PlaySuccesHaptics);
}

// Read from the preferences on each call, so a changed setting applies to the very next vibration.
// Any stored value other than 1 blocks it.
bool HapticManager::allowed() { return eng::world().require<eng::Prefs>().GetInt("Haptic") == 1; }

void HapticManager::PlaySoftHaptics() {
    if (allowed()) eng::world().require<eng::Haptics>().playPreset(eng::HapticPreset::LightImpact);
}

void HapticManager::PlaySuccesHaptics() {
    if (allowed()) eng::world().require<eng::Haptics>().playPreset(eng::HapticPreset::Selection);
}

// Not registered in fields(), unlike the two presets, so it is reached from code only.
void HapticManager::PlayContinuousHaptics(float amplitude, float frequency, float duration) {
    if (allowed()) eng::world().require<eng::Haptics>().playContinuous(amplitude, frequency, duration);
}

}  // namespace glowcare
