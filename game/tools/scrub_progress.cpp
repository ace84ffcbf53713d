#include "game/tools/scrub_progress.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scratch/scratch_surface.h"
#include "engine/tween/tween.h"
#include "game/tools/drag_tool.h"

namespace glowcare {

bool allPast(std::initializer_list<eng::ScratchSurface*> surfaces, float threshold) {
    for (const eng::ScratchSurface* s : surfaces)
        if (!s || !(s->erased() > threshold)) return false;
    return true;
}

void fillAll(std::initializer_list<eng::ScratchSurface*> surfaces) {
    for (eng::ScratchSurface* s : surfaces)
        if (s) s->fillInstantly();
}

bool finishWhenPast(DragTool& tool, std::initializer_list<eng::ScratchSurface*> surfaces, float threshold) {
    if (!allPast(surfaces, threshold)) return false;
    fillAll(surfaces);
    tool.canDrag = false;
    return true;
}

void followProgress(eng::SpriteRenderer* sprite, const eng::ScratchSurface* surface, float seconds) {
    if (sprite && surface) eng::tween::fade(sprite, surface->erased(), seconds);
}

}  // namespace glowcare
