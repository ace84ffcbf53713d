#pragma once
// The drag tools of the dab-and-count tasks.
#include "engine/anim/animation.h"
#include "game/tools/dab_count_tasks.h"
#include "game/tools/drag_tool.h"

namespace glowcare {

/// The sanitizer bottle: rests at s_destPos; its controller takes it home when the scratches are
/// done, and it hands over to the cotton as it lands. Locked, it ignores releases too.
class SanitizerDrag : public DragTool {
public:
    SanitizerController* sanitizerController = nullptr;
    eng::Animation* saniAnim = nullptr;

    SanitizerDrag() : DragTool({.releaseGated = true}) {}
    static void fields(eng::Fields<SanitizerDrag> f) {
        f.add("sanitizerController", &SanitizerDrag::sanitizerController);
        f.add("saniAnim", &SanitizerDrag::saniAnim);
        DragTool::fields(f);
        f.method("ForceOriginalPos", &SanitizerDrag::ForceOriginalPos);
        f.method("PlayAnimation", &SanitizerDrag::PlayAnimation);
    }
    void ForceOriginalPos();
    void PlayAnimation() {
        if (saniAnim) saniAnim->Play();
    }

protected:
    const TaskController* restController() const override { return sanitizerController; }
    const char* missingReference() const override {
        return firstMissing({{"sanitizerController", sanitizerController}});
    }
};

}  // namespace glowcare
