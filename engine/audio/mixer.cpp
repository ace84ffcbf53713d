/*
 * Sums a fixed set of voices into one stereo buffer. Starting a voice fills a slot and returns a
 * handle; later calls with that handle go through find and have no effect, or return false or 0,
 * once it is stale. Mixing clears the buffer, adds each active, unpaused voice with its own gain
 * ramp and then soft-clips the sum. A voice that ends only loses its active flag, which frees its
 * slot for the next start.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
constexpr float kKnee = 0.75f;
}

float softClip(float x) {
    float a = std::fabs(x);
    if (a <= kKnee) return x;
    // tanh squeezes the excess into the 0.25 left above the knee. Its slope is 1 at the knee, so
    // the curve has no kink there. An input of 1 gives 0.75 + 0.25 × tanh(1), about 0.94.
    float bent = kKnee + (1.0f - kKnee) * std::tanh((a - kKnee) / (1.0f - kKnee));
    return x < 0 ? -bent : bent;
}

Mixer::Voice* Mixer::find(VoiceHandle h) {
    if (h.slot < 0 || h.slot >= kVoices) return nullptr;
    Voice& v = voices_[static_cast<std::size_t>(h.slot)];
    return v.active && v.generation == h.generation ? &v : nullptr;
}

const Mixer::Voice* Mixer::find(VoiceHandle h) const { return const_cast<Mixer*>(this)->find(h); }

int Mixer::freeSlot() const {
    int oldest = -1, oldestLooping = -1;
    for (int i = 0; i < kVoices; ++i) {
        const Voice& v = voices_[static_cast<std::size_t>(i)];
        if (!v.active) return i;
        // The lowest serial is the oldest voice, tracked apart for looping and non-looping ones. A
        // non-looping voice with serial 9 makes way before a loop with serial 1.
        int& best = v.loop ? oldestLooping : oldest;
        if (best < 0 || v.serial < voices_[static_cast<std::size_t>(best)].serial) best = i;
    }
    return oldest >= 0 ? oldest : oldestLooping;
}

VoiceHandle Mixer::start(const VoiceStart& s) {
    if (!s.samples || s.frames <= 0) return {};
    int slot = freeSlot();
    Voice& v = voices_[static_cast<std::size_t>(slot)];
    // Clears what the slot's last voice left behind, such as its paused flag.
    v = Voice{};
    v.samples = s.samples;
    v.frames = s.frames;
    v.position = std::clamp<std::int64_t>(s.startFrame, 0, s.frames - 1);
    // The gain starts at the volume, so the first buffer does not fade in.
    v.volume = v.gain = std::max(0.0f, s.volume);
    v.loop = s.loop;
    v.active = true;
    v.generation = nextGeneration_++;
    v.serial = nextSerial_++;
    return {slot, v.generation};
}

void Mixer::stop(VoiceHandle h) {
    if (Voice* v = find(h)) v->active = false;
}

void Mixer::stopAll() {
    for (auto& v : voices_) v.active = false;
}

bool Mixer::active(VoiceHandle h) const { return find(h) != nullptr; }

void Mixer::setPaused(VoiceHandle h, bool paused) {
    if (Voice* v = find(h)) v->paused = paused;
}

void Mixer::setVolume(VoiceHandle h, float volume) {
    if (Voice* v = find(h)) v->volume = std::max(0.0f, volume);
}

void Mixer::setLoop(VoiceHandle h, bool loop) {
    if (Voice* v = find(h)) v->loop = loop;
}

void Mixer::seek(VoiceHandle h, std::int64_t frame) {
    if (Voice* v = find(h)) v->position = std::clamp<std::int64_t>(frame, 0, v->frames - 1);
}

std::int64_t Mixer::position(VoiceHandle h) const {
    const Voice* v = find(h);
    return v ? v->position : 0;
}

int Mixer::activeCount() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

void Mixer::mixVoice(Voice& v, float* out, int frames) {
    // A volume change is spread over the buffer to avoid a click: going from 0.2 to 1 over 400
    // frames adds 0.002 a frame.
    const float from = v.gain * masterVolume_, to = v.volume * masterVolume_;
    const float step = (to - from) / static_cast<float>(frames);
    float gain = from;
    for (int f = 0; f < frames; ++f) {
        // Tested before each read, so a loop wraps in mid-buffer without a gap and nothing is read
        // past the samples.
        if (v.position >= v.frames) {
            if (!v.loop) {
                v.active = false;
                break;
            }
            v.position = 0;
        }
        const float* s = v.samples + v.position * kMixChannels;
        out[f * 2] += s[0] * gain;
        out[f * 2 + 1] += s[1] * gain;
        gain += step;
        ++v.position;
    }
    v.gain = v.volume;
    // A clip that ends exactly on the buffer's last frame is over now, not one buffer later.
    if (v.position >= v.frames && !v.loop) v.active = false;
}

void Mixer::mix(float* out, int frames) {
    // Voices add to the buffer, so it must start at zero, and a paused mixer still has to deliver
    // silence. A count of 0 returns below, before mixVoice would divide by it.
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * kMixChannels, 0.0f);
    if (masterPaused_ || frames <= 0) return;
    for (auto& v : voices_)
        if (v.active && !v.paused) mixVoice(v, out, frames);
    for (int i = 0; i < frames * kMixChannels; ++i) out[i] = softClip(out[i]);
}

}  // namespace eng
