/*
 * Drives the mixer directly, with no world or device, by starting voices on constant-level buffers
 * and asking for a number of stereo frames. Because a voice's contribution is constant, single
 * output samples can be worked out by hand. Output is interleaved, so frame n starts at index 2n.
 * Between calls to mix, the tests change volume, pause or fill the voices and then check handles
 * and positions.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using eng::Mixer;
using eng::VoiceStart;

/// A clip of `frames` stereo frames at one level.
std::vector<float> level(int frames, float value) {
    return std::vector<float>(static_cast<std::size_t>(frames) * 2, value);
}

// Passes on a bare pointer into the vector, so the clip must stay alive and unchanged in size
// while the voice is in use. Its length is given in frames, half the number of samples.
VoiceStart voice(const std::vector<float>& clip, float volume = 1, bool loop = false) {
    return {clip.data(), static_cast<std::int64_t>(clip.size() / 2), volume, loop, 0};
}

TEST(Mixer, SumsVoicesAtTheirVolumes) {
    auto a = level(64, 0.4f), b = level(64, 0.2f);
    Mixer mixer;
    mixer.start(voice(a));
    auto second = mixer.start(voice(b, 0.5f));
    std::vector<float> out(32 * 2);
    mixer.mix(out.data(), 32);
    // 0.4 + 0.2 * 0.5 is 0.5, from the first sample on: a new voice starts at its full volume
    // without a ramp.
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[63], 0.5f);
    // A volume change ramps over the next buffer instead of jumping.
    mixer.setVolume(second, 1.5f);
    mixer.mix(out.data(), 32);
    EXPECT_NEAR(out[0], 0.5f, 0.01f);
    // The target is 0.4 + 0.2 * 1.5, or 0.7. Index 62 is the left sample of the last frame, where
    // the ramp is nearly complete.
    EXPECT_GT(out[62], 0.65f);
}

TEST(Mixer, SoftClipIsLinearBelowTheKneeAndBendsUnderFullScale) {
    EXPECT_FLOAT_EQ(eng::softClip(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(eng::softClip(-0.7f), -0.7f);
    float previous = 0;
    for (float x = 0.76f; x < 2.0f; x += 0.05f) {  // a few loud voices at once
        float y = eng::softClip(x);
        // Output keeps rising with input, so louder sound stays louder and is not cut flat.
        EXPECT_GT(y, previous);
        EXPECT_LT(y, 1.0f);
        EXPECT_FLOAT_EQ(eng::softClip(-x), -y);
        previous = y;
    }
    // Equality is allowed here, since a float this close to the limit may round to 1.
    EXPECT_LE(eng::softClip(100.0f), 1.0f);
    EXPECT_GE(eng::softClip(-100.0f), -1.0f);
}

TEST(Mixer, OnceEndsAndLoopWraps) {
    auto clip = level(100, 0.5f);
    Mixer mixer;
    auto once = mixer.start(voice(clip));
    auto looped = mixer.start(voice(clip, 1, true));
    std::vector<float> out(150 * 2);
    mixer.mix(out.data(), 150);
    EXPECT_FALSE(mixer.active(once));
    EXPECT_TRUE(mixer.active(looped));
    // The 100-frame clip wraps once within the single call: 150 - 100 is 50.
    EXPECT_EQ(mixer.position(looped), 50);
    EXPECT_FLOAT_EQ(out[99 * 2], eng::softClip(1.0f));
    EXPECT_FLOAT_EQ(out[100 * 2], 0.5f) << "only the loop is left after frame 100";
}

TEST(Mixer, MasterPauseSilencesAndHoldsPositions) {
    auto clip = level(1000, 0.5f);
    Mixer mixer;
    auto v = mixer.start(voice(clip));
    std::vector<float> out(100 * 2);
    mixer.mix(out.data(), 100);
    mixer.setMasterPaused(true);
    mixer.mix(out.data(), 100);
    EXPECT_EQ(mixer.position(v), 100);
    // The buffer still holds 0.5 from the first call, so a paused mix has to write silence over it
    // and not merely return.
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0.0f);
    mixer.setMasterPaused(false);
    mixer.mix(out.data(), 100);
    EXPECT_EQ(mixer.position(v), 200);
}

TEST(Mixer, AFullMixerMakesTheOldestOneShotGiveWay) {
    auto clip = level(1000, 0.1f);
    Mixer mixer;
    auto music = mixer.start(voice(clip, 1, true));
    auto oldest = mixer.start(voice(clip));
    // Starts at 2 because the music and the oldest one-shot already hold two voices.
    for (int i = 2; i < Mixer::kVoices; ++i) mixer.start(voice(clip));
    EXPECT_EQ(mixer.activeCount(), Mixer::kVoices);
    auto newest = mixer.start(voice(clip));
    EXPECT_TRUE(mixer.active(newest));
    EXPECT_FALSE(mixer.active(oldest));
    EXPECT_TRUE(mixer.active(music)) << "looping voices are the last to give way";
    // The new voice takes over the same slot, yet the old handle reads as inactive above. A slot
    // number alone therefore does not identify a voice.
    EXPECT_EQ(newest.slot, oldest.slot);
}

}  // namespace
