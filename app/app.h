#pragma once
// The application: command line, the world with every system, the boot scene, and either the window
// loop, a headless run or an automation script.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/automation/script.h"
#include "engine/core/world.h"

namespace glowcare {

struct AppOptions {
    bool headless = false;
    std::filesystem::path dataDir;
    std::filesystem::path script;
    std::filesystem::path services;
    std::vector<int> autoplay;      // level indices to play through
    bool autoplaySorting = false;   // ... of the Sorting list (--autoplay sorting L...)
    bool autoplayRewarded = false;  // the autoplay takes badged variants through their rewarded ads
    bool scratchDataDir = false;    // an autoplay without --data-dir: a fresh folder, removed with the app
    int frames = 600;               // length of a headless run without a script
    bool saveSoak = false;          // debug: a saved change every frame, for the kill soak
    bool help = false;
};

/// Parses the command line; nullopt with a message in `error` for bad arguments.
std::optional<AppOptions> parseArgs(const std::vector<std::string>& args, std::string* error);
const char* usage();

class App {
public:
    explicit App(AppOptions options);
    ~App();
    /// Builds the world and loads the first scene of the build list.
    bool boot(std::string* error);
    int run();
    eng::World& world() { return *world_; }
    /// One fixed-step frame (60 Hz) as the automation mode runs it.
    void frame();
    eng::AutomationHooks automationHooks();

private:
    std::optional<std::vector<eng::ScriptCommand>> readScript(std::string* error) const;
    int runScript(const std::vector<eng::ScriptCommand>& script);
    int runHeadless();
    int runSaveSoak();
    AppOptions options_;
    std::unique_ptr<eng::World> world_;
    std::filesystem::path scratchDir_;  // made by boot, removed with the app however the run ends
};

}  // namespace glowcare
