/*
 * Binds the data names of the paint-on tools and registers them with their controllers. Each tool
 * passes PaintTool::fields the name its data uses for the controller; the spraying tools then add
 * their effect and sound through sprayFields.
 */
#include "game/tools/paint_on_tools.h"

#include "engine/data/registry.h"
#include "game/tools/tools_setup.h"

namespace glowcare {

// Takes the field list of the DragTool base, so tools with different controllers can share it.
void sprayFields(eng::Fields<DragTool> f) {
    f.add("sprayAnim", &DragTool::effectObject);
    f.add("audioCleaning", &DragTool::workingSound);
}

void UlcerCreamDrag::fields(eng::Fields<UlcerCreamDrag> f) { PaintTool::fields(f, "ulcerController"); }

void SerumStoneDrag::fields(eng::Fields<SerumStoneDrag> f) { PaintTool::fields(f, "serumController"); }

void MakeupToolDrag::fields(eng::Fields<MakeupToolDrag> f) { PaintTool::fields(f, "manager"); }

// The tool is typed for MakeupManager; a MulMakeupManager fits because it derives from it.
void MulMakeupKitDrag::fields(eng::Fields<MulMakeupKitDrag> f) { PaintTool::fields(f, "manager"); }

void SprayDrag::fields(eng::Fields<SprayDrag> f) {
    PaintTool::fields(f, "sprayController");
    sprayFields(f);
}

void ShowerDrag::fields(eng::Fields<ShowerDrag> f) {
    PaintTool::fields(f, "showerManager");
    sprayFields(f);
}

// Drives a ShowerManager just as ShowerDrag does, hence the same controller name.
void DetergentDrag::fields(eng::Fields<DetergentDrag> f) {
    PaintTool::fields(f, "showerManager");
    sprayFields(f);
}

// Binds the sound alone and not through sprayFields, so this tool has no "sprayAnim" entry.
void ShavingFoamDrag::fields(eng::Fields<ShavingFoamDrag> f) {
    PaintTool::fields(f, "foamController");
    f.add("audioCleaning", &ShavingFoamDrag::workingSound);
}

// PaintController is absent because its layer() is pure virtual. ShowerManager is registered once
// though two tools use it.
void registerPaintOnTypes(eng::TypeRegistry& r) {
    r.add<UlcerRemover>("UlcerRemover");
    r.add<UlcerCreamDrag>("UlcerCreamDrag");
    r.add<SerumController>("SerumController");
    r.add<SerumStoneDrag>("SerumStoneDrag");
    r.add<MakeupManager>("MakeupManager");
    r.add<MulMakeupManager>("MulMakeupManager");
    r.add<MakeupToolDrag>("MakeupToolDrag");
    r.add<MulMakeupKitDrag>("MulMakeupKitDrag");
    r.add<SprayController>("SprayController");
    r.add<SprayDrag>("SprayDrag");
    r.add<ShowerManager>("ShowerManager");
    r.add<ShowerDrag>("ShowerDrag");
    r.add<DetergentDrag>("DetergentDrag");
    r.add<ShavingFoam>("ShavingFoam");
    r.add<ShavingFoamDrag>("ShavingFoamDrag");
}

}  // namespace glowcare
