/*
 * Makes the audio component types known to the registry and gives a world its audio system, which
 * takes over one backend and reads the world's clock.
 */
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_backend.h"
#include "engine/audio/sdl_audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/registry.h"
#include "engine/engine_setup.h"

namespace eng {

void registerAudioTypes(TypeRegistry& r) {
    r.add<AudioSource>("AudioSource");
    r.add<AudioListener>("AudioListener");
}

void installAudioSystems(World& world, const EngineOptions& options) {
    std::unique_ptr<AudioBackend> backend;
    if (!options.headless && options.sound) {
        std::string error;
        backend = SdlAudioBackend::open(&error);
        if (!backend) Log::warning("no sound output, recording audio instead: " + error);
    }
    // Reached when headless, when sound is off and when the device failed to open, so the system
    // gets a backend in each case.
    if (!backend) backend = std::make_unique<RecordingBackend>();
    world.addSystem<AudioSystem>(std::move(backend), world.clock());
}

}  // namespace eng
