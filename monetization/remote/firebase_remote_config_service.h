#pragma once
// Remote configuration over Firebase Remote Config, with the local defaults registered at start-up.
#include <memory>

#include "monetization/remote/base_remote_config_service.h"

namespace ov {

class FirebaseRemoteConfigService : public BaseRemoteConfigService,
                                    public std::enable_shared_from_this<FirebaseRemoteConfigService> {
public:
    FirebaseRemoteConfigService();

    /// Hands the defaults to Firebase, then fetches.
    void Initialize() override;
    void FetchDataAsync();
    void FetchComplete(bool taskCompleted);
    void AddOrUpdateValue(const std::string& key, Boxed value) override;
    const BoxedMap& Defaults() const { return defaults; }

protected:
    /// Firebase's value while Firebase analytics is up (a key Firebase does not know falls back to
    /// the local default), else the local default as registered, else the zero value.
    RemoteValue<Boxed> GetBoxedRemoteValue(const std::string& key, TypeCode code) override;

private:
    BoxedMap defaults;
};

}  // namespace ov
