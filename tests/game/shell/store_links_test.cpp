// "More games": the store link comes from its configuration record and only web addresses open.
#include "game/shell/store_links.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "support/sdk_fixture.h"

namespace {

class StoreLinksTest : public testing_support::SdkFixture {};

TEST_F(StoreLinksTest, OpensTheConfiguredStorePageAndRefusesAnythingButWebAddresses) {
    installServices();
    const std::string configured = glowcare::StoreLinks::load().MoreGamesUrl;
    // Just the start of the address is checked, so the record can point to another store page
    // without breaking the test.
    EXPECT_TRUE(configured.starts_with("https://play.google.com/store/"));

    struct Case {
        std::string url;
        bool opens;
    };
    for (const Case& c : {Case{configured, true}, Case{"http://example.com/games", true},
                          Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false}, Case{"", false}}) {
        SCOPED_TRACE(c.url);
        // Emptied for each case, so the error of an earlier refusal cannot satisfy the check
        // below.
        log.clear();
        EXPECT_EQ(glowcare::openStoreLink(c.url), c.opens);
        if (!c.opens) {
            EXPECT_TRUE(log.contains(eng::LogLevel::Error, "not opened"));
        }
    }
    // Two of the five cases may reach the opener, and they are recorded in the order of the list.
    auto opened = recorded("UrlOpener", "OpenUrl");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0]["url"], configured);
}

// The same rule as the privacy link's: the scheme in any case, nothing that is not an address.
TEST_F(StoreLinksTest, TheSchemeCountsInAnyCase) {
    installServices();
    for (const char* url : {"HTTPS://play.google.com/store/apps/dev?id=1", "Http://example.com/games"})
        EXPECT_TRUE(glowcare::openStoreLink(url)) << url;
    // A scheme with nothing after it and an address containing a space are both refused, although
    // the scheme itself is allowed.
    for (const char* url : {"https://", "https://example.com/a b"}) EXPECT_FALSE(glowcare::openStoreLink(url)) << url;
    // The two accepted addresses are the whole record; the refused ones never got as far as the
    // opener.
    EXPECT_EQ(recorded("UrlOpener", "OpenUrl").size(), 2u);
}

TEST_F(StoreLinksTest, ABrokenRecordGivesNoLinkAndSaysWhy) {
    // The record parses but holds a number where the address should be text. The link then comes
    // back empty, which openStoreLink refuses, and the error has to name the field.
    tw.writeContent("resources/Game/StoreLinks.json", R"({"version": 1, "MoreGamesUrl": 42})");
    EXPECT_TRUE(glowcare::StoreLinks::load().MoreGamesUrl.empty());
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "MoreGamesUrl"));
}

}  // namespace
