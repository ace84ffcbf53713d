#pragma once
// The SDK's tagged logger: every line reads "[Tag] message" and goes to a logger service by severity.
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

#include "monetization/sdk/tag.h"

namespace ov {

class ILoggerService {
public:
    virtual ~ILoggerService() = default;
    virtual void Log(Tag tag, const std::string& message) = 0;
    virtual void LogWarning(Tag tag, const std::string& message) = 0;
    virtual void LogError(Tag tag, const std::string& message) = 0;
    virtual void LogException(Tag tag, const std::exception& e) = 0;
};

/// A type's name as written in the source ("ov::MRecAdUnit"), or the compiler's when it cannot be read back.
std::string readableTypeName(const std::type_info& type);
/// The "[{0}] {1}" text of one line.
std::string formatLogLine(Tag tag, const std::string& message);
/// The "Exception > Message : ..., StackTrace : ..." text of an exception (the trace names its type).
std::string formatException(const std::exception& e);

/// Hands the lines to the platform-side logger class, which decides what to print.
class MonetizationLoggerAndroid : public ILoggerService {
public:
    void Log(Tag tag, const std::string& message) override;
    void LogWarning(Tag tag, const std::string& message) override;
    void LogError(Tag tag, const std::string& message) override;
    void LogException(Tag tag, const std::exception& e) override;
};

/// The same lines on the engine's own log (information, warning, error).
class MonetizationLoggerEditor : public ILoggerService {
public:
    void Log(Tag tag, const std::string& message) override;
    void LogWarning(Tag tag, const std::string& message) override;
    void LogError(Tag tag, const std::string& message) override;
    void LogException(Tag tag, const std::exception& e) override;
};

/// The static front the whole SDK logs through; safe from any thread.
class Message {
public:
    static void Log(Tag tag, const std::string& message);
    static void LogWarning(Tag tag, const std::string& message);
    static void LogError(Tag tag, const std::string& message);
    static void LogException(Tag tag, const std::exception& e);
    /// Replaces the logger service (the editor logger for tests); nullptr restores the platform one.
    static void setLogger(std::shared_ptr<ILoggerService> logger);

private:
    static std::shared_ptr<ILoggerService> logger();
};

}  // namespace ov
