#pragma once
// AdMob's immersive in-game display ads: four ads laid out down the host canvas (the main menu's
// level list). A failed load is retried at the same position after a capped back-off
// (2, 4, ... 64 s), so an offline device or a failing network cannot spin in a loop.
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "monetization/ads/ad_units.h"
#include "monetization/ads/admob/admob_client.h"

namespace ov {

class AdmobImmersive : public ImmersiveAdUnit {
public:
    eng::GameObject* canvasObject = nullptr;
    std::vector<std::shared_ptr<IImmersiveAd>> immersiveAds;
    static constexpr int AD_COUNT = 4;
    /// Distances below the canvas's top edge, upwards positive as the layout was authored.
    static constexpr std::array<float, AD_COUNT> Y_POSITIONS{-1503, -3163, -4823, -6483};

    void SetCanvas(eng::GameObject* canvasObj) override;
    void Initialize(const std::string& id) override;
    void LoadMultipleImmersiveAds();
    void ClearAllAds();
    void LoadImmersiveAd(float yPosition) override;
    bool HasImmersiveAd(bool doRequest) override;
    void ShowImmersive(const std::string& placementName) override;

private:
    void OnLoaded(float y, int generation, std::shared_ptr<IImmersiveAd> ad, const std::string& error);
    std::shared_ptr<const bool> canvasAlive_;
    std::map<float, int> retryAttempt_;
    int generation_ = 0;  // a new round of loads forgets the retries of the old one
};

}  // namespace ov
