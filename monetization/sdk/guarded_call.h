#pragma once
// Runs SDK work so that one failing step cannot end the steps after it: the failure is handed to a
// reporter (by default the tagged log) and the caller goes on.
#include <exception>
#include <stdexcept>

#include "monetization/sdk/logger_service.h"

namespace ov {

template <class F, class OnError>
void runCatching(F&& fn, OnError&& onError) {
    try {
        fn();
    } catch (const std::exception& e) {
        onError(e);
    } catch (...) {
        onError(std::runtime_error("an exception of unknown type"));
    }
}

template <class F>
void runLogged(Tag tag, F&& fn) {
    runCatching(fn, [tag](const std::exception& e) { Message::LogException(tag, e); });
}

}  // namespace ov
