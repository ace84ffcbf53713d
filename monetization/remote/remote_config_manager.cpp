/*
 * Owns the remote config service and the settings record built from its "AdsSettings" text. A
 * finished fetch triggers CreateAndUpdateConfig, which reads the text through the service and lays
 * it over the record. Asking for the record earlier builds it from whatever the service can answer
 * at that moment.
 */
#include "monetization/remote/remote_config_manager.h"

#include <memory>
#include <optional>

#include "engine/data/json_limits.h"
#include "engine/data/load_context.h"
#include "monetization/remote/firebase_remote_config_service.h"
#include "monetization/sdk/logger_service.h"

namespace ov {
namespace {

struct RemoteState {
    // Held by shared_ptr because the service calls shared_from_this in its asynchronous steps.
    std::shared_ptr<FirebaseRemoteConfigService> remoteConfig = std::make_shared<FirebaseRemoteConfigService>();
    std::optional<RemoteConfiguration> m_Configuration;
};

RemoteState& state() {
    static RemoteState s;
    return s;
}

}  // namespace

BaseRemoteConfigService& RemoteConfigManager::remoteConfig() { return *state().remoteConfig; }

void RemoteConfigManager::Initialize() {
    // Subscribing comes first so that the first completed fetch cannot be missed. The handler
    // belongs to the current service, so after Dispose a new Initialize is needed.
    OnFetchComplete::add(&RemoteConfigManager::CreateAndUpdateConfig);
    remoteConfig().Initialize();
}

const RemoteConfiguration& RemoteConfigManager::Configuration() {
    if (!state().m_Configuration) CreateAndUpdateConfig();
    // Refreshes write into this same object, so a kept reference sees new values; Dispose ends its
    // life.
    return *state().m_Configuration;
}

void RemoteConfigManager::CreateAndUpdateConfig() {
    // Defaults are filled in only once. On later refreshes, members absent from the text keep what
    // an earlier text gave them.
    if (!state().m_Configuration) state().m_Configuration = RemoteConfiguration{};
    applyAdsSettings(GetRemoteValue<std::string>(REMOTE_KEY).Value, *state().m_Configuration);
}

void RemoteConfigManager::Dispose() {
    state().m_Configuration.reset();
    state().remoteConfig = std::make_shared<FirebaseRemoteConfigService>();
}

void applyAdsSettings(const std::string& text, RemoteConfiguration& record) {
    if (text.empty()) {
        Message::LogWarning(Tag::SDK, "AdsSettings is empty; the settings keep their values");
        return;
    }
    std::string problem;
    eng::Json parsed = eng::parseJsonLimited<eng::Json>(text, problem);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Message::LogError(Tag::SDK, "AdsSettings is not a JSON object" + (problem.empty() ? "" : " (" + problem + ")") +
                                        "; the settings keep their values");
        return;
    }
    // Members this build does not know are left to newer builds.
    const eng::FieldTable& table = eng::recordTable<RemoteConfiguration>();
    eng::Json known = eng::Json::object();
    for (auto it = parsed.begin(); it != parsed.end(); ++it)
        if (table.field(it.key())) known[it.key()] = it.value();
    // Reading goes into a copy, so an error halfway leaves the record untouched. With
    // {"NextInterstitialDelay":30} only the delay changes, and the three flags are carried over.
    RemoteConfiguration updated = record;
    eng::LoadContext ctx("AdsSettings", nullptr, nullptr);
    try {
        table.read(&updated, known, ctx, {});
    } catch (const eng::LoadError& e) {
        Message::LogError(Tag::SDK, std::string("AdsSettings rejected, the settings keep their values: ") + e.what());
        return;
    }
    record = updated;
}

}  // namespace ov
