#include "game/tools/tools_setup.h"

#include "engine/data/registry.h"
#include "game/tools/dab_count_tools.h"
#include "game/tools/drag_object.h"
#include "game/tools/pick_and_drop_tools.h"
#include "game/tools/scrub_clean_tools.h"

namespace glowcare {

void registerToolTypes(eng::TypeRegistry& r) {
    r.add<DragObject>("DragObject");
    r.add<DragObjectWithAnim>("DragObjectWithAnim");
    // scrub-clean
    r.add<DirtCleaner>("DirtCleaner");
    r.add<DirtCleanerToolDrag>("DirtCleanerToolDrag");
    r.add<FoamCleanerController>("FoamCleanerController");
    r.add<FoamCleanerDrag>("FoamCleanerDrag");
    r.add<GrinderController>("GrinderController");
    r.add<GrinderDrag>("GrinderDrag");
    r.add<HairTrimmerController>("HairTrimmerController");
    r.add<HairTrimmerDrag>("HairTrimmerDrag");
    r.add<EraserDrag>("EraserDrag");
    r.add<HairInteractor>("HairInteractor");
    r.add<HairDryManager>("HairDryManager");
    r.add<HairTowelDrag>("HairTowelDrag");
    r.add<DustSucker>("DustSucker");
    r.add<DustSuckerDrag>("DustSuckerDrag");
    r.add<ShavingManager>("ShavingManager");
    r.add<ShavingRazor>("ShavingRazor");
    r.add<Wiper>("Wiper");
    r.add<WiperDrag>("WiperDrag");
    r.add<DandruffManager>("DandruffManager");
    r.add<ShowerShampoRemoveDrag>("ShowerShampoRemoveDrag");
    r.add<DoubleDirtRemover>("DoubleDirtRemover");
    r.add<CottonBudDrag>("CottonBudDrag");
    r.add<CottonToolDrag>("CottonToolDrag");
    // pick-and-drop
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
    // dab-and-count
    r.add<SanitizerController>("SanitizerController");
    r.add<SanitizerDrag>("SanitizerDrag");
    r.add<SaniInteractor>("SaniInteractor");
}

}  // namespace glowcare
