/*
 * Gates Firebase Analytics behind an asynchronous dependency check and turns events and ad revenue
 * into Firebase parameters. Initialize starts the check, its answer is queued to the main thread,
 * and OnDependencyStatus enables collection, starts remote configuration and then sets the flag.
 * Until that flag is set, events and revenue are dropped, not stored for later.
 */
#include "monetization/analytics/firebase_analytics_network.h"

#include "monetization/remote/remote_config_manager.h"
#include "monetization/sdk/logger_service.h"
#include "monetization/sdk/outside_services.h"
#include "monetization/sdk/thread_dispatcher.h"

namespace ov {
namespace {
// Kept for ReportAdRevenue: both SendEvent overloads drop this name, so an ordinary event cannot
// pass for an ad impression.
const std::string kReservedName = "ad_impression";
constexpr const char* kErrorDocs = "https://firebase.google.com/docs/analytics/errors";
}  // namespace

void FirebaseAnalyticsNetwork::Initialize() {
    Message::Log(Tag::Firebase, "Initializing...");
    isInitialized_ = false;
    // Needs the object to be owned by a shared_ptr, as it is in AnalyticsManager; otherwise
    // shared_from_this throws. The copies in both lambdas keep the network alive until the answer
    // is handled, even if the manager is reset meanwhile.
    auto self = shared_from_this();
    OutsideServices::firebaseApp().CheckAndFixDependenciesAsync([self](DependencyStatus status) {
        ThreadDispatcher::Enqueue([self, status] { self->OnDependencyStatus(status); });
    });
}

void FirebaseAnalyticsNetwork::OnDependencyStatus(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        Message::LogError(Tag::Firebase, std::string("Could not resolve all Firebase dependencies: ") +
                                             firebaseDependencyStatusName(status));
        // The flag stays false, so this network sends nothing and does not start remote
        // configuration.
        return;
    }
    Message::Log(Tag::Firebase, "Successfully initialized");
    OutsideServices::firebaseAnalytics().SetAnalyticsCollectionEnabled(true);
    Message::Log(Tag::Firebase, "Analytics collection enabled");
    RemoteConfigManager::Initialize();
    // Comes after RemoteConfigManager::Initialize because FirebaseTaichiCampaign takes this flag
    // as its cue to read remote values.
    isInitialized_ = true;
    Message::Log(Tag::Firebase, "Initialized");
}

void FirebaseAnalyticsNetwork::SendEvent(const std::string& name) {
    if (!IsInitialized() || name == kReservedName) return;
    OutsideServices::firebaseAnalytics().LogEvent(name);
}

void FirebaseAnalyticsNetwork::SendEvent(const std::string& name, const BoxedMap& parameters) {
    if (!IsInitialized() || name == kReservedName) return;
    auto converted = ConvertToFirebaseParameters(parameters);
    // An empty map, or one whose entries were all dropped, still sends the event, by name alone.
    if (converted.empty())
        OutsideServices::firebaseAnalytics().LogEvent(name);
    else
        OutsideServices::firebaseAnalytics().LogEvent(name, converted);
}

std::vector<FirebaseParameter> FirebaseAnalyticsNetwork::ConvertToFirebaseParameters(const BoxedMap& parameters) {
    std::vector<FirebaseParameter> out;
    out.reserve(parameters.size());
    for (auto& [name, value] : parameters) {
        if (value.as<BoxedMap>()) {
            Message::LogWarning(
                Tag::Firebase,
                "Parameter '" + name + "' is a dictionary, and will be ignored. See error code '21' at " + kErrorDocs);
        } else if (value.isNull()) {
            Message::LogWarning(Tag::Firebase, "Parameter '" + name + "' has no value, and will be ignored.");
        } else if (auto* i = value.as<std::int32_t>()) {
            // Widened explicitly, as the variant's only integer type is int64_t; a 32-bit 7
            // arrives as the integer 7, not as 7.0.
            out.push_back({name, std::int64_t{*i}});
        } else if (auto* l = value.as<std::int64_t>()) {
            out.push_back({name, *l});
        } else if (auto* f = value.as<float>()) {
            out.push_back({name, widenFloat(*f)});
        } else if (auto* d = value.as<double>()) {
            out.push_back({name, *d});
        } else {
            out.push_back({name, textOf(value)});
        }
    }
    return out;
}

void FirebaseAnalyticsNetwork::ReportAdRevenue(const AdRevenueInfo& info) {
    if (!IsInitialized()) return;
    // Revenue goes out as a double in value, and Firebase needs currency next to it to read it as
    // money.
    OutsideServices::firebaseAnalytics().LogEvent(kReservedName,
                                                  {
                                                      {"ad_platform", info.Platform},
                                                      {"ad_source", info.AdSource},
                                                      {"ad_unit_name", info.AdUnitName},
                                                      {"ad_format", std::string(adFormatName(info.AdFormat))},
                                                      {"value", info.Revenue},
                                                      {"currency", info.Currency},
                                                      {"ad_placement", info.AdPlacement},
                                                  });
}

}  // namespace ov
