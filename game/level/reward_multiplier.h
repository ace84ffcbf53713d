#pragma once
// The win screen's multiplier bar: the pointer's animation reports each zone it passes through
// SetMultiplier (animation events on this object), and the value under the pointer when the
// rewarded ad pays out multiplies the level's reward.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/data/fields.h"

namespace glowcare {

class RewardMultiplier : public eng::Component {
public:
    int currentMultiplier = 1;
    eng::Event<int> OnMultiplierChanged;

    void SetMultiplier(int value);
    int GetMultiplier() const { return currentMultiplier; }

    static void fields(eng::Fields<RewardMultiplier> f);
};

}  // namespace glowcare
