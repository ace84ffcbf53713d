#pragma once
#include <functional>
#include <string>

namespace ov {

/// Starts one network's client library.
class IAdNetworkService {
public:
    virtual ~IAdNetworkService() = default;
    /// Starts the library with the application key; `onInitialized` (no arguments, any thread) is
    /// called once the library reports that it is ready.
    virtual void Initialize(const std::string& appID, std::function<void()> onInitialized) = 0;
};

}  // namespace ov
