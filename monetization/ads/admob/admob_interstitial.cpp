/*
 * Binds the shared full-screen flow to AdMob's interstitial load call; showing records the
 * placement first, because paid events read placementName when they arrive.
 */
#include "monetization/ads/admob/admob_interstitial.h"

namespace ov {

AdmobInterstitial::AdmobInterstitial()
    : AdmobFullScreenUnit({"interstitial", "Interstitial", AdFormat::Interstitial, &IAdmobClient::LoadInterstitialAd}) {
}

void AdmobInterstitial::LoadInterstitial() {
    if (!IsAdUnitEmpty()) startLoad();
}

bool AdmobInterstitial::HasInterstitial(bool) { return canShowAd(); }

void AdmobInterstitial::ShowInterstitial(const std::string& placement) {
    placementName = placement;
    // The ad stays held after Show until the next load drops it.
    if (interstitialAd) interstitialAd->Show();
}

}  // namespace ov
