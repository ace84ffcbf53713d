#include "engine/render/window.h"

#include <cstdio>

namespace eng {

int runWindowed(World&, const EngineOptions&, const std::function<void(float)>&) {
    std::fprintf(stderr, "this build has no window yet; run with --headless\n");
    return 2;
}

}  // namespace eng
