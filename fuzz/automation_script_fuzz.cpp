// Automation scripts (--script FILE): the parser that turns their lines into commands.
#include <cstdint>

#include "engine/automation/script.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::quietLog();
    std::string error;
    eng::parseScript(fuzzing::text(data, size), &error);
    return 0;
}
