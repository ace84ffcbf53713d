/*
 * Runs the mixer for the time that passed, measures its peak and keeps a bounded log.
 */
#include "engine/audio/recording_backend.h"

#include <algorithm>
#include <cmath>

namespace eng {

void RecordingBackend::frame(float unscaledDt) {
    pendingFrames_ += static_cast<double>(std::max(0.0f, unscaledDt)) * kMixRate;
    // The fraction left over is carried to the next call: 0.0001 s is 4.41 frames, so 4 are mixed
    // and 0.41 kept. The small addend absorbs rounding that leaves a whole count just short, and
    // the max below then stops the remainder going negative.
    auto frames = static_cast<std::int64_t>(std::floor(pendingFrames_ + 1e-6));
    pendingFrames_ = std::max(0.0, pendingFrames_ - static_cast<double>(frames));
    lastPeak_ = 0;
    while (frames > 0) {
        int n = static_cast<int>(std::min<std::int64_t>(frames, kChunkFrames));
        mixer_.mix(chunk_.data(), n);
        for (int i = 0; i < n * kMixChannels; ++i)
            lastPeak_ = std::max(lastPeak_, std::fabs(chunk_[static_cast<std::size_t>(i)]));
        frames -= n;
    }
}

void RecordingBackend::record(const AudioRecord& r) {
    if (records_.size() >= kMaxRecords) records_.pop_front();
    records_.push_back(r);
}

std::size_t RecordingBackend::count(AudioRecord::Kind kind, const std::string& clip) const {
    return static_cast<std::size_t>(std::count_if(records_.begin(), records_.end(), [&](const AudioRecord& r) {
        return r.kind == kind && (clip.empty() || r.clip == clip);
    }));
}

}  // namespace eng
