/*
 * Checks the scratch mask's bookkeeping and the picture it produces. A mask is initialised from a
 * cover sprite, changed by stamps, strokes, fills and clears, and read back as an erased fraction,
 * as visibility per texel and as a masked sprite. Brush shapes supply the strength of each print,
 * and their cropping and resizing are tested at the end. Sizes and positions are chosen so that
 * the expected fractions can be worked out by counting texels.
 */
#include "engine/scratch/scratch_mask.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/scratch/brush_shape.h"

namespace {

using eng::BrushShape;
using eng::ScratchMask;
using eng::ScratchMode;

// The default colour has alpha 0xFF, so every texel of the cover counts.
std::shared_ptr<eng::Sprite> solidSprite(int w, int h, std::uint32_t rgba = 0x80C0FFFFu) {
    return std::make_shared<eng::Sprite>(std::make_shared<eng::Image>(w, h, rgba));
}

// Full strength throughout, so one print erases whatever it covers completely.
BrushShape square(int size) { return BrushShape(size, size, std::vector<std::uint8_t>(size * size, 255)); }

TEST(ScratchMaskTest, RunningFractionEqualsAFullRecountAfterRandomPrints) {
    // Fixed seeds make a failure repeatable, and the trace names the seed that caused it.
    for (unsigned seed : {1u, 2u, 3u, 17u, 99u, 2024u}) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        // A cover with holes, so transparent texels must stay out of the count.
        auto sprite = solidSprite(97, 61);
        for (int y = 0; y < 61; ++y)
            for (int x = 0; x < 97; ++x)
                if (rng() % 3 == 0)
                    sprite->image->pixel(x, y)[3] = static_cast<std::uint8_t>(rng() % 2 ? 0 : rng() % 256);
        ScratchMask mask;
        ASSERT_TRUE(mask.init(sprite));
        // The range reaches 20 texels past each edge of the 97x61 cover, so some prints are
        // clipped and some may miss it altogether.
        std::uniform_real_distribution<float> x(-20, 117), y(-20, 81);
        for (int i = 0; i < 300; ++i) {
            mask.mode = rng() % 3 == 0 ? ScratchMode::Restore : ScratchMode::Erase;
            BrushShape print =
                BrushShape::disc(3 + static_cast<int>(rng() % 30)).resized(4 + rng() % 40, 4 + rng() % 40);
            if (i % 2)
                mask.stroke(print, {x(rng), y(rng)}, {x(rng), y(rng)});
            else
                mask.stamp(print, {x(rng), y(rng)});
            if (i == 100) mask.fillInstantly();
            if (i == 200) mask.clearInstantly();
            // Compared exactly and after each print, so that the running count cannot drift
            // unnoticed.
            ASSERT_EQ(mask.erasedFraction(), mask.recountErasedFraction()) << "after print " << i;
        }
        EXPECT_GT(mask.erasedFraction(), 0.0f);
    }
}

TEST(ScratchMaskTest, OnlyTheOpaqueShapeOfTheCoverCounts) {
    auto sprite = solidSprite(40, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) sprite->image->pixel(x, y)[3] = 0;  // left half transparent
    ScratchMask mask;
    ASSERT_TRUE(mask.init(sprite));
    // A 20 texel square centred on (10, 10) covers only the transparent half, so the fraction
    // stays 0.
    mask.stamp(square(20), {10, 10});
    EXPECT_EQ(mask.erasedFraction(), 0.0f);
    mask.stamp(square(20), {30, 10});
    EXPECT_EQ(mask.erasedFraction(), 1.0f);
    mask.mode = ScratchMode::Restore;
    // Restores 10 * 10 = 100 of the 400 opaque texels, which leaves 300 / 400 = 0.75 erased.
    mask.stamp(square(10), {25, 5});
    EXPECT_FLOAT_EQ(mask.erasedFraction(), 0.75f);
}

