// The remote "AdsSettings" text, as a server delivers it to the SDK.
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "monetization/remote/remote_config_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (fuzzing::nestsDeeperThan(data, size)) return -1;
    fuzzing::quietLog();
    ov::RemoteConfiguration record;
    ov::applyAdsSettings(fuzzing::text(data, size), record);
    return 0;
}
