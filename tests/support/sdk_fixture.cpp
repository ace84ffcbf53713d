/*
 * Ties the SDK's process-wide state to the life of one test. The constructor resets that state and
 * installs a logger, and the destructor undoes both and withdraws the outside services. Tests call
 * installServices first, because calls and recorded read the recorder through the host pointer it
 * sets. The write helpers only put files in the test world's content folder.
 */
#include "support/sdk_fixture.h"

#include <algorithm>

#include "engine/core/world.h"
#include "monetization/sdk/logger_service.h"
#include "monetization/sdk/monetization_runtime.h"
#include "monetization/sdk/outside_services.h"
#include "monetization/sdk_setup.h"

namespace testing_support {

SdkFixture::SdkFixture() {
    ov::resetSdkState();
    ov::Message::setLogger(std::make_shared<ov::MonetizationLoggerEditor>());
}

SdkFixture::~SdkFixture() {
    // This body runs before the members are destroyed, so the global services are withdrawn while
    // the world holding their host still exists.
    ov::resetSdkState();
    ov::OutsideServices::uninstall();
    ov::Message::setLogger(nullptr);
}

services::ServicesHost& SdkFixture::installServices(services::ServicesConfig config) {
    // Set on the by-value copy, so both overrides win over whatever the test passed in.
    config.workerThread = false;
    config.launchUrls = false;
    host = &tw.world().addSystem<services::ServicesHost>(tw.world(), config, std::filesystem::path{});
    ov::OutsideServices::install(host->serviceSet());
    return *host;
}

void SdkFixture::startRuntime() {
    tw.world().CreateObject("MonetizationObject")->AddComponent<ov::MonetizationRuntime>();
}

void SdkFixture::writePanelTemplate(const std::string& path, const std::string& component) {
    // The root's id is "panel", which is what the "#panel" reference of PrivacyPolicyPanel points
    // to; other components get a plain enabled flag.
    tw.writeContent("templates/" + path + ".json",
                    R"({"version": 1, "root": {"id": "panel", "name": "Panel", "components": [
                         {"type": "Canvas", "overlay": true},
                         {"type": ")" +
                        component + R"(", )" +
                        (component == "PrivacyPolicyPanel" ? R"("m_Canvas": "#panel")" : R"("enabled": true)") +
                        "}]}}");
}

void SdkFixture::writeConfiguration(const std::string& name, const std::string& json) {
    tw.writeContent("resources/Configurations/" + name + ".json", json);
}

std::vector<std::string> SdkFixture::calls(const std::vector<std::string>& servicesFilter) const {
    std::vector<std::string> out;
    for (auto& line : host->recorder().lines()) {
        std::string service = line["service"];
        // An empty filter keeps every line.
        if (!servicesFilter.empty() &&
            std::find(servicesFilter.begin(), servicesFilter.end(), service) == servicesFilter.end())
            continue;
        out.push_back(service + "." + line["call"].get<std::string>());
    }
    return out;
}

std::vector<eng::OrderedJson> SdkFixture::recorded(const std::string& service, const std::string& call) const {
    std::vector<eng::OrderedJson> out;
    // Both names must match exactly; no match gives an empty vector.
    for (auto& line : host->recorder().lines())
        if (line["service"] == service && line["call"] == call) out.push_back(line["payload"]);
    return out;
}

}  // namespace testing_support
