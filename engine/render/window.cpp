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

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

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
        while (tick(true)) {
        }
        return 0;
    }

    /// One pass of the loop: events, the steps now due and a picture if any ran. `mayWait` lets it
    /// sleep until the next step (the browser's loop calls it once per animation frame instead).
    /// False once the player closed the window.
    bool tick(bool mayWait) {
        stepsRun_ = 0;
        pollEvents();
        if (!running_) return false;
        Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = static_cast<double>(now - last_) / frequency_;
        last_ = now;
        if (paused_) {
            pacer_.reset();
            if (mayWait) SDL_WaitEventTimeout(nullptr, 100);
            return true;
        }
        stepsRun_ = pacer_.advance(elapsed);
        for (int i = 0; i < stepsRun_; ++i) frame_(static_cast<float>(pacer_.step()));
        // A frame in which nothing changed is neither drawn nor presented: the window keeps it.
        bool presented = false;
        if (stepsRun_ > 0) {
            world_.render();
            if (renderer_.lastFrameDrawn()) {
                window_.present();
                presented = true;
            }
        }
        if (mayWait && (!presented || !window_.vsync())) {
            auto ms = static_cast<Uint32>(std::max(0.0, pacer_.untilNextStep()) * 1000.0);
            if (ms > 0) SDL_Delay(ms);
        }
        return true;
    }
    /// Steps the last tick ran (a tick that ran none drew nothing).
    int stepsRun() const { return stepsRun_; }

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
    Uint64 last_ = SDL_GetPerformanceCounter();
    double frequency_ = static_cast<double>(SDL_GetPerformanceFrequency());
    int stepsRun_ = 0;
    bool running_ = true;
    bool focused_ = true;
    bool paused_ = false;
};

/// Opens the window and puts it in front of the renderer; nullptr (explained) when it cannot.
WindowBackend* openWindow(World& world, const EngineOptions& options, std::unique_ptr<RenderBackend>* offscreen) {
    auto* renderer = world.system<RenderSystem>();
    if (!renderer || !world.system<PointerDevice>()) {
        std::fprintf(stderr, "glowcare: the world has no render system or pointer; cannot open the window\n");
        return nullptr;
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
        return nullptr;
    }
    std::string error;
    auto window = WindowBackend::open(kTitle, options.windowWidth, options.windowHeight, &error);
    if (!window) {
        explainNoDisplay(error);
        return nullptr;
    }
    WindowBackend* target = window.get();
    *offscreen = renderer->setBackend(std::move(window));
    return target;
}

#ifdef __EMSCRIPTEN__
/// The browser's loop: everything it needs lives as long as the page.
struct BrowserSession {
    std::function<void(float)> frame;
    std::function<void(double)> measured;
    std::unique_ptr<RenderBackend> offscreen;
    std::unique_ptr<WindowLoop> loop;
};
std::unique_ptr<BrowserSession> browserSession;

void browserFrame() {
    const double start = emscripten_get_now();
    if (!browserSession->loop->tick(false)) {
        emscripten_cancel_main_loop();
        return;
    }
    if (browserSession->loop->stepsRun() > 0 && browserSession->measured)
        browserSession->measured(emscripten_get_now() - start);
}
#endif

}  // namespace

int runWindowed(World& world, const EngineOptions& options, const std::function<void(float)>& frame) {
    std::unique_ptr<RenderBackend> offscreen;
    WindowBackend* window = openWindow(world, options, &offscreen);
    if (!window) return world.system<RenderSystem>() && world.system<PointerDevice>() ? 3 : 2;
    int code = WindowLoop(world, *world.system<RenderSystem>(), *window, *world.system<PointerDevice>(), frame).run();
    world.system<RenderSystem>()->setBackend(std::move(offscreen));  // closes the window
    return code;
}

#ifdef __EMSCRIPTEN__
bool startBrowserLoop(World& world, const EngineOptions& options, std::function<void(float)> frame,
                      std::function<void(double)> measured) {
    auto session = std::make_unique<BrowserSession>();
    session->frame = std::move(frame);
    session->measured = std::move(measured);
    WindowBackend* window = openWindow(world, options, &session->offscreen);
    if (!window) return false;
    session->loop = std::make_unique<WindowLoop>(world, *world.system<RenderSystem>(), *window,
                                                 *world.system<PointerDevice>(), session->frame);
    browserSession = std::move(session);
    emscripten_set_main_loop(browserFrame, 0, false);
    return true;
}
#endif

}  // namespace eng
