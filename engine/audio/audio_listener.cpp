/*
 * Static forwarders that look up the current world's audio system on each call; without one, the
 * setters do nothing and the getters report not paused and a volume of 1.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

namespace eng {

void AudioListener::setPaused(bool paused) {
    if (AudioSystem* audio = AudioSystem::current()) audio->setListenerPaused(paused);
}

bool AudioListener::paused() {
    AudioSystem* audio = AudioSystem::current();
    return audio && audio->listenerPaused();
}

void AudioListener::setVolume(float volume) {
    if (AudioSystem* audio = AudioSystem::current()) audio->setListenerVolume(volume);
}

float AudioListener::volume() {
    AudioSystem* audio = AudioSystem::current();
    return audio ? audio->listenerVolume() : 1.0f;
}

}  // namespace eng
