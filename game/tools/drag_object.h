#pragma once
// Props that are only moved about (a bottle, a box): no lock, no sound, no haptic, no check.
// DragObject draws above the scene while held; DragObjectWithAnim is the spray bottle, whose rest
// point is its controller's destPos and which shows its spray while dragged.
#include <string>

#include "engine/render/sprite_renderer.h"
#include "game/tools/controller_tool.h"
#include "game/tools/task_controller.h"

namespace glowcare {

/// The animator of an object named "FoamBottle" stops when the object is let go.
void stopFoamBottleAnimator(eng::GameObject& object);

class DragObject : public DragTool {
public:
    static constexpr int kHeldOrder = 50;

    eng::SpriteRenderer* Curr_Sp = nullptr;
    int Sort = 0;
    eng::SpriteRenderer* Child_Sp = nullptr;

    DragObject();
    static void fields(eng::Fields<DragObject> f);

    void Start() override;

protected:
    void onPressed() override;
    void onReleased() override { stopFoamBottleAnimator(*gameObject()); }
    void onReturned() override;
};

class DragObjectWithAnim : public ControllerTool<TaskController> {
public:
    DragObjectWithAnim();
    static void fields(eng::Fields<DragObjectWithAnim> f);

protected:
    void onReleased() override { stopFoamBottleAnimator(*gameObject()); }
};

}  // namespace glowcare
