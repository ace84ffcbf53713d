/*
 * Covers which addresses may be opened, what the opener reports and records, and how reachability
 * is decided. The opener tests run with launching off, so no browser is started.
 */
#include <gtest/gtest.h>

#include "engine/platform/web_address.h"
#include "services/host/desktop_reachability.h"
#include "services/host/desktop_url_opener.h"

namespace {

TEST(DesktopUrlOpenerTest, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool web;
    };
    // The scheme is matched without regard to case, and a host must follow it. A space, a line
    // break or a leading dash spoils the whole string, even when part of it is a good address.
    const Case cases[] = {
        {"https://privacy.glowcare.example/policy", true},
        {"HTTP://example.com", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"-https://example.com", false},
        {"", false},
    };
    for (auto& c : cases) EXPECT_EQ(eng::isWebAddress(c.url), c.web) << c.url;
}

TEST(DesktopUrlOpenerTest, RefusalsAndRecordedRequests) {
    auto recorder = std::make_shared<services::CallRecorder>("", std::make_shared<services::SimClock>());
    services::DesktopUrlOpener opener(false, recorder);
    std::string error;
    EXPECT_FALSE(opener.openUrl("ftp://example.com", &error));
    EXPECT_EQ(error, "only http and https addresses are opened");
    EXPECT_TRUE(opener.openUrl("https://example.com", &error)) << "launching off: recorded, counts as opened";
    auto lines = recorder->lines();
    // The refused ftp request is recorded too, as the first line, which is why the accepted one is
    // at index 1.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["payload"]["url"], "https://example.com");
    // The return value and the record differ on purpose: the caller is told true, while the log
    // shows that nothing was launched.
    EXPECT_EQ(lines[1]["payload"]["opened"], false);
}

TEST(DesktopReachabilityTest, TheOverrideWinsOverTheOperatingSystem) {
    services::DesktopReachability r;
    // Compared with the operating system's own answer, so the test holds on a machine with or
    // without a network.
    EXPECT_EQ(r.internetReachability() != ov::NetworkReachability::NotReachable,
              services::DesktopReachability::osReportsNetwork());
    r.setOverride(false);
    EXPECT_EQ(r.internetReachability(), ov::NetworkReachability::NotReachable);
    r.setOverride(true);
    EXPECT_NE(r.internetReachability(), ov::NetworkReachability::NotReachable);
}

}  // namespace
