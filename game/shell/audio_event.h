#pragma once
// Lets an animation play a clip on a source of its own. Does not check the "Sound" switch.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/data/fields.h"

namespace glowcare {

class AudioEvent : public eng::Component {
public:
    eng::AudioSource* audioSource = nullptr;

    void PlaySound(const std::shared_ptr<eng::AudioClip>& clip);
    /// The animation-event form: the clip by its resource path ("sounds/popIn").
    void PlaySoundAt(const std::string& clipPath);

    static void fields(eng::Fields<AudioEvent> f);
};

}  // namespace glowcare