TEST(ScratchMaskTest, MaskedPictureIsOriginalAlphaTimesVisibility) {
    auto sprite = solidSprite(16, 16, 0x11223380u);
    sprite->pivot = {0.25f, 1.0f};
    ScratchMask mask;
    ASSERT_TRUE(mask.init(sprite));
    // The reference is held across the stamp, so the mask has to update this same image rather
    // than replace it.
    const eng::Image& picture = *mask.maskedSprite()->image;
    auto version = picture.version();
    // A half-strength brush leaves half of the original alpha (0x80) where it prints.
    mask.stamp(BrushShape(4, 4, std::vector<std::uint8_t>(16, 128)), {8, 8});
    EXPECT_GT(picture.version(), version);
    // A strength of 128 takes 255 down to 127.
    EXPECT_EQ(mask.visibility(8, 8), 127);
    // Adding 127 before dividing by 255 rounds to the nearest value: 0x80 * 127 / 255 is about
    // 63.75 and becomes 64.
    EXPECT_EQ(picture.pixel(8, 8)[3], (0x80 * 127 + 127) / 255);
    EXPECT_EQ(picture.pixel(0, 0)[3], 0x80);
    const std::uint8_t* rgb = picture.pixel(8, 8);
    EXPECT_EQ(rgb[0], 0x11);
    EXPECT_EQ(rgb[1], 0x22);
    EXPECT_EQ(rgb[2], 0x33);
    EXPECT_EQ(mask.maskedSprite()->pivot, sprite->pivot);
    EXPECT_EQ(mask.maskedSprite()->worldSize(), sprite->worldSize());
    EXPECT_EQ(mask.maskedSprite()->original, sprite);

    // Masking the masked sprite again starts from the original, not from the erased copy.
    ScratchMask again;
    ASSERT_TRUE(again.init(mask.maskedSprite()));
    EXPECT_EQ(again.maskedSprite()->image->pixel(8, 8)[3], 0x80);
}

TEST(ScratchMaskTest, AStrokeLeavesNoGapsWhereSeparatePrintsWould) {
    auto sprite = solidSprite(200, 20);
    ScratchMask stroked, printed;
    ASSERT_TRUE(stroked.init(sprite));
    ASSERT_TRUE(printed.init(sprite));
    BrushShape print = BrushShape::disc(8);
    stroked.stamp(print, {4, 10});
    // Covers 192 texels with a disc 8 texels wide, in a single call.
    stroked.stroke(print, {4, 10}, {196, 10});
    printed.stamp(print, {4, 10});
    printed.stamp(print, {196, 10});
    int gapsStroked = 0, gapsPrinted = 0;
    for (int x = 4; x < 196; ++x) {
        // Adds one for each texel along the middle row that is not fully erased.
        gapsStroked += stroked.visibility(x, 10) != 0;
        gapsPrinted += printed.visibility(x, 10) != 0;
    }
    EXPECT_EQ(gapsStroked, 0);
    // The two separate prints reach only a few texels at either end, so most of the 192 stay
    // visible.
    EXPECT_GT(gapsPrinted, 150);
}

TEST(ScratchMaskTest, PrintsOutsideOrWithoutAPictureChangeNothing) {
    ScratchMask empty;
    // A sprite without an image and a null sprite are both refused, after which stamping reports
    // no change and the fraction stays 0.
    EXPECT_FALSE(empty.init(std::make_shared<eng::Sprite>()));
    EXPECT_FALSE(empty.init(nullptr));
    EXPECT_FALSE(empty.stamp(square(4), {0, 0}));
    empty.fillInstantly();
    EXPECT_EQ(empty.erasedFraction(), 0.0f);

    ScratchMask mask;
    ASSERT_TRUE(mask.init(solidSprite(10, 10)));
    // A 4 texel print centred on x = -3 ends at x = -1, just short of the picture.
    EXPECT_FALSE(mask.stamp(square(4), {-3, 5}));
    EXPECT_FALSE(mask.stroke(square(4), {-50, -50}, {-50, 60}));
    EXPECT_TRUE(mask.stamp(square(4), {-1, 5}));  // a print reaching in from outside is clipped
    // Centred on x = -1 the print spans -3 to 1, so one column of four texels out of 100 is
    // erased.
    EXPECT_FLOAT_EQ(mask.erasedFraction(), 4.0f / 100.0f);
}

TEST(BrushShapeTest, TakesTheSpriteAlphaAndResizesByNearestTexel) {
    auto image = std::make_shared<eng::Image>(8, 4, 0xFFFFFF00u);
    for (int x = 4; x < 8; ++x) image->pixel(x, 1)[3] = 200;
    eng::Sprite sprite(image);
    sprite.rect = {4, 0, 4, 4};  // the right half of the atlas only
    BrushShape shape = BrushShape::fromSprite(sprite);
    ASSERT_EQ(shape.width(), 4);
    ASSERT_EQ(shape.height(), 4);
    // Column 0 of the shape is column 4 of the image, because the shape starts at the sprite's
    // rect.
    EXPECT_EQ(shape.at(0, 1), 200);
    EXPECT_EQ(shape.at(0, 0), 0);
    EXPECT_EQ(shape.span(0).begin, shape.span(0).end);  // an empty row prints nothing
    // Doubling the size maps rows 2 and 3 back to source row 1, which has alpha 200, and row 4 to
    // the empty row 2.
    BrushShape big = shape.resized(8, 8);
    EXPECT_EQ(big.at(7, 2), 200);
    EXPECT_EQ(big.at(7, 3), 200);
    EXPECT_EQ(big.at(7, 4), 0);
}

}  // namespace
