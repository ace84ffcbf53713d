#include "game/tools/step_fade.h"

#include "engine/render/sprite_renderer.h"

namespace glowcare {

eng::Routine stepFadeOut(eng::SpriteRenderer* sprite, float step, std::function<void()> whenGone) {
    // Steps of 0.05 from 1 land a hair above 0 in float; that still counts as gone.
    constexpr float kGone = 1e-4f;
    float alpha = sprite ? sprite->color.a : 0;
    while (alpha > kGone) {
        co_await eng::seconds(kStepFadeInterval);
        alpha -= step;
        if (sprite) sprite->color.a = alpha;
    }
    if (whenGone) whenGone();
}

}  // namespace glowcare
