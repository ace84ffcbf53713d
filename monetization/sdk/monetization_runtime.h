#pragma once
// The SDK's per-frame work on the persistent "MonetizationObject": the main-thread dispatcher, the
// delayed actions and, when configured, the no-internet check, ticked in that order every frame.
// It also forwards the application's focus and foreground changes.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "monetization/sdk/handler_list.h"
#include "monetization/sdk/platform_interfaces.h"
#include "monetization/sdk/tickable.h"

namespace ov {

class InternetPanelManager;

class MonetizationRuntime : public eng::Component {
public:
    MonetizationRuntime();
    ~MonetizationRuntime() override;

    std::vector<ITickable*> tickables;
    int tickablesCount = 0;
    /// Raised with the focus flag on every focus change.
    static inline HandlerList<bool> OnAppFocus{Tag::AppCycle};

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    void OnAppStateChanged(AppState state);
    std::unique_ptr<InternetPanelManager> internetCheck_;
    std::uint32_t appStateSubscription_ = 0;
};

}  // namespace ov
