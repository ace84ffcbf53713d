/*
 * Collects the asset paths in the form LoadConfiguration takes, as compile-time constants.
 */
#pragma once
// Resource paths of the configuration records (content/resources/<path>.json).
namespace ov {

// The folder prefix and the ".json" ending stay out of these texts because readConfigurationInto
// adds both; including them here would double them.
struct MonetizationConfigurationsPath {
    static constexpr const char* SDK = "Configurations/SDKConfiguration";
    static constexpr const char* Adjust = "Configurations/AdjustToken";
    static constexpr const char* AdUnits = "Configurations/AdUnitsSettings";
    static constexpr const char* Consent = "Configurations/ConsentDebugging";
    static constexpr const char* Internet = "Configurations/InternetPopupSettings";
    static constexpr const char* Privacy = "Configurations/PrivacyPolicyPanel";
    static constexpr const char* Remote = "Configurations/DefaultRemoteSettings";
    static constexpr const char* AppMetrica = "Configurations/AppMetricaSettings";
};

}  // namespace ov
