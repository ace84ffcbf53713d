/*
 * Pauses the game for as long as the panel lives: Start applies the pause and OnDestroy lifts it,
 * each with an analytics event. The retry button does not close the panel itself; it raises an
 * event, and the manager, subscribed when it created the panel, removes it if the network is back.
 */
#include "monetization/internet/internet_panel_object.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/internet/internet_panel_manager.h"
#include "monetization/sdk/mobile_toast.h"
#include "monetization/sdk/outside_services.h"

namespace ov {
namespace {
constexpr const char* kNoInternet = "No Internet Connection!";

void sendPopupEvent(const char* value) {
    AnalyticsManager::SendEvent("Monetization", BoxedMap{{"InternetPopup", value}});
}
}  // namespace

void InternetPanelObject::fields(eng::Fields<InternetPanelObject> f) {
    f.method("PanelRetryButton", &InternetPanelObject::PanelRetryButton);
    f.method("ShowToast", &InternetPanelObject::ShowToast);
    f.method("OpenWifiSettings", &InternetPanelObject::OpenWifiSettings);
}

void InternetPanelObject::Start() {
    PauseBackground(true);
    sendPopupEvent("Show");
}

void InternetPanelObject::OnDestroy() {
    InternetPanelManager::panelDestroyed(this);
    PauseBackground(false);
    sendPopupEvent("Hide");
}

void InternetPanelObject::PanelRetryButton() { OnRetryButtonClickedEvent.raise(); }

void InternetPanelObject::ShowToast() {
    if (OutsideServices::deviceInfo().systemLanguage() == "English")
        MobileToast::Show(kNoInternet, false);
    else
        OpenWifiSettings();
}

void InternetPanelObject::OpenWifiSettings() {
    std::string error;
    // A picker that opens is answer enough. Otherwise the reason goes to the log and the player
    // gets the toast, so the press does not pass unnoticed.
    if (OutsideServices::wifiPicker().pickWifiNetwork(&error)) return;
    eng::Log::error("Wi-Fi picker not opened: " + error);
    MobileToast::Show(kNoInternet, false);
}

void InternetPanelObject::PauseBackground(bool value) {
    // The same switch guards both directions: with PauseTimeScale off, the time scale is left
    // alone on show and on hide. The configuration must therefore stay unchanged while the panel
    // is up.
    if (configuration.PauseTimeScale) eng::Time::setTimeScale(value ? 0.0f : 1.0f);
    if (configuration.MuteAudioListener) eng::AudioListener::setPaused(value);
}

}  // namespace ov
