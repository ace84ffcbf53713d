#pragma once
// Two small pieces of the HUD's look: panels that pop open, and the level's title.
#include "engine/core/component.h"
#include "engine/data/fields.h"
#include "engine/ui/text.h"

namespace glowcare {

/// Each time its object is enabled it grows from a little smaller to full size with an overshoot.
/// Unscaled, so panels opened while the game time stands still (rate-us) still pop.
class PopIn : public eng::Component {
public:
    float fromScale = 0.8f;
    float duration = 0.3f;

    void OnEnable() override;

    static void fields(eng::Fields<PopIn> f);
};

/// "Level 3" or "Sorting 2": the 1-based number of the level being played.
class LevelLabel : public eng::Component {
public:
    eng::ui::Text* label = nullptr;

    void Start() override;

    static void fields(eng::Fields<LevelLabel> f);
};

}  // namespace glowcare
