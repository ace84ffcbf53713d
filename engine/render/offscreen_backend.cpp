/*
 * Gives the shared SDL drawing path a memory surface and a software renderer; if either cannot be
 * made, no renderer is attached.
 */
#include "engine/render/offscreen_backend.h"

#include "engine/core/log.h"

namespace eng {

OffscreenBackend::OffscreenBackend(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        Log::error(cat("cannot make a ", width, "x", height, " offscreen surface: ", SDL_GetError()));
        return;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer) {
        Log::error(cat("cannot make the software renderer: ", SDL_GetError()));
        return;
    }
    attach(renderer);
}

OffscreenBackend::~OffscreenBackend() {
    // The renderer draws on surface_, so it goes first; the base destructor's own release() would
    // run too late.
    release();
    if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace eng
