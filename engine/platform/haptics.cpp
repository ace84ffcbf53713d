/*
 * Plays haptic presets and continuous effects as two-motor controller rumble through SDL. Each
 * play call first adds an entry to recorded_ and then drives the device if there is one, so the
 * record is kept without a controller too. openSdlRumble finds a device and returns null when
 * there is none.
 */
#include "engine/platform/haptics.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/time.h"

namespace eng {
namespace {

struct PresetShape {
    float low, high, seconds;
};

PresetShape shapeOf(HapticPreset p) {
    switch (p) {
        case HapticPreset::Selection:
            return {0.0f, 0.35f, 0.02f};
        case HapticPreset::Success:
            return {0.3f, 0.6f, 0.12f};
        case HapticPreset::Warning:
            return {0.5f, 0.5f, 0.2f};
        case HapticPreset::Failure:
            return {0.8f, 0.4f, 0.3f};
        case HapticPreset::LightImpact:
            return {0.0f, 0.25f, 0.03f};
        case HapticPreset::MediumImpact:
            return {0.3f, 0.4f, 0.05f};
        case HapticPreset::HeavyImpact:
            return {0.7f, 0.5f, 0.07f};
        case HapticPreset::Rigid:
            return {0.0f, 0.7f, 0.03f};
        case HapticPreset::Soft:
            return {0.2f, 0.1f, 0.06f};
    }
    // Reached only by a value outside the enum, which gives no rumble.
    return {0, 0, 0};
}

class SdlRumble : public HapticsDevice {
public:
    // Takes ownership of an open controller, which the destructor closes.
    explicit SdlRumble(SDL_GameController* pad) : pad_(pad) {}
    ~SdlRumble() override { SDL_GameControllerClose(pad_); }
    void rumble(float low, float high, float seconds) override {
        // The clamp keeps the cast in range, since converting a float too large for Uint16 is
        // undefined. A level of 0.5 becomes 32767.
        auto level = [](float v) { return static_cast<Uint16>(std::clamp(v, 0.0f, 1.0f) * 65535.0f); };
        // SDL takes milliseconds, so 0.5 seconds becomes 500. A new call replaces the rumble still
        // running.
        SDL_GameControllerRumble(pad_, level(low), level(high), static_cast<Uint32>(seconds * 1000.0f));
    }

private:
    SDL_GameController* pad_;
};

}  // namespace

const char* hapticPresetName(HapticPreset p) {
    switch (p) {
        case HapticPreset::Selection:
            return "Selection";
        case HapticPreset::Success:
            return "Success";
        case HapticPreset::Warning:
            return "Warning";
        case HapticPreset::Failure:
            return "Failure";
        case HapticPreset::LightImpact:
            return "LightImpact";
        case HapticPreset::MediumImpact:
            return "MediumImpact";
        case HapticPreset::HeavyImpact:
            return "HeavyImpact";
        case HapticPreset::Rigid:
            return "Rigid";
        case HapticPreset::Soft:
            return "Soft";
    }
    return "?";
}

Haptics::Haptics(std::unique_ptr<HapticsDevice> device) : device_(std::move(device)) {}
Haptics::~Haptics() = default;

void Haptics::playPreset(HapticPreset preset) {
    PresetShape s = shapeOf(preset);
    // Presets are recorded by name and length; the two zeros stand where playContinuous stores
    // amplitude and frequency.
    recorded_.push_back({hapticPresetName(preset), 0, 0, s.seconds, Time::timeAsDouble()});
    if (device_) device_->rumble(s.low, s.high, s.seconds);
}

void Haptics::playContinuous(float amplitude, float frequency, float duration) {
    recorded_.push_back({"continuous", amplitude, frequency, duration, Time::timeAsDouble()});
    // Low motor carries the amplitude, the high one the "frequency" share of it.
    if (device_) device_->rumble(amplitude * (1.0f - frequency), amplitude * frequency, duration);
}

std::unique_ptr<HapticsDevice> Haptics::openSdlRumble() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        // The index counts all joysticks, including those SDL has no controller mapping for.
        if (!SDL_IsGameController(i)) continue;
        if (SDL_GameController* pad = SDL_GameControllerOpen(i)) {
            // The first controller that can rumble wins, and its handle passes to SdlRumble.
            if (SDL_GameControllerHasRumble(pad)) return std::make_unique<SdlRumble>(pad);
            // Nothing else holds this handle, so it must be closed before trying the next one.
            SDL_GameControllerClose(pad);
        }
    }
    return nullptr;
}

}  // namespace eng
