#include "game/tools/paint_surface.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "engine/scratch/scratch_surface.h"
#include "game/tools/step_fade.h"

namespace glowcare {

void hideLayer(eng::SpriteRenderer* layer) {
    if (layer) layer->color = {1, 1, 1, 0};
}

void prepareForPainting(eng::ScratchSurface& surface, eng::SpriteRenderer* layer) {
    surface.fillInstantly();
    surface.setProgress(1);
    if (layer) layer->color = {1, 1, 1, 1};
}

eng::Routine colorStepFade(eng::Color start, float step, std::function<void(eng::Color)> apply, bool clampAtZero) {
    // Steps of 0.05 from 1 land a hair above 0 in float; that still counts as gone. A clamped fade
    // ends at exactly 0.
    constexpr float kGone = 1e-4f;
    eng::Color c = start;
    while (c.a > (clampAtZero ? 0.0f : kGone)) {
        c.a = clampAtZero ? std::max(c.a - step, 0.0f) : c.a - step;
        apply(c);
        co_await eng::seconds(kStepFadeInterval);
    }
}

}  // namespace glowcare
