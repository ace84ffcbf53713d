#pragma once
// Reads the ad-free offer's threshold from the GameAnalytics remote values once they are ready.
#include "engine/core/component.h"
#include "engine/data/fields.h"

namespace glowcare {

class GARemoteConfig : public eng::Component {
public:
    void Start() override { StartRoutine(readWhenReady()); }
    static void fields(eng::Fields<GARemoteConfig>) {}

private:
    eng::Routine readWhenReady();
};

}  // namespace glowcare
