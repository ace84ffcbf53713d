#pragma once
// Plays clips from an object. One main voice (Play replaces what Play started before) and any number
// of overlapping one-shots. Disabling the source stops it; enabling it plays `clip` when
// playOnAwake is set.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/component.h"
#include "engine/data/fields.h"

namespace eng {

class AudioSystem;

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = true;

    static void fields(Fields<AudioSource> f);

    /// Plays `clip` from `time` (0 unless set while stopped), cutting off what Play started before.
    void Play();
    /// Plays `oneShot` once at volume × volumeScale over whatever else plays here.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    /// Stops every voice of the source and rewinds it.
    void Stop();
    void Pause();
    void UnPause();
    /// Whether the main voice or a one-shot is sounding (false while the source is paused; the
    /// listener's pause does not change it).
    bool isPlaying() const;
    /// Playback position of the main voice, in seconds.
    float time() const;
    void setTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    /// Brings the voices to the current volume and loop fields (the audio system calls it each frame).
    void syncVoices();

private:
    struct OneShot {
        VoiceHandle voice;
        float scale = 1;
    };
    AudioSystem* system() const;
    void pruneOneShots(AudioSystem& audio);

    VoiceHandle main_;
    std::vector<OneShot> oneShots_;
    float startAt_ = 0;
    bool paused_ = false;
    float syncedVolume_ = 1;
    bool syncedLoop_ = false;
};

}  // namespace eng
