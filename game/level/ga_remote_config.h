#pragma once
// Reads the ad-free offer's threshold from the GameAnalytics remote values once they are ready.
#include <string>

#include "engine/core/component.h"
#include "engine/data/fields.h"

namespace glowcare {

class GARemoteConfig : public eng::Component {
public:
    void Start() override { StartRoutine(readWhenReady()); }
    static void fields(eng::Fields<GARemoteConfig>);

private:
    eng::Routine readWhenReady();
};

/// Puts the GameAnalytics remote value `key` (`fallback` when it is not set) into `target` when it
/// is a whole number; otherwise logs it and leaves `target` as it was. Returns whether it was read.
bool readGARemoteInt(const std::string& key, const std::string& fallback, int& target);

}  // namespace glowcare
