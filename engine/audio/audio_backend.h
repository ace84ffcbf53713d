#pragma once
// Where mixed sound goes. Both backends own a Mixer; they differ in who runs it: the device's audio
// thread (SdlAudioBackend) or the game's frames (RecordingBackend, for tests and headless runs).
#include <string>

#include "engine/audio/mixer.h"

namespace eng {

/// One thing the game did with a sound, as the recording backend keeps it.
struct AudioRecord {
    enum class Kind { Play, OneShot, Stop, Pause, UnPause, ListenerPause, ListenerUnpause };
    Kind kind = Kind::Play;
    std::string clip;    // the clip's resource path ("sounds/itemPick")
    std::string source;  // the path of the source's object
    float volume = 0;    // the voice's volume when it started
    bool loop = false;
    double time = 0;  // game time
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;

    /// Keeps the audio thread off the mixer between lock and unlock; calls are brief.
    virtual void lock() {}
    virtual void unlock() {}
    Mixer& mixer() { return mixer_; }

    /// Once a frame, with the real time that passed.
    virtual void frame(float) {}
    virtual void record(const AudioRecord&) {}
    /// The application went to the background or came back.
    virtual void suspend(bool) {}

protected:
    Mixer mixer_;
};

/// The mixer for the length of a scope, with the audio thread held off.
class MixerAccess {
public:
    explicit MixerAccess(AudioBackend& backend) : backend_(backend) { backend_.lock(); }
    ~MixerAccess() { backend_.unlock(); }
    MixerAccess(const MixerAccess&) = delete;
    MixerAccess& operator=(const MixerAccess&) = delete;
    Mixer* operator->() { return &backend_.mixer(); }

private:
    AudioBackend& backend_;
};

}  // namespace eng
