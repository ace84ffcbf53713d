/*
 * Sends each message to stderr, if the console filter lets it through, and then to the registered
 * sinks. One function-local state, built on first use, holds the sinks and console switches, and
 * its mutex guards every access to them. LogCapture is itself a sink that registers for its own
 * lifetime.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace eng {
namespace {
struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    bool verbose = false;
    bool console = true;
};
LogState& state() {
    static LogState s;
    return s;
}
}  // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::write(LogLevel level, const std::string& message) {
    auto& s = state();
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        // The level filter covers the console only: by default an Info line is not printed, yet
        // the sinks still receive it.
        if (s.console && (s.verbose || level >= LogLevel::Warning))
            std::fprintf(stderr, "[%s] %s\n", logLevelName(level), message.c_str());
        sinks.reserve(s.sinks.size());
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    }
    // Runs on copies after the lock is released, so a sink may itself log or add and remove sinks
    // without deadlocking on the mutex.
    for (auto& sink : sinks) sink(level, message);
}

int Log::addSink(Sink sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.emplace_back(s.nextId, std::move(sink));
    return s.nextId++;
}

void Log::removeSink(int id) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](auto& p) { return p.first == id; });
}

void Log::setConsoleVerbose(bool verbose) {
    std::lock_guard lock(state().mutex);
    state().verbose = verbose;
}

void Log::setConsoleEnabled(bool enabled) {
    std::lock_guard lock(state().mutex);
    state().console = enabled;
}

LogCapture::LogCapture() {
    sink_ = Log::addSink([this](LogLevel level, const std::string& text) {
        // One mutex shared by all captures; it is needed because write calls sinks outside the
        // log's own lock, so two threads can arrive here together.
        static std::mutex m;
        std::lock_guard lock(m);
        lines_.push_back({level, text});
    });
}

LogCapture::~LogCapture() { Log::removeSink(sink_); }

bool LogCapture::contains(const std::string& fragment) const {
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::contains(LogLevel level, const std::string& fragment) const {
    for (auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace eng
