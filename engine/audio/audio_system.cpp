/*
 * Stands between the sources and the backend's mixer. Each mixer voice has a slot at the same
 * index here that holds its clip, and a handle must match its slot before a call goes through. At
 * the start of a frame the backend advances and slots of ended voices are freed; at its end the
 * sources pass on changed fields. With the recording backend, starts, stops and pauses are also
 * logged with the clock's time.
 */
#include "engine/audio/audio_system.h"

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/recording_backend.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace eng {

// recording_ is a non-owning view of backend_ and null for other backends. It reads backend_ while
// initialising, so backend_ must stay declared before it.
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend, const Clock& clock)
    : backend_(std::move(backend)), recording_(dynamic_cast<RecordingBackend*>(backend_.get())), clock_(clock) {}

// Members are destroyed in reverse order, so the clips in slots_ go before the backend. Stopping
// the voices first keeps the mixer from reading released samples.
AudioSystem::~AudioSystem() { MixerAccess(*backend_)->stopAll(); }

AudioSystem* AudioSystem::current() {
    World* w = World::currentOrNull();
    return w ? w->system<AudioSystem>() : nullptr;
}

AudioSystem::Slot* AudioSystem::slotOf(VoiceHandle voice) {
    if (!voice.valid()) return nullptr;
    Slot& s = slots_[static_cast<std::size_t>(voice.slot)];
    // The whole handle is compared because the slot may have been reused: slot 3 with generation 7
    // no longer matches once slot 3 holds generation 9.
    return s.voice == voice ? &s : nullptr;
}

void AudioSystem::record(AudioRecord::Kind kind, const Slot* slot) {
    if (!recording_) return;
    AudioRecord r;
    r.kind = kind;
    if (slot) {
        r.clip = slot->clip ? slot->clip->resourcePath() : std::string();
        r.source = slot->source;
        r.volume = slot->volume;
        r.loop = slot->loop;
    }
    r.time = clock_.time;
    backend_->record(r);
}

VoiceHandle AudioSystem::start(const AudioSource& source, const VoiceRequest& request) {
    if (!request.clip || request.clip->frames() == 0) return {};
    VoiceStart start;
    start.samples = request.clip->samples();
    start.frames = request.clip->frames();
    start.volume = request.volume;
    start.loop = request.loop;
    // Seconds become the nearest mixer frame, worked out in double precision: 0.5 s is frame
    // 22050.
    start.startFrame = static_cast<std::int64_t>(std::llround(static_cast<double>(request.startSeconds) * kMixRate));
    VoiceHandle voice = MixerAccess(*backend_)->start(start);
    if (!voice.valid()) return {};
    // The slot may have held a voice that just made way; its clip is no longer read.
    Slot& slot = slots_[static_cast<std::size_t>(voice.slot)];
    slot = Slot{voice, request.clip, source.gameObject()->path(), request.volume, request.loop, request.oneShot};
    record(request.oneShot ? AudioRecord::Kind::OneShot : AudioRecord::Kind::Play, &slot);
    return voice;
}

void AudioSystem::stop(VoiceHandle voice) {
    Slot* slot = slotOf(voice);
    if (!slot) return;
    // Read before the stop, since the mixer reports the voice inactive afterwards. A voice that
    // had already ended by itself therefore leaves no Stop record.
    bool wasActive;
    {
        MixerAccess mixer(*backend_);
        wasActive = mixer->active(voice);
        mixer->stop(voice);
    }
    if (wasActive) record(AudioRecord::Kind::Stop, slot);
    *slot = Slot{};
}

void AudioSystem::setPaused(VoiceHandle voice, bool paused) {
    Slot* slot = slotOf(voice);
    if (!slot) return;
    bool wasActive;
    {
        MixerAccess mixer(*backend_);
        wasActive = mixer->active(voice);
        mixer->setPaused(voice, paused);
    }
    if (wasActive) record(paused ? AudioRecord::Kind::Pause : AudioRecord::Kind::UnPause, slot);
}

void AudioSystem::setVolume(VoiceHandle voice, float volume) {
    if (slotOf(voice)) MixerAccess(*backend_)->setVolume(voice, volume);
}

void AudioSystem::setLoop(VoiceHandle voice, bool loop) {
    if (Slot* slot = slotOf(voice)) {
        slot->loop = loop;
        MixerAccess(*backend_)->setLoop(voice, loop);
    }
}

void AudioSystem::seek(VoiceHandle voice, float seconds) {
    if (slotOf(voice))
        MixerAccess(*backend_)->seek(voice,
                                     static_cast<std::int64_t>(std::llround(static_cast<double>(seconds) * kMixRate)));
}

bool AudioSystem::active(VoiceHandle voice) { return slotOf(voice) && MixerAccess(*backend_)->active(voice); }

float AudioSystem::position(VoiceHandle voice) {
    if (!slotOf(voice)) return 0;
    return static_cast<float>(static_cast<double>(MixerAccess(*backend_)->position(voice)) / kMixRate);
}

void AudioSystem::setListenerPaused(bool paused) {
    // Repeating the current state ends here, so the log holds one entry for each real change.
    if (paused == listenerPaused_) return;
    listenerPaused_ = paused;
    MixerAccess(*backend_)->setMasterPaused(paused);
    record(paused ? AudioRecord::Kind::ListenerPause : AudioRecord::Kind::ListenerUnpause, nullptr);
}

void AudioSystem::setListenerVolume(float volume) {
    listenerVolume_ = std::max(0.0f, volume);
    MixerAccess(*backend_)->setMasterVolume(listenerVolume_);
}

void AudioSystem::beginFrame(World&) {
    // The backend goes first, so voices that end during this step are released in the same frame.
    backend_->frame(clock_.unscaledDeltaTime);
    // Let go of the clips of voices that ended by themselves.
    MixerAccess mixer(*backend_);
    // A paused voice still counts as active, so its clip stays held until it is stopped, ends or
    // makes way.
    for (auto& slot : slots_)
        if (slot.voice.valid() && !mixer->active(slot.voice)) slot = Slot{};
}

void AudioSystem::endFrame(World&) {
    // This walks the live list, so syncVoices must not add or remove sources.
    for (AudioSource* source : sources_) source->syncVoices();
}

void AudioSystem::applicationPause(World&, bool paused) { backend_->suspend(paused); }

void AudioSystem::shutdown(World&) {
    MixerAccess(*backend_)->stopAll();
    // Drops the raw pointers; a source disabled after this finds nothing to remove, which is
    // harmless.
    sources_.clear();
}

}  // namespace eng
