#pragma once
// The drag tools of the hold-to-progress tasks. The comb, the straightener and the saliva tool
// follow the finger once pressed whatever canDrag says; the saliva tool's suction collider is there
// only while it is dragged; the dryer blows (waves and working sound) while dragged.
#include "game/tools/controller_tool.h"
#include "game/tools/hold_progress_tasks.h"

namespace glowcare {

class CombDrag : public ControllerTool<CombManager> {
public:
    eng::SpriteRenderer* after = nullptr;  // the combed hair, for the interactor

    CombDrag() : ControllerTool({.dragGated = false, .releaseGated = true}) {}
    static void fields(eng::Fields<CombDrag> f);
    eng::SpriteRenderer* GetAfterSprite() const { return after; }
};

class StraightnerDrag : public ControllerTool<HairStraightnerManager> {
public:
    StraightnerDrag() : ControllerTool({.dragGated = false, .releaseGated = true}) {}
    static void fields(eng::Fields<StraightnerDrag> f);
};

/// The suction collider (`colliderObj`) is the tool's effect object.
class SalivaToolDrag : public ControllerTool<SalivaSuckerManager> {
public:
    SalivaToolDrag() : ControllerTool({.dragGated = false, .releaseGated = true}) {}
    static void fields(eng::Fields<SalivaToolDrag> f);
};

/// `dryerWaves` is the effect object, `dryerAudio` the working sound.
class DryerDrag : public ControllerTool<HairDryer> {
public:
    DryerDrag() : ControllerTool({.sound = WorkingSound::OneShot}) {}
    static void fields(eng::Fields<DryerDrag> f);
};

}  // namespace glowcare
