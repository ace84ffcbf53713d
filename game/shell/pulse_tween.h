#pragma once
// A looping scale pulse for things that should catch the eye (the loading marker, "new" badges).
// Runs while enabled; killing the object's tweens stops it.
#include "engine/core/component.h"
#include "engine/data/fields.h"

namespace glowcare {

class PulseTween : public eng::Component {
public:
    float toScale = 1.12f;
    float duration = 0.5f;  // one way, seconds

    void OnEnable() override;
    void OnDisable() override;

    static void fields(eng::Fields<PulseTween> f);
};

}  // namespace glowcare
