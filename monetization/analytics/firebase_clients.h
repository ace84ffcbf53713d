#pragma once
// The Firebase app and Firebase Analytics client calls the SDK makes. Completions may arrive on
// any thread; the SDK brings them to the main thread itself.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace ov {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther
};

constexpr const char* firebaseDependencyStatusName(DependencyStatus s) {
    constexpr const char* names[] = {"Available",           "UnavailableDisabled",   "UnavailableInvalid",
                                     "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdaterequired",
                                     "UnavailableUpdating", "UnavailableOther"};
    return names[static_cast<int>(s)];
}

class IFirebaseAppClient {
public:
    virtual ~IFirebaseAppClient() = default;
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) = 0;
};

/// One event parameter as Firebase takes it: an integer, a floating-point number or a text.
struct FirebaseParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
    bool operator==(const FirebaseParameter&) const = default;
};

enum class ConsentType { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };
enum class ConsentStatus { Denied, Granted };

constexpr const char* consentTypeName(ConsentType t) {
    constexpr const char* names[] = {"AnalyticsStorage", "AdStorage", "AdUserData", "AdPersonalization"};
    return names[static_cast<int>(t)];
}
constexpr const char* consentStatusName(ConsentStatus s) { return s == ConsentStatus::Granted ? "Granted" : "Denied"; }

class IFirebaseAnalyticsClient {
public:
    virtual ~IFirebaseAnalyticsClient() = default;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    /// Only the listed consent types change.
    virtual void SetConsent(const std::vector<std::pair<ConsentType, ConsentStatus>>& consent) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) = 0;
};

}  // namespace ov
