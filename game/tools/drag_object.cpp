/*
 * Implements props that are dragged without locks or press feedback. DragObject reads its sprites
 * and sorting order at start, raises them on press and restores them once the return has landed;
 * DragObjectWithAnim changes only traits and data keys.
 */
#include "game/tools/drag_object.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"

namespace glowcare {

void stopFoamBottleAnimator(eng::GameObject& object) {
    if (object.name() != "FoamBottle") return;
    if (auto* animator = object.GetComponent<eng::Animator>()) animator->setEnabled(false);
}

void DragObject::fields(eng::Fields<DragObject> f) {
    DragTool::fields(f);
    f.add("Curr_Sp", &DragObject::Curr_Sp);
    f.add("Sort", &DragObject::Sort);
    f.add("Child_Sp", &DragObject::Child_Sp);
}

DragObject::DragObject()
    : DragTool({.pressGated = false, .dragGated = false, .quietPress = true, .restPoint = RestPoint::LocalStart}) {}

void DragObject::Start() {
    DragTool::Start();
    Curr_Sp = GetComponent<eng::SpriteRenderer>();
    // The order to restore is read once here, so a later change to the sprite's order is lost
    // after the next drag.
    Sort = Curr_Sp ? Curr_Sp->sortingOrder : 0;
    Child_Sp = transform()->childCount() > 0
                   ? transform()->GetChild(0)->gameObject()->GetComponent<eng::SpriteRenderer>()
                   : nullptr;
}

void DragObject::onPressed() {
    if (Curr_Sp) Curr_Sp->sortingOrder = kHeldOrder;
    // The child stays one step behind its parent: 50 and 49 while held.
    if (Child_Sp) Child_Sp->sortingOrder = kHeldOrder - 1;
}

// Runs on landing, not on release, so the prop stays in front during its flight home.
void DragObject::onReturned() {
    if (Curr_Sp) Curr_Sp->sortingOrder = Sort;
    if (Child_Sp) Child_Sp->sortingOrder = Sort - 1;
}

void DragObjectWithAnim::fields(eng::Fields<DragObjectWithAnim> f) {
    ControllerTool::fields(f);
    f.add("sprayAnim", &DragObjectWithAnim::effectObject);
}

DragObjectWithAnim::DragObjectWithAnim()
    : ControllerTool({.pressGated = false, .dragGated = false, .quietPress = true}) {}

}  // namespace glowcare
