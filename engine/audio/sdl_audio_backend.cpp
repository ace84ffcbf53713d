/*
 * Opens an SDL output device whose callback pulls sound straight from the mixer. Locking the
 * device holds that callback off while voices are changed, and suspending pauses the device.
 */
#include "engine/audio/sdl_audio_backend.h"

#include <SDL.h>

namespace eng {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("audio subsystem: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_F32SYS;
    want.channels = kMixChannels;
    want.samples = 1024;  // ~23 ms: short enough for taps, long enough not to starve on phones
    want.callback = &SdlAudioBackend::callback;
    // The callback gets this raw pointer, so the object must stay at its address until the device
    // is closed; moving the unique_ptr does not move it.
    want.userdata = backend.get();
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware takes, so the mixer stays fixed.
    backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (backend->device_ == 0) {
        if (error) *error = std::string("audio device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused, so the callback starts running only from here.
    SDL_PauseAudioDevice(backend->device_, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Closing the device ends the callbacks before the mixer they read is destroyed.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::lock() { SDL_LockAudioDevice(device_); }
void SdlAudioBackend::unlock() { SDL_UnlockAudioDevice(device_); }
void SdlAudioBackend::suspend(bool suspended) { SDL_PauseAudioDevice(device_, suspended ? 1 : 0); }

void SdlAudioBackend::callback(void* self, unsigned char* stream, int length) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    // The length is in bytes and a stereo float frame takes 8, so 8192 bytes are 1024 frames.
    backend->mixer_.mix(reinterpret_cast<float*>(stream), length / static_cast<int>(sizeof(float) * kMixChannels));
}

}  // namespace eng
