#include "monetization/consent/consent_manager.h"

#include "monetization/sdk/logger_service.h"

namespace ov {
namespace {

class PendingConsentPlatform : public IUserMessagingPlatformService {
public:
    void Initialize(const ConsentConfiguration&, std::function<void(const std::string&)>) override {
        Message::Log(Tag::Consent, "Consent gathering requested (no consent platform in this build)");
    }
};

}  // namespace

IUserMessagingPlatformService& ConsentManager::UMP() {
    static PendingConsentPlatform platform;
    return platform;
}

void ConsentManager::UpdateConsentOnMainThread() {
    Message::Log(Tag::Consent, "UpdateConsentOnMainThread (no consent services in this build)");
}

}  // namespace ov
