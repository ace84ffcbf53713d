// The browser build's entry: the same application as the desktop one, its data folder in the page's
// lasting storage (mounted by page.js before main runs), its frames driven by the browser's loop. A
// few calls are exported for the page's debug panel and the browser test.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/app.h"
#include "autoplay/autoplay.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/prefs.h"
#include "engine/render/window.h"
#include "engine/ui/find_clickable.h"

namespace {

constexpr const char* kDataDir = "/data";  // page.js mounts the lasting storage here

std::unique_ptr<glowcare::App> app;

/// Every log line reaches the developer console at its own level (errors as console errors).
void logToConsole(eng::LogLevel level, const std::string& text) {
    const int severity = level == eng::LogLevel::Error ? 2 : level == eng::LogLevel::Warning ? 1 : 0;
    EM_ASM(
        {
            const line = "[" + UTF8ToString($1) + "] " + UTF8ToString($2);
            if ($0 == 2)
                console.error(line);
            else if ($0 == 1)
                console.warn(line);
            else
                console.log(line);
        },
        severity, eng::logLevelName(level), text.c_str());
}

/// A page has no orderly end (a reload or a closed tab just stops it), so the preference store is
/// written whenever it has changed, at most once a second, instead of only on pause and shutdown.
void frame(float dt) {
    static double lastSave = 0;
    app->world().step(dt);
    auto& prefs = app->world().require<eng::Prefs>();
    const double now = emscripten_get_now();
    if (prefs.dirty() && now - lastSave >= 1000) {
        lastSave = now;
        prefs.Save();
    }
}

void reportFrameTime(double ms) {
    EM_ASM(
        {
            if (Module.glowcareFrameTime) Module.glowcareFrameTime($0);
        },
        ms);
}

}  // namespace

extern "C" {

/// The centre of a visible, clickable button in reference-screen pixels as "x y", or "" (the reason
/// goes to the log).
EMSCRIPTEN_KEEPALIVE const char* glowcare_button(const char* name) {
    static std::string answer;
    std::string why;
    auto at = eng::ui::findClickable(app->world(), name, &why);
    answer = at ? std::to_string(at->x) + " " + std::to_string(at->y) : "";
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* glowcare_scene() {
    static std::string name;
    name = app->world().activeScene().name();
    return name.c_str();
}

/// Plays one Skincare level with the autoplay player, inside this call; 0 when it was won in time.
EMSCRIPTEN_KEEPALIVE int glowcare_autoplay(int level) {
    return glowcare::autoplay::run(app->world(), {level}, [] { app->frame(); });
}
}

int main() {
    eng::Log::setConsoleEnabled(false);
    eng::Log::setConsoleVerbose(true);
    eng::Log::addSink(logToConsole);
    glowcare::AppOptions options;
    options.dataDir = kDataDir;
    app = std::make_unique<glowcare::App>(std::move(options));
    std::string error;
    if (!app->boot(&error)) {
        eng::Log::error("glowcare: " + error);
        return 2;
    }
    eng::EngineOptions engine;
    engine.headless = false;
    engine.dataDir = kDataDir;
    if (!eng::startBrowserLoop(app->world(), engine, frame, reportFrameTime)) {
        eng::Log::error("glowcare: the canvas could not be opened");
        return 3;
    }
    return 0;
}
