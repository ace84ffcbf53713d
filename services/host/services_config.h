#pragma once
// The configuration of the simulated outside services (--services FILE). Every field is optional;
// services/README.md lists them with their defaults (a test holds it to the field table). A bad
// field is logged and keeps its default.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/fields.h"
#include "engine/data/json.h"
#include "monetization/analytics/firebase_clients.h"
#include "services/host/ad_sim_config.h"
#include "services/host/services_codecs.h"
#include "services/sims/in_app_review/review_config.h"

namespace services {

enum class InternetMode { Os, On, Off };
enum class FetchOutcome { Success, Failure, Pending, Unfinished };

struct ServicesConfig {
    int version = 1;
    bool workerThread = true;
    InternetMode internet = InternetMode::Os;

    std::string language = "English";
    std::optional<std::string> advertisingId = std::string("6f1c2d3e-4b5a-4c6d-8e7f-9a0b1c2d3e4f");
    /// System memory the device reports, in MB; empty keeps the engine's.
    std::optional<double> memoryMB;

    ov::DependencyStatus dependencies = ov::DependencyStatus::Available;
    double dependencyLatency = 0.3;
    double setDefaultsLatency = 0.05;
    double fetchLatency = 0.5;
    FetchOutcome fetch = FetchOutcome::Success;
    double activateLatency = 0.05;
    TextValues remoteValues;

    double attributionLatency = 1.0;
    std::optional<eng::OrderedJson> attribution =
        eng::OrderedJson{{"trackerToken", "abc123"}, {"trackerName", "Organic"}, {"network", "Organic"}};

    std::optional<double> gameAnalyticsReadyAfter = 2.0;
    TextValues gameAnalyticsValues;

    bool launchUrls = true;
    bool wifiPickerAvailable = true;
    double toastShortSeconds = 2.0;
    double toastLongSeconds = 3.5;
    InAppReviewConfig inAppReview;

    AdSimsConfig ads;

    /// The file's fields, grouped as the file groups them.
    static void fields(eng::Fields<ServicesConfig> f);
};

/// Reads the file; an empty path gives the defaults. Problems are logged, naming the file and field.
ServicesConfig loadServicesConfig(const std::filesystem::path& file);
ServicesConfig parseServicesConfig(const eng::OrderedJson& doc, const std::string& source);

const char* dependencyStatusName(ov::DependencyStatus status);

}  // namespace services
