#pragma once
#include <filesystem>
#include <string>

namespace eng { class World; }

namespace services {
struct ServicesOptions {
    std::filesystem::path configFile;  // --services FILE; empty: the defaults
    std::filesystem::path dataDir;     // services.jsonl and sdk.log go here
};
/// Starts the simulated outside services and hands them to the SDK.
void installServices(eng::World& world, const ServicesOptions& options);
}  // namespace services
