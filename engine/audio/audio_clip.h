#pragma once
// A sound held whole in memory in the mixer's format. Loaded from "sounds/name": the first of
// "sounds/name.wav" and "sounds/name.ogg" found in the content roots (a path that already names
// its extension is taken as it is).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/pcm.h"
#include "engine/data/codecs.h"

namespace eng {

class Resources;

class AudioClip : public Asset {
public:
    /// Interleaved stereo samples at kMixRate.
    explicit AudioClip(std::vector<float> stereo) : samples_(std::move(stereo)) {}

    static std::shared_ptr<AudioClip> loadAsset(Resources& resources, const std::string& path);
    /// Decodes the bytes of a WAV or Ogg Vorbis file; nullptr with `error` set.
    static std::shared_ptr<AudioClip> decode(std::span<const std::uint8_t> bytes, std::string* error);

    const float* samples() const { return samples_.data(); }
    std::int64_t frames() const { return static_cast<std::int64_t>(samples_.size()) / kMixChannels; }
    float length() const { return static_cast<float>(frames()) / kMixRate; }

private:
    std::vector<float> samples_;
};

}  // namespace eng
