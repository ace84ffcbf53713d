// The stored progress record (the text the preference store keeps under "GameData_PrefsKey").
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "game/data/game_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (fuzzing::nestsDeeperThan(data, size)) return -1;
    fuzzing::quietLog();
    std::string why;
    auto record = glowcare::GameData::fromJson(fuzzing::text(data, size), &why);
    if (!record) return 0;
    // A record that was read is used: the level queries run on it and it is written back.
    record->LevelIndex();
    record->LevelToDisplay();
    const std::string written = record->toJson();
    if (!glowcare::GameData::fromJson(written, &why)) __builtin_trap();
    return 0;
}
