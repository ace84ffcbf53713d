/*
 * Turns tagged messages and exceptions into single lines and sends them to whichever logger
 * service is installed. Message fetches the current service from a mutex-guarded slot and calls
 * it; the Android service passes lines to the platform logger, the editor service to the engine
 * log. Both services format through the same helpers, so the text is the same on either route.
 */
#include "monetization/sdk/logger_service.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <typeinfo>

#include "engine/core/log.h"
#include "monetization/sdk/outside_services.h"

namespace ov {
namespace {

struct LoggerSlot {
    std::mutex mutex;
    // The slot starts with the Android logger and is never left null, so Message can call through
    // it without a check.
    std::shared_ptr<ILoggerService> logger = std::make_shared<MonetizationLoggerAndroid>();
};

// A function-local static is built on first use, so logging also works from other files' static
// initialisers.
LoggerSlot& slot() {
    static LoggerSlot s;
    return s;
}

}  // namespace

std::string readableTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Falls back to the raw type name when demangling fails; the buffer comes from malloc, hence
    // the free below, which accepts null.
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

std::string formatLogLine(Tag tag, const std::string& message) {
    return std::string("[") + tagName(tag) + "] " + message;
}

// typeid on a reference to a polymorphic class gives the thrown object's own type, so a
// std::runtime_error caught as std::exception is still named as runtime_error.
std::string formatException(const std::exception& e) {
    return std::string("Exception > Message : ") + e.what() + ", StackTrace : thrown as " + readableTypeName(typeid(e));
}

void MonetizationLoggerAndroid::Log(Tag tag, const std::string& message) {
    OutsideServices::platformLogger().logMessage(formatLogLine(tag, message));
}
void MonetizationLoggerAndroid::LogWarning(Tag tag, const std::string& message) {
    OutsideServices::platformLogger().logWarning(formatLogLine(tag, message));
}
void MonetizationLoggerAndroid::LogError(Tag tag, const std::string& message) {
    OutsideServices::platformLogger().logError(formatLogLine(tag, message));
}
void MonetizationLoggerAndroid::LogException(Tag tag, const std::exception& e) { LogError(tag, formatException(e)); }

void MonetizationLoggerEditor::Log(Tag tag, const std::string& message) { eng::Log::info(formatLogLine(tag, message)); }
void MonetizationLoggerEditor::LogWarning(Tag tag, const std::string& message) {
    eng::Log::warning(formatLogLine(tag, message));
}
void MonetizationLoggerEditor::LogError(Tag tag, const std::string& message) {
    eng::Log::error(formatLogLine(tag, message));
}
void MonetizationLoggerEditor::LogException(Tag tag, const std::exception& e) { LogError(tag, formatException(e)); }

// Returns a shared copy, so the lock is released before any logging and a logger replaced
// meanwhile lives until the call ends.
std::shared_ptr<ILoggerService> Message::logger() {
    std::lock_guard lock(slot().mutex);
    return slot().logger;
}

void Message::setLogger(std::shared_ptr<ILoggerService> logger) {
    std::lock_guard lock(slot().mutex);
    slot().logger = logger ? std::move(logger) : std::make_shared<MonetizationLoggerAndroid>();
}

void Message::Log(Tag tag, const std::string& message) { logger()->Log(tag, message); }
void Message::LogWarning(Tag tag, const std::string& message) { logger()->LogWarning(tag, message); }
void Message::LogError(Tag tag, const std::string& message) { logger()->LogError(tag, message); }
void Message::LogException(Tag tag, const std::exception& e) { logger()->LogException(tag, e); }

}  // namespace ov
