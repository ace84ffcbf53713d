/*
 * Turns command-line arguments into an AppOptions, builds the world from it and drives that world
 * in one chosen mode until there is an exit code. Control goes from parseArgs to the constructor
 * and then to run, which reads the script if one is given, calls boot, picks the mode, pays out
 * due rewards and saves the preferences. The modes share world_ and options_, so boot has to
 * succeed before frame, world or the automation hooks are used. The windowed mode steps the world
 * by the time its loop hands over; the others use the fixed step.
 */
#include "app/app.h"

#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "autoplay/autoplay.h"
#include "autoplay/sorting_autoplay.h"
#include "engine/core/log.h"
#include "engine/data/prefs.h"
#include "engine/data/registry.h"
#include "engine/data/scene_manager.h"
#include "engine/engine_setup.h"
#include "engine/platform/device.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"
#include "engine/ui/find_clickable.h"
#include "game/data/save_soak.h"
#include "game/game_setup.h"
#include "monetization/sdk_setup.h"
#include "services/host/services_setup.h"

namespace glowcare {
namespace {
// The step does not depend on the wall clock: the default 600 frames amount to 10 seconds of game
// time however fast the machine runs them.
constexpr float kFrameSeconds = 1.0f / 60.0f;
/// The exit code of a run whose last save of the player's data failed.
constexpr int kNotSavedExitCode = 3;

/// A whole number of 0 or more, written in full ("12abc" and "-5" are not).
std::optional<int> countArg(const std::string& text) {
    // The digit check has to come before stoi, which by itself would accept a sign, leading spaces
    // or trailing letters. "007" passes and gives 7; "99999999999" passes here and fails in stoi.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    try {
        return std::stoi(text);
    } catch (...) {
        return std::nullopt;  // beyond the int range
    }
}
}  // namespace

const char* usage() {
    return "usage: glowcare [--headless] [--data-dir DIR] [--script FILE] [--services FILE]\n"
           "                [--autoplay [sorting] LEVEL...] [--autoplay-rewarded] [--frames N]\n"
           "  --headless        no window: offscreen rendering, recorded audio\n"
           "  --data-dir DIR    where the preference store and logs live (default: XDG data home)\n"
           "  --script FILE     run an automation script (implies --headless)\n"
           "  --services FILE   configuration of the simulated outside services\n"
           "  --autoplay L...   play the given Skincare levels through the pointer (implies --headless)\n"
           "  --autoplay-rewarded  the autoplay takes badged variants, watching their rewarded ads\n"
           "  --autoplay sorting L...  buy and play the given Sorting levels from the menu\n"
           "  --frames N        length of a headless run without a script (default 600)\n"
           "  --save-soak       debug: for N frames, save a change every frame (scripts/kill-soak.sh)\n";
}

// Walks the arguments once from left to right, so a repeated --data-dir or --frames overrides the
// earlier value, while the levels of a repeated --autoplay add up. --help does not end the walk: a
// bad argument after it still fails the parse. `error` is written through on failure and must not
// be null.
std::optional<AppOptions> parseArgs(const std::vector<std::string>& args, std::string* error) {
    AppOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves `i` onto the value, so the loop's own increment then steps past it. The next
        // argument is taken whatever it looks like: in "--script --headless" the script is a file
        // named "--headless".
        auto value = [&](const char* flag) -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                *error = std::string(flag) + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        if (a == "--headless")
            o.headless = true;
        else if (a == "--autoplay-rewarded")
            o.autoplayRewarded = true;
        else if (a == "--save-soak")
            o.saveSoak = o.headless = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--data-dir") {
            auto v = value("--data-dir");
            if (!v) return std::nullopt;
            // An empty folder name would fall back to the player's own data folder.
            if (v->empty()) {
                *error = "--data-dir needs a folder name (an empty one is refused)";
                return std::nullopt;
            }
            o.dataDir = *v;
        } else if (a == "--script") {
            auto v = value("--script");
            if (!v) return std::nullopt;
            if (v->empty()) {
                *error = "--script needs a file name";
                return std::nullopt;
            }
            o.script = *v;
            o.headless = true;
        } else if (a == "--services") {
            auto v = value("--services");
            if (!v) return std::nullopt;
            o.services = *v;
        } else if (a == "--frames") {
            auto v = value("--frames");
            if (!v) return std::nullopt;
            auto frames = countArg(*v);
            if (!frames) {
                *error = "--frames needs a whole number of frames, 0 or more (got '" + *v + "')";
                return std::nullopt;
            }
            o.frames = *frames;
        } else if (a == "--autoplay") {
            o.headless = true;
            // The word counts only directly after the flag; later in the list it would reach
            // countArg and be refused as a level.
            if (i + 1 < args.size() && args[i + 1] == "sorting") {
                o.autoplaySorting = true;
                ++i;
            }
            // Looks one argument ahead, so that `i` stops on the last level and the outer loop
            // goes on with the next flag. "--autoplay 3 5 --frames 10" collects 3 and 5, then
            // parses --frames. A single dash does not end the list, so "-5" is refused by
            // countArg.
            while (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
                auto level = countArg(args[++i]);
                if (!level) {
                    *error = "--autoplay takes level numbers (got '" + args[i] + "')";
                    return std::nullopt;
                }
                o.autoplay.push_back(*level);
            }
            if (o.autoplay.empty()) {
                *error = "--autoplay needs at least one level";
                return std::nullopt;
            }
        } else {
            *error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    // The autoplay player must neither read nor change a real player's progress.
    if (o.dataDir.empty() && !o.autoplay.empty())
        o.scratchDataDir = true;
    else if (o.dataDir.empty())
        o.dataDir = eng::defaultDataDir();
    // The data folder is settled after the loop, which makes the order of --autoplay and
    // --data-dir irrelevant. With scratchDataDir set, dataDir is still empty here and boot fills
    // it in.
    return o;
}

