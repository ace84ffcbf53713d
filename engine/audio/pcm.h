#pragma once
// Decoded sound before it is brought to the mixer's format, and that format itself.
#include <cstdint>
#include <vector>

namespace eng {

constexpr int kMixRate = 44100;  // frames a second
constexpr int kMixChannels = 2;  // interleaved left, right

/// Interleaved samples in -1..1 at the file's own rate and channel count.
struct Pcm {
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;

    std::int64_t frames() const { return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0; }
};

/// Stereo at kMixRate: mono is duplicated, channels past the second are dropped, other rates are
/// resampled linearly (plenty for short effects and loops).
std::vector<float> toMixFormat(const Pcm& pcm);

}  // namespace eng
