/*
 * Decides whether scrubbed or painted surfaces are finished and brings finished ones to their end
 * state. A null surface fails both tests, so finishScrub can use its surfaces without checking
 * them again.
 */
#include "game/tools/scrub_progress.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "engine/scratch/scratch_surface.h"
#include "engine/tween/tween.h"
#include "game/tools/drag_tool.h"

namespace glowcare {

bool isPast(const eng::ScratchSurface* surface, float threshold) { return surface && surface->erased() > threshold; }

// An empty list counts as past, since all_of is true when there is nothing to test.
bool allPast(const Surfaces& surfaces, float threshold) {
    return std::all_of(surfaces.begin(), surfaces.end(), [threshold](auto* s) { return isPast(s, threshold); });
}

bool isPainted(const eng::ScratchSurface* surface, float threshold) { return surface && surface->erased() < threshold; }

bool finishScrub(DragTool& tool, const Surfaces& surfaces, const ScrubTraits& traits) {
    const float threshold = traits.threshold;
    bool done = traits.paints ? std::all_of(surfaces.begin(), surfaces.end(),
                                            [threshold](auto* s) { return isPainted(s, threshold); })
                              : allPast(surfaces, threshold);
    // Nothing is touched until every surface passes: at threshold 0.8, progress of 0.85 and 0.79
    // leaves both as they are.
    if (!done) return false;
    for (eng::ScratchSurface* s : surfaces) {
        if (traits.silenceBeforeWipe) s->stopSound();
        if (!traits.paints) {
            s->fillInstantly();
            continue;
        }
        // The paint shows whole now, and the jump to 0 is no stroke that would start the scrub sound.
        s->clearInstantly();
        s->setProgress(0);
    }
    // canDrag is cleared before the true answer lets the caller close its task.
    if (traits.lockWhenDone) tool.canDrag = false;
    return true;
}

void followProgress(eng::SpriteRenderer* sprite, const eng::ScratchSurface* surface, float seconds) {
    if (sprite && surface) eng::tween::fade(sprite, surface->erased(), seconds);
}

}  // namespace glowcare
