/*
 * Finds the table entry for a clip type, picks one of its clips and plays it on the music or the
 * effects source. Awake creates both sources, and the playing methods do nothing until then. Fades
 * run as routines that change the music source's volume frame by frame.
 */
#include "game/shell/audio_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/data/prefs.h"

namespace glowcare {

void AudioManager::fields(eng::Fields<AudioManager> f) {
    f.add("m_AudioData", &AudioManager::m_AudioData);
    f.add("oldVol", &AudioManager::oldVol);
    f.method("PlaySFXOneShot", &AudioManager::PlaySFXOneShot);
    f.method("PlaySFX", &AudioManager::PlaySFX);
    f.method("StopSFX", &AudioManager::StopSFX);
    f.method("StopMusic", &AudioManager::StopMusic);
}

void AudioManager::Awake() {
    // A duplicate stops here and so creates no sources of its own.
    if (!claimInstance()) return;
    MusicSource = createSource("MusicSource");
    SFXSource = createSource("SFXSource");
}

eng::AudioSource* AudioManager::createSource(const char* name) {
    // Parented to this object, so the sources live and move between scenes with it.
    auto* source = eng::world().CreateObject(name, transform())->AddComponent<eng::AudioSource>();
    source->playOnAwake = false;
    return source;
}

bool AudioManager::soundOn() { return eng::world().require<eng::Prefs>().GetInt("Sound") == 1; }

AudioManager::AudioData* AudioManager::entry(ClipType type) {
    auto it =
        std::find_if(m_AudioData.begin(), m_AudioData.end(), [type](const AudioData& d) { return d.ClipName == type; });
    return it == m_AudioData.end() ? nullptr : &*it;
}

std::shared_ptr<eng::AudioClip> AudioManager::pickClip(AudioData& data) {
    const int count = static_cast<int>(data.Clips.size());
    if (count == 0) return nullptr;
    if (data.Random)
        return data.Clips[static_cast<std::size_t>(std::uniform_int_distribution<int>(0, count - 1)(random_))].get();
    // Advances before picking: with three clips and an index of 0, the picks are 1, 2, 0. The max
    // turns an index below -1 into 0, and the last or a too large index wraps to 0.
    data.clipIndex = data.clipIndex < count - 1 ? std::max(data.clipIndex + 1, 0) : 0;
    return data.Clips[static_cast<std::size_t>(data.clipIndex)].get();
}

void AudioManager::PlaySFXOneShot(ClipType type) {
    AudioData* data = entry(type);
    // Leaves before pickClip, so a muted effect does not advance the rotation.
    if (!soundOn() || !data || !SFXSource) return;
    SFXSource->PlayOneShot(pickClip(*data), data->Volume);
}

void AudioManager::PlaySFX(ClipType type) {
    AudioData* data = entry(type);
    if (!soundOn() || !data || !SFXSource) return;
    // Unlike the one-shot form, this sets up the source itself, so the entry's volume and loop
    // stay on it afterwards.
    SFXSource->volume = data->Volume;
    SFXSource->loop = data->Loop;
    SFXSource->clip = pickClip(*data);
    SFXSource->setTime(0);
    SFXSource->Play();
}

void AudioManager::StopSFX() {
    if (SFXSource) SFXSource->Stop();
}

bool AudioManager::isSFXPlaying() const { return SFXSource && SFXSource->isPlaying(); }

void AudioManager::PlayMusic(ClipType type, float fadeDuration, bool ReturnIfAlreadyPlaying) {
    // With ReturnIfAlreadyPlaying set, any music that is playing is kept, even if it belongs to
    // another type.
    if (!MusicSource || (ReturnIfAlreadyPlaying && MusicSource->isPlaying())) return;
    AudioData* data = entry(type);
    if (!data) return;
    MusicSource->Stop();
    MusicSource->clip = pickClip(*data);
    MusicSource->loop = data->Loop;
    if (fadeDuration > 0)
        StartRoutine(fadeIn(fadeDuration, data->Volume));
    else
        MusicSource->volume = data->Volume;
    MusicSource->Play();
}

void AudioManager::PlayMusic(ClipType type, bool isMusicOn, float fadeDuration, bool ReturnIfAlreadyPlaying) {
    if (!isMusicOn) {
        // A switched-off music setting stops the source at once, whatever fade the caller asked
        // for.
        StopMusic(0);
        return;
    }
    PlayMusic(type, fadeDuration, ReturnIfAlreadyPlaying);
}

void AudioManager::StopMusic(float fadeDuration) {
    if (!MusicSource) return;
    if (fadeDuration > 0)
        StartRoutine(fadeOut(fadeDuration));
    else
        MusicSource->Stop();
}

void AudioManager::SetMusicVolume(float value) {
    if (!MusicSource) return;
    // Remembers a single level: going from 1 to 0.3 and then to 0.1 leaves 0.3 as the volume to
    // restore.
    oldVol = MusicSource->volume;
    MusicSource->volume = value;
}

void AudioManager::ResetMusicVolume() {
    if (MusicSource) MusicSource->volume = oldVol;
}

eng::Routine AudioManager::fadeIn(float duration, float volume) {
    // Needs a duration above zero, which PlayMusic checks. Over 2 s, a frame of 0.5 s adds 0.25,
    // so a target of 0.8 is reached in steps of 0.2. The clamp keeps a long last frame from
    // overshooting.
    for (float level = 0; level < 1;) {
        level += eng::Time::deltaTime() / duration;
        MusicSource->volume = eng::clamp01(level) * volume;
        co_await eng::nextFrame();
    }
}

eng::Routine AudioManager::fadeOut(float duration) {
    // Starts from the volume heard now, which may differ from the table's after SetMusicVolume.
    // The source ends at volume 0, and PlayMusic sets it again.
    const float startVolume = MusicSource->volume;
    for (float level = 0; level < 1;) {
        level += eng::Time::deltaTime() / duration;
        MusicSource->volume = startVolume * (1 - eng::clamp01(level));
        co_await eng::nextFrame();
    }
    MusicSource->Stop();
}

void AudioManager::AudioData::fields(eng::Fields<AudioManager::AudioData> f) {
    f.add("ClipName", &AudioData::ClipName);
    f.add("Volume", &AudioData::Volume);
    f.add("Random", &AudioData::Random);
    f.add("Loop", &AudioData::Loop);
    f.add("Clips", &AudioData::Clips);
    // Bound like the rest, so the data can choose where the rotation begins: -1 makes clip 0 the
    // first pick.
    f.add("clipIndex", &AudioData::clipIndex);
}

}  // namespace glowcare
