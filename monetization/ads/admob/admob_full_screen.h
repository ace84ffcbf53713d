#pragma once
// What the AdMob interstitial, rewarded and app-open units share: one held ad at a time, let go when
// the next load starts; the load with the SDK's request; its paid events booked as revenue; and a
// reload when it closes. A unit names its format and adds only what is its own.
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "monetization/ads/ad_units.h"
#include "monetization/ads/admob/admob_client.h"
#include "monetization/ads/admob/admob_revenue.h"
#include "monetization/sdk/logger_service.h"
#include "monetization/sdk/monetization_constants.h"
#include "monetization/sdk/outside_services.h"

namespace ov {

struct AdmobFullScreenKind {
    const char* unitName;   // "interstitial": engine log "Admob interstitial : " + id
    const char* eventName;  // "Interstitial": "Interstitial failed to load : " + error
    AdFormat format;        // booked with each paid impression
    void (IAdmobClient::*load)(const std::string& adUnitId, const AdRequest& request, FullScreenAdLoaded onLoaded);
};

/// `Unit` is the format's abstract unit; `Reload` its public load, which may add guards of its own.
template <class Unit, void (Unit::*Reload)()>
class AdmobFullScreenUnit : public Unit {
public:
    explicit AdmobFullScreenUnit(AdmobFullScreenKind kind) : kind_(kind) {}

    void Initialize(const std::string& id) override {
        this->adUnitId = id;
        if (!this->IsAdUnitEmpty()) reload();
        eng::Log::info(std::string("Admob ") + kind_.unitName + " : " + id);
    }

protected:
    /// The unit's own held-ad field.
    virtual std::shared_ptr<IAdmobFullScreenAd>& heldAd() = 0;
    /// Events beyond paid and closed.
    virtual void addEvents(FullScreenAdEvents&) {}
    virtual void onClosed() { reload(); }
    /// After a failed load has been logged.
    virtual void onLoadFailed() {}
    /// After a loaded ad is held and subscribed.
    virtual void onAdHeld() {}

    void reload() { (this->*Reload)(); }

    /// Lets go of the held ad and asks for a new one.
    void startLoad() {
        dropAd();
        (OutsideServices::admob().*kind_.load)(
            this->adUnitId, MonetizationConstants::CreateAdRequest(),
            this->onMainThread([this](const std::shared_ptr<IAdmobFullScreenAd>& ad, const std::string& error) {
                onLoaded(ad, error);
            }));
    }

    bool canShowAd() {
        auto& ad = heldAd();
        return !this->IsAdUnitEmpty() && ad && ad->CanShowAd();
    }

    void dropAd() {
        auto& ad = heldAd();
        if (ad) ad->Destroy();
        ad.reset();
    }

private:
    void onLoaded(const std::shared_ptr<IAdmobFullScreenAd>& ad, const std::string& error) {
        if (!ad) {
            Message::LogError(Tag::Admob, std::string(kind_.eventName) + " failed to load : " + error);
            onLoadFailed();
            return;
        }
        auto& held = heldAd();
        if (held && held != ad) held->Destroy();
        held = ad;
        FullScreenAdEvents events;
        events.OnAdPaid = this->onMainThread([this](const AdValue& value) {
            reportAdmobRevenue(kind_.format, this->adUnitId, value, this->placementName);
        });
        events.OnAdFullScreenContentClosed = this->onMainThread([this] { onClosed(); });
        addEvents(events);
        ad->SetEvents(std::move(events));
        onAdHeld();
    }

    AdmobFullScreenKind kind_;
};

}  // namespace ov
