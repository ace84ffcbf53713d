/*
 * Opens the game's window with an SDL renderer attached, and tracks whether its frame was
 * presented or lost. open tries an accelerated renderer, then a software one. Beginning a frame
 * clears both marks, present sets the presented one, and readFrame refuses while that is set.
 */
#include "engine/render/window_backend.h"

#include "engine/core/log.h"

namespace eng {

std::unique_ptr<WindowBackend> WindowBackend::open(const std::string& title, int width, int height,
                                                   std::string* error) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The software renderer draws into the window's surface; let SDL show that surface directly
    // rather than through an OpenGL texture (on a machine without a GPU, a second software
    // rasteriser running on every core).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        *error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 180, 320);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        Log::info(cat("no accelerated renderer (", SDL_GetError(), "), drawing in software"));
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        *error = std::string("cannot draw in the window: ") + SDL_GetError();
        // No backend owns the window yet, so it is destroyed by hand, after the error text has
        // been read.
        SDL_DestroyWindow(window);
        return nullptr;
    }
    std::unique_ptr<WindowBackend> backend(new WindowBackend(window));
    backend->attach(renderer);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        // The flags come from the renderer itself, since the software fallback is created without
        // asking for vsync; while this stays false, the window loop sleeps between steps itself.
        backend->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        Log::info(cat("drawing with SDL's ", info.name, " renderer"));
    }
    return backend;
}

WindowBackend::~WindowBackend() {
    // The base destructor runs only after this body, when the window is already gone, so release()
    // is called here first.
    release();
    SDL_DestroyWindow(window_);
}

void WindowBackend::beginFrame(Color clear) {
    presented_ = false;
    exposed_ = false;
    SdlBackend::beginFrame(clear);
}

void WindowBackend::beginPartialFrame(Color clear, Rect area) {
    // Unlike in beginFrame, the marks are cleared after the base call, so during it
    // holdsLastFrame() still answers false for an exposed window.
    SdlBackend::beginPartialFrame(clear, area);
    presented_ = false;
    exposed_ = false;
}

bool WindowBackend::readFrame(Image& out) {
    if (presented_) {
        Log::warning("the window's frame was already presented; draw it again before reading it");
        return false;
    }
    return SdlBackend::readFrame(out);
}

void WindowBackend::present() {
    if (!ready()) return;
    SDL_RenderPresent(sdlRenderer());
    presented_ = true;
}

}  // namespace eng
