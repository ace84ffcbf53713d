#pragma once
// The drag tools of the pick-and-drop tasks. Each rests at its controller's destPos and carries the
// contact tag its pieces react to on a collider of its own (or a child's).
#include "engine/anim/animation.h"
#include "game/tools/drag_tool.h"
#include "game/tools/pick_and_drop_tasks.h"

namespace glowcare {

/// The trash tweezer: once pressed it follows the finger even if locked; it shows closed while it
/// holds a piece.
class TrashTweezerDrag : public DragTool {
public:
    TrashManager* trashManager = nullptr;
    eng::GameObject* tweezerOpen = nullptr;
    eng::GameObject* tweezerClose = nullptr;

    TrashTweezerDrag() : DragTool({.dragGated = false, .releaseGated = true}) {}
    static void fields(eng::Fields<TrashTweezerDrag> f) {
        f.add("trashManager", &TrashTweezerDrag::trashManager);
        f.add("tweezerOpen", &TrashTweezerDrag::tweezerOpen);
        f.add("tweezerClose", &TrashTweezerDrag::tweezerClose);
        DragTool::fields(f);
        f.method("PickTrash", &TrashTweezerDrag::PickTrash);
        f.method("TaskCompleted", &TrashTweezerDrag::TaskCompleted);
    }
    void Start() override;
    void PickTrash(bool picked);
    void TaskCompleted();

protected:
    const TaskController* restController() const override { return trashManager; }
    const char* missingReference() const override { return firstMissing({{"trashManager", trashManager}}); }
};

/// The mass-clipping tweezer: snaps shut (its tweezerAnim) on each bite; the forced return locks it.
class TweezerDrag : public DragTool {
public:
    TweezerController* controller = nullptr;
    eng::Animation* tweezerAnim = nullptr;

    TweezerDrag() : DragTool({.releaseGated = true}) {}
    static void fields(eng::Fields<TweezerDrag> f) {
        DragTool::fields(f);
        f.add("controller", &TweezerDrag::controller);
        f.add("tweezerAnim", &TweezerDrag::tweezerAnim);
        f.method("PlayAnimation", &TweezerDrag::PlayAnimation);
        f.method("ForceOriginalPos", &TweezerDrag::ForceOriginalPos);
    }
    void PlayAnimation();
    void ForceOriginalPos() { forceReturn(true); }

protected:
    const TaskController* restController() const override { return controller; }
    const char* missingReference() const override { return firstMissing({{"controller", controller}}); }
};

/// The wax clipper: taken home after each clip but left free.
class WaxClipperDrag : public DragTool {
public:
    WaxClipperController* controller = nullptr;

    WaxClipperDrag() : DragTool({.releaseGated = true}) {}
    static void fields(eng::Fields<WaxClipperDrag> f) {
        DragTool::fields(f);
        f.add("controller", &WaxClipperDrag::controller);
        f.method("ForceOriginalPos", &WaxClipperDrag::ForceOriginalPos);
    }
    void ForceOriginalPos() { forceReturn(false); }

protected:
    const TaskController* restController() const override { return controller; }
    const char* missingReference() const override { return firstMissing({{"controller", controller}}); }
};

/// The ear-wax spoon: it leaves the player's hand when it reaches the plug.
class EarWaxToolDrag : public DragTool {
public:
    InnerEarWax* controller = nullptr;

    EarWaxToolDrag() : DragTool({.releaseGated = true}) {}
    static void fields(eng::Fields<EarWaxToolDrag> f) {
        DragTool::fields(f);
        f.add("controller", &EarWaxToolDrag::controller);
    }

protected:
    const TaskController* restController() const override { return controller; }
    const char* missingReference() const override { return firstMissing({{"controller", controller}}); }
};

/// The nail cutter: its release is never gated, so it always jumps home.
class NailCutterDrag : public DragTool {
public:
    NailCutterController* nailController = nullptr;
    eng::Animation* cuttingAnim = nullptr;

    NailCutterDrag() : DragTool({}) {}
    static void fields(eng::Fields<NailCutterDrag> f) {
        f.add("nailController", &NailCutterDrag::nailController);
        f.add("cuttingAnim", &NailCutterDrag::cuttingAnim);
        DragTool::fields(f);
        f.method("PlayCuttingAnim", &NailCutterDrag::PlayCuttingAnim);
        f.method("ForceOriginalPos", &NailCutterDrag::ForceOriginalPos);
    }
    void PlayCuttingAnim();
    void ForceOriginalPos() { forceReturn(false); }

protected:
    const TaskController* restController() const override { return nailController; }
    const char* missingReference() const override { return firstMissing({{"nailController", nailController}}); }
};

}  // namespace glowcare
