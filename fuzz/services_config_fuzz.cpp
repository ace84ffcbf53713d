// The services file (--services FILE), read from the disk as the game reads it.
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "services/host/services_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (fuzzing::nestsDeeperThan(data, size)) return -1;
    fuzzing::quietLog();
    const auto file = fuzzing::scratchDir() / "services.json";
    fuzzing::writeBytes(file, data, size);
    services::ServicesConfig config = services::loadServicesConfig(file);
    // The game copies the configuration into the simulators.
    services::ServicesConfig copy = config;
    (void)copy;
    return 0;
}
