#include "monetization/sdk/outside_services.h"

#include "engine/core/log.h"
#include "monetization/ads/absent_ad_clients.h"

namespace ov {
namespace {

// Sends platform log lines to the engine's log at the matching level, so messages stay visible
// without a platform logger.
class AbsentLogger : public IPlatformLogger {
public:
    void logMessage(const std::string& text) override { eng::Log::info(text); }
    void logWarning(const std::string& text) override { eng::Log::warning(text); }
    void logError(const std::string& text) override { eng::Log::error(text); }
};

// Gives no advertising id, the same answer as a platform error, so callers need only one fallback
// path. The language is a fixed "English".
class AbsentDeviceInfo : public IDeviceInfo {
public:
    std::optional<std::string> getAdvertisingId() override { return std::nullopt; }
    std::string systemLanguage() override { return "English"; }
    void keepScreenOn() override {}
};

// Like a toast without a current activity: nothing happens.
class AbsentToast : public IToastService {
public:
    // Answers true, so a caller does not treat the missing toast as a refusal; `error` is left
    // untouched.
    bool showToast(const std::string&, bool, std::string*) override { return true; }
};

class AbsentWifiPicker : public IWifiPicker {
public:
    bool pickWifiNetwork(std::string* error) override {
        if (error) *error = "no Wi-Fi picker";
        return false;
    }
};

// Fails in the same way as the Wi-Fi picker: false, with a reason written only when `error` is
// given.
class AbsentUrlOpener : public IUrlOpener {
public:
    bool openUrl(const std::string&, std::string* error) override {
        if (error) *error = "no URL opener";
        return false;
    }
};

// Claims a local network connection, so code that relies on this answer does not take a missing
// service for a missing connection.
class AbsentReachability : public IReachability {
public:
    NetworkReachability internetReachability() override { return NetworkReachability::ReachableViaLocalAreaNetwork; }
};

// Drops the handler, so no state change is ever delivered. Each subscriber gets id 0, which
// unsubscribe accepts without effect.
class AbsentAppStateNotifier : public IAppStateNotifier {
public:
    std::uint32_t subscribe(std::function<void(AppState)>) override { return 0; }
    void unsubscribe(std::uint32_t) override {}
};

// Completes inside the call with UnavailableOther, so code that waits for the dependency check
// gets a definite negative answer. The caller must be ready for its callback to run before this
// returns.
class AbsentFirebaseApp : public IFirebaseAppClient {
public:
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) override {
        if (onDone) onDone(DependencyStatus::UnavailableOther);
    }
};

class AbsentFirebaseAnalytics : public IFirebaseAnalyticsClient {
public:
    void SetAnalyticsCollectionEnabled(bool) override {}
    void SetConsent(const std::vector<std::pair<ConsentType, ConsentStatus>>&) override {}
    void LogEvent(const std::string&) override {}
    void LogEvent(const std::string&, const std::vector<FirebaseParameter>&) override {}
};

// Completes each asynchronous step at once but has no remote values to offer. StaticValue as the
// source tells a caller that the zero, false or empty result was not fetched and is not a
// registered default.
class AbsentRemoteConfig : public IFirebaseRemoteConfigClient {
public:
    void SetDefaultsAsync(const BoxedMap&, std::function<void()> onDone) override {
        if (onDone) onDone();
    }
    // The callback receives true while Info() answers Failure, so the outcome of the fetch has to
    // be read from Info().
    void FetchAsync(double, std::function<void(bool)> onDone) override {
        if (onDone) onDone(true);
    }
    ConfigInfo Info() override { return {LastFetchStatus::Failure, ""}; }
    // False here means that no fetched values were activated.
    void ActivateAsync(std::function<void(bool)> onDone) override {
        if (onDone) onDone(false);
    }
    ValueSource Source(const std::string&) override { return ValueSource::StaticValue; }
    bool BooleanValue(const std::string&) override { return false; }
    std::int64_t LongValue(const std::string&) override { return 0; }
    double DoubleValue(const std::string&) override { return 0; }
    std::string StringValue(const std::string&) override { return ""; }
};

// Accepts and drops every report, including the exceptions the thread dispatcher sends here when
// logging is off.
class AbsentAppMetrica : public IAppMetricaClient {
public:
    void Activate(const AppMetricaConfig&) override {}
    void ReportEvent(const std::string&) override {}
    void ReportEvent(const std::string&, const std::string&) override {}
    void ReportAdRevenue(const AppMetricaAdRevenue&) override {}
    void ReportExternalAttribution(const std::string&, const std::string&) override {}
    void ReportUnhandledException(const std::string&) override {}
};

class AbsentAdjust : public IAdjustClient {
public:
    void InitSdk(const AdjustConfig&) override {}
    void TrackAdRevenue(const AdjustAdRevenue&) override {}
    void TrackThirdPartySharing(const AdjustThirdPartySharing&) override {}
};

// Never becomes ready for remote configs, and a lookup made anyway returns the caller's own
// default.
class AbsentGameAnalytics : public IGameAnalyticsClient {
public:
    void Initialize() override {}
    void SubscribeMaxImpressions() override {}
    void NewProgressionEvent(GAProgressionStatus, const std::string&) override {}
    void NewDesignEvent(const std::string&) override {}
    void NewDesignEvent(const std::string&, float) override {}
    bool IsRemoteConfigsReady() override { return false; }
    std::string GetRemoteConfigsValueAsString(const std::string&, const std::string& defaultValue) override {
        return defaultValue;
    }
};

// Answers each request with an error inside the call and never allows ad requests, so a consent
// flow neither hangs nor takes absence for permission.
class AbsentUmp : public IUmpClient {
public:
    void Update(const ConsentRequestParameters&, std::function<void(const UmpError&)> onUpdated) override {
        if (onUpdated) onUpdated(std::string("no consent platform"));
    }
    bool CanRequestAds() override { return false; }
    void LoadAndShowConsentFormIfRequired(std::function<void(const UmpError&)> onDismissed) override {
        if (onDismissed) onDismissed(std::string("no consent platform"));
    }
    void ShowPrivacyOptionsForm(std::function<void(const UmpError&)> onDismissed) override {
        if (onDismissed) onDismissed(std::string("no consent platform"));
    }
    // The method has the same name as its return type, so the type needs the ov:: prefix inside
    // this class.
    ov::PrivacyOptionsRequirementStatus PrivacyOptionsRequirementStatus() override {
        return ov::PrivacyOptionsRequirementStatus::NotRequired;
    }
};

template <class T, class Absent>
void fill(std::shared_ptr<T>& slot) {
    if (!slot) slot = std::make_shared<Absent>();
}

// Needs one line for each member of OutsideServiceSet. A new member without a line here would stay
// null when not installed, and its accessor would dereference that null.
OutsideServiceSet withStandIns(OutsideServiceSet s) {
    fill<IPlatformLogger, AbsentLogger>(s.logger);
    fill<IDeviceInfo, AbsentDeviceInfo>(s.deviceInfo);
    fill<IToastService, AbsentToast>(s.toast);
    fill<IWifiPicker, AbsentWifiPicker>(s.wifiPicker);
    fill<IUrlOpener, AbsentUrlOpener>(s.urlOpener);
    fill<IReachability, AbsentReachability>(s.reachability);
    fill<IAppStateNotifier, AbsentAppStateNotifier>(s.appStateNotifier);
    fill<IFirebaseAppClient, AbsentFirebaseApp>(s.firebaseApp);
    fill<IFirebaseAnalyticsClient, AbsentFirebaseAnalytics>(s.firebaseAnalytics);
    fill<IFirebaseRemoteConfigClient, AbsentRemoteConfig>(s.firebaseRemoteConfig);
    fill<IAppMetricaClient, AbsentAppMetrica>(s.appMetrica);
    fill<IAdjustClient, AbsentAdjust>(s.adjust);
    fill<IGameAnalyticsClient, AbsentGameAnalytics>(s.gameAnalytics);
    fill<IAdmobClient, AbsentAdmob>(s.admob);
    fill<IMaxClient, AbsentMax>(s.max);
    fill<IUmpClient, AbsentUmp>(s.ump);
    return s;
}

OutsideServiceSet& current() {
    static OutsideServiceSet set = withStandIns({});
    return set;
}

}  // namespace

