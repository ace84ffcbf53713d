#pragma once
// Draws into a memory surface with SDL's software renderer: no display needed. Used by headless
// runs, automation screenshots and tests. 1080x1920 by default; 540x960 draws the same picture at
// half the cost.
#include "engine/render/sdl_backend.h"

namespace eng {

class OffscreenBackend : public SdlBackend {
public:
    explicit OffscreenBackend(int width = 1080, int height = 1920);
    ~OffscreenBackend() override;

    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }

private:
    SDL_Surface* surface_ = nullptr;
};

}  // namespace eng
