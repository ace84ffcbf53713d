#pragma once
// Starts the native watchdog at boot and feeds it a heartbeat every frame. Survives scene changes.
#include "engine/core/component.h"
#include "engine/data/fields.h"

namespace glowcare {

class ANROperation : public eng::Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    static void fields(eng::Fields<ANROperation>);
};

}  // namespace glowcare
