#pragma once
// The platform-side classes on the desktop: the SDK's logger, device info, the Wi-Fi picker and the
// ad library's app-state notifier.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

#include "monetization/sdk/handler_list.h"
#include "monetization/sdk/platform_interfaces.h"
#include "services/host/call_recorder.h"
#include "services/host/services_config.h"

namespace services {

/// Writes every SDK line with its severity and game time to DATA_DIR/sdk.log, and to the console
/// (the engine log) while verbose SDK logging ("UseLogs") is on. Safe from any thread.
class PlatformLoggerSim : public ov::IPlatformLogger {
public:
    PlatformLoggerSim(const std::filesystem::path& file, std::shared_ptr<const SimClock> clock);
    void logMessage(const std::string& text) override { write("info", text); }
    void logWarning(const std::string& text) override { write("warning", text); }
    void logError(const std::string& text) override { write("error", text); }
    void setConsole(bool on) { console_.store(on, std::memory_order_relaxed); }

private:
    void write(const char* severity, const std::string& text);
    std::shared_ptr<const SimClock> clock_;
    std::mutex mutex_;
    std::ofstream out_;
    std::atomic<bool> console_{false};
};

class DeviceInfoSim : public ov::IDeviceInfo {
public:
    DeviceInfoSim(const ServicesConfig& config, std::shared_ptr<CallRecorder> recorder)
        : language_(config.language), advertisingId_(config.advertisingId), recorder_(std::move(recorder)) {}
    std::optional<std::string> getAdvertisingId() override { return advertisingId_; }
    std::string systemLanguage() override { return language_; }
    void keepScreenOn() override { recorder_->record("Device", "KeepScreenOn"); }

private:
    std::string language_;
    std::optional<std::string> advertisingId_;
    std::shared_ptr<CallRecorder> recorder_;
};

/// Records the request; a device without the picker refuses it.
class WifiPickerSim : public ov::IWifiPicker {
public:
    WifiPickerSim(bool available, std::shared_ptr<CallRecorder> recorder)
        : available_(available), recorder_(std::move(recorder)) {}
    bool pickWifiNetwork(std::string* error) override;

private:
    bool available_;
    std::shared_ptr<CallRecorder> recorder_;
};

/// Foreground and background as the app is resumed and paused (main thread).
class AppStateNotifierSim : public ov::IAppStateNotifier {
public:
    std::uint32_t subscribe(std::function<void(ov::AppState)> handler) override {
        return handlers_.add(std::move(handler));
    }
    void unsubscribe(std::uint32_t id) override { handlers_.remove(id); }
    void deliver(ov::AppState state) { handlers_.raise(state); }

private:
    ov::HandlerList<ov::AppState> handlers_{ov::Tag::Admob};
};

}  // namespace services
