#pragma once
// The software mixer: a fixed set of voices summed into interleaved stereo with a soft clip. It
// allocates nothing after construction, so the device callback can run it. It is not thread-safe:
// the backend serialises the callback and the main thread around it.
#include <array>
#include <cstdint>

#include "engine/audio/pcm.h"

namespace eng {

/// A voice as its starter knows it: the slot plus the generation that tells a reused slot apart.
struct VoiceHandle {
    int slot = -1;
    std::uint32_t generation = 0;
    bool valid() const { return slot >= 0; }
    bool operator==(const VoiceHandle&) const = default;
};

struct VoiceStart {
    const float* samples = nullptr;  // interleaved stereo at kMixRate, kept alive by the caller
    std::int64_t frames = 0;
    float volume = 1;
    bool loop = false;
    std::int64_t startFrame = 0;
};

class Mixer {
public:
    static constexpr int kVoices = 32;

    /// Starts a voice; when every voice is busy the oldest non-looping one (else the oldest) makes way.
    VoiceHandle start(const VoiceStart& start);
    void stop(VoiceHandle voice);
    void stopAll();
    /// Whether the voice is still playing or paused (false once it ended, stopped or made way).
    bool active(VoiceHandle voice) const;
    void setPaused(VoiceHandle voice, bool paused);
    void setVolume(VoiceHandle voice, float volume);
    void setLoop(VoiceHandle voice, bool loop);
    void seek(VoiceHandle voice, std::int64_t frame);
    std::int64_t position(VoiceHandle voice) const;
    int activeCount() const;

    /// Holds every voice where it is and outputs silence (the listener's pause).
    void setMasterPaused(bool paused) { masterPaused_ = paused; }
    bool masterPaused() const { return masterPaused_; }
    void setMasterVolume(float volume) { masterVolume_ = volume < 0 ? 0 : volume; }
    float masterVolume() const { return masterVolume_; }

    /// Writes `frames` stereo frames into `out` and moves every playing voice on by as much.
    void mix(float* out, int frames);

private:
    struct Voice {
        const float* samples = nullptr;
        std::int64_t frames = 0;
        std::int64_t position = 0;
        float volume = 1;
        float gain = 1;  // the gain actually applied; ramps to volume over one mix call
        bool loop = false;
        bool paused = false;
        bool active = false;
        std::uint32_t generation = 0;
        std::uint64_t serial = 0;
    };
    Voice* find(VoiceHandle v);
    const Voice* find(VoiceHandle v) const;
    int freeSlot() const;
    void mixVoice(Voice& v, float* out, int frames);

    std::array<Voice, kVoices> voices_{};
    std::uint32_t nextGeneration_ = 1;
    std::uint64_t nextSerial_ = 1;
    bool masterPaused_ = false;
    float masterVolume_ = 1;
};

/// Linear below the knee, then bends smoothly towards full scale so loud sums never wrap or click.
float softClip(float sample);

}  // namespace eng
