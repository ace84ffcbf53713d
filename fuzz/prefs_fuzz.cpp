// The preference store's file, as the game reads it at start: any bytes may be on the disk.
#include <cstdint>

#include "engine/data/prefs.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (fuzzing::nestsDeeperThan(data, size)) return -1;
    fuzzing::quietLog();
    const auto dir = fuzzing::scratchDir() / "prefs";
    std::filesystem::remove_all(dir);
    fuzzing::writeBytes(dir / "prefs.json", data, size);
    eng::Prefs prefs(dir / "prefs.json");
    // What was read is what a state dump shows. (No save round trip here: its fsync would hold the
    // run to a few dozen inputs a second.)
    prefs.toJson();
    return 0;
}
