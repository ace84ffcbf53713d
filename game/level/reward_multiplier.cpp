/*
 * Holds the current reward multiplier and tells listeners whenever it is set.
 */
#include "game/level/reward_multiplier.h"

#include <string>

#include "engine/core/log.h"

namespace glowcare {

void RewardMultiplier::fields(eng::Fields<RewardMultiplier> f) {
    f.add("currentMultiplier", &RewardMultiplier::currentMultiplier);
    f.method("SetMultiplier", &RewardMultiplier::SetMultiplier);
}

void RewardMultiplier::SetMultiplier(int value) {
    currentMultiplier = value;
    eng::Log::info("Multiplier set to: " + std::to_string(value));
    // Raised after the field is stored, so a listener that reads currentMultiplier sees the new
    // value.
    OnMultiplierChanged.raise(value);
}

}  // namespace glowcare
