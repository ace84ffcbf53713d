#pragma once
// The sound card through SDL: the device pulls float stereo at kMixRate from the mixer on its own
// thread; the main thread changes voices under the device lock.
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"

namespace eng {

class SdlAudioBackend : public AudioBackend {
public:
    /// Opens the default output device; nullptr with `error` set when there is none.
    static std::unique_ptr<SdlAudioBackend> open(std::string* error);
    ~SdlAudioBackend() override;

    const char* name() const override { return "sdl"; }
    void lock() override;
    void unlock() override;
    void suspend(bool suspended) override;

private:
    SdlAudioBackend() = default;
    static void callback(void* self, unsigned char* stream, int length);
    unsigned device_ = 0;
};

}  // namespace eng
