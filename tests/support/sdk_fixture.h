#pragma once
// A headless world with the simulated outside services delivering on the main loop (so every
// completion lands on a known frame), the SDK's lines on the engine log (for eng::LogCapture), and
// the SDK's process-wide state reset before and after each test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "services/host/services_config.h"
#include "services/host/services_host.h"
#include "support/test_world.h"

namespace testing_support {

class SdkFixture : public ::testing::Test {
protected:
    SdkFixture();
    ~SdkFixture() override;

    /// Installs the simulators built from `config` (completions on the main loop).
    services::ServicesHost& installServices(services::ServicesConfig config = {});
    /// The SDK's runtime object, which drains posted work and delayed actions every frame.
    void startRuntime();
    /// A template whose root carries a canvas and the given component (an SDK panel for tests).
    void writePanelTemplate(const std::string& path, const std::string& component);
    /// Writes a configuration record into the test content, in front of the game's own.
    void writeConfiguration(const std::string& name, const std::string& json);

    /// "Service.Call" of every recorded line, in order, optionally only for some services.
    std::vector<std::string> calls(const std::vector<std::string>& servicesFilter = {}) const;
    /// The recorded lines of one service call.
    std::vector<eng::OrderedJson> recorded(const std::string& service, const std::string& call) const;

    TestWorld tw;
    eng::LogCapture log;
    services::ServicesHost* host = nullptr;
};

}  // namespace testing_support