App::App(AppOptions options) : options_(std::move(options)) {}
App::~App() {
    // The world writes into the data directory until it goes.
    world_.reset();
    // Filled in only when boot made the folder itself, so a folder named with --data-dir is not
    // removed. The error_code overload keeps a file system failure from throwing out of the
    // destructor.
    if (!scratchDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(scratchDir_, ec);
    }
}

// The steps depend on each other: the data folder exists before the systems are given its path,
// the engine's systems are installed before the type registry is required from the world, and the
// SDK and game types are registered before the first scene loads. On failure `error` holds the
// reason and the world may be partly built.
bool App::boot(std::string* error) {
    if (options_.scratchDataDir) {
        // mkdtemp overwrites the six X characters in place with a unique ending, so the string
        // must be writable and afterwards holds the real folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "glowcare-autoplay-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            *error = "cannot create a scratch data directory in " + std::filesystem::temp_directory_path().string();
            return false;
        }
        // From here dataDir is used like any other, while scratchDir_ marks the folder for
        // removal, even if a later step of boot fails.
        scratchDir_ = options_.dataDir = pattern;
    }
    std::error_code ec;
    // Creates missing parents too and reports no error for a folder that already exists, as the
    // scratch one does.
    std::filesystem::create_directories(options_.dataDir, ec);
    if (ec) {
        *error = "cannot create the data directory " + options_.dataDir.string() + ": " + ec.message();
        return false;
    }
    world_ = std::make_unique<eng::World>();
    eng::EngineOptions engine;
    engine.headless = options_.headless;
    engine.dataDir = options_.dataDir;
    eng::installEngineSystems(*world_, engine);
    auto& registry = world_->require<eng::TypeRegistry>();
    ov::registerSdkTypes(registry);
    registerGameTypes(registry);
    services::installServices(*world_, {options_.services, options_.dataDir});
    installGameSystems(*world_);

    auto& scenes = world_->require<eng::SceneManager>();
    if (scenes.buildList().empty()) {
        *error = "the scene build list is empty or missing (content/scenes/build.json)";
        return false;
    }
    // front() needs a list with at least one entry, which the check above ensures.
    if (!scenes.LoadSceneNow(scenes.buildList().front())) {
        *error = "the first scene failed to load: " + scenes.lastError();
        return false;
    }
    return true;
}

void App::frame() { world_->step(kFrameSeconds); }

// Most of the hooks capture `this`, so they must not outlive the App. They look systems up at the
// time of the call.
eng::AutomationHooks App::automationHooks() {
    eng::AutomationHooks hooks;
    hooks.frame = [this] { frame(); };
    hooks.findButton = [this](const std::string& name, std::string* why) {
        return eng::ui::findClickable(*world_, name, why);
    };
    hooks.screenshot = [this](const std::string& file, std::string* why) {
        auto* renderer = world_->system<eng::RenderSystem>();
        // The comma expression stores the message first and then returns false.
        if (!renderer) return *why = "no render system in this world", false;
        return renderer->screenshot(file, why);
    };
    hooks.setMemory = [this](int mb) { world_->require<eng::Device>().overrideSystemMemory(mb); };
    hooks.setInternet = [](bool online) { services::setInternet(online); };
    return hooks;
}

