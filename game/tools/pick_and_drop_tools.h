#pragma once
// The drag tools of the pick-and-drop tasks. Each rests at its controller's destPos and carries the
// contact tag its pieces react to on a collider of its own (or a child's).
#include "engine/anim/animation.h"
#include "game/tools/controller_tool.h"
#include "game/tools/pick_and_drop_tasks.h"

namespace glowcare {

/// The trash tweezer: once pressed it follows the finger even if locked; it shows closed while it
/// holds a piece.
class TrashTweezerDrag : public ControllerTool<TrashManager> {
public:
    eng::GameObject* tweezerOpen = nullptr;
    eng::GameObject* tweezerClose = nullptr;

    TrashTweezerDrag() : ControllerTool({.dragGated = false, .releaseGated = true}) {}
    static void fields(eng::Fields<TrashTweezerDrag> f);
    void Start() override;
    void PickTrash(bool picked);
    void TaskCompleted() { controller->TrashRemoved(); }
};

/// The mass-clipping tweezer: snaps shut (its tweezerAnim) on each bite; the forced return locks it.
class TweezerDrag : public ControllerTool<TweezerController> {
public:
    eng::Animation* tweezerAnim = nullptr;

    TweezerDrag() : ControllerTool({.releaseGated = true}) {}
    static void fields(eng::Fields<TweezerDrag> f);
    void PlayAnimation() {
        if (tweezerAnim) tweezerAnim->Play();
    }
    void ForceOriginalPos() { forceReturn(true); }
};

/// The wax clipper: taken home after each clip but left free.
class WaxClipperDrag : public ControllerTool<WaxClipperController> {
public:
    WaxClipperDrag() : ControllerTool({.releaseGated = true}) {}
    static void fields(eng::Fields<WaxClipperDrag> f);
    void ForceOriginalPos() { forceReturn(false); }
};

/// The ear-wax spoon: it leaves the player's hand when it reaches the plug.
class EarWaxToolDrag : public ControllerTool<InnerEarWax> {
public:
    EarWaxToolDrag() : ControllerTool({.releaseGated = true}) {}
    static void fields(eng::Fields<EarWaxToolDrag> f);
};

/// The nail cutter: its release is never gated, so it always jumps home.
class NailCutterDrag : public ControllerTool<NailCutterController> {
public:
    eng::Animation* cuttingAnim = nullptr;

    static void fields(eng::Fields<NailCutterDrag> f);
    void PlayCuttingAnim() {
        if (cuttingAnim) cuttingAnim->Play();
    }
    void ForceOriginalPos() { forceReturn(false); }
};

}  // namespace glowcare
