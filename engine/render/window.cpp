#include "engine/render/window.h"

#include <SDL.h>

#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/pointer.h"
#include "engine/render/frame_pacer.h"
#include "engine/render/render_system.h"
#include "engine/render/window_backend.h"
#include "engine/render/window_input.h"

namespace eng {
namespace {

constexpr const char* kTitle = "Glow Care";

void explainNoDisplay(const std::string& why) {
    std::fprintf(stderr,
                 "glowcare: no display to open the game window on (%s).\n"
                 "  Play without a window:   glowcare --headless\n"
                 "  Run an automation script: glowcare --script FILE\n"
                 "  Or start a virtual display: xvfb-run -a -s \"-screen 0 540x960x24\" glowcare\n",
                 why.c_str());
}

/// The application's pause and focus as the window reports them, each passed on once per change.
class WindowLoop {
public:
    WindowLoop(World& world, RenderSystem& renderer, WindowBackend& window, PointerDevice& pointer,
               const std::function<void(float)>& frame)
        : world_(world), renderer_(renderer), window_(window), input_(pointer), frame_(frame) {}

    int run() {
        Uint64 last = SDL_GetPerformanceCounter();
        double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        while (running_) {
            pollEvents();
            if (!running_) break;
            Uint64 now = SDL_GetPerformanceCounter();
            double elapsed = static_cast<double>(now - last) / frequency;
            last = now;
            if (paused_) {
                pacer_.reset();
                SDL_WaitEventTimeout(nullptr, 100);
                continue;
            }
            int steps = pacer_.advance(elapsed);
            for (int i = 0; i < steps; ++i) frame_(static_cast<float>(pacer_.step()));
            // A frame in which nothing changed is neither drawn nor presented: the window keeps it.
            bool presented = false;
            if (steps > 0) {
                world_.render();
                if (renderer_.lastFrameDrawn()) {
                    window_.present();
                    presented = true;
                }
            }
            if (!presented || !window_.vsync()) {
                auto ms = static_cast<Uint32>(std::max(0.0, pacer_.untilNextStep()) * 1000.0);
                if (ms > 0) SDL_Delay(ms);
            }
        }
        return 0;
    }

private:
    void pollEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    running_ = false;
                    break;
                case SDL_APP_WILLENTERBACKGROUND:
                    setPaused(true);
                    break;
                case SDL_APP_DIDENTERFOREGROUND:
                    setPaused(false);
                    break;
                case SDL_WINDOWEVENT:
                    windowEvent(e.window);
                    break;
                default: {
                    int w = 0, h = 0;
                    SDL_GetWindowSize(window_.window(), &w, &h);
                    input_.handle(e, w, h);
                }
            }
        }
    }

    void windowEvent(const SDL_WindowEvent& e) {
        switch (e.event) {
            case SDL_WINDOWEVENT_EXPOSED:
                window_.exposed();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                setFocused(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                setFocused(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                setPaused(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                setPaused(false);
                break;
            default:
                break;
        }
    }

    void setFocused(bool focused) {
        if (focused == focused_) return;
        focused_ = focused;
        if (!focused) input_.cancel();
        world_.setApplicationFocus(focused);
    }

    void setPaused(bool paused) {
        if (paused == paused_) return;
        paused_ = paused;
        if (paused) input_.cancel();
        world_.setApplicationPause(paused);
    }

    World& world_;
    RenderSystem& renderer_;
    WindowBackend& window_;
    WindowInput input_;
    const std::function<void(float)>& frame_;
    FramePacer pacer_;
    bool running_ = true;
    bool focused_ = true;
    bool paused_ = false;
};

}  // namespace

int runWindowed(World& world, const EngineOptions& options, const std::function<void(float)>& frame) {
    auto* renderer = world.system<RenderSystem>();
    auto* pointer = world.system<PointerDevice>();
    if (!renderer || !pointer) {
        std::fprintf(stderr, "glowcare: the world has no render system or pointer; cannot open the window\n");
        return 2;
    }
    // Mouse clicks come in as touches and touches do not also come in as mouse clicks: one input
    // path, no double presses. The click that focuses the window counts too.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Video stays up once started, until the process ends: taking it down unloads the GL driver
    // mid-process, and a window opened again would load it all over again.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        explainNoDisplay(SDL_GetError());
        return 3;
    }
    std::string error;
    auto window = WindowBackend::open(kTitle, options.windowWidth, options.windowHeight, &error);
    if (!window) {
        explainNoDisplay(error);
        return 3;
    }
    WindowBackend& target = *window;
    auto offscreen = renderer->setBackend(std::move(window));
    int code = WindowLoop(world, *renderer, target, *pointer, frame).run();
    renderer->setBackend(std::move(offscreen));  // closes the window
    return code;
}

}  // namespace eng
