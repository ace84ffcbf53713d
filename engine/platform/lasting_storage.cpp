#include "engine/platform/lasting_storage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng {

void keepWrittenFiles() {
#ifdef __EMSCRIPTEN__
    // The page defines the copy (app/web/page.js); a page without one keeps the files in memory.
    EM_ASM({
        if (Module.glowcareKeepFiles) Module.glowcareKeepFiles();
    });
#endif
}

}  // namespace eng
