/*
 * Converts decoded sound to the mixer's stereo format by stepping through the input at the ratio
 * of the two rates.
 */
#include "engine/audio/pcm.h"

#include <cmath>

namespace eng {

std::vector<float> toMixFormat(const Pcm& pcm) {
    const std::int64_t inFrames = pcm.frames();
    if (inFrames == 0 || pcm.sampleRate <= 0) return {};
    auto channel = [&](std::int64_t frame, int c) {
        return pcm.samples[static_cast<std::size_t>(frame * pcm.channels + (pcm.channels > 1 ? c : 0))];
    };
    const double step = static_cast<double>(pcm.sampleRate) / kMixRate;
    // Counts the output positions up to the last input frame: 3 frames at 22050 Hz give a step of
    // 0.5, so floor(2 / 0.5) + 1 = 5.
    const auto outFrames = static_cast<std::int64_t>(std::floor((inFrames - 1) / step)) + 1;
    std::vector<float> out(static_cast<std::size_t>(outFrames * kMixChannels));
    for (std::int64_t f = 0; f < outFrames; ++f) {
        double at = f * step;
        auto i = static_cast<std::int64_t>(at);
        // The last frame has no successor and is blended with itself.
        auto next = std::min(i + 1, inFrames - 1);
        auto t = static_cast<float>(at - static_cast<double>(i));
        for (int c = 0; c < kMixChannels; ++c) {
            float a = channel(i, c), b = channel(next, c);
            out[static_cast<std::size_t>(f * kMixChannels + c)] = a + (b - a) * t;
        }
    }
    return out;
}

}  // namespace eng
