/*
 * Loads the settings of the simulated services from a JSON file. loadServicesConfig reads and
 * parses the text; parseServicesConfig starts from a default ServicesConfig and lets the field
 * tables overwrite what the document gives, so a bad file or field ends in a logged error and
 * default values. ServicesConfig::fields describes the whole document and draws on the tables
 * above it for ads, consent and the review sheet, which are built once, on first use.
 */
#include "services/host/services_config.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/data/by_name_codec.h"
#include "engine/data/json_limits.h"

namespace services {
namespace {

// Used both to read the "dependencies" field and by dependencyStatusName, so the file and the
// callers of that function share one spelling.
const eng::ByName<ov::DependencyStatus, 8> kDependencyStatus{{{
    {ov::DependencyStatus::Available, "Available"},
    {ov::DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {ov::DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {ov::DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {ov::DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {ov::DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
    {ov::DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {ov::DependencyStatus::UnavailableOther, "UnavailableOther"},
}}};

// The values are used as column numbers in adFormatTableOf, so a change of order here needs the
// same change in its table.
enum class FormatKind { FullScreen, Rewarded, OnScreen };

/// Banners refreshing faster would load and pay several times a second.
constexpr double kMinRefreshSeconds = 5;

/// Only the fields the format uses, so any other is logged as unknown: full-screen formats have a
/// show error and a close button (rewarded ones a reward too); MAX names the mediated network and
/// refreshes its banners and MRecs.
eng::FieldTable adFormatTable(FormatKind kind, bool max) {
    // Worked through: an AdMob banner takes only loadLatency, outcomes and revenue; a MAX banner
    // adds network and refreshSeconds; a MAX rewarded ad has network, showError, closeAfter and
    // watchSeconds on top of those three.
    return eng::tableOf<AdFormatSim>([&](eng::Fields<AdFormatSim> f) {
        f.add("loadLatency", &AdFormatSim::loadLatency, NonNegative{});
        f.add("outcomes", &AdFormatSim::outcomes, Outcomes{});
        f.add("revenue", &AdFormatSim::revenue, NonNegative{"an amount of US dollars"});
        if (max) f.add("network", &AdFormatSim::network);
        if (kind == FormatKind::OnScreen) {
            // A value of 3 is refused with "expected a number of seconds, 5 or more" and the
            // default stays.
            if (max) f.add("refreshSeconds", &AdFormatSim::refreshSeconds, AtLeast{kMinRefreshSeconds});
            return;
        }
        f.add("showError", &AdFormatSim::showError, TextOrNull{});
        f.add("closeAfter", &AdFormatSim::closeAfter, NonNegative{});
        if (kind == FormatKind::Rewarded) f.add("watchSeconds", &AdFormatSim::watchSeconds, NonNegative{});
    });
}

const eng::FieldTable& adFormatTableOf(FormatKind kind, bool max) {
    // Row 0 is AdMob and row 1 MAX, with columns in FormatKind order, so a MAX rewarded ad reads
    // tables[1][1]. All six are built on the first call and live on, which keeps the returned
    // reference good.
    static const eng::FieldTable tables[2][3] = {
        {adFormatTable(FormatKind::FullScreen, false), adFormatTable(FormatKind::Rewarded, false),
         adFormatTable(FormatKind::OnScreen, false)},
        {adFormatTable(FormatKind::FullScreen, true), adFormatTable(FormatKind::Rewarded, true),
         adFormatTable(FormatKind::OnScreen, true)},
    };
    return tables[max ? 1 : 0][static_cast<int>(kind)];
}

// Both networks fill the same AdNetworkSim, but each table offers only the keys its network has:
// mrec, initSuccess and countryCode for MAX, collapsibleBanner and immersive for AdMob. A key that
// belongs to the other network therefore counts as unknown.
eng::FieldTable adNetworkTable(bool max) {
    return eng::tableOf<AdNetworkSim>([&](eng::Fields<AdNetworkSim> f) {
        auto format = [&](const char* key, AdFormatSim AdNetworkSim::*member, FormatKind kind) {
            f.record(key, member, adFormatTableOf(kind, max));
        };
        f.add("initLatency", &AdNetworkSim::initLatency, NonNegative{});
        if (max) {
            f.add("initSuccess", &AdNetworkSim::initSuccess);
            f.add("countryCode", &AdNetworkSim::countryCode);
            format("banner", &AdNetworkSim::banner, FormatKind::OnScreen);
            format("mrec", &AdNetworkSim::mrec, FormatKind::OnScreen);
        } else {
            format("collapsibleBanner", &AdNetworkSim::collapsibleBanner, FormatKind::OnScreen);
            format("banner", &AdNetworkSim::banner, FormatKind::OnScreen);
            format("immersive", &AdNetworkSim::immersive, FormatKind::OnScreen);
        }
        format("interstitial", &AdNetworkSim::interstitial, FormatKind::FullScreen);
        format("rewarded", &AdNetworkSim::rewarded, FormatKind::Rewarded);
        format("appOpen", &AdNetworkSim::appOpen, FormatKind::FullScreen);
    });
}

const eng::FieldTable& admobTable() {
    static const eng::FieldTable table = adNetworkTable(false);
    return table;
}

const eng::FieldTable& maxTable() {
    static const eng::FieldTable table = adNetworkTable(true);
    return table;
}

const eng::FieldTable& consentTable() {
    static const eng::FieldTable table = eng::tableOf<ConsentSim>([](eng::Fields<ConsentSim> f) {
        f.add("geography", &ConsentSim::geography,
              eng::ByName<ConsentSim::Geography, 2>{
                  {{{ConsentSim::Geography::EEA, "EEA"}, {ConsentSim::Geography::Other, "Other"}}}});
        f.add("formRequired", &ConsentSim::formRequired);
        f.add("answer", &ConsentSim::answer,
              eng::ByName<ConsentSim::Answer, 4>{{{{ConsentSim::Answer::All, "all"},
                                                   {ConsentSim::Answer::None, "none"},
                                                   {ConsentSim::Answer::Custom, "custom"},
                                                   {ConsentSim::Answer::Player, "player"}}}});
        f.add("purposeConsents", &ConsentSim::purposeConsents);
        f.add("answerAfter", &ConsentSim::answerAfter, NonNegative{});
        f.add("updateError", &ConsentSim::updateError, TextOrNull{});
        f.add("formError", &ConsentSim::formError, TextOrNull{});
        f.add("updateLatency", &ConsentSim::updateLatency, NonNegative{});
        f.add("formLatency", &ConsentSim::formLatency, NonNegative{});
    });
    return table;
}

const eng::FieldTable& inAppReviewTable() {
    static const eng::FieldTable table = eng::tableOf<InAppReviewConfig>([](eng::Fields<InAppReviewConfig> f) {
        f.add("requestLatency", &InAppReviewConfig::requestLatency, NonNegative{});
        f.add("requestError", &InAppReviewConfig::requestError, TextOrNull{});
        f.add("sheetSeconds", &InAppReviewConfig::sheetSeconds, NonNegative{});
        f.add("launchError", &InAppReviewConfig::launchError, TextOrNull{});
    });
    return table;
}

}  // namespace

// A section adds a level of nesting in the file while its fields still land in this same struct; a
// record steps into a nested struct with a table of its own; inner switches to a nested struct
// without adding a key. So {"toast": {"shortSeconds": 1}} sets toastShortSeconds.
void ServicesConfig::fields(eng::Fields<ServicesConfig> f) {
    using C = ServicesConfig;
    f.add("version", &C::version, FormatVersion{});
    // A bool in the struct but a word in the file: "worker" sets true and "main" false.
    f.add("completions", &C::workerThread, eng::ByName<bool, 2>{{{{true, "worker"}, {false, "main"}}}});
    f.add("internet", &C::internet,
          eng::ByName<InternetMode, 3>{
              {{{InternetMode::Os, "os"}, {InternetMode::On, "on"}, {InternetMode::Off, "off"}}}});
    f.section("device", [](eng::Fields<C> device) {
        device.add("language", &C::language);
        device.add("advertisingId", &C::advertisingId, TextOrNull{});
        // null empties the optional, which differs from 0; a negative number is refused as
        // "expected a number of megabytes, 0 or more".
        device.add("memoryMB", &C::memoryMB, NonNegativeOrNull{"a number of megabytes"});
    });
    f.section("firebase", [](eng::Fields<C> firebase) {
        firebase.add("dependencies", &C::dependencies, kDependencyStatus);
        firebase.add("dependencyLatency", &C::dependencyLatency, NonNegative{});
        firebase.section("remoteConfig", [](eng::Fields<C> remote) {
            remote.add("setDefaultsLatency", &C::setDefaultsLatency, NonNegative{});
            remote.add("fetchLatency", &C::fetchLatency, NonNegative{});
            remote.add("fetch", &C::fetch,
                       eng::ByName<FetchOutcome, 4>{{{{FetchOutcome::Success, "Success"},
                                                      {FetchOutcome::Failure, "Failure"},
                                                      {FetchOutcome::Pending, "Pending"},
                                                      {FetchOutcome::Unfinished, "Unfinished"}}}});
            remote.add("activateLatency", &C::activateLatency, NonNegative{});
            remote.add("values", &C::remoteValues, Texts{});
        });
    });
    f.section("adjust", [](eng::Fields<C> adjust) {
        adjust.add("attributionLatency", &C::attributionLatency, NonNegative{});
        adjust.add("attribution", &C::attribution, ObjectOrNull{});
    });
    f.section("gameAnalytics", [](eng::Fields<C> ga) {
        ga.add("readyAfter", &C::gameAnalyticsReadyAfter, NonNegativeOrNull{});
        ga.add("values", &C::gameAnalyticsValues, Texts{});
    });
    // The struct keeps these under ads, but "admob", "max" and "consent" are top-level keys of the
    // file.
    eng::Fields<AdSimsConfig> ads = f.inner(&C::ads);
    ads.record("admob", &AdSimsConfig::admob, admobTable());
    ads.record("max", &AdSimsConfig::max, maxTable());
    ads.record("consent", &AdSimsConfig::consent, consentTable());
    f.section("developer", [](eng::Fields<C> developer) {
        // Stored with the ad settings although the file lists it under "developer".
        developer.inner(&C::ads).add("adsTestPanel", &AdSimsConfig::adsTestPanel);
    });
    f.section("urlOpener", [](eng::Fields<C> opener) { opener.add("launch", &C::launchUrls); });
    f.section("wifiPicker", [](eng::Fields<C> picker) { picker.add("available", &C::wifiPickerAvailable); });
    f.section("toast", [](eng::Fields<C> toast) {
        toast.add("shortSeconds", &C::toastShortSeconds, NonNegative{});
        toast.add("longSeconds", &C::toastLongSeconds, NonNegative{});
    });
    f.record("inAppReview", &C::inAppReview, inAppReviewTable());
}

const char* dependencyStatusName(ov::DependencyStatus status) { return kDependencyStatus.name(status); }

ServicesConfig parseServicesConfig(const eng::OrderedJson& doc, const std::string& source) {
    // Starts with the defaults, so a field the document leaves out needs no handling.
    ServicesConfig c;
    if (!doc.is_object()) {
        eng::Log::error("services config " + source + ": not a JSON object; using the defaults");
        return c;
    }
    eng::LoadContext ctx("services config " + source, nullptr, nullptr);
    // Set before the read: each problem goes to the log and reading carries on with the next
    // field. With {"completions": "main", "toast": {"shortSeconds": -1}} the worker is turned off
    // and toastShortSeconds stays at 2.
    ctx.keepGoing = [](const std::string& problem) { eng::Log::error(problem + "; using the default"); };
    // The codecs take eng::Json, so the ordered document is converted first.
    eng::recordTable<ServicesConfig>().read(&c, eng::Json(doc), ctx, {});
    return c;
}

ServicesConfig loadServicesConfig(const std::filesystem::path& file) {
    // No path means no file was asked for, so nothing is logged.
    if (file.empty()) return {};
    std::ifstream in(file);
    if (!in) {
        eng::Log::error("services config " + file.string() + ": cannot be read; using the defaults");
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string problem;
    eng::OrderedJson doc = eng::parseJsonLimited<eng::OrderedJson>(text.str(), problem, true);
    // Malformed text comes back as a discarded value, with the reason in problem. It has to be
    // caught here, where the reason is known; parseServicesConfig would report it only as not a
    // JSON object.
    if (doc.is_discarded()) {
        eng::Log::error("services config " + file.string() + ": " + problem + "; using the defaults");
        return {};
    }
    return parseServicesConfig(doc, file.string());
}

}  // namespace services
