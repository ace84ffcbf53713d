/*
 * Checks which output the audio system picks and that a real device thread plays a voice to its
 * end. Default options give the recording backend, while windowed options try SDL and fall back to
 * recording when no device opens. The SDL driver is chosen through an environment variable, so it
 * has to be set before the systems are installed.
 */
#include "engine/audio/audio_system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/engine_setup.h"
#include "support/test_wav.h"

namespace {

/// Runs the body with SDL_AUDIODRIVER set to `driver`, restoring it afterwards.
class AudioDriver {
public:
    explicit AudioDriver(const char* driver) {
        // The old value is copied because setenv may invalidate the pointer that getenv returned.
        // An unset variable leaves saved_ empty, and the destructor then removes the variable
        // again.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) saved_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriver() {
        if (saved_.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
    }

private:
    std::string saved_;
};

// The returned reference belongs to the world and must not outlive it.
eng::AudioSystem& installWindowed(eng::World& world) {
    eng::EngineOptions options;
    options.headless = false;
    eng::installAudioSystems(world, options);
    return world.require<eng::AudioSystem>();
}

TEST(AudioSystem, HeadlessRecords) {
    eng::World world;
    eng::installAudioSystems(world, eng::EngineOptions{});
    EXPECT_STREQ(world.require<eng::AudioSystem>().backendName(), "recording");
    EXPECT_TRUE(world.require<eng::AudioSystem>().recording());
}

TEST(AudioSystem, FallsBackToRecordingWhenNoDeviceOpens) {
    // Declared before the world, so it is destroyed after it and the variable stays in force for
    // the world's whole life.
    AudioDriver driver("no-such-driver");
    eng::LogCapture log;
    eng::World world;
    EXPECT_STREQ(installWindowed(world).backendName(), "recording");
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "no sound output, recording audio instead"));
}

TEST(AudioSystem, DevicePlaysVoicesToTheirEnd) {
    // SDL's dummy driver accepts sound without any hardware, so this also runs on machines with no
    // sound card.
    AudioDriver driver("dummy");
    eng::World world;
    eng::AudioSystem& audio = installWindowed(world);
    ASSERT_STREQ(audio.backendName(), "sdl");
    EXPECT_FALSE(audio.recording());
    auto* source = world.CreateObject("Speaker")->AddComponent<eng::AudioSource>();
    std::string wav = testing_support::makeLevelWav(0.05f);
    source->PlayOneShot(
        eng::AudioClip::decode({reinterpret_cast<const std::uint8_t*>(wav.data()), wav.size()}, nullptr));
    EXPECT_TRUE(source->isPlaying());
    // The device's own thread mixes the voice; give it a generous while to get through 50 ms.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Playback ends on another thread, so the test polls instead of stepping the world. The
    // deadline turns a voice that never ends into a failed check below, not a hang.
    while (source->isPlaying() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
