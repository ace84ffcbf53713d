#pragma once
// Decides when the blocking no-internet panel is up: on a once-a-second check (when the runtime
// ticks a manager) or when game code asks.
#include "engine/core/game_object.h"
#include "monetization/sdk/configuration_records.h"
#include "monetization/sdk/tickable.h"

namespace ov {

class InternetPanelManager : public ITickable {
public:
    /// False exactly when the device reports it cannot reach any network.
    static bool InternetAvailable();
    static void ShowIfNoInternetAvailable();
    /// Offline: puts the panel up (unless the remote switch is off, ads are removed for the
    /// session or a panel is up already). Online: removes the panel.
    static void TogglePanel(bool internetAvailable);
    static void OnRetryButtonClicked();
    /// The panel on screen, or nullptr.
    static eng::GameObject* panelObject();
    /// The panel tells the manager when it goes, however it was destroyed.
    static void panelDestroyed(const eng::Component* panel);
    /// Forgets the panel and the configuration (world shutdown and tests).
    static void reset();

    /// Checks reachability once a second of unscaled time (the first check on the first tick) and
    /// toggles the panel when it changed.
    void Tick() override;

private:
    float timer = 2;
    bool status = true;
};

}  // namespace ov
