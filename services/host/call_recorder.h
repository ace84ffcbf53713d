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
#include "services/host/sim_clock.h"

namespace services {

class CallRecorder {
public:
    /// An empty path (or a file that cannot be written) records in memory instead, so a long run
    /// writing to its file does not keep every line.
    CallRecorder(std::filesystem::path file, std::shared_ptr<const SimClock> clock);

    void record(const std::string& service, const std::string& call,
                eng::OrderedJson payload = eng::OrderedJson::object());
    /// Every line recorded in memory so far (for tests); none while they go to the file.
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
