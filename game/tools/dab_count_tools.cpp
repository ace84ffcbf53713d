#include "game/tools/dab_count_tools.h"

namespace glowcare {

void SanitizerDrag::ForceOriginalPos() {
    forceReturn(true, [this] {
        if (sanitizerController) sanitizerController->AfterSanitizing();
    });
}

}  // namespace glowcare
