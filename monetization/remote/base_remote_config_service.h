#pragma once
// The remote-configuration service the SDK talks to: local defaults, typed reads and the
// fetch-complete event.
#include <string>

#include "monetization/remote/remote_value.h"
#include "monetization/sdk/boxed.h"
#include "monetization/sdk/handler_list.h"

namespace ov {

class BaseRemoteConfigService {
public:
    virtual ~BaseRemoteConfigService() = default;

    /// Raised on the main thread each time fetched values have been activated.
    HandlerList<> OnFetchComplete{Tag::Firebase};

    virtual void Initialize() = 0;
    /// Adds or replaces a local default; its boxed type is the type later reads must ask for.
    virtual void AddOrUpdateValue(const std::string& key, Boxed value) = 0;

    template <class T>
    RemoteValue<T> GetRemoteValue(const std::string& key) {
        RemoteValue<Boxed> boxed = GetBoxedRemoteValue(key, typeCodeOf<T>());
        if (const T* value = boxed.Value.as<T>()) return {*value, boxed.Source};
        return {T{}, FetchSource::StaticValue};
    }

    void InvokeOnFetchComplete() {
        if (!OnFetchComplete.empty()) OnFetchComplete.raise();
    }

protected:
    /// The value boxed as exactly the type of `code`, or an empty box with StaticValue.
    virtual RemoteValue<Boxed> GetBoxedRemoteValue(const std::string& key, TypeCode code) = 0;
};

}  // namespace ov