std::optional<std::vector<eng::ScriptCommand>> App::readScript(std::string* error) const {
    std::error_code ec;
    // Checked up front because some platforms let a stream open a folder and fail only when
    // reading. The error_code turns a missing path into false instead of an exception.
    if (!std::filesystem::is_regular_file(options_.script, ec)) {
        *error = "cannot read script " + options_.script.string() +
                 (std::filesystem::is_directory(options_.script, ec) ? ": it is a folder" : ": no such file");
        return std::nullopt;
    }
    std::ifstream in(options_.script);
    std::stringstream text;
    text << in.rdbuf();
    // A regular file that could not be opened, for instance for lack of permission, has the fail
    // bit without the end-of-file bit and is caught here.
    if (!in && !in.eof()) {
        *error = "cannot read script " + options_.script.string();
        return std::nullopt;
    }
    std::string why;
    auto script = eng::parseScript(text.str(), &why);
    if (!script) *error = options_.script.string() + ": " + why;
    return script;
}

// Returns 1 when a command fails in the running game, as opposed to the 2 that run gives when the
// game could not start.
int App::runScript(const std::vector<eng::ScriptCommand>& script) {
    eng::ScriptRunner runner(*world_, automationHooks(), kFrameSeconds);
    std::string error;
    if (!runner.run(script, &error)) {
        std::fprintf(stderr, "%s: %s\n", options_.script.c_str(), error.c_str());
        return 1;
    }
    return 0;
}

int App::runHeadless() {
    for (int i = 0; i < options_.frames; ++i) frame();
    return 0;
}

int App::runSaveSoak() {
    // The soak reads the store's flush lines from the console.
    eng::Log::setConsoleVerbose(true);
    // The change numbered `i` follows frame `i`, so the last one has no frame after it, just the
    // closing steps of run.
    for (int i = 0; i < options_.frames; ++i) {
        frame();
        saveSoak::change(i);
    }
    return 0;
}

int App::run() {
    std::string error;
    // A script that cannot run is refused before the game starts.
    std::optional<std::vector<eng::ScriptCommand>> script;
    // The assignment inside the condition runs only when a script was named. Otherwise `script`
    // stays empty, and that is what the mode choice below tests.
    if (!options_.script.empty() && !(script = readScript(&error))) {
        std::fprintf(stderr, "glowcare: %s\n", error.c_str());
        return 2;
    }
    if (!boot(&error)) {
        std::fprintf(stderr, "glowcare: %s\n", error.c_str());
        return 2;
    }
    // The order of the tests sets the precedence: script, autoplay, save soak, plain headless,
    // window. Since the first three also set `headless`, that test has to come after them or it
    // would take over their runs. "--save-soak --script FILE" runs the script.
    int code = 0;
    if (script)
        code = runScript(*script);
    else if (!options_.autoplay.empty() && options_.autoplaySorting)
        code = autoplay::runSorting(
            *world_, options_.autoplay, [this] { frame(); }, options_.scratchDataDir);
    else if (!options_.autoplay.empty())
        code = autoplay::run(*world_, options_.autoplay, [this] { frame(); }, {.rewarded = options_.autoplayRewarded});
    else if (options_.saveSoak)
        code = runSaveSoak();
    else if (options_.headless)
        code = runHeadless();
    else {
        eng::EngineOptions engine;
        engine.headless = false;
        engine.dataDir = options_.dataDir;
        code = eng::runWindowed(*world_, engine, [this](float dt) { world_->step(dt); });
    }
    // A reward granted in the last frames is paid before the last save.
    services::deliverDueBeforeQuit(*world_);
    if (!world_->require<eng::Prefs>().Save()) {
        std::fprintf(stderr, "glowcare: the player's data was not saved (see the error above)\n");
        // A failure of the mode itself outranks the failed save: 0 becomes 3, but a failed script
        // keeps its 1.
        if (code == 0) code = kNotSavedExitCode;
    }
    return code;
}

}  // namespace glowcare
