/*
 * Keeps the analytics networks in one process-wide state and fans events and ad revenue out to
 * them. Initialize builds the networks, fills the lists, starts Firebase and Adjust, and raises
 * the initialized flag last; the send methods check that flag and drop, not queue, whatever comes
 * earlier. A network can sit in several lists through the same shared_ptr, so they all see its one
 * readiness flag.
 */
#include "monetization/analytics/analytics_manager.h"

#include <atomic>

#include "monetization/analytics/adjust_analytics_network.h"
#include "monetization/analytics/appmetrica_analytics_network.h"
#include "monetization/analytics/firebase_analytics_network.h"
#include "monetization/analytics/firebase_taichi_campaign.h"

namespace ov {
namespace {

struct AnalyticsState {
    std::atomic<bool> initialized{false};
    // Held by its concrete type too, because the string-array and JSON-text overloads are not part
    // of IAnalyticsEventsService.
    std::shared_ptr<AppMetricaAnalyticsNetwork> appMetrica;
    std::vector<std::shared_ptr<IAnalyticsInitialization>> initializable;
    std::vector<std::shared_ptr<IAnalyticsEventsService>> events;
    std::vector<std::shared_ptr<IAnalyticsAdRevenueService>> revenue;
};

AnalyticsState& state() {
    static AnalyticsState s;
    return s;
}

}  // namespace

bool AnalyticsManager::Initialized() { return state().initialized.load(); }
const std::vector<std::shared_ptr<IAnalyticsInitialization>>& AnalyticsManager::InitializableNetworks() {
    return state().initializable;
}
const std::vector<std::shared_ptr<IAnalyticsEventsService>>& AnalyticsManager::EventsNetworks() {
    return state().events;
}
const std::vector<std::shared_ptr<IAnalyticsAdRevenueService>>& AnalyticsManager::RevenueNetworks() {
    return state().revenue;
}

void AnalyticsManager::Initialize() {
    auto& s = state();
    auto firebase = std::make_shared<FirebaseAnalyticsNetwork>();
    auto adjust = std::make_shared<AdjustAnalyticsNetwork>();
    s.appMetrica = std::make_shared<AppMetricaAnalyticsNetwork>();
    // AppMetrica is absent because it does not implement IAnalyticsInitialization;
    // GetAnalyticsService searches only this list, so it cannot find it.
    s.initializable = {firebase, adjust};
    s.events = {s.appMetrica, firebase};
    s.revenue = {firebase, std::make_shared<FirebaseTaichiCampaign>(), adjust, s.appMetrica};
    firebase->Initialize();
    adjust->Initialize();
    // Raised last so that a caller who sees true finds the lists filled. Firebase may still be
    // waiting for its dependency check and drops events itself until that succeeds.
    s.initialized = true;
}

void AnalyticsManager::SendEvent(const std::string& eventName) {
    if (!Initialized()) return;
    for (auto& n : state().events) n->SendEvent(eventName);
}

void AnalyticsManager::SendEvent(const std::string& eventName, const BoxedMap& parameters) {
    if (!Initialized()) return;
    for (auto& n : state().events) n->SendEvent(eventName, parameters);
}

void AnalyticsManager::SendAppMetricaEvent(const std::string& eventName, const std::vector<std::string>& parameters) {
    if (Initialized()) state().appMetrica->SendEvent(eventName, parameters);
}

void AnalyticsManager::SendAppMetricaEvent(const std::string& eventName, const std::string& json) {
    if (Initialized()) state().appMetrica->SendEvent(eventName, json);
}

void AnalyticsManager::ReportAdRevenue(const AdRevenueInfo& adRevenueInfo) {
    if (!Initialized()) return;
    // The Taichi campaign can call SendEvent from inside this loop; that walks the events list,
    // not this one.
    for (auto& n : state().revenue) n->ReportAdRevenue(adRevenueInfo);
}

void AnalyticsManager::reset() {
    auto& s = state();
    s.initialized = false;
    s.appMetrica.reset();
    s.initializable.clear();
    s.events.clear();
    s.revenue.clear();
}

}  // namespace ov
