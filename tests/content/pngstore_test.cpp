// The build tool that rewrites rasterised art uncompressed must keep every pixel, alpha included,
// across the deflate block boundaries it writes every 65,535 bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/render/image.h"

namespace {

namespace fs = std::filesystem;

// Runs the tool as a separate process on pictures in a folder of the test's own, then checks its
// exit status and the file it wrote. Builds without the tool define no GLOWCARE_PNGSTORE, and
// SetUp then skips each test before its body runs.
class PngStore : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef GLOWCARE_PNGSTORE
        GTEST_SKIP() << "this build makes no content";
#endif
        fs::create_directories(dir);
    }
    // Also runs after a skip, when the folder was not made; remove_all does not treat a missing
    // path as an error.
    void TearDown() override { fs::remove_all(dir); }
    int run(const fs::path& in, const fs::path& out) {
#ifdef GLOWCARE_PNGSTORE
        const std::string command =
            std::string(GLOWCARE_PNGSTORE) + " " + in.string() + " " + out.string() + " 2>/dev/null";
        // This is the raw status from std::system, not an exit code, so tests compare it only with
        // zero.
        return std::system(command.c_str());
#else
        return -1;
#endif
    }

    const fs::path dir = fs::temp_directory_path() / ("glowcare-pngstore-" + std::to_string(::getpid()));
};

TEST_F(PngStore, KeepsEveryPixelAndStoresThemUncompressed) {
    struct Size {
        int w, h;
    };
    // One pixel; a single row longer than a block; several blocks, rows split across them.
    for (Size size : {Size{1, 1}, Size{16384, 1}, Size{317, 211}}) {
        // A row takes one filter byte and four bytes a pixel: 16384 pixels make 65,537 bytes, just
        // over one block, and 317x211 makes 267,759, which needs five.
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        eng::Image source(size.w, size.h);
        std::uint32_t seed = 12345;
        // The fixed seed gives the same noise on each run, alpha included. The unsigned arithmetic
        // wraps by definition, and the shift skips the low bits, which repeat soonest in such a
        // generator.
        for (int i = 0; i < size.w * size.h * 4; ++i)
            source.data()[i] = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 16);
        ASSERT_TRUE(source.savePng((dir / "in.png").string()));

        ASSERT_EQ(run(dir / "in.png", dir / "out.png"), 0);
        const auto stored = eng::Image::loadFile((dir / "out.png").string());
        ASSERT_TRUE(stored);
        ASSERT_EQ(stored->width(), size.w);
        ASSERT_EQ(stored->height(), size.h);
        EXPECT_EQ(0, std::memcmp(stored->data(), source.data(), static_cast<std::size_t>(size.w) * size.h * 4));
        // Stored data cannot be smaller than the pixels plus a filter byte per row: at least 5
        // bytes for the 1x1 picture.
        EXPECT_GE(fs::file_size(dir / "out.png"), static_cast<std::uintmax_t>(size.w) * size.h * 4 + size.h);
    }
}

TEST_F(PngStore, FailsOnAFileThatIsNoPicture) {
    std::FILE* f = std::fopen((dir / "in.png").c_str(), "wb");
    std::fputs("not a picture", f);
    // Closing flushes the text to disk before the tool opens the file.
    std::fclose(f);
    EXPECT_NE(run(dir / "in.png", dir / "out.png"), 0);
    // A refused input must not leave an output file behind that could pass for a converted
    // picture.
    EXPECT_FALSE(fs::exists(dir / "out.png"));
}

}  // namespace
