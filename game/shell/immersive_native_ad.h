#pragma once
// The main menu's native ad slot: AdMob's immersive in-game display ads drawn into the menu canvas.
// The SDK's own registry holds no immersive unit, so the game keeps one of its own: 1 s after the
// menu starts it builds an AdMob registry with a single immersive unit (the AdMob test set when the
// configuration asks for test ads) and starts it. The registry list is shared by every instance.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/data/fields.h"
#include "monetization/ads/ad_network_controller.h"

namespace glowcare {

class MainMenuHandler;

class ImmersiveNativeAd : public eng::Component {
public:
    static constexpr float kStartDelay = 1;

    MainMenuHandler* menu = nullptr;
    static inline std::vector<std::shared_ptr<ov::AdNetworkController>> adNetworks;

    void Start() override { StartRoutine(initializeLater()); }
    void OnDestroy() override;

    /// Shows the ready immersive ads of the first initialised registry, unless ads are removed.
    void ShowImmersive(const std::string& placementName);

    static void fields(eng::Fields<ImmersiveNativeAd> f);

private:
    eng::Routine initializeLater();
    bool ownsRegistries_ = false;
};

}  // namespace glowcare
