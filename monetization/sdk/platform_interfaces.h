#pragma once
// The platform calls the SDK makes outside the engine: the platform-side logger and device-info
// classes, toasts, the Wi-Fi picker, the URL opener, reachability and the ad library's app-state
// notifier. The services layer implements them; a missing one is replaced by a quiet stand-in.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ov {

/// The platform-side logger class: it decides what to print.
class IPlatformLogger {
public:
    virtual ~IPlatformLogger() = default;
    virtual void logMessage(const std::string& text) = 0;
    virtual void logWarning(const std::string& text) = 0;
    virtual void logError(const std::string& text) = 0;
};

/// The platform-side device-info class.
class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;
    /// The advertising id; nullopt on any platform error.
    virtual std::optional<std::string> getAdvertisingId() = 0;
    /// The device's system language by its English name ("English", "German", ...).
    virtual std::string systemLanguage() = 0;
    /// Keeps the screen from dimming or sleeping while the app runs.
    virtual void keepScreenOn() = 0;
};

class IToastService {
public:
    virtual ~IToastService() = default;
    /// Shows a short or long toast; false with `error` set when the platform refused.
    virtual bool showToast(const std::string& message, bool isLong, std::string* error) = 0;
};

class IWifiPicker {
public:
    virtual ~IWifiPicker() = default;
    /// Opens the system's Wi-Fi network picker; false with `error` set on a platform error.
    virtual bool pickWifiNetwork(std::string* error) = 0;
};

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    /// Opens a web address in the system browser; false with `error` set when it was refused.
    virtual bool openUrl(const std::string& url, std::string* error) = 0;
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class IReachability {
public:
    virtual ~IReachability() = default;
    /// What the device reports; no request is made.
    virtual NetworkReachability internetReachability() = 0;
};

enum class AppState { Background, Foreground };

constexpr const char* appStateName(AppState s) { return s == AppState::Foreground ? "Foreground" : "Background"; }

/// The ad library's application-state notifier (the app went to the background or came back).
/// Handlers are called on the main thread, so they may show an ad directly.
class IAppStateNotifier {
public:
    virtual ~IAppStateNotifier() = default;
    virtual std::uint32_t subscribe(std::function<void(AppState)> handler) = 0;
    virtual void unsubscribe(std::uint32_t id) = 0;
};

}  // namespace ov
