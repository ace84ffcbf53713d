#pragma once
// Opens http and https addresses with the desktop's opener (xdg-open), started without a shell: the
// address is one argument and is never interpreted. Anything else is refused.
#include <memory>

#include "monetization/sdk/platform_interfaces.h"
#include "services/host/call_recorder.h"

namespace services {

class DesktopUrlOpener : public ov::IUrlOpener {
public:
    DesktopUrlOpener(bool launch, std::shared_ptr<CallRecorder> recorder)
        : launch_(launch), recorder_(std::move(recorder)) {}
    /// With launching off (automation), the request is recorded and counts as opened.
    bool openUrl(const std::string& url, std::string* error) override;

private:
    bool launch_;
    std::shared_ptr<CallRecorder> recorder_;
};

}  // namespace services
