#pragma once
#include <filesystem>
#include <string>

namespace eng {
class World;
}

namespace services {
struct ServicesOptions {
    std::filesystem::path configFile;  // --services FILE; empty: the defaults
    std::filesystem::path dataDir;     // services.jsonl and sdk.log go here
};
/// Starts the simulated outside services, hands them to the SDK and starts the SDK.
void installServices(eng::World& world, const ServicesOptions& options);
/// Before the app quits: delivers every completion already due (waiting for a lagging worker) and
/// runs what the SDK posted for the main thread, so a reward granted just before quitting is paid
/// before the last save.
void deliverDueBeforeQuit(eng::World& world);
/// Overrides the device's reachability (automation's `set internet on|off`).
void setInternet(bool online);
}  // namespace services
