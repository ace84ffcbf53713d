#pragma once
// The drag tools of the dab-and-count tasks.
#include "engine/anim/animation.h"
#include "game/tools/controller_tool.h"
#include "game/tools/dab_count_tasks.h"

namespace glowcare {

/// The sanitizer bottle: rests at s_destPos; its controller takes it home when the scratches are
/// done, and it hands over to the cotton as it lands. Locked, it ignores releases too.
class SanitizerDrag : public ControllerTool<SanitizerController> {
public:
    eng::Animation* saniAnim = nullptr;

    SanitizerDrag() : ControllerTool({.releaseGated = true}) {}
    static void fields(eng::Fields<SanitizerDrag> f);
    void ForceOriginalPos();
    void PlayAnimation() {
        if (saniAnim) saniAnim->Play();
    }
};

}  // namespace glowcare