void OutsideServices::install(OutsideServiceSet services) { current() = withStandIns(std::move(services)); }
void OutsideServices::uninstall() { current() = withStandIns({}); }

// This and the accessors below return references into the current set. Fetch them again after
// install() or uninstall(), since the set then drops its share of the old service, which may
// destroy it.
IPlatformLogger& OutsideServices::platformLogger() { return *current().logger; }
IDeviceInfo& OutsideServices::deviceInfo() { return *current().deviceInfo; }
IToastService& OutsideServices::toast() { return *current().toast; }
IWifiPicker& OutsideServices::wifiPicker() { return *current().wifiPicker; }
IUrlOpener& OutsideServices::urlOpener() { return *current().urlOpener; }
IReachability& OutsideServices::reachability() { return *current().reachability; }
IAppStateNotifier& OutsideServices::appStateNotifier() { return *current().appStateNotifier; }
IFirebaseAppClient& OutsideServices::firebaseApp() { return *current().firebaseApp; }
IFirebaseAnalyticsClient& OutsideServices::firebaseAnalytics() { return *current().firebaseAnalytics; }
IFirebaseRemoteConfigClient& OutsideServices::firebaseRemoteConfig() { return *current().firebaseRemoteConfig; }
IAppMetricaClient& OutsideServices::appMetrica() { return *current().appMetrica; }
IAdjustClient& OutsideServices::adjust() { return *current().adjust; }
IGameAnalyticsClient& OutsideServices::gameAnalytics() { return *current().gameAnalytics; }
IAdmobClient& OutsideServices::admob() { return *current().admob; }
IMaxClient& OutsideServices::max() { return *current().max; }
IUmpClient& OutsideServices::ump() { return *current().ump; }

}  // namespace ov
