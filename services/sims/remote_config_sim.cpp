/*
 * Plays the service with three maps of texts: a fetch copies server_ into fetched_, an activation
 * copies fetched_ into active_, and reads look in active_ first and then in defaults_. Fetched
 * values therefore stay invisible to reads until ActivateAsync completes. Each asynchronous call
 * does its work in a job given to deps_.completions, while mutex_ guards the maps and info_
 * against readers on other threads. Callbacks run after the lock is released, so they may call
 * straight back into the reads.
 */
#include "services/sims/remote_config_sim.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

namespace services {
namespace {
constexpr const char* kService = "FirebaseRemoteConfig";

std::string lower(std::string s) {
    // std::tolower is undefined for negative values other than EOF, so each char goes in as an
    // unsigned char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string utcNow() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The text takes 23 characters and a terminator, as in "2001-02-03 04:05:06 UTC".
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

std::invalid_argument notA(const char* type, const std::string& key, const std::string& text) {
    return std::invalid_argument("remote value '" + text + "' of key '" + key + "' cannot be read as " + type);
}

}  // namespace

RemoteConfigSim::RemoteConfigSim(const ServicesConfig& config, SimDeps deps)
    : deps_(std::move(deps)),
      setDefaultsLatency_(config.setDefaultsLatency),
      fetchLatency_(config.fetchLatency),
      activateLatency_(config.activateLatency),
      outcome_(config.fetch),
      server_(config.remoteValues.begin(), config.remoteValues.end()) {}

// Booleans and enums get their own forms ahead of textOf: an enum whose number is 2 becomes "2",
// which LongValue can read back.
std::string RemoteConfigSim::defaultText(const ov::Boxed& value) {
    if (auto* b = value.as<bool>()) return *b ? "true" : "false";
    if (auto* e = value.as<ov::BoxedEnum>()) return std::to_string(e->number);
    return ov::textOf(value);
}

void RemoteConfigSim::SetDefaultsAsync(const ov::BoxedMap& defaults, std::function<void()> onDone) {
    eng::OrderedJson list = eng::OrderedJson::array();
    // The texts are made before the call returns, so the job does not depend on the caller's map.
    std::map<std::string, std::string> texts;
    for (auto& [key, value] : defaults) {
        list.push_back({{"key", key}, {"type", value.typeName()}, {"value", ov::toJson(value)}});
        texts[key] = defaultText(value);
    }
    deps_.recorder->record(kService, "SetDefaultsAsync", {{"defaults", list}});
    deps_.completions->after(setDefaultsLatency_, [this, texts = std::move(texts), onDone = std::move(onDone)] {
        {
            std::lock_guard lock(mutex_);
            // The whole map is replaced, not merged: a key missing from the new defaults is gone.
            // Until this job runs, reads still see the previous defaults.
            defaults_ = texts;
        }
        // mutex_ is not recursive, so a callback that read a value under the lock would deadlock.
        if (onDone) onDone();
    });
}

void RemoteConfigSim::FetchAsync(double cacheExpirationSeconds, std::function<void(bool)> onDone) {
    deps_.recorder->record(kService, "FetchAsync", {{"cacheExpiration", cacheExpirationSeconds}});
    deps_.completions->after(fetchLatency_, [this, onDone = std::move(onDone)] {
        // Connectivity is judged when the answer is due, not when the fetch was asked for; being
        // offline overrides the configured outcome.
        bool online = deps_.online();
        FetchOutcome outcome = online ? outcome_ : FetchOutcome::Failure;
        const char* status = "Unfinished";
        {
            std::lock_guard lock(mutex_);
            if (outcome == FetchOutcome::Success) {
                fetched_ = server_;
                hasFetched_ = true;
                // Success replaces the whole info_ with a new time; failure and pending change
                // only the status, so the time of the last success stays.
                info_ = {ov::LastFetchStatus::Success, utcNow()};
            } else if (outcome == FetchOutcome::Failure) {
                info_.LastFetchStatus = ov::LastFetchStatus::Failure;
            } else if (outcome == FetchOutcome::Pending) {
                info_.LastFetchStatus = ov::LastFetchStatus::Pending;
            }
            // An unfinished fetch leaves info_ as it was and is recorded under its own word
            // instead of the previous status.
            if (outcome != FetchOutcome::Unfinished) status = ov::lastFetchStatusName(info_.LastFetchStatus);
        }
        eng::OrderedJson payload{{"status", status}};
        if (!online) payload["reason"] = "offline";
        deps_.recorder->record(kService, "FetchCompleted", payload);
        // The flag means that the fetch completed, not that it succeeded: a failure also passes
        // true, and the caller must look at Info() to tell them apart.
        if (onDone) onDone(outcome != FetchOutcome::Unfinished);
    });
}

ov::ConfigInfo RemoteConfigSim::Info() {
    std::lock_guard lock(mutex_);
    return info_;
}

void RemoteConfigSim::ActivateAsync(std::function<void(bool)> onDone) {
    deps_.completions->after(activateLatency_, [this, onDone = std::move(onDone)] {
        bool changed = false;
        eng::OrderedJson keys = eng::OrderedJson::array();
        {
            std::lock_guard lock(mutex_);
            if (hasFetched_) {
                // Activating the same fetched set twice reports true at most the first time, since
                // the maps are then equal.
                changed = active_ != fetched_;
                active_ = fetched_;
            }
            for (auto& [key, value] : active_) keys.push_back(key);
        }
        deps_.recorder->record(kService, "ActivateAsync", {{"changed", changed}, {"activeKeys", keys}});
        if (onDone) onDone(changed);
    });
}

// Returns copies, so the result stays valid after the lock is released and another thread replaces
// the maps. A key in neither map gives an empty text marked StaticValue, which the typed reads
// turn into false, 0 or "".
RemoteConfigSim::Text RemoteConfigSim::lookup(const std::string& key) {
    std::lock_guard lock(mutex_);
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ov::ValueSource::RemoteValue};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ov::ValueSource::DefaultValue};
    return {"", ov::ValueSource::StaticValue};
}

ov::ValueSource RemoteConfigSim::Source(const std::string& key) { return lookup(key).source; }

bool RemoteConfigSim::BooleanValue(const std::string& key) {
    std::string text = lower(lookup(key).value);
    if (text == "true" || text == "1" || text == "yes" || text == "y" || text == "on") return true;
    if (text.empty() || text == "false" || text == "0" || text == "no" || text == "n" || text == "off") return false;
    throw notA("a boolean", key, text);
}

std::int64_t RemoteConfigSim::LongValue(const std::string& key) {
    std::string text = lookup(key).value;
    if (text.empty()) return 0;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12abc" stops at the "a" and throws, as does
    // "9223372036854775808", one past the largest value.
    if (error != std::errc{} || end != text.data() + text.size()) throw notA("a 64-bit integer", key, text);
    return value;
}

double RemoteConfigSim::DoubleValue(const std::string& key) {
    std::string text = lookup(key).value;
    if (text.empty()) return 0;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // Trailing text such as "1.5x" throws, but range is not checked: "1e999" comes back as
    // infinity.
    if (end != text.c_str() + text.size()) throw notA("a number", key, text);
    return value;
}

std::string RemoteConfigSim::StringValue(const std::string& key) { return lookup(key).value; }

}  // namespace services
