/*
 * Binds the members and callable methods of the pick-and-drop tools to string names and registers
 * those tools, together with their controllers and pieces, in the type registry. The one piece of
 * behaviour here is the trash tweezer's switch between its open and closed pictures, which the
 * trigger on its tip drives at each pick and drop.
 */
#include "game/tools/pick_and_drop_tools.h"

#include "engine/core/world.h"
#include "engine/data/registry.h"
#include "game/tools/tools_setup.h"

namespace glowcare {

void TrashTweezerDrag::fields(eng::Fields<TrashTweezerDrag> f) {
    ControllerTool::fields(f, "trashManager");
    f.add("tweezerOpen", &TrashTweezerDrag::tweezerOpen);
    f.add("tweezerClose", &TrashTweezerDrag::tweezerClose);
    f.method("PickTrash", &TrashTweezerDrag::PickTrash);
    f.method("TaskCompleted", &TrashTweezerDrag::TaskCompleted);
}

void TrashTweezerDrag::Start() {
    DragTool::Start();
    // Runs after the base start and puts the tweezer in the open state, whatever the two pictures
    // were set to beforehand.
    PickTrash(false);
}

// Both pictures are set from one flag, so with both assigned exactly one shows.
void TrashTweezerDrag::PickTrash(bool picked) {
    eng::SetActive(tweezerClose, picked);
    eng::SetActive(tweezerOpen, !picked);
}

void TweezerDrag::fields(eng::Fields<TweezerDrag> f) {
    ControllerTool::fields(f);
    f.add("tweezerAnim", &TweezerDrag::tweezerAnim);
    f.method("PlayAnimation", &TweezerDrag::PlayAnimation);
    f.method("ForceOriginalPos", &TweezerDrag::ForceOriginalPos);
}

void WaxClipperDrag::fields(eng::Fields<WaxClipperDrag> f) {
    ControllerTool::fields(f);
    f.method("ForceOriginalPos", &WaxClipperDrag::ForceOriginalPos);
}

void EarWaxToolDrag::fields(eng::Fields<EarWaxToolDrag> f) { ControllerTool::fields(f); }

void NailCutterDrag::fields(eng::Fields<NailCutterDrag> f) {
    ControllerTool::fields(f, "nailController");
    f.add("cuttingAnim", &NailCutterDrag::cuttingAnim);
    f.method("PlayCuttingAnim", &NailCutterDrag::PlayCuttingAnim);
    f.method("ForceOriginalPos", &NailCutterDrag::ForceOriginalPos);
}

// Covers the controllers and pieces as well as the tools. A new pick-and-drop type needs its own
// line here to be known to the registry under its name.
void registerPickAndDropTypes(eng::TypeRegistry& r) {
    r.add<TrashManager>("TrashManager");
    r.add<TrashTweezerDrag>("TrashTweezerDrag");
    r.add<TrashInteractor>("TrashInteractor");
    r.add<TweezerController>("TweezerController");
    r.add<TweezerDrag>("TweezerDrag");
    r.add<ClippedMass>("ClippedMass");
    r.add<WaxClipperController>("WaxClipperController");
    r.add<WaxClipperDrag>("WaxClipperDrag");
    r.add<WaxClipperInteractor>("WaxClipperInteractor");
    r.add<InnerEarWax>("InnerEarWax");
    r.add<EarWaxToolDrag>("EarWaxToolDrag");
    r.add<EarWaxInteractor>("EarWaxInteractor");
    r.add<NailCutterController>("NailCutterController");
    r.add<NailCutterDrag>("NailCutterDrag");
    r.add<Nails>("Nails");
    r.add<DroppingNail>("DroppingNail");
}

}  // namespace glowcare
