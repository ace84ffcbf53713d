/*
 * Binds the hold-to-progress tools' members to their data names and registers these tools together
 * with their controllers and interactors. The tools' behaviour comes from ControllerTool and the
 * options passed in their constructors.
 */
#include "game/tools/hold_progress_tools.h"

#include "engine/data/registry.h"
#include "game/tools/tools_setup.h"

namespace glowcare {

void CombDrag::fields(eng::Fields<CombDrag> f) {
    ControllerTool::fields(f, "combManager");
    f.add("after", &CombDrag::after);
}

void StraightnerDrag::fields(eng::Fields<StraightnerDrag> f) { ControllerTool::fields(f, "manager"); }

void SalivaToolDrag::fields(eng::Fields<SalivaToolDrag> f) {
    ControllerTool::fields(f, "salivaManager");
    // The data name is the tool's own, but the member is the inherited effectObject; the dryer
    // does the same with its waves and audio.
    f.add("colliderObj", &SalivaToolDrag::effectObject);
}

void DryerDrag::fields(eng::Fields<DryerDrag> f) {
    ControllerTool::fields(f, "dryer");
    f.add("dryerWaves", &DryerDrag::effectObject);
    f.add("dryerAudio", &DryerDrag::workingSound);
}

// HairFadeInteractor is left out: it has pure virtual methods and cannot be created, only its two
// subclasses can.
void registerHoldProgressTypes(eng::TypeRegistry& r) {
    r.add<CombManager>("CombManager");
    r.add<CombDrag>("CombDrag");
    r.add<CombInteractor>("CombInteractor");
    r.add<HairStraightnerManager>("HairStraightnerManager");
    r.add<StraightnerDrag>("StraightnerDrag");
    r.add<StraightnerIntractor>("StraightnerIntractor");
    r.add<SalivaSuckerManager>("SalivaSuckerManager");
    r.add<SalivaToolDrag>("SalivaToolDrag");
    r.add<SalivaInteractor>("SalivaInteractor");
    r.add<HairDryer>("HairDryer");
    r.add<DryerDrag>("DryerDrag");
    r.add<DryerInteractor>("DryerInteractor");
}

}  // namespace glowcare
