/*
 * Writes the SDK's log lines to a file, stamped with game time, and also to the engine log while
 * the console is on, and answers requests for the Wi-Fi picker from a fixed setting.
 */
#include "services/host/platform_sims.h"

#include <cstdio>

#include "engine/core/log.h"

namespace services {

PlatformLoggerSim::PlatformLoggerSim(const std::filesystem::path& file, std::shared_ptr<const SimClock> clock)
    : clock_(std::move(clock)) {
    if (file.empty()) return;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    out_.open(file, std::ios::app);
    if (!out_) eng::Log::error("services: cannot write " + file.string() + "; SDK lines go to the console only");
}

void PlatformLoggerSim::write(const char* severity, const std::string& text) {
    {
        std::lock_guard lock(mutex_);
        if (out_) {
            char stamp[32];
            // Padded to ten characters so the columns line up: 12.5 becomes four spaces and
            // 12.500.
            std::snprintf(stamp, sizeof stamp, "%10.3f", clock_->gameTime());
            out_ << stamp << ' ' << severity << ' ' << text << '\n';
            out_.flush();
        }
    }
    if (!console_.load(std::memory_order_relaxed)) return;
    // Made a string so that == compares the text and not the pointers; any other severity counts
    // as Info.
    const std::string s = severity;
    eng::Log::write(s == "error"     ? eng::LogLevel::Error
                    : s == "warning" ? eng::LogLevel::Warning
                                     : eng::LogLevel::Info,
                    text);
}

bool WifiPickerSim::pickWifiNetwork(std::string* error) {
    // Recorded before the answer, so refused requests show up too.
    recorder_->record("WifiPicker", "PickWifiNetwork", {{"available", available_}});
    if (available_) return true;
    if (error) *error = "this device has no Wi-Fi network picker";
    return false;
}

}  // namespace services
