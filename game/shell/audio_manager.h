#pragma once
// Background music on one source and sound effects on another, picked from a clip table keyed by
// ClipType. One instance for the whole run: a later duplicate destroys itself. Effects play only
// while the "Sound" switch is stored as 1; the music follows the switch its caller passes.
#include <memory>
#include <random>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/data/fields.h"
#include "game/shell/clip_type.h"
#include "game/shell/deferred_clip.h"
#include "game/shell/persistent_singleton.h"

namespace glowcare {

class AudioManager : public PersistentSingleton<AudioManager> {
public:
    struct AudioData {
        ClipType ClipName = ClipType::BGMusic;
        float Volume = 1;
        bool Random = false;
        bool Loop = false;
        std::vector<DeferredClip> Clips;
        int clipIndex = 0;

        static void fields(eng::Fields<AudioData> f);
    };

    std::vector<AudioData> m_AudioData;
    eng::AudioSource* MusicSource = nullptr;
    eng::AudioSource* SFXSource = nullptr;
    float oldVol = 1;

    /// Overlaps whatever plays on the effects source.
    void PlaySFXOneShot(ClipType type);
    /// Replaces the sound a previous PlaySFX started.
    void PlaySFX(ClipType type);
    void StopSFX();
    bool isSFXPlaying() const;
    void PlayMusic(ClipType type, float fadeDuration, bool ReturnIfAlreadyPlaying);
    void PlayMusic(ClipType type, bool isMusicOn, float fadeDuration, bool ReturnIfAlreadyPlaying);
    void StopMusic(float fadeDuration);
    void SetMusicVolume(float value);
    void ResetMusicVolume();

    /// The first entry for `type`, or nullptr.
    AudioData* entry(ClipType type);
    /// The next clip of an entry: random, or the next in its rotation (stored back).
    std::shared_ptr<eng::AudioClip> pickClip(AudioData& data);

    void Awake() override;

    static void fields(eng::Fields<AudioManager> f);

    /// The "Sound" switch is stored as 1 (a missing key is off).
    static bool soundOn();

private:
    eng::AudioSource* createSource(const char* name);
    eng::Routine fadeIn(float duration, float volume);
    eng::Routine fadeOut(float duration);

    std::minstd_rand random_{20240611};
};

}  // namespace glowcare
