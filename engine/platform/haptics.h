#pragma once
// Vibration: preset patterns and constant vibration. Every request is recorded; on the desktop a
// connected rumble device (game controller or joystick) plays it when there is one.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/system.h"

namespace eng {

enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, Rigid, Soft };

const char* hapticPresetName(HapticPreset preset);

struct HapticRequest {
    std::string kind;  // the preset's name, or "continuous"
    float amplitude = 0, frequency = 0, duration = 0;
    double time = 0;  // game time of the request
};

class HapticsDevice {
public:
    virtual ~HapticsDevice() = default;
    virtual void rumble(float lowFrequency, float highFrequency, float seconds) = 0;
};

class Haptics : public System {
public:
    /// `device` may be null (nothing connected): requests are still recorded.
    explicit Haptics(std::unique_ptr<HapticsDevice> device = nullptr);
    ~Haptics() override;
    void playPreset(HapticPreset preset);
    void playContinuous(float amplitude, float frequency, float duration);
    const std::vector<HapticRequest>& recorded() const { return recorded_; }
    void clearRecorded() { recorded_.clear(); }
    bool hasDevice() const { return device_ != nullptr; }

    /// The first SDL rumble device, or null when none is connected or SDL cannot look.
    static std::unique_ptr<HapticsDevice> openSdlRumble();

private:
    std::unique_ptr<HapticsDevice> device_;
    std::vector<HapticRequest> recorded_;
};

}  // namespace eng
