#include "game/tools/scrub_progress.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "engine/scratch/scratch_surface.h"
#include "engine/tween/tween.h"
#include "game/tools/drag_tool.h"

namespace glowcare {

bool isPast(const eng::ScratchSurface* surface, float threshold) { return surface && surface->erased() > threshold; }

bool allPast(const Surfaces& surfaces, float threshold) {
    return std::all_of(surfaces.begin(), surfaces.end(), [threshold](auto* s) { return isPast(s, threshold); });
}

bool finishScrub(DragTool& tool, const Surfaces& surfaces, const ScrubTraits& traits) {
    if (!allPast(surfaces, traits.threshold)) return false;
    for (eng::ScratchSurface* s : surfaces) {
        if (traits.silenceBeforeWipe) s->stopSound();
        s->fillInstantly();
    }
    if (traits.lockWhenDone) tool.canDrag = false;
    return true;
}

void followProgress(eng::SpriteRenderer* sprite, const eng::ScratchSurface* surface, float seconds) {
    if (sprite && surface) eng::tween::fade(sprite, surface->erased(), seconds);
}

}  // namespace glowcare
