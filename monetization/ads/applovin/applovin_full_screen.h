#pragma once
// What the AppLovin MAX interstitial, rewarded and app-open units share: the format's events
// subscribed once at initialisation (MAX subscribes per format, not per unit), paid events booked as
// revenue, a reload when the ad is hidden, and the load and readiness calls for the unit's id. A unit
// names its format and adds only what is its own.
#include <string>

#include "monetization/ads/ad_units.h"
#include "monetization/ads/applovin/applovin_revenue.h"
#include "monetization/ads/applovin/max_client.h"
#include "monetization/sdk/outside_services.h"

namespace ov {

struct ApplovinFullScreenKind {
    MaxAdFormat maxFormat;  // whose events are subscribed
    AdFormat format;        // booked with each paid impression
    void (IMaxClient::*load)(const std::string& adUnitId);
    bool (IMaxClient::*isReady)(const std::string& adUnitId);
};

/// `Unit` is the format's abstract unit; `Reload` its public load, which may add guards of its own.
template <class Unit, void (Unit::*Reload)()>
class ApplovinFullScreenUnit : public Unit {
public:
    explicit ApplovinFullScreenUnit(ApplovinFullScreenKind kind) : kind_(kind) {}

    void Initialize(const std::string& id) override {
        this->adUnitId = id;
        if (this->IsAdUnitEmpty()) return;
        MaxAdEvents events;
        events.OnAdHiddenEvent = this->onMainThread([this](const std::string&, const MaxAdInfo&) { onHidden(); });
        events.OnAdRevenuePaidEvent = this->onMainThread([this](const std::string&, const MaxAdInfo& info) {
            reportMaxRevenue(kind_.format, info, this->placementName);
        });
        addEvents(events);
        OutsideServices::max().Subscribe(kind_.maxFormat, std::move(events));
        reload();
    }

protected:
    /// Events beyond hidden and revenue paid.
    virtual void addEvents(MaxAdEvents&) {}
    virtual void onHidden() { reload(); }

    void reload() { (this->*Reload)(); }
    void startLoad() {
        if (!this->IsAdUnitEmpty()) (OutsideServices::max().*kind_.load)(this->adUnitId);
    }
    bool isReady() { return !this->IsAdUnitEmpty() && (OutsideServices::max().*kind_.isReady)(this->adUnitId); }
    /// Whether an ad is ready; when not and `doRequest`, a load starts.
    bool readyOrLoad(bool doRequest) {
        if (this->IsAdUnitEmpty()) return false;
        const bool ready = isReady();
        if (!ready && doRequest) reload();
        return ready;
    }

private:
    ApplovinFullScreenKind kind_;
};

}  // namespace ov
