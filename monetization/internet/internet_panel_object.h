#pragma once
// The no-internet panel itself: pauses play and mutes sound while it is up, offers a retry button
// and a way to the system's Wi-Fi picker.
#include "engine/core/component.h"
#include "engine/data/fields.h"
#include "monetization/sdk/configuration_records.h"
#include "monetization/sdk/handler_list.h"

namespace ov {

class InternetPanelObject : public eng::Component {
public:
    HandlerList<> OnRetryButtonClickedEvent{Tag::SDK};
    InternetPanelConfiguration configuration;

    static void fields(eng::Fields<InternetPanelObject> f);

    void Start() override;
    void OnDestroy() override;

    void PanelRetryButton();
    /// English devices get the "No Internet Connection!" toast; others go to the Wi-Fi picker.
    void ShowToast();
    void OpenWifiSettings();
    /// Time scale 0 (or 1) and the global audio pause, as configured.
    void PauseBackground(bool value);
};

}  // namespace ov
