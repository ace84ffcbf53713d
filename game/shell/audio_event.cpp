/*
 * Plays clips named by animation events: the path is resolved through the resources, then handed
 * to the shared one-shot call.
 */
#include "game/shell/audio_event.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/resources.h"

namespace glowcare {

void AudioEvent::fields(eng::Fields<AudioEvent> f) {
    f.add("audioSource", &AudioEvent::audioSource);
    // The bound name PlaySound leads to PlaySoundAt, the form taking a path, and not to the C++
    // method called PlaySound.
    f.method("PlaySound", &AudioEvent::PlaySoundAt);
}

void AudioEvent::PlaySound(const std::shared_ptr<eng::AudioClip>& clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void AudioEvent::PlaySoundAt(const std::string& clipPath) {
    auto clip = eng::world().require<eng::Resources>().load<eng::AudioClip>(clipPath);
    if (!clip) {
        eng::Log::error("AudioEvent on '" + gameObject()->path() + "': no sound '" + clipPath + "'");
        return;
    }
    PlaySound(clip);
}

}  // namespace glowcare
