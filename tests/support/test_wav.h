#pragma once
// WAV files made in the test: 16-bit PCM bytes ready for TestWorld::writeContent.
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

/// A RIFF WAVE file holding `samples` (interleaved when `channels` > 1).
std::string makeWav(const std::vector<std::int16_t>& samples, int channels, int sampleRate);
/// `seconds` of one constant level (0..1) in mono: easy to find again in a mix.
std::string makeLevelWav(float seconds, float level = 0.5f, int sampleRate = 44100);

}  // namespace testing_support
