/*
 * Builds a private AdMob registry for the menu's immersive ads after a short delay, shows ads from
 * it on request and tears it down with the menu. The registry list is static, so whichever
 * instance filled it last decides what ShowImmersive sees, and ownsRegistries_ records which
 * instances have to clean up.
 */
#include "game/shell/immersive_native_ad.h"

#include "game/shell/main_menu_handler.h"
#include "monetization/ads/admob/ad_network_admob.h"
#include "monetization/ads/admob/admob_immersive.h"
#include "monetization/sdk/configuration_loader.h"
#include "monetization/sdk/configuration_paths.h"
#include "monetization/sdk/monetization_constants.h"
#include "monetization/sdk/monetization_preferences.h"

namespace glowcare {

void ImmersiveNativeAd::fields(eng::Fields<ImmersiveNativeAd> f) {
    f.add("menu", &ImmersiveNativeAd::menu);
    f.method("ShowImmersive", &ImmersiveNativeAd::ShowImmersive);
}

eng::Routine ImmersiveNativeAd::initializeLater() {
    co_await eng::seconds(kStartDelay);
    const auto config = ov::LoadConfiguration<ov::AdUnitsConfiguration>(ov::MonetizationConfigurationsPath::AdUnits);
    auto admob = std::make_shared<ov::AdNetworkController>(
        std::vector<std::shared_ptr<ov::AdUnit>>{std::make_shared<ov::AdmobImmersive>()},
        std::make_shared<ov::AdNetworkAdmob>(),
        config.TestAds ? ov::MonetizationConstants::GetAdmobTestAds() : config.Admob);
    // Replaces the whole shared list. The flag is set only here, so a menu destroyed during the
    // delay leaves the list alone.
    adNetworks = {admob};
    ownsRegistries_ = true;
    eng::GameObject* canvas = menu ? menu->GetCanvasObject() : nullptr;
    // The canvas is handed over before Initialize below, so the unit already has a place to draw
    // when its network starts.
    for (auto& network : adNetworks)
        for (auto& unit : network->adUnits())
            if (auto* immersive = dynamic_cast<ov::ImmersiveAdUnit*>(unit.get())) immersive->SetCanvas(canvas);
    for (auto& network : adNetworks) network->Initialize();
}

void ImmersiveNativeAd::OnDestroy() {
    // The ads were laid out in this menu's canvas, which goes with it: a later menu must not show
    // them, so the registries go too and that menu builds its own.
    if (!ownsRegistries_) return;
    for (auto& network : adNetworks)
        for (auto& unit : network->adUnits())
            if (auto* immersive = dynamic_cast<ov::AdmobImmersive*>(unit.get())) {
                // The ads are cleared while the unit still has its canvas; only then is the canvas
                // pointer dropped, as the object behind it is going away.
                immersive->ClearAllAds();
                immersive->SetCanvas(nullptr);
            }
    adNetworks.clear();
}

void ImmersiveNativeAd::ShowImmersive(const std::string& placementName) {
    if (ov::MonetizationPreferences::AdsRemovedForSession.Get()) return;
    // At most one network shows: the first that is initialised and has an ad ready. Until the
    // delayed setup has filled the list, the call does nothing.
    for (auto& network : adNetworks) {
        if (!network->IsInitialized()) continue;
        ov::ImmersiveAdUnit* unit = nullptr;
        if (network->TryGetAdType(unit) && unit->HasImmersiveAd(true)) {
            unit->ShowImmersive(placementName);
            return;
        }
    }
}

}  // namespace glowcare
