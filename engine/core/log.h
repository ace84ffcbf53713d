#pragma once
// Engine-wide log with pluggable sinks. Bad data and failed service calls are logged with a named
// failure and a safe result; tests capture the log and check the message.
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

const char* logLevelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;
    static void write(LogLevel level, const std::string& message);
    static void debug(const std::string& m) { write(LogLevel::Debug, m); }
    static void info(const std::string& m) { write(LogLevel::Info, m); }
    static void warning(const std::string& m) { write(LogLevel::Warning, m); }
    static void error(const std::string& m) { write(LogLevel::Error, m); }
    /// Adds a sink; returns its id for removeSink.
    static int addSink(Sink sink);
    static void removeSink(int id);
    /// Console printing of Info and Debug lines (warnings and errors always print).
    static void setConsoleVerbose(bool verbose);
    static void setConsoleEnabled(bool enabled);
};

/// Collects every line written while it lives (for tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& lines() const { return lines_; }
    bool contains(const std::string& fragment) const;
    bool contains(LogLevel level, const std::string& fragment) const;
    void clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    int sink_ = 0;
};

/// Builds a string from streamable parts: cat("x=", 3, " y=", 2.5f).
template <class... A>
std::string cat(const A&... parts) {
    std::ostringstream s;
    (s << ... << parts);
    return s.str();
}

}  // namespace eng
