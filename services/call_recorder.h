#pragma once
// What the simulated services were sent, one JSON line each in DATA_DIR/services.jsonl:
//   {"service": "FirebaseAnalytics", "call": "LogEvent", "payload": {...}, "time": 12.5}
// ("time" is game time). Safe from any thread. Keys and tokens never reach it in clear.
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/data/json.h"
#include "services/sim_clock.h"

namespace services {

class CallRecorder {
public:
    /// An empty path records in memory only.
    CallRecorder(std::filesystem::path file, std::shared_ptr<const SimClock> clock);

    void record(const std::string& service, const std::string& call, eng::OrderedJson payload = eng::OrderedJson::object());
    /// Every line recorded so far (for tests and dumps).
    std::vector<eng::OrderedJson> lines() const;

private:
    std::shared_ptr<const SimClock> clock_;
    mutable std::mutex mutex_;
    std::ofstream out_;
    std::vector<eng::OrderedJson> lines_;
};

/// How a key or token is recorded: whether one is set and how long it is, never its text.
std::string redacted(const std::string& secret);

}  // namespace services
