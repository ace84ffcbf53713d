#include "services/host/services_config.h"

#include <array>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/log.h"

namespace services {
namespace {

constexpr std::array<std::pair<ov::DependencyStatus, const char*>, 8> kStatusNames{{
    {ov::DependencyStatus::Available, "Available"},
    {ov::DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {ov::DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {ov::DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {ov::DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {ov::DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
    {ov::DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {ov::DependencyStatus::UnavailableOther, "UnavailableOther"},
}};

/// Reads one object's members, logging each problem with the member's dotted path.
class Reader {
public:
    Reader(const eng::OrderedJson& object, std::string source, std::string path)
        : object_(object), source_(std::move(source)), path_(std::move(path)) {}
    ~Reader() {
        if (!object_.is_object()) return;
        for (auto it = object_.begin(); it != object_.end(); ++it)
            if (!seen_.count(it.key())) problem(it.key(), "unknown field");
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    const eng::OrderedJson* member(const std::string& key) {
        seen_.insert(key);
        if (!object_.is_object() || !object_.contains(key)) return nullptr;
        return &object_[key];
    }
    Reader child(const std::string& key) {
        static const eng::OrderedJson empty = eng::OrderedJson::object();
        const eng::OrderedJson* m = member(key);
        if (m && !m->is_object()) problem(key, "expected an object");
        return Reader(m && m->is_object() ? *m : empty, source_, dotted(key));
    }
    void number(const std::string& key, double& v, const char* what = "a number of seconds") {
        if (auto* m = member(key)) {
            if (m->is_number() && m->get<double>() >= 0)
                v = m->get<double>();
            else
                problem(key, std::string("expected ") + what + ", 0 or more");
        }
    }
    void optionalNumber(const std::string& key, std::optional<double>& v, const char* what = "a number of seconds") {
        if (auto* m = member(key)) {
            if (m->is_null())
                v.reset();
            else if (m->is_number() && m->get<double>() >= 0)
                v = m->get<double>();
            else
                problem(key, std::string("expected ") + what + ", 0 or more");
        }
    }
    void boolean(const std::string& key, bool& v) {
        if (auto* m = member(key)) {
            if (m->is_boolean())
                v = m->get<bool>();
            else
                problem(key, "expected true or false");
        }
    }
    void text(const std::string& key, std::string& v) {
        if (auto* m = member(key)) {
            if (m->is_string())
                v = m->get<std::string>();
            else
                problem(key, "expected a text");
        }
    }
    void optionalText(const std::string& key, std::optional<std::string>& v) {
        if (auto* m = member(key)) {
            if (m->is_null())
                v.reset();
            else if (m->is_string())
                v = m->get<std::string>();
            else
                problem(key, "expected a text or null");
        }
    }
    template <class E, std::size_t N>
    void choice(const std::string& key, E& v, const std::array<std::pair<E, const char*>, N>& names) {
        auto* m = member(key);
        if (!m) return;
        if (m->is_string())
            for (auto& [value, name] : names)
                if (m->get<std::string>() == name) {
                    v = value;
                    return;
                }
        std::string allowed;
        for (auto& [value, name] : names) allowed += (allowed.empty() ? "" : ", ") + std::string(name);
        problem(key, "expected one of " + allowed);
    }
    /// A map of texts; other JSON values are taken as their JSON text.
    void texts(const std::string& key, TextValues& v) {
        auto* m = member(key);
        if (!m) return;
        if (!m->is_object()) return problem(key, "expected an object of texts");
        v.clear();
        for (auto it = m->begin(); it != m->end(); ++it)
            v.emplace_back(it.key(), it.value().is_string() ? it.value().get<std::string>() : it.value().dump());
    }
    /// Ad load outcomes: "fill", "noFill" or {"error": "message"}, in order.
    void outcomes(const std::string& key, std::vector<AdLoadOutcome>& v) {
        auto* m = member(key);
        if (!m) return;
        std::vector<AdLoadOutcome> read;
        if (m->is_array())
            for (auto& item : *m) {
                if (item == "fill")
                    read.push_back({AdLoadOutcome::Kind::Fill, ""});
                else if (item == "noFill")
                    read.push_back({AdLoadOutcome::Kind::NoFill, ""});
                else if (item.is_object() && item.size() == 1 && item.contains("error") && item["error"].is_string())
                    read.push_back({AdLoadOutcome::Kind::Error, item["error"].get<std::string>()});
                else
                    return problem(key, "expected \"fill\", \"noFill\" or {\"error\": \"message\"} in the list");
            }
        if (read.empty()) return problem(key, "expected a list of one or more outcomes");
        v = std::move(read);
    }
    void optionalObject(const std::string& key, std::optional<eng::OrderedJson>& v) {
        if (auto* m = member(key)) {
            if (m->is_null())
                v.reset();
            else if (m->is_object())
                v = *m;
            else
                problem(key, "expected an object or null");
        }
    }

private:
    std::string dotted(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }
    void problem(const std::string& key, const std::string& why) const {
        eng::Log::error("services config " + source_ + ": field '" + dotted(key) + "': " + why + "; using the default");
    }
    const eng::OrderedJson& object_;
    std::string source_, path_;
    std::set<std::string> seen_;
};

enum class FormatKind { FullScreen, Rewarded, OnScreen };

/// Only the fields the format uses, so any other is logged as unknown: full-screen formats have a
/// show error and a close button (rewarded ones a reward too); MAX names the mediated network and
/// refreshes its banners and MRecs.
void readAdFormat(Reader&& r, AdFormatSim& f, FormatKind kind, bool max) {
    r.number("loadLatency", f.loadLatency);
    r.outcomes("outcomes", f.outcomes);
    r.number("revenue", f.revenue, "an amount of US dollars");
    if (max) r.text("network", f.network);
    if (kind == FormatKind::OnScreen) {
        if (max) r.number("refreshSeconds", f.refreshSeconds);
        return;
    }
    r.optionalText("showError", f.showError);
    r.number("closeAfter", f.closeAfter);
    if (kind == FormatKind::Rewarded) r.number("watchSeconds", f.watchSeconds);
}

void readAdNetwork(Reader&& r, AdNetworkSim& n, bool max) {
    r.number("initLatency", n.initLatency);
    if (max) {
        r.boolean("initSuccess", n.initSuccess);
        r.text("countryCode", n.countryCode);
        readAdFormat(r.child("banner"), n.banner, FormatKind::OnScreen, max);
        readAdFormat(r.child("mrec"), n.mrec, FormatKind::OnScreen, max);
    } else {
        readAdFormat(r.child("collapsibleBanner"), n.collapsibleBanner, FormatKind::OnScreen, max);
        readAdFormat(r.child("banner"), n.banner, FormatKind::OnScreen, max);
        readAdFormat(r.child("immersive"), n.immersive, FormatKind::OnScreen, max);
    }
    readAdFormat(r.child("interstitial"), n.interstitial, FormatKind::FullScreen, max);
    readAdFormat(r.child("rewarded"), n.rewarded, FormatKind::Rewarded, max);
    readAdFormat(r.child("appOpen"), n.appOpen, FormatKind::FullScreen, max);
}

void readConsent(Reader&& r, ConsentSim& c) {
    constexpr std::array<std::pair<ConsentSim::Geography, const char*>, 2> geographies{
        {{ConsentSim::Geography::EEA, "EEA"}, {ConsentSim::Geography::Other, "Other"}}};
    r.choice("geography", c.geography, geographies);
    r.boolean("formRequired", c.formRequired);
    constexpr std::array<std::pair<ConsentSim::Answer, const char*>, 4> answers{
        {{ConsentSim::Answer::All, "all"},
         {ConsentSim::Answer::None, "none"},
         {ConsentSim::Answer::Custom, "custom"},
         {ConsentSim::Answer::Player, "player"}}};
    r.choice("answer", c.answer, answers);
    r.text("purposeConsents", c.purposeConsents);
    r.number("answerAfter", c.answerAfter);
    r.optionalText("updateError", c.updateError);
    r.optionalText("formError", c.formError);
    r.number("updateLatency", c.updateLatency);
    r.number("formLatency", c.formLatency);
}

}  // namespace

const char* dependencyStatusName(ov::DependencyStatus status) {
    for (auto& [value, name] : kStatusNames)
        if (value == status) return name;
    return "?";
}

ServicesConfig parseServicesConfig(const eng::OrderedJson& doc, const std::string& source) {
    ServicesConfig c;
    if (!doc.is_object()) {
        eng::Log::error("services config " + source + ": not a JSON object; using the defaults");
        return c;
    }
    Reader root(doc, source, "");
    if (auto* version = root.member("version"); version && *version != 1)
        eng::Log::warning("services config " + source + ": version " + version->dump() +
                          " is not 1; reading it as version 1");
    bool worker = c.workerThread;
    constexpr std::array<std::pair<bool, const char*>, 2> threadNames{{{true, "worker"}, {false, "main"}}};
    root.choice("completions", worker, threadNames);
    c.workerThread = worker;
    constexpr std::array<std::pair<InternetMode, const char*>, 3> internetNames{
        {{InternetMode::Os, "os"}, {InternetMode::On, "on"}, {InternetMode::Off, "off"}}};
    root.choice("internet", c.internet, internetNames);
    {
        Reader device = root.child("device");
        device.text("language", c.language);
        device.optionalText("advertisingId", c.advertisingId);
        device.optionalNumber("memoryMB", c.memoryMB, "a number of megabytes");
    }
    {
        Reader firebase = root.child("firebase");
        firebase.choice("dependencies", c.dependencies, kStatusNames);
        firebase.number("dependencyLatency", c.dependencyLatency);
        Reader remote = firebase.child("remoteConfig");
        remote.number("setDefaultsLatency", c.setDefaultsLatency);
        remote.number("fetchLatency", c.fetchLatency);
        constexpr std::array<std::pair<FetchOutcome, const char*>, 4> fetchNames{
            {{FetchOutcome::Success, "Success"},
             {FetchOutcome::Failure, "Failure"},
             {FetchOutcome::Pending, "Pending"},
             {FetchOutcome::Unfinished, "Unfinished"}}};
        remote.choice("fetch", c.fetch, fetchNames);
        remote.number("activateLatency", c.activateLatency);
        remote.texts("values", c.remoteValues);
    }
    {
        Reader adjust = root.child("adjust");
        adjust.number("attributionLatency", c.attributionLatency);
        adjust.optionalObject("attribution", c.attribution);
    }
    {
        Reader ga = root.child("gameAnalytics");
        ga.optionalNumber("readyAfter", c.gameAnalyticsReadyAfter);
        ga.texts("values", c.gameAnalyticsValues);
    }
    readAdNetwork(root.child("admob"), c.ads.admob, false);
    readAdNetwork(root.child("max"), c.ads.max, true);
    readConsent(root.child("consent"), c.ads.consent);
    root.child("developer").boolean("adsTestPanel", c.ads.adsTestPanel);
    root.child("urlOpener").boolean("launch", c.launchUrls);
    root.child("wifiPicker").boolean("available", c.wifiPickerAvailable);
    {
        Reader toast = root.child("toast");
        toast.number("shortSeconds", c.toastShortSeconds);
        toast.number("longSeconds", c.toastLongSeconds);
    }
    {
        Reader review = root.child("inAppReview");
        review.number("requestLatency", c.inAppReview.requestLatency);
        review.optionalText("requestError", c.inAppReview.requestError);
        review.number("sheetSeconds", c.inAppReview.sheetSeconds);
        review.optionalText("launchError", c.inAppReview.launchError);
    }
    return c;
}

ServicesConfig loadServicesConfig(const std::filesystem::path& file) {
    if (file.empty()) return {};
    std::ifstream in(file);
    if (!in) {
        eng::Log::error("services config " + file.string() + ": cannot be read; using the defaults");
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    eng::OrderedJson doc = eng::OrderedJson::parse(text.str(), nullptr, false, true);
    if (doc.is_discarded()) {
        eng::Log::error("services config " + file.string() + ": not valid JSON; using the defaults");
        return {};
    }
    return parseServicesConfig(doc, file.string());
}

}  // namespace services
