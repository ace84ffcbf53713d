/*
 * Turns each call into one JSON object and sends it to a single place: the file when it opened, or
 * the vector in memory when it did not. One mutex guards both, so lines from different threads
 * never mix.
 */
#include "services/host/call_recorder.h"

#include "engine/core/log.h"

namespace services {

CallRecorder::CallRecorder(std::filesystem::path file, std::shared_ptr<const SimClock> clock)
    : clock_(std::move(clock)) {
    if (file.empty()) return;
    std::error_code ec;
    // An error is left in ec instead of thrown; if the folder is missing, the open below fails and
    // logs it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    out_.open(file, std::ios::app);
    if (!out_) eng::Log::error("services: cannot write " + file.string() + "; calls are recorded in memory only");
}

void CallRecorder::record(const std::string& service, const std::string& call, eng::OrderedJson payload) {
    eng::OrderedJson line;
    line["service"] = service;
    line["call"] = call;
    line["payload"] = std::move(payload);
    line["time"] = clock_->gameTime();
    std::lock_guard lock(mutex_);
    if (out_.is_open()) {
        out_ << line.dump() << '\n';
        out_.flush();
    } else {
        lines_.push_back(std::move(line));
    }
}

std::vector<eng::OrderedJson> CallRecorder::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::string redacted(const std::string& secret) {
    return secret.empty() ? "<missing>" : "<set, " + std::to_string(secret.size()) + " characters>";
}

}  // namespace services
