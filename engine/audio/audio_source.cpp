/*
 * Turns a component's fields and calls into voices of the world's audio system, keeping only
 * handles to them. Enabling registers the source so that the system can have it sync its voices;
 * disabling stops the voices and unregisters it. The synced copies of volume and loop hold the
 * values last passed on, so unchanged fields cost no mixer calls.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {

void AudioSource::fields(Fields<AudioSource> f) {
    f.add("clip", &AudioSource::clip);
    f.add("volume", &AudioSource::volume);
    f.add("loop", &AudioSource::loop);
    f.add("playOnAwake", &AudioSource::playOnAwake);
    f.method("Play", &AudioSource::Play);
    f.method("Stop", &AudioSource::Stop);
    f.method("Pause", &AudioSource::Pause);
    f.method("UnPause", &AudioSource::UnPause);
}

AudioSystem* AudioSource::system() const { return gameObject()->world()->system<AudioSystem>(); }

void AudioSource::pruneOneShots(AudioSystem& audio) {
    // Handles of ended voices go stale but stay in the list, so finished one-shots are dropped
    // before a new one is added.
    std::erase_if(oneShots_, [&](const OneShot& s) { return !audio.active(s.voice); });
}

void AudioSource::Play() {
    AudioSystem* audio = system();
    if (!audio) return;
    if (!clip) {
        Log::warning("AudioSource on '" + gameObject()->path() + "' has no clip to play");
        return;
    }
    audio->stop(main_);
    // The old main voice is already stopped, so this only resumes the one-shots; it also clears
    // paused_, to match the new voice, which starts unpaused.
    if (paused_) UnPause();
    // The pending start time is used for one Play and then zeroed. If the clip's length is 2, a
    // start of 5 becomes 2, which the mixer in turn limits to the last frame.
    main_ = audio->start(*this, {clip, volume, loop, std::clamp(startAt_, 0.0f, clip->length()), false});
    startAt_ = 0;
    syncedVolume_ = volume;
    syncedLoop_ = loop;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    AudioSystem* audio = system();
    if (!audio || !oneShot) return;
    pruneOneShots(*audio);
    VoiceHandle voice = audio->start(*this, {oneShot, volume * volumeScale, false, 0, true});
    if (!voice.valid()) return;
    // A new voice starts unpaused, so one that begins while the source is paused has to be held
    // here until UnPause.
    if (paused_) audio->setPaused(voice, true);
    // The scale is kept with the handle so that syncVoices can work out the level again: a volume
    // of 0.5 with a scale of 0.4 gives 0.2.
    oneShots_.push_back({voice, volumeScale});
}

void AudioSource::Stop() {
    startAt_ = 0;
    paused_ = false;
    AudioSystem* audio = system();
    if (!audio) return;
    audio->stop(main_);
    main_ = {};
    for (auto& s : oneShots_) audio->stop(s.voice);
    oneShots_.clear();
}

void AudioSource::Pause() {
    AudioSystem* audio = system();
    if (paused_ || !audio) return;
    paused_ = true;
    audio->setPaused(main_, true);
    for (auto& s : oneShots_) audio->setPaused(s.voice, true);
}

void AudioSource::UnPause() {
    AudioSystem* audio = system();
    if (!paused_ || !audio) return;
    paused_ = false;
    audio->setPaused(main_, false);
    for (auto& s : oneShots_) audio->setPaused(s.voice, false);
}

bool AudioSource::isPlaying() const {
    AudioSystem* audio = system();
    if (paused_ || !audio) return false;
    if (audio->active(main_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& s) { return audio->active(s.voice); });
}

float AudioSource::time() const {
    AudioSystem* audio = system();
    if (audio && audio->active(main_)) return audio->position(main_);
    // Without an active main voice this is the position the next Play will start from.
    return startAt_;
}

void AudioSource::setTime(float seconds) {
    seconds = std::max(0.0f, seconds);
    AudioSystem* audio = system();
    if (audio && audio->active(main_))
        audio->seek(main_, seconds);
    else
        startAt_ = seconds;
}

void AudioSource::syncVoices() {
    if (volume == syncedVolume_ && loop == syncedLoop_) return;
    AudioSystem* audio = system();
    if (!audio) return;
    if (volume != syncedVolume_) {
        audio->setVolume(main_, volume);
        for (auto& s : oneShots_) audio->setVolume(s.voice, volume * s.scale);
    }
    if (loop != syncedLoop_) audio->setLoop(main_, loop);
    syncedVolume_ = volume;
    syncedLoop_ = loop;
}

void AudioSource::OnEnable() {
    if (AudioSystem* audio = system()) audio->addSource(this);
    syncedVolume_ = volume;
    syncedLoop_ = loop;
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    // The system holds a raw pointer and calls through it at the end of a frame, so it must be
    // removed before the source can go away.
    if (AudioSystem* audio = system()) audio->removeSource(this);
}

}  // namespace eng
