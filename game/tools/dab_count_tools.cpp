/*
 * Connects the sanitizer bottle to its data keys and registers the sanitizing task's types.
 */
#include "game/tools/dab_count_tools.h"

#include "engine/data/registry.h"
#include "game/tools/tools_setup.h"

namespace glowcare {

void SanitizerDrag::fields(eng::Fields<SanitizerDrag> f) {
    ControllerTool::fields(f, "sanitizerController");
    f.add("saniAnim", &SanitizerDrag::saniAnim);
    f.method("ForceOriginalPos", &SanitizerDrag::ForceOriginalPos);
    f.method("PlayAnimation", &SanitizerDrag::PlayAnimation);
}

void SanitizerDrag::ForceOriginalPos() {
    // A forced return does not run onReturned, so this callback is what moves the task on; the
    // controller is a required field and needs no test.
    forceReturn(true, [this] { controller->AfterSanitizing(); });
}

void registerDabCountTypes(eng::TypeRegistry& r) {
    r.add<SanitizerController>("SanitizerController");
    r.add<SanitizerDrag>("SanitizerDrag");
    r.add<SaniInteractor>("SaniInteractor");
}

}  // namespace glowcare
