#pragma once
// Owns the audio backend and the voices that sources start. Voices are handed out as handles; the
// system keeps each playing voice's clip alive until the mixer has let go of it, and records what
// played when the backend is the recording one.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/system.h"

namespace eng {

class AudioClip;
class AudioSource;
class RecordingBackend;
struct Clock;

struct VoiceRequest {
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    float startSeconds = 0;
    bool oneShot = false;
};

class AudioSystem : public System {
public:
    AudioSystem(std::unique_ptr<AudioBackend> backend, const Clock& clock);
    ~AudioSystem() override;

    /// The audio system of the current world, or nullptr.
    static AudioSystem* current();

    const char* backendName() const { return backend_->name(); }
    /// The log of what played, when the recording backend runs; nullptr with a real device.
    RecordingBackend* recording() const { return recording_; }

    /// Starts a voice for `source`; an invalid handle when the request has no clip.
    VoiceHandle start(const AudioSource& source, const VoiceRequest& request);
    void stop(VoiceHandle voice);
    void setPaused(VoiceHandle voice, bool paused);
    void setVolume(VoiceHandle voice, float volume);
    void setLoop(VoiceHandle voice, bool loop);
    void seek(VoiceHandle voice, float seconds);
    bool active(VoiceHandle voice);
    float position(VoiceHandle voice);

    /// The listener's pause holds every voice and silences the output.
    void setListenerPaused(bool paused);
    bool listenerPaused() const { return listenerPaused_; }
    void setListenerVolume(float volume);
    float listenerVolume() const { return listenerVolume_; }

    void addSource(AudioSource* source) { sources_.push_back(source); }
    void removeSource(AudioSource* source) { std::erase(sources_, source); }

    void beginFrame(World& world) override;
    void endFrame(World& world) override;
    void applicationPause(World& world, bool paused) override;
    void shutdown(World& world) override;

private:
    struct Slot {
        VoiceHandle voice;
        std::shared_ptr<AudioClip> clip;  // keeps the samples alive while the mixer reads them
        std::string source;
        float volume = 0;
        bool loop = false;
        bool oneShot = false;
    };
    Slot* slotOf(VoiceHandle voice);
    void record(AudioRecord::Kind kind, const Slot* slot);

    std::unique_ptr<AudioBackend> backend_;
    RecordingBackend* recording_ = nullptr;
    const Clock& clock_;
    std::array<Slot, Mixer::kVoices> slots_;
    std::vector<AudioSource*> sources_;
    bool listenerPaused_ = false;
    float listenerVolume_ = 1;
};

}  // namespace eng
