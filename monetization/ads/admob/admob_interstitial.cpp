#include "monetization/ads/admob/admob_interstitial.h"

#include "engine/core/log.h"
#include "monetization/ads/admob/admob_revenue.h"
#include "monetization/sdk/logger_service.h"
#include "monetization/sdk/monetization_constants.h"
#include "monetization/sdk/outside_services.h"

namespace ov {

void AdmobInterstitial::Initialize(const std::string& id) {
    adUnitId = id;
    if (!IsAdUnitEmpty()) LoadInterstitial();
    eng::Log::info("Admob interstitial : " + id);
}

void AdmobInterstitial::LoadInterstitial() {
    if (IsAdUnitEmpty()) return;
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd.reset();
    OutsideServices::admob().LoadInterstitialAd(
        adUnitId, MonetizationConstants::CreateAdRequest(),
        onMainThread(
            [this](const std::shared_ptr<IAdmobFullScreenAd>& ad, const std::string& error) { OnLoaded(ad, error); }));
}

void AdmobInterstitial::OnLoaded(std::shared_ptr<IAdmobFullScreenAd> ad, const std::string& error) {
    if (!ad) {
        Message::LogError(Tag::Admob, "Interstitial failed to load : " + error);
        return;
    }
    if (interstitialAd && interstitialAd != ad) interstitialAd->Destroy();
    interstitialAd = ad;
    FullScreenAdEvents events;
    events.OnAdPaid = onMainThread(
        [this](const AdValue& value) { reportAdmobRevenue(AdFormat::Interstitial, adUnitId, value, placementName); });
    events.OnAdFullScreenContentClosed = onMainThread([this] { LoadInterstitial(); });
    ad->SetEvents(std::move(events));
}

bool AdmobInterstitial::HasInterstitial(bool) {
    return !IsAdUnitEmpty() && interstitialAd && interstitialAd->CanShowAd();
}

void AdmobInterstitial::ShowInterstitial(const std::string& placement) {
    placementName = placement;
    if (interstitialAd) interstitialAd->Show();
}

}  // namespace ov
