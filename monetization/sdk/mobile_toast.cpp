/*
 * Asks the platform to show a toast and, when it reports failure, logs the message with the
 * returned error.
 */
#include "monetization/sdk/mobile_toast.h"

#include "engine/core/log.h"
#include "monetization/sdk/outside_services.h"

namespace ov {

void MobileToast::Show(const std::string& message, bool isLong) {
    std::string error;
    if (!OutsideServices::toast().showToast(message, isLong, &error))
        eng::Log::error("Toast '" + message + "' not shown: " + error);
}

}  // namespace ov
