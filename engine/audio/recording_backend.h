#pragma once
// The backend without a device: it runs the mixer once a frame for the real time that passed (so
// voices end on time and the loudness can be checked) and keeps a log of what the game played.
#include <array>
#include <cstddef>
#include <deque>

#include "engine/audio/audio_backend.h"

namespace eng {

class RecordingBackend : public AudioBackend {
public:
    static constexpr std::size_t kMaxRecords = 4096;  // oldest dropped past this

    const char* name() const override { return "recording"; }
    void frame(float unscaledDt) override;
    void record(const AudioRecord& r) override;

    const std::deque<AudioRecord>& records() const { return records_; }
    void clearRecords() { records_.clear(); }
    /// Records of `kind`, optionally only those of one clip.
    std::size_t count(AudioRecord::Kind kind, const std::string& clip = {}) const;
    /// The loudest sample mixed during the last frame (0 for silence).
    float lastPeak() const { return lastPeak_; }

private:
    static constexpr int kChunkFrames = 1024;
    std::deque<AudioRecord> records_;
    std::array<float, kChunkFrames * kMixChannels> chunk_{};
    double pendingFrames_ = 0;
    float lastPeak_ = 0;
};

}  // namespace eng
