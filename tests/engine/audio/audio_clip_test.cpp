/*
 * Decodes sound files built in memory or read from disk and checks the samples that come out.
 * Whatever the input, a clip holds interleaved stereo floats at the mix rate, so the tests compare
 * frame counts, levels and lengths in that form. Input that cannot be decoded gives no clip and a
 * reason, and loading by name turns that reason into a logged error.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "support/test_wav.h"
#include "support/test_world.h"

namespace {

using eng::AudioClip;
using testing_support::makeWav;

// The span borrows the string's memory. A temporary such as makeWav(...) is fine inside one decode
// call, since it lives until the end of the full expression, but the span must not be kept longer.
std::span<const std::uint8_t> bytesOf(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

float peakOf(const AudioClip& clip) {
    float peak = 0;
    // Walks single samples, not frames, so both channels count towards the peak. An empty clip
    // gives 0.
    for (std::int64_t i = 0; i < clip.frames() * eng::kMixChannels; ++i)
        peak = std::max(peak, std::fabs(clip.samples()[i]));
    return peak;
}

TEST(AudioClip, MonoAtHalfRateBecomesInterpolatedStereo) {
    // A ramp 0, 1000, 2000, ... at 22050 Hz: every other output frame falls halfway between two inputs.
    std::vector<std::int16_t> ramp;
    // The remainder keeps the ramp within 16 bits by starting over after 30 inputs. The frames
    // checked below reach input 26 at most, before the first jump.
    for (int i = 0; i < 100; ++i) ramp.push_back(static_cast<std::int16_t>(i * 1000 % 30000));
    std::string error;
    auto clip = AudioClip::decode(bytesOf(makeWav(ramp, 1, 22050)), &error);
    ASSERT_TRUE(clip) << error;
    // 100 inputs have 99 gaps, and doubling the rate puts one frame into each: 100 + 99. Nothing
    // follows the last input.
    EXPECT_EQ(clip->frames(), 199);
    const float* s = clip->samples();
    for (int f : {0, 1, 2, 3, 51}) {
        // The integer division is intended. Frame 3 lies between inputs 1 and 2: 1000 + 500 is
        // 1500, or about 0.046 after dividing by 32768.
        float expected = (f / 2) * 1000.0f / 32768.0f + (f % 2) * 500.0f / 32768.0f;
        EXPECT_NEAR(s[f * 2], expected, 1e-4f) << "frame " << f;
        EXPECT_EQ(s[f * 2], s[f * 2 + 1]) << "mono plays on both sides";
    }
}

TEST(AudioClip, StereoAtMixRateKeepsItsChannels) {
    // Two frames of left and right. 16384 / 32768 gives 0.5.
    std::vector<std::int16_t> samples{16384, -16384, 8192, -8192};
    std::string error;
    auto clip = AudioClip::decode(bytesOf(makeWav(samples, 2, 44100)), &error);
    ASSERT_TRUE(clip) << error;
    ASSERT_EQ(clip->frames(), 2);
    EXPECT_FLOAT_EQ(clip->samples()[0], 0.5f);
    EXPECT_FLOAT_EQ(clip->samples()[1], -0.5f);
    EXPECT_FLOAT_EQ(clip->samples()[2], 0.25f);
    EXPECT_FLOAT_EQ(clip->samples()[3], -0.25f);
}

TEST(AudioClip, BrokenFilesAreRejectedWithAReason) {
    std::string good = testing_support::makeLevelWav(0.01f);
    // 36 bytes hold the RIFF header and the format chunk, and end just before the data chunk.
    std::string noData = good.substr(0, 36);
    std::string wideSamples = good;
    wideSamples[34] = 24;  // bits per sample
    // Ends after the format chunk's own header, so the chunk is announced but its contents are
    // absent.
    std::string shortFormat = good.substr(0, 20);
    struct Case {
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"hello, not audio", "neither a WAV nor an Ogg"},
        {noData, "no data chunk"},
        {wideSamples, "not 8/16-bit PCM"},
        {shortFormat, "format chunk"},
        {"OggS garbage that is no vorbis stream", "could not be decoded"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AudioClip::decode(bytesOf(c.bytes), &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(AudioClip, LoadsFromTheContentFoldersByName) {
    testing_support::TestWorld tw;
    // The file has an extension but is loaded without it, and resourcePath reports the name
    // without it too.
    tw.writeContent("sounds/beep.wav", testing_support::makeLevelWav(0.25f));
    auto clip = tw.resources().load<AudioClip>("sounds/beep");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 0.25f, 1e-3f);
    EXPECT_EQ(clip->resourcePath(), "sounds/beep");

    eng::LogCapture log;
    tw.writeContent("sounds/broken.wav", "RIFF");
    EXPECT_FALSE(tw.resources().load<AudioClip>("sounds/missing"));
    // Both a missing and a damaged file give a null clip and an error in the log.
    EXPECT_FALSE(tw.resources().load<AudioClip>("sounds/broken"));
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "sounds/missing.wav or .ogg"));
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "audio clip 'sounds/broken'"));
}

TEST(AudioClip, DecodesOggVorbis) {
    // A quarter second of a 440 Hz sine at half scale, mono, 22050 Hz.
    std::ifstream in(std::string(GLOWCARE_TEST_DATA) + "/audio/tone.ogg", std::ios::binary);
    // The extra parentheses round the first argument keep this from being read as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened leaves the vector empty, so a wrong path shows up here and not
    // as a decoding fault.
    ASSERT_FALSE(bytes.empty());
    std::string error;
    auto clip = AudioClip::decode(bytes, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_NEAR(clip->length(), 0.25f, 0.01f);
    // Vorbis is lossy, so the peak is only close to the half scale of the source.
    EXPECT_NEAR(peakOf(*clip), 0.5f, 0.05f);
}

}  // namespace
