/*
 * Checks that prefetching fills the resource cache with sprites equal to those an ordinary load
 * gives, and leaves out names that do not lead to a readable picture. Each test writes content
 * files, prefetches by name, and then looks at the cache, both before and after settlePending(),
 * and at the result of load().
 */
#include "engine/render/sprite_prefetch.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "engine/render/sprite.h"
#include "support/test_world.h"

namespace {

class SpritePrefetch : public ::testing::Test {
protected:
    void picture(const std::string& path, int w, int h, std::uint32_t rgba) {
        // The border values differ, so a test can tell that the sidecar was read and in which
        // order.
        tw.writeContent(path + ".sprite.json", R"({"version":1,"border":[1,2,3,4]})");
        // A failed ASSERT leaves only this helper; the test that called it carries on.
        ASSERT_TRUE(eng::Image(w, h, rgba).savePng((tw.contentDir() / (path + ".png")).string()));
    }
    bool cached(const std::string& path) { return tw.resources().isCached(typeid(eng::Sprite), path); }

    testing_support::TestWorld tw{false};
};

TEST_F(SpritePrefetch, CachesTheSpriteOfEveryNamedPictureAsAnOrdinaryLoadWouldMakeIt) {
    picture("art/ui/a", 5, 3, 0x102030ffu);
    picture("art/ui/b", 64, 48, 0xff8000ffu);
    picture("art/ui/c", 7, 7, 0x00ff00ffu);
    // Mixes in a repeated name, a path without a file, a reference and a plain word, none of which
    // may disturb the rest.
    eng::prefetchSprites(tw.resources(), {"art/ui/a", "art/ui/b", "art/ui/a", "art/ui/none", "#art/ui/c", "Play"});
    EXPECT_TRUE(cached("art/ui/a"));  // pending until asked for or settled
    EXPECT_TRUE(cached("art/ui/b"));
    EXPECT_FALSE(cached("art/ui/c"));  // "#..." is a reference, not a path
    EXPECT_FALSE(cached("art/ui/none"));

    auto b = tw.resources().load<eng::Sprite>("art/ui/b");
    ASSERT_TRUE(b && b->image);
    EXPECT_EQ(b->image->width(), 64);
    // The last texel of the 64x48 picture: 0xff8000ff has red 0xff and green 0x80.
    EXPECT_EQ(b->image->pixel(63, 47)[0], 0xff);
    EXPECT_EQ(b->image->pixel(63, 47)[1], 0x80);
    EXPECT_EQ(b->rect.w, 64);
    EXPECT_EQ(b->border[3], 4);  // the sidecar applied
    EXPECT_EQ(b->resourcePath(), "art/ui/b");

    tw.resources().settlePending();  // the rest land in the cache
    auto a = tw.resources().load<eng::Sprite>("art/ui/a");
    ASSERT_TRUE(a && a->image);
    EXPECT_EQ(a->image->pixel(4, 2)[2], 0x30);
}

TEST_F(SpritePrefetch, LeavesABrokenPictureToTheOrdinaryLoadWhichReportsIt) {
    tw.writeContent("art/ui/broken.png", "not a picture");
    eng::LogCapture log;
    eng::prefetchSprites(tw.resources(), {"art/ui/broken"});
    tw.resources().settlePending();
    EXPECT_FALSE(cached("art/ui/broken"));
    // The prefetch itself logs nothing about the bad file; the error appears only with the load
    // below.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(tw.resources().load<eng::Sprite>("art/ui/broken"), nullptr);
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "sprite 'art/ui/broken'"));
}

}  // namespace
